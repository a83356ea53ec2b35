// The application's help: its Help menu in the clock window, the toolbar help with its four
// controls and the clock-check note, and a privacy summary that names everything the
// application sends.

#include "help/HelpScene.h"

#include "ClockViewModel.h"
#include "WindowProbe.h"
#include "clockcheck/ClockCheckPolicy.h"
#include "clockwindow/ClockScene.h"
#include "clockwindow/ClockWindow.h"
#include "help/PrivacySummaryView.h"
#include "help/ToolbarHelpView.h"
#include "places/NominatimGeocoder.h"
#include "preferences/Preferences.h"
#include "shell/ApplicationScenes.h"
#include "timecheck/TimeCheck.h"

#include "Screenshot.h"

#include <gtest/gtest.h>

#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace {

// The label's text is markup, in which tags or entities could split a phrase. A text document
// turns it into the words a reader sees, so the tests can search for whole phrases.
QString plainText(const QLabel* label)
{
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

TEST(HelpScene, theClockWindowHasTheHelpMenu)
{
    Preferences preferences;
    ClockViewModel model{ClockViewModel::Dependencies{.preferences = &preferences, .startServices = false}};
    ApplicationScenes scenes(model, preferences, nullptr);
    // The same help scene that the window's menu must reach: the test chooses the menu item and
    // then looks here for the opened window.
    HelpScene& help = scenes.help();
    scenes.openClockWindow();

    QMenu* menu = nullptr;
    // The title is compared with its mnemonic ampersand. If no menu matches, the pointer stays
    // null and the assertion below ends the test before it is used.
    for (QAction* action : scenes.clock().window()->menuBar()->actions())
        if (action->text() == QLatin1String("&Help"))
            menu = action->menu();
    ASSERT_TRUE(menu);
    // The whole list is compared, so an added, missing or moved item fails; "---" stands for a
    // separator.
    EXPECT_EQ(WindowProbe::texts(menu),
              (QStringList{QStringLiteral("Velmora Help"), QStringLiteral("---"), QStringLiteral("Velmora Website"),
                           QStringLiteral("Tarnwick Website"), QStringLiteral("Privacy"), QStringLiteral("---"),
                           QStringLiteral("Check for Updates…"), QStringLiteral("---"), QStringLiteral("About Qt"),
                           QStringLiteral("About Velmora")}));
    ASSERT_TRUE(WindowProbe::choose(menu, QStringLiteral("Velmora Help")));
    ASSERT_TRUE(help.toolbarHelp());
    EXPECT_TRUE(help.toolbarHelp()->isVisible());
}

TEST(HelpScene, theToolbarHelpExplainsTheFourControlsAndTheClockCheckOnce)
{
    HelpScene help;
    help.openToolbarHelp();
    ToolbarHelpWindow* window = help.toolbarHelp();
    // A second request must bring back the existing window, which the equal pointers show.
    help.openToolbarHelp();
    EXPECT_EQ(help.toolbarHelp(), window) << "one window, raised again";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Velmora Help"));

    QStringList rows;
    // Each row carries its icon and title in its object name, joined by a bar, so the bar picks
    // the rows out from the other direct children. They come in the order they were added, which
    // the comparison also checks.
    for (const QWidget* child : window->view()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->objectName().contains(QLatin1Char('|')))
            rows.append(child->objectName());
    EXPECT_EQ(rows,
              (QStringList{QStringLiteral("device-location|Use Device Location"), QStringLiteral("place|Add Location"),
                           QStringLiteral("recents|Recents"), QStringLiteral("appearance-auto|Appearance")}));
    const QStringList texts = WindowProbe::labels(window->view());
    EXPECT_TRUE(texts.contains(QStringLiteral("Clock check")));
    EXPECT_TRUE(texts.last().startsWith(QStringLiteral("The dot beside Local Time shows whether")));
    // The scroll bar's visibility means something only after the window has been laid out and
    // shown, so the wait comes first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_FALSE(window->findChild<QScrollArea*>()->verticalScrollBar()->isVisible()) << "the window fits its content";
    TestSupport::saveScreenshot(*window, QStringLiteral("toolbar-help"));
}

TEST(HelpScene, thePrivacySummaryNamesEveryServiceTheApplicationAsks)
{
    HelpScene help;
    help.openPrivacyPolicy();
    PrivacyPolicyWindow* window = help.privacyPolicy();
    help.openPrivacyPolicy();
    EXPECT_EQ(help.privacyPolicy(), window);

    const QString summary = plainText(window->view()->summary());
    // The names come from the list the time check itself holds, so a server added there fails this
    // test until the summary names it too.
    for (const QString& server : TimeCheck::servers)
        EXPECT_TRUE(summary.contains(server)) << server.toStdString();
    // Ties the summary's wording to the geocoder: if its default endpoint moved to another host,
    // this fails and points to the sentence checked below.
    EXPECT_TRUE(NominatimGeocoder::defaultEndpoint().host().contains(QStringLiteral("openstreetmap")));
    EXPECT_TRUE(summary.contains(QStringLiteral("OpenStreetMap’s Nominatim")));
    EXPECT_TRUE(summary.contains(QStringLiteral("the text you typed")));
    EXPECT_TRUE(summary.contains(QStringLiteral("that position")));
    EXPECT_TRUE(summary.contains(QStringLiteral("Check for Updates…"))) << "the menu item's own words";
    EXPECT_TRUE(summary.contains(QStringLiteral("Nothing else leaves your computer")));
    // Both of the clock's check intervals, as the clock runs them.
    EXPECT_TRUE(summary.contains(QStringLiteral("every %1 minutes").arg(ClockCheckPolicy::checkInterval / 60)));
    // The summary says "every minute" in words, with no number to derive, so the constant is
    // pinned to 60 seconds; changing it means rewriting that sentence.
    EXPECT_EQ(ClockCheckPolicy::retryCheckInterval, 60);
    EXPECT_TRUE(summary.contains(QStringLiteral("every minute while the time services cannot be reached")));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    TestSupport::saveScreenshot(*window, QStringLiteral("privacy-summary"));
}

} // namespace
