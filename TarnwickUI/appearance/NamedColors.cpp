#include "appearance/NamedColors.h"

namespace {

QColor pick(const QPalette& palette, QRgb light, QRgb dark)
{
    return QColor::fromRgb(NamedColors::isDark(palette) ? dark : light);
}

// Labels recede behind the digits without losing contrast.
constexpr double secondaryAlpha = 0.55;

} // namespace

namespace NamedColors {

bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

QColor appBackground(const QPalette& palette)
{
    // Warm paper by day; a very dark blue-grey at night that keeps dark-adapted eyes comfortable.
    return pick(palette, qRgb(0xF5, 0xF3, 0xEE), qRgb(0x12, 0x16, 0x1D));
}

QColor systemGreen(const QPalette& palette)
{
    return pick(palette, qRgb(0x34, 0xC7, 0x59), qRgb(0x30, 0xD1, 0x58));
}

QColor systemRed(const QPalette& palette)
{
    return pick(palette, qRgb(0xFF, 0x3B, 0x30), qRgb(0xFF, 0x45, 0x3A));
}

QColor systemOrange(const QPalette& palette)
{
    return pick(palette, qRgb(0xFF, 0x95, 0x00), qRgb(0xFF, 0x9F, 0x0A));
}

QColor primaryText(const QPalette& palette)
{
    return palette.color(QPalette::WindowText);
}

QColor secondaryText(const QPalette& palette)
{
    QColor color = palette.color(QPalette::WindowText);
    color.setAlphaF(secondaryAlpha);
    return color;
}

QColor splashBackground(const QPalette& palette)
{
    // Ivory by day, the night sky of the application's icon after dark.
    return pick(palette, qRgb(0xF7, 0xF4, 0xEC), qRgb(0x0E, 0x15, 0x2B));
}

QColor splashName(const QPalette& palette)
{
    // The icon's deep blue on ivory; its brass on the night sky.
    return pick(palette, qRgb(0x1B, 0x2A, 0x55), qRgb(0xE8, 0xC2, 0x6A));
}

} // namespace NamedColors
