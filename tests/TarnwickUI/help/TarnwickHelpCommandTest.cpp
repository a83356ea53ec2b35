// The Help menu's content for each combination of the application's flags and the distribution
// channel, and what its items do.

#include "help/TarnwickHelpCommand.h"

#include "MenuProbe.h"
#include "OpenedUrls.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

namespace {

// The starting point for both tests. Receipt and built-in checks are fixed here so that the
// results depend on neither the machine nor the build; the other flags keep the class's defaults
// until a test sets them.
TarnwickHelpCommand command()
{
    TarnwickHelpCommand command;
    command.appName = QStringLiteral("Velmora");
    command.app = TarnwickSite::App::velmora;
    command.locale = QLocale(QLocale::English);
    command.hasAppStoreReceipt = [] { return false; };
    command.updateChecksBuiltIn = true;
    return command;
}

// The first row allows everything and the next five each change one flag, so a failure points to
// one condition. The update entry needs all three: updates allowed, no receipt, and checks built
// in. Dividers come with the groups they separate: without toolbar help the list starts at the
// website, and the last row, with just the two website entries, has none.
TEST(TarnwickHelpCommand, theMenuHoldsWhatTheFlagsAndTheChannelAllowInOrder)
{
    struct Case {
        bool toolbarHelp;
        bool privacy;
        bool updates;
        bool receipt;
        bool builtIn;
        QStringList texts;
    };
    const QString help = QStringLiteral("Velmora Help");
    const QString home = QStringLiteral("Velmora Website");
    const QString group = QStringLiteral("Tarnwick Website");
    const QString privacy = QStringLiteral("Privacy");
    const QString check = QStringLiteral("Check for Updates…");
    const QString divider = QStringLiteral("---");
    const Case cases[] = {
        {true, true, true, false, true, {help, divider, home, group, privacy, divider, check}},
        {false, true, true, false, true, {home, group, privacy, divider, check}},
        {true, false, true, false, true, {help, divider, home, group, divider, check}},
        {true, true, false, false, true, {help, divider, home, group, privacy}},
        {true, true, true, true, true, {help, divider, home, group, privacy}},
        {true, true, true, false, false, {help, divider, home, group, privacy}},
        {false, false, false, true, false, {home, group}},
    };
    for (const Case& item : cases) {
        TarnwickHelpCommand help = command();
        help.showsToolbarHelp = item.toolbarHelp;
        help.showsPrivacyPolicy = item.privacy;
        help.allowsUpdateChecks = item.updates;
        // The init capture gives the lambda its own copy of the flag, so it doesn't refer to the
        // loop's row.
        help.hasAppStoreReceipt = [receipt = item.receipt] { return receipt; };
        help.updateChecksBuiltIn = item.builtIn;
        QMenu menu;
        help.fill(&menu);
        // The five flags are printed in column order, which identifies the failing row.
        EXPECT_EQ(MenuProbe::texts(&menu), item.texts)
            << item.toolbarHelp << item.privacy << item.updates << item.receipt << item.builtIn;
    }
}

TEST(TarnwickHelpCommand, itsItemsOpenTheWindowsAndThePagesInTheBrowser)
{
    int toolbarHelpOpened = 0;
    int privacyOpened = 0;
    TarnwickHelpCommand help = command();
    help.openToolbarHelp = [&] { ++toolbarHelpOpened; };
    help.openPrivacyPolicy = [&] { ++privacyOpened; };
    QMenu menu;
    help.fill(&menu);
    // Created before the first trigger, because the addresses opened by the website items are read
    // back from it.
    OpenedUrls opened;

    QAction* toolbarHelp = MenuProbe::action(&menu, QStringLiteral("Velmora Help"));
    // A missing entry ends the test here, before the pointer is used.
    ASSERT_TRUE(toolbarHelp);
    EXPECT_EQ(toolbarHelp->shortcut(), QKeySequence(QKeySequence::HelpContents));
    // HelpContents is resolved per platform, so the comparison above holds wherever the standard
    // key is used, while this one pins the actual key.
    EXPECT_EQ(toolbarHelp->shortcut(), QKeySequence(Qt::Key_F1)) << "F1 on Linux";
    toolbarHelp->trigger();
    MenuProbe::action(&menu, QStringLiteral("Privacy"))->trigger();
    MenuProbe::action(&menu, QStringLiteral("Velmora Website"))->trigger();
    MenuProbe::action(&menu, QStringLiteral("Tarnwick Website"))->trigger();
    EXPECT_EQ(toolbarHelpOpened, 1);
    EXPECT_EQ(privacyOpened, 1);
    // Comparing the whole list checks the order of the two pages and also that the toolbar help
    // and privacy items opened no page.
    EXPECT_EQ(opened.urls(), (QList<QUrl>{TarnwickSite::homepage(TarnwickSite::App::velmora), TarnwickSite::group()}));
}

} // namespace
