// Writes three clock fields as "HH:MM:SS" exactly as printf "%02d:%02d:%02d" would, without
// printf: the clock formats several such texts twenty times a second.
#pragma once

#include <QtCore/QString>

namespace ClockDigits {

// "—" (U+2014): what every readout shows for a value that is not known (yet).
inline QString placeholder()
{
    return QStringLiteral("\u2014");
}

// Each field must lie in (-100, 100); a negative field keeps its sign ("-5", "-15").
QString text(int hours, int minutes, int seconds);

} // namespace ClockDigits
