/*
 * Holds the named colours to rules of legibility rather than to fixed values. The colours are
 * worked out from the palette passed in, so nothing is drawn and the application's palette stays
 * as it is. In the light and dark looks, text must lie far from its background in lightness. In
 * night vision, green and blue must almost vanish, and the strength of red has to carry the
 * difference between two clock results.
 */
#include "appearance/NamedColors.h"
#include "appearance/AppearancePalettes.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        // Lightness runs from 0 to 255. The absolute value lets one limit serve dark text on light
        // and light text on dark: a background of 240 and a text of 30 are 210 apart.
        EXPECT_GT(std::abs(NamedColors::primaryText(palette).lightness() - background), 150);
        // Secondary text is the primary colour, subdued but still there.
        const QColor secondary = NamedColors::secondaryText(palette);
        // rgb() leaves the alpha out, so this compares the colour alone; the subdued effect has to
        // come from the alpha checked next.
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
        // lightness() takes no account of alpha, so this measures the secondary colour at full
        // strength.
        EXPECT_GT(std::abs(NamedColors::secondaryText(palette).lightness() - background), 150);
    }
}

TEST(NamedColors, nightVisionIsRedOnBlackWithTheClockCheckColoursApartInBrightness)
{
    const QPalette night = AppearancePalettes::nightVision();
    EXPECT_TRUE(NamedColors::isNightVision(night));
    EXPECT_FALSE(NamedColors::isNightVision(AppearancePalettes::light()));
    EXPECT_FALSE(NamedColors::isNightVision(AppearancePalettes::dark()));
    EXPECT_EQ(NamedColors::appBackground(night), QColor(Qt::black));

    // Green and blue are what a dark-adapted eye sees first: at most a trace in any colour.
    constexpr int trace = 0x30;
    QList<QColor> colors{NamedColors::appBackground(night),    NamedColors::systemGreen(night),
                         NamedColors::systemRed(night),        NamedColors::systemOrange(night),
                         NamedColors::primaryText(night),      NamedColors::secondaryText(night),
                         NamedColors::splashBackground(night), NamedColors::splashName(night)};
    // Walks the palette's roles by number. NoRole lies within that range but stands for no colour,
    // so it is skipped. The disabled and inactive groups can have colours of their own and are
    // checked as well.
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            if (role != QPalette::NoRole)
                colors.append(night.color(group, QPalette::ColorRole(role)));
    for (const QColor& color : colors) {
        // Adds the colour's name to a failure, which would otherwise not tell which entry of the
        // list broke the limit.
        SCOPED_TRACE(color.name().toStdString());
        EXPECT_LE(std::max(color.green(), color.blue()), trace);
    }
    // A verified and a corrected clock stay told apart without their green and red.
    const int verified = NamedColors::systemGreen(night).red();
    const int corrected = NamedColors::systemRed(night).red();
    // Corrected must be more than half as bright again: a verified red of 120 asks for more than
    // 180. As red ends at 255, verified can be 169 at most.
    EXPECT_GT(corrected, verified * 3 / 2);
}
