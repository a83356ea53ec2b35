/*
 * Pure calculations for the zoom steps and the window frame; they keep no state. The searches rely
 * on the steps being in ascending order.
 */
#include "clockwindow/ClockZoom.h"

#include <algorithm>
#include <cmath>

namespace ClockZoom {

std::optional<double> zoomInTarget(double current)
{
    for (double step : steps) {
        // The tolerance keeps a slightly short size from zooming to the step it already shows: at
        // 1.245, the step 1.25 is not above 1.255, so the answer is 1.5.
        if (step > current + stepTolerance)
            return step;
    }
    return std::nullopt;
}

std::optional<double> zoomOutTarget(double current)
{
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (*step < current - stepTolerance)
            return *step;
    }
    return std::nullopt;
}

QSize contentSize(const QSizeF& base, double factor)
{
    return {int(std::ceil(base.width() * factor)), int(std::ceil(base.height() * factor))};
}

bool fits(const QSize& frameSize, const QRect& available)
{
    return frameSize.width() <= available.width() && frameSize.height() <= available.height();
}

double openingFactor(const QSizeF& base, const QSize& chrome, const QRect& available)
{
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        // With Actual Size at 1.25 only 1.25 and then 1.0 are tried.
        if (*step <= actualSize && fits(contentSize(base, *step) + chrome, available))
            return *step;
    }
    return steps.front();
}

QRect placedFrame(const QRect& frame, const QSize& frameSize, const std::optional<QRect>& available)
{
    QRect placed(frame.topLeft(), frameSize);
    if (!available)
        return placed;
    if (placed.bottom() > available->bottom())
        placed.moveBottom(available->bottom());
    // QRect's right edge is left plus width minus 1, hence the added 1: with a right edge of 1919
    // and a width of 800, the left becomes 1120.
    if (placed.right() > available->right())
        placed.moveLeft(std::max(available->left(), available->right() + 1 - frameSize.width()));
    return placed;
}

} // namespace ClockZoom
