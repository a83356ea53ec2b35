/*
 * Checks the fonts TextStyles hands out: the conversion from pixels to points, the size and weight
 * the styles come out at, equal digit widths, and that leaving out shaping changes no pixel. The
 * last check draws the same text with two fonts through drawn() and compares the images.
 */
#include "widgets/TextStyles.h"

#include <gtest/gtest.h>

#include <QtGui/QFontInfo>
#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace {

QImage drawn(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    // The 8 extra pixels are a margin of 4 on each side, which keeps strokes that reach slightly
    // past their advance width inside the image.
    QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText takes the baseline, so the ascent is added to put the top of the line at 4.
    painter.drawText(QPointF(4, 4 + metrics.ascent()), text);
    return image;
}

} // namespace

TEST(TextStyles, pixelSizesBecomePointSizesThroughTheLogicalDpi)
{
    struct Case {
        qreal pixels, dpi, points;
    };
    // Points are pixels * 72 / dpi: 13 * 72 / 96 = 9.75 and 11 * 72 / 144 = 5.5. A dpi of 0 must
    // not divide; it is expected to count as 96, giving 12 * 72 / 96 = 9.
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

// The monospaced texts are drawn unshaped (no HarfBuzz tables kept for them): that must not change
// how a readout, a label or a coordinate looks, in either weight the clock uses.
TEST(TextStyles, monospacedReadoutsLookTheSameUnshaped)
{
    const QString texts[] = {
        QStringLiteral("0123456789"),
        QStringLiteral("23:59:59"),
        QStringLiteral("-05:30:00"),
        QStringLiteral("2460263.42593"),
        QStringLiteral("44°58′40.08″ N  93°15′54.00″ W"),
        QStringLiteral("44.9778°N / 93.2650°W"),
        QStringLiteral("LOCAL SIDEREAL TIME  HORA SIDÉREA LOCAL  FECHA JULIANA  UTC"),
        QStringLiteral("\u2014"),
    };
    for (const QFont::Weight weight : {QFont::Light, QFont::DemiBold, QFont::Normal}) {
        for (const qreal pixels : {11.0, 17.0, 48.0}) {
            const QFont unshaped = TextStyles::monospaced(pixels, weight);
            // Without this flag both fonts would be drawn the same way and the comparison would
            // prove nothing.
            ASSERT_TRUE(unshaped.styleStrategy() & QFont::PreferNoShaping);
            // A copy, so family, size and weight stay equal and the strategy is the only
            // difference.
            QFont shaped = unshaped;
            shaped.setStyleStrategy(QFont::PreferDefault);
            // Images of different sizes are unequal too, so a change in a text's width also fails
            // here.
            for (const QString& text : texts)
                EXPECT_EQ(drawn(text, unshaped), drawn(text, shaped))
                    << text.toStdString() << " at " << pixels << " px, weight " << weight;
        }
    }
}
