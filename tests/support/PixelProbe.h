// Looks at what a widget drew: where its ink is (pixels unlike the background) and which colours
// a region holds, so a picture test asserts on what shows rather than on a file being written.
#pragma once

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cstdlib>

namespace TestSupport {

// The widget as it shows, one image pixel per device-independent pixel.
inline QImage picture(QWidget& widget)
{
    QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return image.size() == widget.size() ? image : image.scaled(widget.size());
}

inline bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// The smallest rectangle holding every pixel of `region` that differs from `background` by more
// than `tolerance` in a channel; empty when there is none.
inline QRect inkBounds(const QImage& image, const QRect& region, const QColor& background, int tolerance = 24)
{
    QRect ink;
    const QRect inside = region.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (!near(QColor(image.pixel(x, y)), background, tolerance))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Whether some pixel of `region` is `color` (within `tolerance`).
inline bool holds(const QImage& image, const QRect& region, const QColor& color, int tolerance = 24)
{
    const QRect inside = region.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (near(QColor(image.pixel(x, y)), color, tolerance))
                return true;
    return false;
}

} // namespace TestSupport
