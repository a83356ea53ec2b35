#include "widgets/Popover.h"
#include "TestSupport.h"
#include "windows/Compositing.h"

#include <QtTest/QTest>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A content that paints nothing, so only the panel's own pixels are looked at.
QWidget* content()
{
    auto* blank = new QWidget;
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
    ASSERT_FALSE(mask.isEmpty());
    // The corners outside the rounded body and beside the arrow are cut away.
    EXPECT_FALSE(mask.contains(QPoint(0, Popover::arrowHeight)));
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
}

TEST(Popover, withACompositorItUsesTranslucencyInsteadOfAMask)
{
    if (!Compositing::isActive())
        GTEST_SKIP() << "needs a compositing window system";
    Popover popover(content());
    EXPECT_TRUE(popover.isTranslucent());
    EXPECT_TRUE(popover.testAttribute(Qt::WA_TranslucentBackground));
}
