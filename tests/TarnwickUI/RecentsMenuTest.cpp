/*
 * Checks the recents menu on a plain QMenu and on the button that carries one. Each test hands
 * over a provider, a lambda that returns the content; opening the menu asks it and fills the menu,
 * so openAndClose has to run before the actions are read. Triggering an action then runs a
 * callback from that content, which the tests follow through captured locals.
 */
#include "RecentsMenu.h"
#include "RecentsMenuContent.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include <memory>

namespace {

QStringList actionTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("---") : action->text());
    return texts;
}

// The match is exact, the ellipsis character included. Callers use the result unchecked, so a
// wrong text ends in a null pointer.
QAction* actionNamed(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Opens the menu as the user would (it fills itself on opening), then closes it again.
void openAndClose(QMenu* menu)
{
    menu->popup(QPoint(0, 0));
    menu->close();
}

} // namespace

TEST(RecentsMenuContent, anEmptyMenuShowsTheNoneLineTheDividerManageAndTheExtras)
{
    // Declared before the menu and so destroyed after it, because the callbacks the menu holds
    // refer to this list.
    QStringList calls;
    QMenu menu;
    RecentsMenuContent::attach(&menu, [&] {
        return RecentsMenuContent{{}, std::nullopt, [&] { calls << QStringLiteral("manage"); },
                                  [&](QMenu* m) { m->addAction(QStringLiteral("Extra")); }};
    });
    openAndClose(&menu);
    EXPECT_EQ(actionTexts(&menu), (QStringList{QStringLiteral("No Recent Locations"), QStringLiteral("---"),
                                               QStringLiteral("Manage Recents…"), QStringLiteral("Extra")}));
    // The line is only a notice and cannot be chosen.
    EXPECT_FALSE(menu.actions().first()->isEnabled());
    actionNamed(&menu, QStringLiteral("Manage Recents…"))->trigger();
    EXPECT_EQ(calls, QStringList{QStringLiteral("manage")});
}

TEST(RecentsMenuContent, itemsAreRebuiltOnEveryOpeningAndMarkTheOneInUse)
{
    QStringList calls;
    QList<RecentsMenuItem> items{
        {QStringLiteral("a"), QStringLiteral("Alpha"), true, [&] { calls << QStringLiteral("a"); }},
        {QStringLiteral("b"), QStringLiteral("Bravo"), false, [&] { calls << QStringLiteral("b"); }},
    };
    QMenu menu;
    // The lambda refers to `items` and copies the list at each call, so the removal further down
    // reaches the next opening.
    RecentsMenuContent::attach(&menu, [&] { return RecentsMenuContent{items, std::nullopt, {}, {}}; });
    openAndClose(&menu);
    EXPECT_EQ(actionTexts(&menu), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Bravo"),
                                               QStringLiteral("---"), QStringLiteral("Manage Recents…")}));
    // The item in use is marked by an icon; the other one has none.
    EXPECT_FALSE(actionNamed(&menu, QStringLiteral("Alpha"))->icon().isNull());
    EXPECT_TRUE(actionNamed(&menu, QStringLiteral("Bravo"))->icon().isNull());
    actionNamed(&menu, QStringLiteral("Bravo"))->trigger();
    EXPECT_EQ(calls, QStringList{QStringLiteral("b")});

    items.removeFirst();
    openAndClose(&menu);
    EXPECT_EQ(actionTexts(&menu).first(), QStringLiteral("Bravo"));
    // Bravo, the divider and the manage line make 3. Without clearing on opening, the first 4
    // would still be there and the count would be 7.
    EXPECT_EQ(actionTexts(&menu).size(), 3);
}

TEST(RecentsMenu, isALabelledPullDownWithTheRecentsSymbolAndTheOwnersTooltip)
{
    int manageCalls = 0;
    // The provider names no locale, so the Spanish texts inside the menu can only come from the
    // button.
    RecentsMenu button([&] { return RecentsMenuContent{{}, std::nullopt, [&] { ++manageCalls; }, {}}; },
                       QStringLiteral("Saved places"), QLocale(QLocale::Spanish));
    EXPECT_EQ(button.text(), QStringLiteral("Recientes"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Saved places"));
    EXPECT_FALSE(button.icon().isNull());
    EXPECT_EQ(button.popupMode(), QToolButton::InstantPopup);
    ASSERT_NE(button.menu(), nullptr);
    openAndClose(button.menu());
    // The button's locale wins over the provider's.
    EXPECT_EQ(actionTexts(button.menu()), (QStringList{QStringLiteral("No hay ubicaciones recientes"),
                                                       QStringLiteral("---"), QStringLiteral("Gestionar recientes…")}));
    // With no extras in the content, the manage line is the last action.
    button.menu()->actions().last()->trigger();
    EXPECT_EQ(manageCalls, 1);
}
