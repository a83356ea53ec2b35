// The named text styles of the interface (body, callout, headline, ...) as Qt fonts. Sizes are
// given in device-independent pixels and turned into point sizes through the logical DPI.
#pragma once

#include <QtGui/QFont>

namespace TextStyles {

enum class Style {
    body,     // 13 px regular
    callout,  // 12 px regular
    headline, // 13 px bold
    caption,  // 10 px regular
    title2,   // 17 px regular
};

// The size of `style` in device-independent pixels.
qreal pixelSize(Style style);

// The font of a text style.
QFont font(Style style);

// The system's proportional font at `pixels` device-independent pixels.
QFont system(qreal pixels, QFont::Weight weight = QFont::Normal);

// A monospaced font with digits of equal width at `pixels`: JetBrains Mono when installed
// (it has true light and semibold faces), else the system's fixed font; on macOS the system's.
QFont monospaced(qreal pixels, QFont::Weight weight = QFont::Normal);

// `pixels` as a Qt point size for a device of `logicalDpi` dots per inch.
qreal pointSize(qreal pixels, qreal logicalDpi);

// The logical DPI of the primary screen (96 when there is none).
qreal logicalDpi();

} // namespace TextStyles
