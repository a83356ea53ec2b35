// Reads the numbers people type into coordinate fields, the same way whatever the user's locale:
// one reader for decimal numbers and one for whole numbers, used by every field.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <optional>

namespace NumberSyntax {

// The value when the whole text is a C-locale floating-point literal (optional sign, digits with
// an optional "." and fraction, optional exponent; hexadecimal literals, "inf", "infinity" and
// "nan" as well, in any case). Empty texts, surrounding white space, a decimal comma or any other
// character make it no number. A literal too large for a double reads as an infinity.
std::optional<double> decimal(const QString& text);

// The value when the text is an optional ASCII "+" or "-" followed by one or more ASCII digits
// and the value fits a signed 64-bit integer; nothing else, not even surrounding spaces.
std::optional<qint64> integer(const QString& text);

} // namespace NumberSyntax
