/*
 * Derives a scale factor from the application font and sizes other fonts by it.
 */
#include "help/TextSize.h"

#include "widgets/TextStyles.h"

#include <QtGui/QGuiApplication>

namespace {

#ifdef Q_OS_MACOS
constexpr qreal defaultPixels = 13;
#else
constexpr qreal defaultPixels = 10.0 * 96 / 72;
#endif
constexpr qreal firstAccessibilityScale = 1.5;

} // namespace

namespace TextSize {

qreal scale()
{
    const QFont font = QGuiApplication::font();
    // A font set in pixels reports a point size of -1, hence the second branch. At 96 dpi, 12
    // points are 16 pixels, or 1.2 times the default of 13.33.
    const qreal pixels =
        font.pointSizeF() > 0 ? font.pointSizeF() * TextStyles::logicalDpi() / 72 : qreal(font.pixelSize());
    return pixels > 0 ? pixels / defaultPixels : 1;
}

bool isAccessibilitySize(qreal scale)
{
    return scale >= firstAccessibilityScale;
}

QFont scaledFont(qreal pixels, QFont::Weight weight)
{
    return TextStyles::system(pixels * scale(), weight);
}

} // namespace TextSize
