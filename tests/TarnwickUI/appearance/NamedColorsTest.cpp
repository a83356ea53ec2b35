#include "appearance/NamedColors.h"
#include "appearance/AppearancePalettes.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(NamedColors, eachLookGetsItsOwnValuesAndTextStaysReadableOnTheBackground)
{
    const QPalette light = AppearancePalettes::light();
    const QPalette dark = AppearancePalettes::dark();
    EXPECT_FALSE(NamedColors::isDark(light));
    EXPECT_TRUE(NamedColors::isDark(dark));
    EXPECT_NE(NamedColors::appBackground(light), NamedColors::appBackground(dark));
    EXPECT_NE(NamedColors::systemGreen(light), NamedColors::systemGreen(dark));
    EXPECT_NE(NamedColors::systemRed(light), NamedColors::systemRed(dark));

    for (const QPalette& palette : {light, dark}) {
        const int background = NamedColors::appBackground(palette).lightness();
        EXPECT_GT(std::abs(NamedColors::primaryText(palette).lightness() - background), 150);
        // Secondary text is the primary colour, subdued but still there.
        const QColor secondary = NamedColors::secondaryText(palette);
        EXPECT_EQ(secondary.rgb(), NamedColors::primaryText(palette).rgb());
        EXPECT_GT(secondary.alphaF(), 0.4);
        EXPECT_LT(secondary.alphaF(), 1.0);
    }
}

TEST(NamedColors, theSplashKeepsItsNameAndItsSecondaryLinesReadableInEachLook)
{
    const QPalette light = AppearancePalettes::light();
    const QPalette dark = AppearancePalettes::dark();
    EXPECT_NE(NamedColors::splashBackground(light), NamedColors::splashBackground(dark));
    EXPECT_NE(NamedColors::splashName(light), NamedColors::splashName(dark));
    for (const QPalette& palette : {light, dark}) {
        const int background = NamedColors::splashBackground(palette).lightness();
        EXPECT_GT(std::abs(NamedColors::splashName(palette).lightness() - background), 120);
        EXPECT_GT(std::abs(NamedColors::secondaryText(palette).lightness() - background), 150);
    }
}
