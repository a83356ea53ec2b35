#include "widgets/TextStyles.h"

#include <gtest/gtest.h>

#include <QtGui/QFontInfo>
#include <QtGui/QFontMetricsF>

TEST(TextStyles, pixelSizesBecomePointSizesThroughTheLogicalDpi)
{
    struct Case {
        qreal pixels, dpi, points;
    };
    for (const Case& c : {Case{13, 96, 9.75}, Case{13, 72, 13}, Case{11, 144, 5.5}, Case{12, 0, 9}}) {
        SCOPED_TRACE(c.dpi);
        EXPECT_DOUBLE_EQ(TextStyles::pointSize(c.pixels, c.dpi), c.points);
    }
}

TEST(TextStyles, stylesComeOutAtTheirPixelSizeOnScreen)
{
    using S = TextStyles::Style;
    for (const S style : {S::body, S::callout, S::headline, S::caption, S::title2}) {
        const QFont font = TextStyles::font(style);
        EXPECT_NEAR(QFontInfo(font).pixelSize(), TextStyles::pixelSize(style), 0.5);
        EXPECT_EQ(font.weight(), style == S::headline ? QFont::Bold : QFont::Normal);
    }
    EXPECT_NEAR(QFontInfo(TextStyles::system(24, QFont::Bold)).pixelSize(), 24, 0.5);
}

TEST(TextStyles, monospacedDigitsAllHaveTheSameWidth)
{
    const QFontMetricsF metrics(TextStyles::monospaced(32, QFont::Light));
    const qreal width = metrics.horizontalAdvance(QLatin1Char('0'));
    for (const char digit : {'1', '4', '7', '8'})
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QLatin1Char(digit)), width);
    EXPECT_EQ(TextStyles::monospaced(32, QFont::Light).weight(), QFont::Light);
}
