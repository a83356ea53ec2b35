/*
 * Checks the date stamp from its numbers to its pixels: layouts built from fixed font metrics give
 * sizes that can be worked out by hand, and a real rendering is then scanned for ink. The scan is
 * compared with the baselines the view itself reports, so calculation and drawing must agree.
 */
#include "readouts/DateStampView.h"
#include "Screenshot.h"
#include "clockwindow/ClockLayout.h"

#include <QtCore/QFileInfo>

#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace {

// Fixed metrics keep the expected sizes independent of the fonts installed.
ClockLayout layoutWithCapHeight(double capHeight, double stampSampleWidth)
{
    ClockLayout::FontMetricsSource m;
    m.readoutCapHeight = capHeight;
    m.readoutAscent = 30;
    m.readoutDescent = 8;
    m.capRatio = 0.73;
    m.dateStampSampleWidth = stampSampleWidth;
    return ClockLayout(m);
}

const DateStamp may30{QStringLiteral("MAY"), QStringLiteral("30"), QStringLiteral("2024"), QStringLiteral("May")};

// The rows of `image` that hold a pixel that is not transparent.
std::pair<int, int> inkRows(const QImage& image)
{
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                // The top is set once, while the bottom moves down with each inked row. A blank
                // image gives {-1, -1}.
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    return {top, bottom};
}

} // namespace

TEST(DateStampView, spansTheDigitsCapHeightAndSitsOnTheirBaseline)
{
    const ClockLayout layout = layoutWithCapHeight(23, 40.2);
    // Cap height 23: each line of capitals is (23 - 3) / 2 = 10 tall.
    EXPECT_EQ(DateStampView::geometry(layout, 1), (DateStampView::Geometry{QSizeF(41, 25), 11, 24, 24}));
    // The width is rounded up before scaling: 40.2 becomes 41, then 82, not ceil(80.4) = 81.
    EXPECT_EQ(DateStampView::geometry(layout, 2), (DateStampView::Geometry{QSizeF(82, 50), 22, 48, 48}));
}

TEST(DateStampView, isReadAsOneDateAndSizedByItsScale)
{
    const ClockLayout layout = layoutWithCapHeight(23, 40.2);
    DateStampView view(layout);
    view.setDate(may30);
    EXPECT_EQ(view.accessibleName(), QStringLiteral("May 30, 2024"));
    view.setScale(1.5);
    EXPECT_EQ(view.sizeHint(), QSize(62, 38)); // ceil(61.5) x ceil(37.5)

    // A one-digit day is read without a leading zero.
    const DateStamp jan4{QStringLiteral("JAN"), QStringLiteral("4"), QStringLiteral("2024"), QStringLiteral("January")};
    view.setDate(jan4);
    EXPECT_EQ(view.accessibleName(), QStringLiteral("January 4, 2024"));
}

TEST(DateStampView, drawsTwoLinesOfCapitalsBetweenItsBaselinesOnATransparentCanvas)
{
    const ClockLayout& layout = ClockLayout::standard();
    DateStampView view(layout);
    view.setDate(may30);
    view.setScale(3);
    view.resize(view.sizeHint());
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, which would otherwise fill the canvas
    // with ink.
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

    const auto g = view.geometry();
    const auto [top, bottom] = inkRows(image);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    // The capitals of line 1 start a line height above its baseline; line 2 ends on its own.
    const double capsHeight = (layout.readoutCapHeight() - 3) * 0.5 * 3;
    EXPECT_NEAR(top, g.firstBaseline - capsHeight, 2.0);
    // The last inked row is inclusive, so one is added to reach the edge beneath it.
    EXPECT_NEAR(bottom + 1, g.secondBaseline, 2.0);

    const QString picture = TestSupport::saveScreenshot(view, QStringLiteral("DateStampView-scale3"));
    EXPECT_TRUE(QFileInfo::exists(picture)) << picture.toStdString();
}
