// The light and the dark look of the family's windows, as palettes for Qt's Fusion style.
// Forced by the appearance setting; "system" uses the desktop's own palette instead. Night vision
// is a third look over either of them.
#pragma once

#include <QtGui/QPalette>

namespace AppearancePalettes {

QPalette light();
QPalette dark();
// Deep red on black for eyes adapted to the dark: no role has more than a trace of green or blue,
// and nothing is brighter than the text.
QPalette nightVision();
// The desktop's own palette with its secondary text (PlaceholderText) strengthened where it reads
// below 4.5:1 on a window or in a field; Qt's stock palette draws it at half the text's strength.
QPalette readable(QPalette platform);

} // namespace AppearancePalettes
