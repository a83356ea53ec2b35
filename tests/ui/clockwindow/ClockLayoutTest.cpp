/*
 * Checks the arithmetic that turns font measurements into column widths, row heights and a scale
 * for the window. Most tests feed in fixed numbers, so the expected sizes can be worked out by
 * hand and do not depend on the fonts of the machine. The remaining ones measure the installed
 * fonts and therefore test relations and loose bounds instead of exact values.
 */
#include "clockwindow/ClockLayout.h"
#include "clockwindow/ClockFonts.h"
#include "widgets/TextStyles.h"

#include <QtCore/QStringList>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetricsF>

#include <gtest/gtest.h>

namespace {

using Arrangement = ClockLayout::Arrangement;

// Numbers of the shape a 32 px monospaced font gives, chosen so every ceil matters.
ClockLayout::FontMetricsSource sampleMetrics()
{
    ClockLayout::FontMetricsSource m;
    m.readoutCapHeight = 23;
    m.readoutAscent = 29.7;
    m.readoutDescent = 7.9;
    m.readoutLeading = 0.3;
    m.readoutClockWidth = 153.6;
    m.readoutJulianWidth = 249.6;
    m.labelAscent = 11.2;
    m.labelDescent = 2.9;
    m.labelLeading = 0;
    m.longestLabelWidth = 280.3;
    m.capRatio = 0.73;
    m.dateStampSampleWidth = 40.2;
    return m;
}

} // namespace

TEST(ClockLayout, derivesColumnsRowsAndBaseSizesFromTheFontMeasurements)
{
    const ClockLayout layout(sampleMetrics());

    // This comes to about 13.7. Dividing by the capital ratio turns a wanted capital height of 10
    // into a font size.
    EXPECT_DOUBLE_EQ(layout.dateStampFontSize(), (23.0 - 3.0) * 0.5 / 0.73);
    // 40.2 rounded up.
    EXPECT_EQ(layout.dateStampWidth(), 41);
    EXPECT_EQ(layout.timeColumnWidth(), 205);  // ceil(41 + 8 + 153.6) + 2
    EXPECT_EQ(layout.valueColumnWidth(), 281); // the label is wider than the Julian date
    EXPECT_EQ(layout.readoutLineHeight(), 38); // ceil(0.3 + 29.7 + 7.9)
    EXPECT_EQ(layout.rowHeight(), 57);         // ceil(14.1) + 4 + 38
    EXPECT_EQ(layout.gridBaseSize(), QSizeF(532, 158));
    EXPECT_EQ(layout.stackedBaseSize(), QSizeF(313, 312));
}

TEST(ClockLayout, timeColumnIsNeverNarrowerThan180)
{
    auto metrics = sampleMetrics();
    // With these widths the column would need 30 + 8 + 100 + 2 = 140, so the minimum decides.
    metrics.readoutClockWidth = 100;
    metrics.dateStampSampleWidth = 30;
    EXPECT_EQ(ClockLayout(metrics).timeColumnWidth(), 180);
}

TEST(ClockLayout, choosesTheArrangementThatScalesBetterAndNeverShrinks)
{
    // Grid base 532 x 158, stacked base 313 x 312.
    const ClockLayout layout(sampleMetrics());
    struct Case {
        const char* what;
        double w, h;
        ClockLayout::Choice expected;
    };
    // An arrangement's scale is the smaller of its width and height ratios. For 798 wide the grid
    // gives 798 / 532 = 1.5, and the stacked layout has to beat that by more than a small margin:
    // 1.505 is not enough, 1.52 is. In the last row the stacked layout reaches 0.9 and the grid
    // about 0.53, so the choice is made on the raw ratios and the result raised to 1 afterwards.
    const Case cases[] = {
        {"exactly the grid base size", 532, 158, {Arrangement::grid, 1}},
        {"twice the grid base size", 1064, 316, {Arrangement::grid, 2}},
        {"tall and narrow", 626, 624, {Arrangement::stacked, 2}},
        {"stacked better by 0.005 keeps the grid", 798, 312 * 1.505, {Arrangement::grid, 1.5}},
        {"stacked better by 0.02", 798, 312 * 1.52, {Arrangement::stacked, 1.52}},
        {"smaller than the grid base size", 300, 100, {Arrangement::grid, 1}},
        {"smaller than the stacked base size", 281.7, 280.8, {Arrangement::stacked, 1}},
    };
    for (const Case& c : cases) {
        const auto choice = layout.layoutChoice(c.w, c.h);
        EXPECT_EQ(choice.layout, c.expected.layout) << c.what;
        EXPECT_NEAR(choice.scale, c.expected.scale, 1e-9) << c.what;
    }
}

TEST(ClockLayout, measuresTheInstalledClockFonts)
{
    const auto metrics = ClockLayout::measure(QStringLiteral("APPARENT LOCAL SIDEREAL TIME"));
    // The limits are wide because the font found differs from machine to machine.
    EXPECT_GT(metrics.readoutCapHeight, 15);
    EXPECT_LT(metrics.readoutCapHeight, metrics.readoutAscent);
    EXPECT_GT(metrics.readoutDescent, 0);
    EXPECT_GT(metrics.capRatio, 0.5);
    EXPECT_LT(metrics.capRatio, 1);
    // Monospaced: the Julian sample is 13 cells wide, the clock sample 8.
    EXPECT_NEAR(metrics.readoutJulianWidth / 13, metrics.readoutClockWidth / 8, 0.01);
    // Letter spacing of 1.5 px per character widens the label beyond its plain advance.
    const QFontMetricsF plain(TextStyles::monospaced(ClockFonts::labelSize, QFont::DemiBold));
    // The label has 28 characters, spaces included, so the spacing adds 28 x 1.5 = 42 px.
    EXPECT_NEAR(metrics.longestLabelWidth - plain.horizontalAdvance(QStringLiteral("APPARENT LOCAL SIDEREAL TIME")),
                28 * 1.5, 1.0);

    const ClockLayout layout(metrics);
    EXPECT_GE(layout.timeColumnWidth(), 180);
    // A window of exactly the base size must not be scaled, even with measured sizes.
    EXPECT_EQ(layout.layoutChoice(layout.gridBaseSize().width(), layout.gridBaseSize().height()),
              (ClockLayout::Choice{Arrangement::grid, 1}));
}

TEST(ClockFonts, prefersJetBrainsMonoWithItsLightFaceWhenInstalled)
{
    if (!QFontDatabase::families().contains(QStringLiteral("JetBrains Mono")))
        GTEST_SKIP() << "JetBrains Mono is not installed";
    // QFontInfo reports the font that was really matched, while QFont would just repeat the
    // request. A silent substitute is therefore noticed.
    const QFontInfo info(ClockFonts::readout(1));
    EXPECT_EQ(info.family(), QStringLiteral("JetBrains Mono"));
    EXPECT_EQ(info.weight(), QFont::Light);
    EXPECT_NEAR(info.pixelSize(), 32, 1);
}
