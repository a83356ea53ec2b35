/*
 * Tests how an arrowed panel is shaped and placed against an anchor widget. Without a compositor a
 * mask cuts its outline, and with one the alpha channel does, so each of the first two tests
 * checks that one means is used and the other is not. The last test moves an anchor about a window
 * that fills the screen, and checks which side the panel opens on, that it stays on the screen and
 * that its arrow meets the anchor.
 */
#include "widgets/Popover.h"
#include "TestSupport.h"
#include "windows/Compositing.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A content that paints nothing, so only the panel's own pixels are looked at.
QWidget* content()
{
    auto* blank = new QWidget;
    // The width is fixed, while the height comes from the layout: 60 of spacing plus its margins.
    blank->setFixedWidth(240);
    (new QVBoxLayout(blank))->addSpacing(60);
    return blank;
}

} // namespace

TEST(Popover, withoutACompositorItIsShapedByAMask)
{
    ASSERT_FALSE(Compositing::isActive()) << "the offscreen platform composites nothing";
    QWidget anchor;
    anchor.setGeometry(200, 100, 40, 20);
    anchor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&anchor));
    Popover popover(content());
    popover.showAt(&anchor);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popover));
    EXPECT_FALSE(popover.isTranslucent());
    EXPECT_FALSE(popover.testAttribute(Qt::WA_TranslucentBackground));
    const QRegion mask = popover.mask();
    // An empty region contains no point, so without this the two corner checks would pass with no
    // mask set at all.
    ASSERT_FALSE(mask.isEmpty());
    // The corners outside the rounded body and beside the arrow are cut away.
    EXPECT_FALSE(mask.contains(QPoint(0, Popover::arrowHeight)));
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
}

TEST(Popover, withACompositorItUsesTranslucencyInsteadOfAMask)
{
    QWidget anchor;
    anchor.setGeometry(200, 100, 40, 20);
    anchor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&anchor));
    // The answer is forced, because the platform the tests run on has no compositor to detect.
    Popover popover(content(), nullptr, /*composited=*/true);
    popover.showAt(&anchor);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popover));
    EXPECT_TRUE(popover.isTranslucent());
    EXPECT_TRUE(popover.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(popover.mask().isEmpty()) << "the alpha channel shapes it";
}

TEST(Popover, opensOnTheEdgeItIsGivenAndOnTheOtherOnlyWithoutRoom)
{
    QWidget window;
    // With the window filling the available area, the anchor's positions below are also distances
    // from the screen's edges.
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    auto* anchor = new QWidget(&window);
    anchor->resize(20, 20);
    anchor->show();
    struct Case {
        const char* what;
        QPoint anchorAt; // in the screen-filling window
        Popover::Edge edge;
        Popover::Side side;
    };
    // At the far edges the anchor starts 40 before the end and is 20 wide, which leaves 20 beyond
    // it, too little for a panel 240 wide, so the panel must flip to the opposite side.
    const Case cases[] = {
        {"beside, room to the right", {100, 200}, Popover::Edge::trailing, Popover::Side::after},
        {"beside, at the screen's right", {screen.width() - 40, 200}, Popover::Edge::trailing, Popover::Side::before},
        {"below, room below", {100, 100}, Popover::Edge::bottom, Popover::Side::below},
        {"below, at the screen's bottom", {100, screen.height() - 40}, Popover::Edge::bottom, Popover::Side::above},
    };
    for (const Case& c : cases) {
        anchor->move(c.anchorAt);
        Popover popover(content());
        popover.showAt(anchor, c.edge);
        const QRect at(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
        const QRect panel = popover.geometry();
        EXPECT_EQ(popover.side(), c.side) << c.what;
        EXPECT_TRUE(screen.contains(panel)) << c.what;
        // The panel touches the anchor on that side, and its arrow's tip is on the anchor's middle.
        switch (c.side) {
        case Popover::Side::after:
            // QRect::right() is the last column inside the rectangle, so one more is the first
            // column outside it: the two touch without a gap or an overlap.
            EXPECT_EQ(panel.left(), at.right() + 1) << c.what;
            // The mask is in the panel's own coordinates, hence the subtraction. So near the edge
            // only the arrow's tip is solid, which shows that it points at the anchor's middle.
            EXPECT_TRUE(popover.mask().contains(QPoint(1, at.center().y() - panel.top()))) << c.what;
            break;
        case Popover::Side::before:
            EXPECT_EQ(panel.right(), at.left() - 1) << c.what;
            // The mirror image of the case above: the last column is width - 1, so width - 2 is
            // again one pixel in from the tip.
            EXPECT_TRUE(popover.mask().contains(QPoint(panel.width() - 2, at.center().y() - panel.top()))) << c.what;
            break;
        case Popover::Side::below:
            EXPECT_EQ(panel.top(), at.bottom() + 1) << c.what;
            EXPECT_TRUE(popover.mask().contains(QPoint(at.center().x() - panel.left(), 1))) << c.what;
            break;
        case Popover::Side::above:
            EXPECT_EQ(panel.bottom(), at.top() - 1) << c.what;
            EXPECT_TRUE(popover.mask().contains(QPoint(at.center().x() - panel.left(), panel.height() - 2))) << c.what;
            break;
        }
        popover.close();
    }
}
