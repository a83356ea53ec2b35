#include "appearance/NamedColors.h"

#include <algorithm>

namespace {

QColor pick(const QPalette& palette, QRgb light, QRgb dark, QRgb night)
{
    if (NamedColors::isNightVision(palette))
        return QColor::fromRgb(night);
    return QColor::fromRgb(NamedColors::isDark(palette) ? dark : light);
}

// Night vision's text has red above this and green and blue at most a trace.
constexpr int nightRedAtLeast = 0x80;
constexpr int nightTraceAtMost = 0x30;

// Labels recede behind the digits, but never below 4.5:1 against the background. Night vision's red
// is near the brightest red there is, so its labels can recede only a little.
constexpr double secondaryAlphaLight = 0.66;
constexpr double secondaryAlphaDark = 0.55;
constexpr double secondaryAlphaNight = 0.92;

} // namespace

namespace NamedColors {

bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

bool isNightVision(const QPalette& palette)
{
    const QColor text = palette.color(QPalette::WindowText);
    return text.red() >= nightRedAtLeast && std::max(text.green(), text.blue()) <= nightTraceAtMost;
}

QColor appBackground(const QPalette& palette)
{
    // Warm paper by day; a very dark blue-grey at night; black for eyes adapted to the dark.
    return pick(palette, qRgb(0xF5, 0xF3, 0xEE), qRgb(0x12, 0x16, 0x1D), qRgb(0x00, 0x00, 0x00));
}

QColor systemGreen(const QPalette& palette)
{
    return pick(palette, qRgb(0x34, 0xC7, 0x59), qRgb(0x30, 0xD1, 0x58), qRgb(0x8C, 0x0E, 0x06));
}

QColor systemRed(const QPalette& palette)
{
    // By day a deeper red than the system's, so a message in it reads at 4.5:1 on a window.
    return pick(palette, qRgb(0xC0, 0x39, 0x2B), qRgb(0xFF, 0x45, 0x3A), qRgb(0xFF, 0x1E, 0x0C));
}

QColor systemOrange(const QPalette& palette)
{
    // By day a burnt orange, readable as text on a window.
    return pick(palette, qRgb(0xB3, 0x47, 0x00), qRgb(0xFF, 0x9F, 0x0A), qRgb(0xE6, 0x26, 0x10));
}

QColor primaryText(const QPalette& palette)
{
    return palette.color(QPalette::WindowText);
}

QColor secondaryText(const QPalette& palette)
{
    QColor color = palette.color(QPalette::WindowText);
    color.setAlphaF(NamedColors::isNightVision(palette) ? secondaryAlphaNight
                        : NamedColors::isDark(palette)  ? secondaryAlphaDark
                                                        : secondaryAlphaLight);
    return color;
}

QColor focusMark(const QPalette& palette)
{
    return palette.color(isNightVision(palette) ? QPalette::WindowText : QPalette::Highlight);
}

QColor splashBackground(const QPalette& palette)
{
    // Ivory by day, the night sky of the application's icon after dark, black in night vision.
    return pick(palette, qRgb(0xF7, 0xF4, 0xEC), qRgb(0x0E, 0x15, 0x2B), qRgb(0x00, 0x00, 0x00));
}

QColor splashName(const QPalette& palette)
{
    // The icon's deep blue on ivory; its brass on the night sky; red in night vision.
    return pick(palette, qRgb(0x1B, 0x2A, 0x55), qRgb(0xE8, 0xC2, 0x6A), qRgb(0xF0, 0x28, 0x12));
}

} // namespace NamedColors
