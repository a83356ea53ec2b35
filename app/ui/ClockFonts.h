// The fonts of the clock's readouts: one monospaced family, sized in device-independent pixels.
// JetBrains Mono (true Light and SemiBold faces) when installed, else the system's fixed font.
#pragma once

#include <QtGui/QFont>

namespace ClockFonts {

// Sizes at scale 1, in device-independent pixels (what the layout's formulas call points).
inline constexpr double readoutSize = 32;
inline constexpr double labelSize = 12;
// Extra advance after every label character at scale 1.
inline constexpr double labelLetterSpacing = 1.5;

// The clock's monospaced font at `pixelSize` (fractional sizes allowed) and `weight`.
QFont monospaced(double pixelSize, QFont::Weight weight);

// The large digits (light) and the small caps labels (semibold, letter-spaced), times `scale`.
QFont readout(double scale);
QFont label(double scale);
// The date stamp's two lines (semibold) at an already scaled `pixelSize`.
QFont dateStamp(double pixelSize);

// Qt sizes fonts in points of the logical DPI; the layout speaks device-independent pixels.
double pointsFromPixels(double pixels);

} // namespace ClockFonts
