/*
 * Checks the row for the current location and the arrow and pin buttons by driving real widgets.
 * The row is built with its two flags on, then switched off with setState(), and its badges,
 * button and context menu are read after each step. The helpers look at visible children, so a row
 * has to be shown before they are called. Signals are counted through lambdas, which lets one
 * number tell whether the clicks got through.
 */
#include "location/LocationArrowButton.h"
#include "location/LocationPinButton.h"
#include "recents/CurrentLocationRow.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include <memory>

namespace {

// isVisible() is false while a parent is hidden, so for a row that was not shown the list is
// empty. Labels the row keeps but hides are left out.
QStringList visibleTexts(const QWidget& row)
{
    QStringList texts;
    for (const QLabel* label : row.findChildren<QLabel*>())
        if (label->isVisible())
            texts << label->text();
    return texts;
}

// Finds the button by its object name and returns null when none is visible, whether it is missing
// or merely hidden.
QPushButton* makeDefaultButton(const QWidget& row)
{
    for (QPushButton* button : row.findChildren<QPushButton*>(QStringLiteral("makeDefault")))
        if (button->isVisible())
            return button;
    return nullptr;
}

} // namespace

TEST(CurrentLocationRow, theDefaultShowsItsBadgeAndOffersNoMakeDefault)
{
    int calls = 0;
    CurrentLocationRow row(true, true, std::nullopt);
    QObject::connect(&row, &CurrentLocationRow::makeDefaultRequested, [&] { ++calls; });
    row.show();
    EXPECT_TRUE(visibleTexts(row).contains(QStringLiteral("Default")));
    EXPECT_TRUE(visibleTexts(row).contains(QStringLiteral("In Use")));
    EXPECT_EQ(makeDefaultButton(row), nullptr);
    EXPECT_EQ(row.contextMenu(), nullptr);

    // The same row is changed while on screen, so badges have to disappear and the button has to
    // appear without a rebuild.
    row.setState(false, false);
    EXPECT_FALSE(visibleTexts(row).contains(QStringLiteral("Default")));
    EXPECT_FALSE(visibleTexts(row).contains(QStringLiteral("In Use")));
    QPushButton* button = makeDefaultButton(row);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Make Default"));
    QTest::mouseClick(button, Qt::LeftButton);
    // The caller owns the returned menu, hence the unique_ptr. A row that is the default returns
    // null instead, as checked above.
    std::unique_ptr<QMenu> menu(row.contextMenu());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    menu->actions().first()->trigger();
    // One call from the button and one from the menu entry: both ways emit the same signal.
    EXPECT_EQ(calls, 2);
}

TEST(LocationButtons, withoutHelpTheTooltipIsTheTitle)
{
    LocationArrowButton arrow(QStringLiteral("Use Device Location"), std::nullopt, false, false);
    LocationPinButton pin(QStringLiteral("Add Location"), std::nullopt);
    EXPECT_EQ(arrow.toolTip(), QStringLiteral("Use Device Location"));
    EXPECT_EQ(pin.toolTip(), QStringLiteral("Add Location"));
    LocationArrowButton helped(QStringLiteral("Use"), QStringLiteral("Show where this computer is"), false, false);
    EXPECT_EQ(helped.toolTip(), QStringLiteral("Show where this computer is"));
}

TEST(LocationButtons, theArrowFillsWhileActiveAndClicksCallTheAction)
{
    int clicks = 0;
    LocationArrowButton arrow(QStringLiteral("Use"), std::nullopt, true, false);
    LocationPinButton pin(QStringLiteral("Add"), std::nullopt);
    QObject::connect(&arrow, &LocationArrowButton::clicked, [&] { ++clicks; });
    QObject::connect(&pin, &LocationPinButton::clicked, [&] { ++clicks; });
    // Icons have no comparison operator, so the cache key, which changes with the icon's content,
    // tells whether the arrow was redrawn.
    const qint64 activeIcon = arrow.icon().cacheKey();
    arrow.setActive(false);
    EXPECT_NE(arrow.icon().cacheKey(), activeIcon);
    arrow.show();
    pin.show();
    QTest::mouseClick(&arrow, Qt::LeftButton);
    QTest::mouseClick(&pin, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);

    // The last argument disables the button. The click sent to it must not reach the lambda, so
    // the count stays at 2.
    LocationArrowButton disabled(QStringLiteral("Use"), std::nullopt, false, true);
    QObject::connect(&disabled, &LocationArrowButton::clicked, [&] { ++clicks; });
    disabled.show();
    EXPECT_FALSE(disabled.isEnabled());
    QTest::mouseClick(&disabled, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
}
