/*
 * Checks the location menu of the menu bar and the menu section that deals with the default
 * location. The menu gets its state by asking: one callback returns the actions currently
 * published, another fills the recents submenu. A test therefore changes the published value
 * first, then opens the menu or calls refresh(), and then reads the enabled states. The section is
 * filled into a plain menu from three flags instead. In both fixtures the callbacks append a word
 * to a string list, so the list shows which ones ran and in what order.
 */
#include "location/LocationCommands.h"
#include "MenuProbe.h"
#include "location/DefaultLocationMenuSection.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

namespace {

// The members' order matters. `commands` receives the bar's address and lambdas that read
// `published` and `calls`, so it is declared last: it is built after them and destroyed before
// them. The lambdas capture `this`, so a fixture must stay where it was created.
struct Fixture {
    Fixture()
        : commands(
            &bar, QStringLiteral("Use Device Location"), QStringLiteral("Add Location…"), std::nullopt,
            [this] { return published; },
            [this](QMenu* menu) { menu->addAction(QStringLiteral("Recent A"), [this] { calls << "recent"; }); })
    {
    }

    // Only replaces the published value; the menu's items follow once it is opened or refreshed.
    void publish(bool isLocating)
    {
        published = LocationMenuActions{[this] { calls << "use"; }, isLocating, [this] { calls << "edit"; }};
    }

    QMenuBar bar;
    std::optional<LocationMenuActions> published;
    QStringList calls;
    LocationCommands commands;
};

} // namespace

// The optional starts out empty, which stands for no window offering actions. Recents come from a
// separate callback and so don't depend on it.
TEST(LocationCommands, withNoWindowOfferingActionsBothItemsAreDisabledButRecentsStillWork)
{
    Fixture f;
    EXPECT_EQ(f.commands.menu()->title(), QStringLiteral("&Location"));
    EXPECT_EQ(f.bar.actions().last()->menu(), f.commands.menu());
    MenuProbe::openAndClose(f.commands.menu());
    EXPECT_EQ(MenuProbe::texts(f.commands.menu()),
              (QStringList{QStringLiteral("Use Device Location"), QStringLiteral("Add Location…"),
                           QStringLiteral("---"), QStringLiteral("Recents")}));
    EXPECT_FALSE(f.commands.useAction()->isEnabled());
    EXPECT_FALSE(f.commands.editAction()->isEnabled());

    // The entry comes from the fill callback, so the submenu is opened before the entry is looked
    // up.
    MenuProbe::openAndClose(f.commands.recentsMenu());
    MenuProbe::action(f.commands.recentsMenu(), QStringLiteral("Recent A"))->trigger();
    EXPECT_EQ(f.calls, QStringList{QStringLiteral("recent")});
}

// Triggering a disabled QAction does nothing, so both items are triggered in either case and the
// recorded calls show which one was live: "use" and "edit" when idle, "edit" alone while locating.
TEST(LocationCommands, whileTheWindowIsLocatingOnlyEditIsEnabled)
{
    struct Case {
        bool isLocating;
        bool useEnabled;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.isLocating);
        // A new fixture for each case, so the recorded calls start empty.
        Fixture f;
        f.publish(c.isLocating);
        MenuProbe::openAndClose(f.commands.menu());
        EXPECT_EQ(f.commands.useAction()->isEnabled(), c.useEnabled);
        EXPECT_TRUE(f.commands.editAction()->isEnabled());
        f.commands.useAction()->trigger();
        f.commands.editAction()->trigger();
        const QStringList expected = c.useEnabled ? QStringList{QStringLiteral("use"), QStringLiteral("edit")}
                                                  : QStringList{QStringLiteral("edit")};
        EXPECT_EQ(f.calls, expected);
    }
}

// No menu is opened here: refresh() alone has to pick up the published actions, and also their
// disappearance.
TEST(LocationCommands, theItemsFollowTheWindowThatPublishesWhenAskedToRefresh)
{
    Fixture f;
    f.publish(false);
    f.commands.refresh();
    EXPECT_TRUE(f.commands.useAction()->isEnabled());
    // An empty optional again means that no window offers actions, which disables even the edit
    // item.
    f.published.reset();
    f.commands.refresh();
    EXPECT_FALSE(f.commands.editAction()->isEnabled());
}

namespace {

struct SectionOwner {
    QMenu menu;
    QStringList calls;

    void fill(bool canMakeInUseDefault, bool isCurrentLocationDefault, bool hasDefault)
    {
        // Clearing deletes the actions the menu owns, so a QAction pointer obtained before a fill
        // must not be used after it.
        menu.clear();
        // The section is a temporary that is gone once fill() returns. The entries are triggered
        // later, so their callbacks capture the owner, which has to outlive the menu's use.
        DefaultLocationMenuSection{canMakeInUseDefault,
                                   isCurrentLocationDefault,
                                   hasDefault,
                                   std::nullopt,
                                   [this] { calls << QStringLiteral("makeInUse"); },
                                   [this] { calls << QStringLiteral("makeCurrent"); },
                                   [this] { calls << QStringLiteral("clear"); }}
            .fill(&menu);
    }
};

} // namespace

// With the flags true, false, true all three entries appear; with all three false just the
// current-location toggle remains, unchecked.
TEST(DefaultLocationMenuSection, showsOnlyTheEntriesThatApply)
{
    const QString sep = QStringLiteral("---"), makeThis = QStringLiteral("Make This Location the Default"),
                  useCurrent = QStringLiteral("Use Current Location by Default"),
                  clear = QStringLiteral("Clear Default Location");
    SectionOwner owner;
    owner.fill(true, false, true);
    EXPECT_EQ(MenuProbe::texts(&owner.menu), (QStringList{sep, makeThis, useCurrent, clear}));
    owner.fill(false, false, false);
    EXPECT_EQ(MenuProbe::texts(&owner.menu), (QStringList{sep, useCurrent}));
    EXPECT_FALSE(MenuProbe::action(&owner.menu, useCurrent)->isChecked());

    MenuProbe::action(&owner.menu, useCurrent)->trigger();
    EXPECT_EQ(owner.calls, QStringList{QStringLiteral("makeCurrent")});
}

// Triggering a checkable action flips its check mark. Here the current location already is the
// default, so the entry has to end up checked again, with no callback run; the default is removed
// through the separate clear entry.
TEST(DefaultLocationMenuSection, switchingUseCurrentOffLeavesTheDefaultAndTheToggleOn)
{
    SectionOwner owner;
    owner.fill(true, true, true);
    QAction* toggle = MenuProbe::action(&owner.menu, QStringLiteral("Use Current Location by Default"));
    ASSERT_TRUE(toggle->isChecked());
    toggle->trigger();
    EXPECT_TRUE(owner.calls.isEmpty());
    EXPECT_TRUE(toggle->isChecked());

    MenuProbe::action(&owner.menu, QStringLiteral("Clear Default Location"))->trigger();
    MenuProbe::action(&owner.menu, QStringLiteral("Make This Location the Default"))->trigger();
    EXPECT_EQ(owner.calls, (QStringList{QStringLiteral("clear"), QStringLiteral("makeInUse")}));
}
