#include "widgets/MenuToolButton.h"

#include "TestSupport.h"

#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

TEST(MenuToolButton, losesItsHoverLookWhenItsMenuClosesAwayFromIt)
{
    QWidget window;
    window.setGeometry(100, 100, 200, 80);
    auto* button = new MenuToolButton(&window);
    button->setGeometry(10, 10, 40, 30);
    auto* menu = new QMenu(button);
    menu->addAction(QStringLiteral("One"));
    button->setPullDownMenu(menu);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup);

    // Hovered when the menu opened; the pointer left while the menu held it.
    button->setAttribute(Qt::WA_UnderMouse, true);
    QCursor::setPos(window.mapToGlobal(QPoint(190, 70)));
    Q_EMIT menu->aboutToHide();
    TestSupport::spinEventLoop(20);
    EXPECT_FALSE(button->underMouse());

    // Closed with the pointer still over it, it stays hovered.
    button->setAttribute(Qt::WA_UnderMouse, true);
    QCursor::setPos(button->mapToGlobal(QPoint(5, 5)));
    Q_EMIT menu->aboutToHide();
    TestSupport::spinEventLoop(20);
    EXPECT_TRUE(button->underMouse());
}
