// The clock window's zoom: its steps, which step Zoom In, Zoom Out and Actual Size go to, and the
// frame that shows a step while keeping the window's top-left corner on the screen.
#pragma once

#include <QtCore/QRect>
#include <QtCore/QSizeF>

#include <array>
#include <optional>

namespace ClockZoom {

// Scale factors of the grid base size, ascending.
inline constexpr std::array<double, 6> steps{1.0, 1.25, 1.5, 2.0, 2.5, 3.0};
inline constexpr double actualSize = 1.25;
// A factor within this of a step counts as that step.
inline constexpr double stepTolerance = 0.01;

// The first step above `current`; none at the largest.
std::optional<double> zoomInTarget(double current);
// The largest step below `current`; none at the smallest.
std::optional<double> zoomOutTarget(double current);

// The content size of a factor: the base size times it, each side rounded up.
QSize contentSize(const QSizeF& base, double factor);

// The factor a new window opens at: Actual Size, or the largest smaller step whose window (content
// plus `chrome`, the window's parts beyond it) fits `available`, or the smallest step when none does.
double openingFactor(const QSizeF& base, const QSize& chrome, const QRect& available);

// Whether a frame of `frameSize` fits inside `available` (no wider, no taller).
bool fits(const QSize& frameSize, const QRect& available);

// The frame of `frameSize` that keeps `frame`'s left and top edges, moved up so its bottom stays
// inside `available` and left so its right edge does (never past the available left edge).
QRect placedFrame(const QRect& frame, const QSize& frameSize, const std::optional<QRect>& available);

} // namespace ClockZoom
