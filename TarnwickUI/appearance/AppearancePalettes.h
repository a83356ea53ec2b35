// The light and the dark look of the family's windows, as palettes for Qt's Fusion style.
// Forced by the appearance setting; "system" uses the desktop's own palette instead.
#pragma once

#include <QtGui/QPalette>

namespace AppearancePalettes {

QPalette light();
QPalette dark();

} // namespace AppearancePalettes
