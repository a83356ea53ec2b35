// How far a painted ring is from the true one, for drawings that must be exact circles.
#pragma once

#include <QtCore/QPointF>
#include <QtGui/QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace TestSupport {

// The largest difference, 0 to 255, between the alpha painted in `image` (scaled so that
// `fullAlpha` counts as full) and each pixel's true share of the ring from `inner` to `outer`
// around `centre`, counted on a grid of points inside the pixel.
inline int largestRingError(const QImage& image, QPointF centre, double inner, double outer, int fullAlpha = 255)
{
    constexpr int grid = 16;
    int largest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            int inside = 0;
            for (int i = 0; i < grid; ++i)
                for (int j = 0; j < grid; ++j) {
                    const double distance =
                        std::hypot(x + (i + 0.5) / grid - centre.x(), y + (j + 0.5) / grid - centre.y());
                    inside += distance >= inner && distance <= outer;
                }
            const int truth = (inside * 255 + grid * grid / 2) / (grid * grid);
            const int painted = qAlpha(image.pixel(x, y)) * 255 / fullAlpha;
            largest = std::max(largest, std::abs(painted - truth));
        }
    return largest;
}

} // namespace TestSupport
