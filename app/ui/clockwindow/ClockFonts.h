// The fonts of the clock's readouts, sized in device-independent pixels times the window's scale:
// the monospaced text style (TextStyles) in light for digits and semibold for labels and stamps.
#pragma once

#include <QtGui/QFont>

namespace ClockFonts {

// Sizes at scale 1, in device-independent pixels (what the layout's formulas call points).
inline constexpr double readoutSize = 32;
inline constexpr double labelSize = 12;
// Extra advance after every label character at scale 1.
inline constexpr double labelLetterSpacing = 1.5;

// The large digits (light) and the small capitals of the labels (semibold, letter-spaced).
QFont readout(double scale);
QFont label(double scale);
// The date stamp's two lines (semibold) at an already scaled `pixelSize`.
QFont dateStamp(double pixelSize);

} // namespace ClockFonts
