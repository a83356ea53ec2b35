/*
 * Checks how a RecentsMenuContent becomes menu entries, first on a bare QMenu and then behind the
 * RecentsMenu button. With attach, a provider function supplies the content at each opening, so
 * those tests open the menu through MenuProbe before reading it. With fill, one content value is
 * written into the menu directly and no opening is needed.
 */
#include "recents/RecentsMenu.h"
#include "MenuProbe.h"
#include "recents/RecentsMenuContent.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include <memory>

TEST(RecentsMenuContent, anEmptyMenuShowsTheNoneLineTheDividerManageAndTheExtras)
{
    QStringList calls;
    QMenu menu;
    // The provider and the callbacks it returns capture by reference and run later, so calls has
    // to outlive the menu's use.
    RecentsMenuContent::attach(&menu, [&] {
        return RecentsMenuContent{{},
                                  std::nullopt,
                                  [&] { calls << QStringLiteral("manage"); },
                                  [&](QMenu* m) { m->addAction(QStringLiteral("Extra")); }};
    });
    MenuProbe::openAndClose(&menu);
    EXPECT_EQ(MenuProbe::texts(&menu),
              (QStringList{QStringLiteral("No Recent Locations"), QStringLiteral("---"),
                           QStringLiteral("Manage Recents…"), QStringLiteral("Extra")}));
    // The line for no locations is only information, so it must not be clickable.
    EXPECT_FALSE(menu.actions().first()->isEnabled());
    MenuProbe::action(&menu, QStringLiteral("Manage Recents…"))->trigger();
    EXPECT_EQ(calls, QStringList{QStringLiteral("manage")});
}

// Changes the items between two openings to show that the menu holds no stale copy.
TEST(RecentsMenuContent, itemsAreRebuiltOnEveryOpeningAndMarkTheOneInUse)
{
    QStringList calls;
    QList<RecentsMenuItem> items{
        {QStringLiteral("a"), QStringLiteral("Alpha"), true, [&] { calls << QStringLiteral("a"); }},
        {QStringLiteral("b"), QStringLiteral("Bravo"), false, [&] { calls << QStringLiteral("b"); }},
    };
    QMenu menu;
    RecentsMenuContent::attach(&menu, [&] { return RecentsMenuContent{items, std::nullopt, {}, {}}; });
    MenuProbe::openAndClose(&menu);
    EXPECT_EQ(MenuProbe::texts(&menu),
              (QStringList{QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("---"),
                           QStringLiteral("Manage Recents…")}));
    // The icon is the mark for the item in use; the other item must have none.
    EXPECT_FALSE(MenuProbe::action(&menu, QStringLiteral("Alpha"))->icon().isNull());
    EXPECT_TRUE(MenuProbe::action(&menu, QStringLiteral("Bravo"))->icon().isNull());
    MenuProbe::action(&menu, QStringLiteral("Bravo"))->trigger();
    EXPECT_EQ(calls, QStringList{QStringLiteral("b")});

    // The provider captures items by reference, so changing the list is enough and the menu needs
    // no notice.
    items.removeFirst();
    MenuProbe::openAndClose(&menu);
    EXPECT_EQ(MenuProbe::texts(&menu).first(), QStringLiteral("Bravo"));
    // Bravo, the divider and Manage. A larger count would mean the old entries were kept and new
    // ones added after them.
    EXPECT_EQ(MenuProbe::texts(&menu).size(), 3);
}

TEST(RecentsMenuContent, aLongNameIsElidedWithItsWholeNameAsTooltipAndAnAmpersandStaysAnAmpersand)
{
    const QString longName = QStringLiteral("Observatorio Astronómico Nacional de San Pedro Mártir, Ensenada, Baja "
                                            "California, México");
    QMenu menu;
    RecentsMenuContent{
        {{QStringLiteral("a"), longName, false, {}}, {QStringLiteral("b"), QStringLiteral("Fish & Chips"), false, {}}},
        std::nullopt,
        {},
        {}}
        .fill(&menu);
    const QList<QAction*> actions = menu.actions();
    const QString shown = actions[0]->text();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("\u2026"))) << shown.toStdString();
    // Dropping the ellipsis must leave an unchanged beginning of the full name, so the text is cut
    // at its end and not in the middle.
    EXPECT_TRUE(longName.startsWith(shown.chopped(1)));
    // The limit is a pixel width in the menu's own font, counted in average characters, so a title
    // of narrow letters may hold more than longestMenuTitle of them.
    EXPECT_LE(menu.fontMetrics().horizontalAdvance(shown),
              menu.fontMetrics().averageCharWidth() * RecentsMenuContent::longestMenuTitle);
    EXPECT_EQ(actions[0]->toolTip(), longName);
    EXPECT_TRUE(menu.toolTipsVisible());
    // Qt takes a single ampersand in an action's text as a shortcut mark; doubled, it is shown as
    // one.
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Fish && Chips"));
}

TEST(RecentsMenu, isALabelledPullDownWithTheRecentsSymbolAndTheOwnersTooltip)
{
    int manageCalls = 0;
    RecentsMenu button(
        [&] {
            return RecentsMenuContent{{}, std::nullopt, [&] { ++manageCalls; }, {}};
        },
        QStringLiteral("Saved places"), QLocale(QLocale::Spanish));
    EXPECT_EQ(button.text(), QStringLiteral("Recientes"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Saved places"));
    EXPECT_FALSE(button.icon().isNull());
    EXPECT_EQ(button.popupMode(), QToolButton::InstantPopup);
    ASSERT_NE(button.menu(), nullptr);
    MenuProbe::openAndClose(button.menu());
    // The button's locale wins over the provider's.
    EXPECT_EQ(MenuProbe::texts(button.menu()),
              (QStringList{QStringLiteral("No hay ubicaciones recientes"), QStringLiteral("---"),
                           QStringLiteral("Gestionar recientes…")}));
    // With no extras given, Manage is the last entry.
    button.menu()->actions().last()->trigger();
    EXPECT_EQ(manageCalls, 1);
}
