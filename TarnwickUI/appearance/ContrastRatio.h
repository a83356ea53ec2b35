// WCAG's contrast ratio of a text colour (a translucent one blended over its background) against
// the background it is drawn on.
#pragma once

#include <QtGui/QColor>

#include <algorithm>
#include <cmath>

namespace ContrastRatio {

// WCAG AA for ordinary text.
inline constexpr double textMinimum = 4.5;

// WCAG's relative luminance of an opaque colour.
inline double luminance(const QColor& color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// A translucent colour as it shows over `background`.
inline QColor over(const QColor& color, const QColor& background)
{
    const double a = color.alphaF();
    const auto mix = [a](double top, double bottom) { return a * top + (1 - a) * bottom; };
    return QColor::fromRgbF(float(mix(color.redF(), background.redF())),
                            float(mix(color.greenF(), background.greenF())),
                            float(mix(color.blueF(), background.blueF())));
}

inline double contrast(const QColor& text, const QColor& background)
{
    const double a = luminance(over(text, background));
    const double b = luminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace ContrastRatio
