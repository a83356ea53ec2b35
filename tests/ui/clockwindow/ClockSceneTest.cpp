/*
 * Drives a clock scene over a real clock model and checks its copy command, its window, its
 * request for the settings window and the splash over the readouts. Every test puts preferences, a
 * model and a scene on top of each other in that order. The model starts no services, so time and
 * place change only when a test calls tick() or useEnteredLocation(). Two tests build the chain by
 * hand instead of using the fixture, because one has to store a preference before the model exists
 * and the other gives the scene a splash turn.
 */
#include "clockwindow/ClockScene.h"
#include "ClockViewModel.h"
#include "clockcheck/TimeStatusDot.h"
#include "clockcheck/TimeStatusPopover.h"
#include "clockwindow/ClockCommands.h"
#include "clockwindow/ClockWindow.h"
#include "clockwindow/ContentView.h"
#include "preferences/Preferences.h"
#include "readouts/ReadoutsView.h"
#include "splash/SplashScreen.h"
#include "splash/SplashScreenView.h"
#include "splash/SplashTurn.h"

#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

// The members depend on those above them: the model takes the preferences, the scene takes both.
// They are destroyed in reverse order, so the declaration order must stay.
class ClockSceneTest : public testing::Test {
protected:
    Preferences preferences;
    ClockViewModel model{ClockViewModel::Dependencies{.preferences = &preferences, .startServices = false}};
    ClockScene scene{model, preferences, nullptr};
};

} // namespace

TEST_F(ClockSceneTest, copiesTheReportOfTheShownPlaceAndOnlyWhenThereIsOne)
{
    // A known text on the clipboard makes it visible that triggering the disabled command copies
    // nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    EXPECT_FALSE(scene.commands().copyTimes()->isEnabled());
    // Disabled, it says why (the report's layout gives the place and its sidereal time first).
    EXPECT_EQ(scene.commands().copyTimes()->toolTip(), ClockScene::copyTimesWaitingText());
    EXPECT_TRUE(ClockScene::copyTimesWaitingText().contains(QStringLiteral("place")));
    scene.commands().copyTimes()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // A place is all the command waits for: the model's change enables it at once, without a turn
    // of the event loop.
    model.useEnteredLocation(QStringLiteral("Home"), 44.9778, -93.265);
    EXPECT_TRUE(scene.commands().copyTimes()->isEnabled());
    EXPECT_EQ(scene.commands().copyTimes()->toolTip(), QStringLiteral("Copy Times")) << "its plain name again";
    scene.commands().copyTimes()->trigger();
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    // Stops here when the count is wrong, since the lines are read by index below.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("Velmora"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Home ("))) << lines[1].toStdString();
}

TEST_F(ClockSceneTest, reopensTheSameWindowShowingTheModel)
{
    model.useEnteredLocation(QStringLiteral("Home"), 44.9778, -93.265);
    scene.open();
    ClockWindow* window = scene.window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), ClockWindow::titleBarText(model.windowTitle(), model.windowSubtitle()));
    // The check above builds its expected title with the window's own function, so this one also
    // pins the visible start as plain text.
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Home \u2014 ")));
    EXPECT_EQ(window->readouts().value(ReadoutsView::Cell::utc), model.readouts()->greenwichTimeString());
    EXPECT_TRUE(window->readouts().actions().contains(scene.commands().copyTimes()));

    // Closing only hides the window. The scene keeps it, so the pointer stays valid and open()
    // must show the same object again.
    window->close();
    EXPECT_FALSE(window->isVisible());
    scene.open();
    EXPECT_EQ(scene.window(), window);
    EXPECT_TRUE(window->isVisible());
}

TEST(ClockSceneSettings, whileTheCheckIsOffTheStatusPopoverAsksTheSceneForTheSettingsWindow)
{
    Preferences preferences;
    // Stored before the model is built, so the model starts out with the check already off.
    preferences.setBoolean(QStringLiteral("checkTimeServer"), false);
    ClockViewModel model{ClockViewModel::Dependencies{.preferences = &preferences, .startServices = false}};
    ClockScene scene{model, preferences, nullptr};
    scene.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(scene.window()));
    // Listens at the far end of the chain: the button in the popover, then the dot, then the
    // scene, which is where the application would open the settings.
    QSignalSpy settings(&scene, &ClockScene::openSettingsRequested);

    TimeStatusDot& dot = scene.window()->readouts().statusDot();
    dot.click();
    ASSERT_NE(dot.popoverContents(), nullptr);
    EXPECT_FALSE(dot.popoverContents()->isCheckNowEnabled());
    dot.popoverContents()->openSettingsButton().click();
    EXPECT_EQ(settings.count(), 1);
}

TEST(ClockSceneSplash, theClockWindowShowsTheSplashOverReadoutsThatKeepTicking)
{
    Preferences preferences;
    ClockViewModel model{ClockViewModel::Dependencies{.preferences = &preferences, .startServices = false}};
    // The scene gets the turn by address, so the turn is declared first and outlives it.
    SplashTurn turn(preferences, QStringLiteral("1.4 (37)"));
    ClockScene scene(model, preferences, nullptr, &turn);
    scene.open();
    ClockWindow* window = scene.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    const auto* splash = window->content().findChild<SplashScreen*>();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->splashIsShowing());
    ASSERT_NE(splash->view(), nullptr);
    // The splash view has to cover the whole content area, not just sit somewhere in it.
    EXPECT_EQ(splash->view()->geometry(), window->content().rect());
    EXPECT_EQ(splash->view()->appName(), QStringLiteral("Velmora"));

    // With no timer running, the test moves the clock itself by one second, from 22:13:20 to
    // 22:13:21 UTC, so the shown text has to differ even though the splash covers it.
    model.tick(1700000000.0);
    const QString before = window->readouts().value(ReadoutsView::Cell::utc);
    model.tick(1700000001.0);
    EXPECT_NE(window->readouts().value(ReadoutsView::Cell::utc), before);
    EXPECT_EQ(window->readouts().value(ReadoutsView::Cell::utc), model.readouts()->greenwichTimeString());
    EXPECT_TRUE(splash->splashIsShowing());
}
