// Text from outside (a geocoding service, a command line) made safe to show in a window or print
// to a terminal: no control characters and no bidirectional embeddings, overrides or isolates.
#pragma once

#include <QtCore/QString>

namespace PrintableText {

// `text` without C0 controls (tab and line breaks included), DEL, C1 controls (U+0080 to U+009F,
// which terminals also obey), and the bidirectional embeddings, overrides and isolates (U+202A to
// U+202E, U+2066 to U+2069), which could make a name read as something else. Ordinary Unicode
// text, including the invisible left-to-right and right-to-left marks and joiners, is kept.
QString from(const QString& text);

} // namespace PrintableText
