/*
 * Checks that a coloured picture becomes shades of red that keep its transparency and its order of
 * brightness, and that a wrapped icon picks the plain or the red version by the application's
 * palette at the time it is drawn.
 */
#include "appearance/NightVisionArt.h"
#include "PaletteGuard.h"
#include "appearance/AppearancePalettes.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>

#include <gtest/gtest.h>

#include <algorithm>

TEST(NightVisionArt, aPictureInColourShowsItsBrightnessInRedOnlyWhileNightVisionIsOn)
{
    TestSupport::PaletteGuard guard;
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixelColor(0, 0, QColor(255, 255, 255));   // white
    picture.setPixelColor(1, 0, QColor(0, 200, 255));     // sky blue
    picture.setPixelColor(2, 0, QColor(30, 30, 30, 128)); // dim and half transparent

    const QImage red = NightVisionArt::reddened(picture);
    for (int x = 0; x < 3; ++x) {
        const QColor pixel = red.pixelColor(x, 0);
        EXPECT_LE(std::max(pixel.green(), pixel.blue()), 0x10) << x;
        EXPECT_EQ(pixel.alpha(), picture.pixelColor(x, 0).alpha()) << x;
    }
    // The order white, sky blue, dim grey must survive, or the picture's shapes would be lost once
    // its hues are gone.
    EXPECT_GT(red.pixelColor(0, 0).red(), red.pixelColor(1, 0).red());
    EXPECT_GT(red.pixelColor(1, 0).red(), red.pixelColor(2, 0).red());

    // Made once, before either palette is set. Both checks below use this same icon, so a choice
    // fixed at construction would fail one of them.
    const QIcon icon = NightVisionArt::icon(QIcon(QPixmap::fromImage(picture)));
    QGuiApplication::setPalette(AppearancePalettes::light());
    EXPECT_EQ(icon.pixmap(QSize(3, 1)).toImage().pixelColor(1, 0).rgb(), QColor(0, 200, 255).rgb());
    QGuiApplication::setPalette(AppearancePalettes::nightVision());
    EXPECT_EQ(icon.pixmap(QSize(3, 1)).toImage().pixelColor(1, 0).rgb(), red.pixelColor(1, 0).rgb());
}
