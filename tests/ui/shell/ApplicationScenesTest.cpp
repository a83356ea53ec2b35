// The application's windows and menu bar together: the menus in the application's order with
// their shortcuts, each command enabled exactly when it can act, the commands in every window,
// one settings window, settings taking effect in the clock window at once, and night vision.

#include "shell/ApplicationScenes.h"
#include "PaletteGuard.h"

#include "ClockFixture.h"
#include "ManualWaitScheduler.h"
#include "QuietSystemEvents.h"
#include "Screenshot.h"
#include "ScriptedLocationManager.h"
#include "ScriptedTimeSource.h"
#include "TestSupport.h"
#include "WindowProbe.h"
#include "about/AboutMenuItems.h"
#include "about/AboutPanel.h"
#include "appearance/AppearanceFollower.h"
#include "appearance/AppearancePalettes.h"
#include "appearance/NamedColors.h"
#include "appearance/NightVisionCommand.h"
#include "clockcheck/CheckClockButton.h"
#include "clockcheck/TimeStatusDot.h"
#include "clockcheck/TimeStatusPopover.h"
#include "clockwindow/ClockCommands.h"
#include "clockwindow/ClockScene.h"
#include "clockwindow/ClockWindow.h"
#include "help/HelpScene.h"
#include "help/ToolbarHelpWindow.h"
#include "location/LocationManaging.h"
#include "locations/RecentsScene.h"
#include "locations/RecentsWindow.h"
#include "preferences/AppearanceSetting.h"
#include "preferences/NightVisionSetting.h"
#include "readouts/ReadoutsView.h"
#include "settings/SettingsScene.h"
#include "settings/SettingsView.h"
#include "settings/SettingsWindow.h"
#include "sidereal/SiderealMath.h"

#include <QtCore/QPromise>
#include <QtGui/QAccessible>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// In degrees, negative to the west. The location entered in the tests and siderealSeconds() both
// use it, so the sidereal time computed here belongs to the place the window shows.
constexpr double longitude = -96.7898;

// Compares the exact text, mnemonic ampersand included, so "File" would not find "&File". Gives
// null when no menu matches.
QMenu* menuTitled(QMenuBar* bar, const QString& title)
{
    for (QAction* action : bar->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

// Hidden menus are left out, so a comparison with this list covers what a user sees in the bar, in
// order.
QStringList menuTitles(const QMenuBar* bar)
{
    QStringList titles;
    for (const QAction* action : bar->actions())
        if (action->isVisible())
            titles.append(action->text());
    return titles;
}

// Looks only at the menu's own rows. An entry of a submenu needs a second call on that submenu, as
// the tests do for Recents.
QAction* item(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Every command a menu offers, submenus included.
void collect(const QMenu* menu, QList<QAction*>& into)
{
    // A submenu's own action is not collected, only the commands below it, since it merely opens
    // the submenu.
    for (QAction* action : menu->actions()) {
        if (action->menu())
            collect(action->menu(), into);
        else if (!action->isSeparator())
            into.append(action);
    }
}

// Shortcuts and commands that depend on the active window need the window to be really active, not
// just visible, so this waits for both states. Its assertions end only this helper; the calling
// test goes on after a failure.
void activate(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(TestSupport::waitUntil([window] { return window->isActiveWindow(); }));
}

void click(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    QTest::mouseClick(box, Qt::LeftButton, {},
                      box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center());
}

// The windows over a clock model that loads its state only.
class ApplicationScenesTest : public testing::Test {
protected:
    void TearDown() override
    {
        // Nothing of one test stays active for the next.
        QApplication::setActiveWindow(nullptr);
    }

    ClockFixture clock;
    // Built from references to the clock's model and preferences, so it must stay declared after
    // clock: members are created in this order and destroyed in reverse.
    ApplicationScenes scenes{clock.model(), clock.preferences(), nullptr};
};

// A clock model with its services running on scripted parts: the tick fires when the test says,
// the time servers answer at once, waits run on virtual time.
struct LiveClock {
    // The model receives pointers to several of these members, so they are declared before it and
    // outlive it. The constructor's lambdas also capture this, so a LiveClock must stay at its
    // address.
    Preferences preferences;
    std::shared_ptr<ScriptedTimeSource> servers = std::make_shared<ScriptedTimeSource>();
    ManualWaitScheduler waits;
    SystemEvents systemEvents{quietSystemEvents()};
    // Read through a callback whenever the model asks for the time, so a test moves the clock by
    // assigning to it. It does not advance by itself.
    double now = ClockFixture::startInstant;
    // Empty until the model asks for its tick timer, and calling it before then throws
    // std::bad_function_call. Each call stands for one tick.
    std::function<void()> fire;
    std::unique_ptr<ClockViewModel> model;

    LiveClock()
    {
        // Scripted before the model exists, so that a check begun as soon as the model starts
        // already gets its answers.
        servers->answerAll(0.002, 0.02);
        ClockViewModel::Dependencies dependencies;
        dependencies.preferences = &preferences;
        dependencies.timeSource = servers;
        // A location service that is allowed but never finds anything.
        auto locations = std::make_unique<ScriptedLocationManager>();
        locations->changeAuthorization(LocationAuthorizationStatus::authorizedWhenInUse);
        dependencies.locationManager = std::move(locations);
        // Gives a finished future without a name, so naming a place neither waits nor reaches a
        // real service.
        dependencies.placeNamer = [](const QGeoCoordinate&) {
            return QtFuture::makeReadyFuture(std::optional<QString>());
        };
        dependencies.systemEvents = &systemEvents;
        dependencies.now = [this] { return now; };
        // No timer runs behind this. The model gets a bare QObject to own in its place, while the
        // tick callback is kept in fire for the test to call.
        dependencies.tickTimer = [this](std::function<void()> tick) -> std::unique_ptr<QObject> {
            fire = std::move(tick);
            return std::make_unique<QObject>();
        };
        dependencies.waits = &waits;
        // Comes last because it moves the dependencies away: whatever the model should use must
        // have been set above.
        model = std::make_unique<ClockViewModel>(std::move(dependencies));
    }
};

// Whole seconds of local sidereal time of `kind` at `instant`.
long long siderealSeconds(double instant, SiderealTimeKind kind)
{
    // Fifteen degrees of longitude make one hour, so this longitude subtracts about 6.4527 hours
    // from Greenwich. If Greenwich shows 2 h, the sum is -4.4527.
    const double hours = SiderealMath::greenwichSiderealHours(SiderealMath::julianDate(instant), kind) + longitude / 15;
    // fmod keeps the sign of its argument, so 24 is added first to bring western results above
    // zero. -4.4527 becomes 19.5473 hours, which is 70370 whole seconds after the floor.
    return static_cast<long long>(std::floor(std::fmod(hours + 24, 24) * 3600));
}

} // namespace

TEST_F(ApplicationScenesTest, theMenuBarHoldsEveryCommandGroupInTheApplicationsOrderWithItsShortcutAndRole)
{
    // The clock window holds the menu bar, so it has to be opened before anything is looked up in
    // it.
    scenes.openClockWindow();
    QMenuBar* bar = scenes.clock().window()->menuBar();
    EXPECT_EQ(menuTitles(bar), (QStringList{"&File", "&Edit", "&View", "&Location", "&Help"}));

    QMenu* file = menuTitled(bar, QStringLiteral("&File"));
    EXPECT_EQ(WindowProbe::texts(file), (QStringList{"New Window", "Close Window", "---", "Quit"}));
    EXPECT_EQ(item(file, QStringLiteral("New Window"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    // Close Window may carry further platform keys, so this asks only that Ctrl+W is among them
    // instead of comparing the first one.
    EXPECT_TRUE(item(file, QStringLiteral("Close Window"))->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)));
    EXPECT_EQ(item(file, QStringLiteral("Quit"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // On macOS Qt moves an item to the application menu by its role, so the role counts there as
    // much as the position in this menu.
    EXPECT_EQ(item(file, QStringLiteral("Quit"))->menuRole(), QAction::QuitRole);

    QMenu* edit = menuTitled(bar, QStringLiteral("&Edit"));
    EXPECT_EQ(WindowProbe::texts(edit), (QStringList{"Copy Times", "---", "Preferences…"}));
    EXPECT_EQ(item(edit, QStringLiteral("Copy Times"))->shortcut(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_C));
    QAction* preferences = item(edit, QStringLiteral("Preferences…"));
    EXPECT_EQ(preferences->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    EXPECT_EQ(preferences->menuRole(), QAction::PreferencesRole);

    QMenu* view = menuTitled(bar, QStringLiteral("&View"));
    EXPECT_EQ(WindowProbe::texts(view),
              (QStringList{"Appearance", "Night Vision", "---", "Zoom In", "Zoom Out", "Actual Size", "---",
                           "Check Clock Now", "---", "Targets…"}));
    EXPECT_EQ(item(view, QStringLiteral("Targets…"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    QAction* nightVision = item(view, QStringLiteral("Night Vision"));
    EXPECT_TRUE(nightVision->isCheckable());
    EXPECT_EQ(nightVision->shortcut(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_N));
    // Zoom and help use the platform's standard keys, so the expected value is looked up by
    // standard key and differs between systems.
    EXPECT_EQ(item(view, QStringLiteral("Zoom In"))->shortcut(), QKeySequence(QKeySequence::ZoomIn));
    EXPECT_EQ(item(view, QStringLiteral("Zoom Out"))->shortcut(), QKeySequence(QKeySequence::ZoomOut));
    EXPECT_EQ(item(view, QStringLiteral("Actual Size"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));

    QMenu* location = menuTitled(bar, QStringLiteral("&Location"));
    EXPECT_EQ(WindowProbe::texts(location), (QStringList{"Use Device Location", "Add Location…", "---", "Recents"}));
    // The recents rows: manage opens the recents window; then the default-location items.
    QMenu* recents = item(location, QStringLiteral("Recents"))->menu();
    // With no recent place yet, a placeholder row stands where the places would be. Choosing
    // Manage Recents below must then open a window that the scene reports.
    EXPECT_EQ(WindowProbe::texts(recents),
              (QStringList{"No Recent Locations", "---", "Manage Recents…", "---", "Use Current Location by Default"}));
    ASSERT_TRUE(WindowProbe::choose(recents, QStringLiteral("Manage Recents…")));
    ASSERT_NE(scenes.recents().window(), nullptr);
    EXPECT_TRUE(scenes.recents().window()->isVisible());

    // The help content first, then the About items (on macOS their roles move them to the
    // application menu).
    QMenu* help = menuTitled(bar, QStringLiteral("&Help"));
    const QStringList helpItems = WindowProbe::texts(help);
    EXPECT_EQ(helpItems.value(0), QStringLiteral("Velmora Help"));
    EXPECT_EQ(item(help, QStringLiteral("Velmora Help"))->shortcut(), QKeySequence(QKeySequence::HelpContents));
    // Only the first entry and the last three are fixed here; entries between them may change
    // without touching this test.
    EXPECT_EQ(helpItems.mid(helpItems.size() - 3), (QStringList{"---", "About Qt", "About Velmora"}));
    EXPECT_EQ(item(help, QStringLiteral("About Velmora"))->menuRole(), QAction::AboutRole);
    EXPECT_EQ(item(help, QStringLiteral("About Qt"))->menuRole(), QAction::AboutQtRole);
}

// Qt runs neither of two actions in one window that share a shortcut, since the key press is
// ambiguous. One duplicate would therefore silence both commands.
TEST_F(ApplicationScenesTest, noTwoCommandsShareAShortcutAndNightVisionTakesNoStandardOne)
{
    scenes.openClockWindow();
    QList<QAction*> commands;
    for (QAction* menu : scenes.clock().window()->menuBar()->actions())
        collect(menu->menu(), commands);
    QList<QKeySequence> taken;
    // Goes through every shortcut of a command, not just the one shown in the menu, because a
    // secondary key can clash as well.
    for (const QAction* command : std::as_const(commands))
        for (const QKeySequence& keys : command->shortcuts()) {
            EXPECT_FALSE(taken.contains(keys)) << keys.toString().toStdString();
            taken.append(keys);
        }
    const QKeySequence nightVision = NightVisionCommand::keys();
    // The standard keys are consecutive enumerators, so counting from HelpContents to Cancel
    // visits them in turn. keyBindings() answers for the platform the test runs on, so each
    // platform checks its own set.
    for (int key = QKeySequence::HelpContents; key <= QKeySequence::Cancel; ++key)
        EXPECT_FALSE(QKeySequence::keyBindings(QKeySequence::StandardKey(key)).contains(nightVision)) << key;
}

TEST_F(ApplicationScenesTest, copyTimesZoomAndTheLocationCommandsAreEnabledExactlyWhenTheyCanAct)
{
    ClockCommands& commands = scenes.clock().commands();
    EXPECT_FALSE(commands.copyTimes()->isEnabled()) << "no place is shown";
    // Besides giving Copy Times something to copy, this puts Fargo among the recent places, which
    // the last step of the test chooses.
    clock.model().useEnteredLocation(QStringLiteral("Fargo"), 46.8772, longitude);
    EXPECT_TRUE(commands.copyTimes()->isEnabled());

    scenes.openClockWindow();
    activate(scenes.clock().window());
    QMenuBar* bar = scenes.clock().window()->menuBar();
    QMenu* location = menuTitled(bar, QStringLiteral("&Location"));
    // The texts are dropped: the calls are there so that both menus have been gone through before
    // the state of their items is read. The recents window's menus get the same treatment below.
    WindowProbe::texts(menuTitled(bar, QStringLiteral("&View")));
    WindowProbe::texts(location);
    EXPECT_TRUE(commands.zoomIn()->isEnabled());
    EXPECT_TRUE(item(location, QStringLiteral("Add Location…"))->isEnabled());

    scenes.openRecents();
    // Activating the recents window is what changes the outcome. The same zoom actions that were
    // enabled with the clock window in front must now be disabled, having no clock window to act
    // on.
    activate(scenes.recents().window());
    QMenuBar* recentsBar = scenes.recents().window()->menuBar();
    WindowProbe::texts(menuTitled(recentsBar, QStringLiteral("&View")));
    QMenu* recentsLocation = menuTitled(recentsBar, QStringLiteral("&Location"));
    WindowProbe::texts(recentsLocation);
    for (QAction* zoom : {commands.zoomIn(), commands.zoomOut(), commands.actualSize()})
        EXPECT_FALSE(zoom->isEnabled()) << zoom->text().toStdString();
    EXPECT_FALSE(item(recentsLocation, QStringLiteral("Use Device Location"))->isEnabled());
    EXPECT_FALSE(item(recentsLocation, QStringLiteral("Add Location…"))->isEnabled());
    // The recents rows still work without a clock window.
    EXPECT_TRUE(WindowProbe::choose(item(recentsLocation, QStringLiteral("Recents"))->menu(), QStringLiteral("Fargo")));
}

TEST(ApplicationScenes, theClockCheckCommandIsDisabledWhileChecksAreOffOrOneIsRunning)
{
    LiveClock live;
    ApplicationScenes scenes(*live.model, live.preferences, nullptr);
    CheckClockButton* check = scenes.clock().commands().checkClock();
    // The model may still be busy with a check of its own from the start, and the command stays
    // disabled until that one is finished.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return live.model->checksRunning() == 0; }));
    EXPECT_TRUE(check->isEnabled());

    // Held answers keep the check from finishing, so the running state lasts long enough to be
    // seen. Otherwise the scripted servers would answer at once.
    live.servers->hold(true);
    check->trigger();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return live.model->checksRunning() > 0; }));
    EXPECT_FALSE(check->isEnabled()) << "a check is running";
    live.servers->release();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return live.model->checksRunning() == 0; }));
    EXPECT_TRUE(check->isEnabled());

    // No check is running here, so the command can only be disabled by the setting, and that has
    // to happen without waiting.
    live.preferences.setBoolean(ClockCheckPolicy::checkTimeServerKey, false);
    EXPECT_FALSE(check->isEnabled()) << "checking is off";
}

TEST_F(ApplicationScenesTest, opensOneSettingsWindowHoweverOftenItIsAskedFor)
{
    for (int i = 0; i < 3; ++i)
        scenes.menus().settings()->trigger();
    scenes.openSettings();
    SettingsWindow* window = scenes.settings().window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    int settingsWindows = 0;
    // Counts across the whole application and not through the scene, so a second window the scene
    // had lost sight of would be counted as well.
    for (const QWidget* topLevel : QApplication::topLevelWidgets())
        settingsWindows += qobject_cast<const SettingsWindow*>(topLevel) ? 1 : 0;
    EXPECT_EQ(settingsWindows, 1);

    // Closed, it opens afresh.
    window->close();
    // The scene reports the window gone only after the event loop has run, hence the wait. Until
    // then a new request could meet the old window.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return scenes.settings().window() == nullptr; }));
    scenes.openSettings();
    EXPECT_NE(scenes.settings().window(), nullptr);
    EXPECT_TRUE(scenes.settings().window()->isVisible());
}

TEST_F(ApplicationScenesTest, theApplicationsShortcutsWorkFromEveryWindow)
{
    // As at a start, then the clock window closed: only the recents window is open.
    scenes.openClockWindow();
    // The pointer stays valid after close(), because closing only hides the clock window. The
    // settings window, by contrast, is gone once closed.
    ClockWindow* clockWindow = scenes.clock().window();
    clockWindow->close();
    scenes.openRecents();
    RecentsWindow* recents = scenes.recents().window();
    activate(recents);
    EXPECT_EQ(menuTitles(recents->menuBar()), (QStringList{"&File", "&Edit", "&View", "&Location", "&Help"}));

    QTest::keySequence(recents, QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_TRUE(clockWindow->isVisible()) << "New Window from the recents window";
    QTest::keySequence(recents, QKeySequence(Qt::CTRL | Qt::Key_Comma));
    ASSERT_NE(scenes.settings().window(), nullptr) << "Preferences from the recents window";

    SettingsWindow* settings = scenes.settings().window();
    activate(settings);
    // The settings window has no menu bar to carry the shortcuts, so the shared actions must be
    // attached to the window itself for their keys to work there.
    EXPECT_TRUE(settings->actions().contains(scenes.menus().quit()));
    QTest::keySequence(settings, NightVisionCommand::keys());
    EXPECT_TRUE(NightVisionSetting::isOn(clock.preferences())) << "Night Vision from the settings window";
    // Closed again so that the next Ctrl+N has something to show; with the window still open, the
    // check after it would pass without the shortcut.
    clockWindow->close();
    activate(settings);
    QTest::keySequence(settings, QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_TRUE(clockWindow->isVisible()) << "New Window from the settings window";

    scenes.help().openToolbarHelp();
    EXPECT_TRUE(scenes.help().toolbarHelp()->actions().contains(scenes.menus().newWindow()));
}

TEST_F(ApplicationScenesTest, everyWindowWithoutAMenuBarIsAWindowToAssistiveTechnologyAndOpensTheHelpWithF1)
{
    scenes.openSettings();
    scenes.help().openPrivacyPolicy();
    scenes.menus().aboutItems().about()->trigger();
    struct Window {
        const char* what;
        QWidget* window;
        QAccessible::Role role;
    };
    // Filled after all three windows have been opened, since each row copies its pointer at this
    // moment. The settings window is expected as a dialog, the others as plain windows.
    const Window windows[] = {
        {"settings", scenes.settings().window(), QAccessible::Dialog},
        {"privacy", scenes.help().privacyPolicy(), QAccessible::Window},
        {"about", AboutPanel::window(), QAccessible::Window},
    };
    for (const Window& w : windows) {
        ASSERT_NE(w.window, nullptr) << w.what;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w.window)->role(), w.role) << w.what;
        EXPECT_TRUE(w.window->actions().contains(scenes.menus().quit())) << w.what;
        // Removes the help window left by the previous row, so every row's key press has to open
        // its own. On the first pass there may be none, and deleting null does nothing.
        delete scenes.help().toolbarHelp();
        activate(w.window);
        QTest::keySequence(w.window, QKeySequence::HelpContents);
        ASSERT_NE(scenes.help().toolbarHelp(), nullptr) << "F1 from the " << w.what << " window";
        EXPECT_TRUE(scenes.help().toolbarHelp()->isVisible()) << w.what;
    }
    // The help window opened from the last row is still there, so its own role can be checked
    // after the loop.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(scenes.help().toolbarHelp())->role(), QAccessible::Window);
    // The about panel's own Close keys (and Escape) stay its own: bound twice, neither would work.
    AboutPanel::window()->show();
    // F1 brought up the help window, so the about panel has to become active again before it can
    // receive its close key.
    activate(AboutPanel::window());
    QTest::keySequence(AboutPanel::window(), QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_FALSE(AboutPanel::window()->isVisible());
}

// The windows are closed one at a time, and after each step those still open are checked. This
// shows that the command acts on the active window alone and not on the one whose menu created it.
TEST_F(ApplicationScenesTest, closeWindowClosesTheActiveWindowWhicheverItIs)
{
    scenes.openClockWindow();
    ClockWindow* clockWindow = scenes.clock().window();
    scenes.openRecents();
    RecentsWindow* recents = scenes.recents().window();
    scenes.openSettings();
    SettingsWindow* settings = scenes.settings().window();

    activate(settings);
    QTest::keySequence(settings, QKeySequence(Qt::CTRL | Qt::Key_W));
    // The settings window is deleted through the event loop, so its end is waited for. The other
    // two are only hidden, which shows at once and leaves their pointers usable.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return scenes.settings().window() == nullptr; }));
    EXPECT_TRUE(recents->isVisible());
    EXPECT_TRUE(clockWindow->isVisible());

    activate(recents);
    QTest::keySequence(recents, QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_FALSE(recents->isVisible());
    EXPECT_TRUE(clockWindow->isVisible());

    activate(clockWindow);
    QTest::keySequence(clockWindow, QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_FALSE(clockWindow->isVisible());
}

TEST_F(ApplicationScenesTest, nightVisionTurnsEveryWindowRedOnBlackAndBackToTheChosenLook)
{
    TestSupport::PaletteGuard guard;
    // Stored before the follower is created, so the dark look is the chosen one from the start and
    // is what night vision must give back.
    AppearanceSettings::store(AppearanceSetting::dark, clock.preferences());
    AppearanceFollower follower(clock.preferences(), nullptr);
    // A place and a tick give the clock window digits to draw. Without them the pixel check below
    // would look at a nearly empty window.
    clock.model().useEnteredLocation(QStringLiteral("Fargo"), 46.8772, longitude);
    clock.model().tick(ClockFixture::startInstant);
    scenes.openClockWindow();
    scenes.openRecents();
    scenes.openSettings();
    ClockWindow* clockWindow = scenes.clock().window();
    const QList<QWidget*> windows{clockWindow, scenes.recents().window(), scenes.settings().window()};
    for (QWidget* window : windows)
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    scenes.menus().nightVision()->trigger();
    // The new palette has to reach every window and be painted, which takes the event loop.
    TestSupport::spinEventLoop(50);
    for (const QWidget* window : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_TRUE(NamedColors::isNightVision(window->palette()));
        EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::black));
    }
    // The dot is checked on its own, because a child widget with a palette of its own would not
    // follow its window.
    EXPECT_TRUE(NamedColors::isNightVision(clockWindow->readouts().statusDot().palette()));

    // Nothing bright but red anywhere in the clock window: its brightest green or blue.
    const QImage picture = clockWindow->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int brightestNonRed = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Red is ignored on purpose: a pixel of (200, 0, 0) counts as 0, while a forgotten
            // white label at (255, 255, 255) would raise the result to 255.
            brightestNonRed = std::max({brightestNonRed, pixel.green(), pixel.blue()});
        }
    // 0x30 is 48 out of 255, so faint traces of green or blue pass and clearly visible ones do
    // not.
    EXPECT_LE(brightestNonRed, 0x30);
    TestSupport::saveScreenshot(*clockWindow, QStringLiteral("clock-window-night-vision"));

    // The same command switches back. Night vision is stored apart from the appearance setting, so
    // the setting must still read dark and the windows must return to it without being told.
    scenes.menus().nightVision()->trigger();
    TestSupport::spinEventLoop(50);
    EXPECT_EQ(AppearanceSettings::stored(clock.preferences()), AppearanceSetting::dark);
    for (const QWidget* window : windows)
        EXPECT_EQ(window->palette().color(QPalette::Window), AppearancePalettes::dark().color(QPalette::Window));
}

// Mean and apparent sidereal time differ by little more than a second at most, so their whole
// seconds often agree: 100.2 and 100.9 both show 100, whereas 100.6 and 101.3 show 100 and 101.
// The loop moves the instant until the two differ, so that a change of kind is visible in the
// readout.
TEST(ApplicationScenes, aSettingTakesEffectInTheClockWindowOnTheNextTick)
{
    LiveClock live;
    // An instant at which mean and apparent sidereal time show different seconds.
    while (siderealSeconds(live.now, SiderealTimeKind::mean) == siderealSeconds(live.now, SiderealTimeKind::apparent))
        live.now += 0.05;
    // The instant is settled now and stays the same for both ticks below, so a different value can
    // come only from the setting and not from time passing.
    live.model->useEnteredLocation(QStringLiteral("Fargo"), 46.8772, longitude);
    ApplicationScenes scenes(*live.model, live.preferences, nullptr);
    scenes.openClockWindow();
    ReadoutsView& readouts = scenes.clock().window()->readouts();
    // The check has to finish first, so that the readouts and the status dot start from a settled
    // state.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return live.model->timeCheck().is<TimeCheckState::Verified>(); }));
    live.fire();
    const QString mean = readouts.value(ReadoutsView::Cell::siderealTime);
    EXPECT_EQ(readouts.label(ReadoutsView::Cell::siderealTime), QStringLiteral("MEAN LOCAL SIDEREAL TIME"));

    scenes.openSettings();
    SettingsView* settings = scenes.settings().window()->view();
    click(settings->apparentSiderealTime());
    // The label and value are compared after this second tick, since the readouts take up the new
    // kind of sidereal time when they are next updated.
    live.fire();
    EXPECT_EQ(readouts.label(ReadoutsView::Cell::siderealTime), QStringLiteral("APPARENT LOCAL SIDEREAL TIME"));
    EXPECT_NE(readouts.value(ReadoutsView::Cell::siderealTime), mean);
    EXPECT_EQ(readouts.value(ReadoutsView::Cell::siderealTime), live.model->readouts()->lstString());

    EXPECT_TRUE(readouts.statusDot().state().is<TimeCheckState::Verified>());
    click(settings->checkTimeServer());
    // No tick is fired after this click: unlike the sidereal readout, the dot and the check
    // command must follow the setting at once.
    EXPECT_TRUE(readouts.statusDot().state().is<TimeCheckState::Off>());
    EXPECT_FALSE(scenes.clock().commands().checkClock()->isEnabled());
}

TEST(ApplicationScenes, theClockChecksOpenSettingsLeadsToTheSettingsWindow)
{
    ClockFixture clock;
    clock.preferences().setBoolean(ClockCheckPolicy::checkTimeServerKey, false);
    clock.restart(); // checking is off from the start
    // Built after the restart, so that the scenes refer to the model as it stands with checking
    // already off.
    ApplicationScenes scenes(clock.model(), clock.preferences(), nullptr);
    scenes.openClockWindow();
    TimeStatusDot& dot = scenes.clock().window()->readouts().statusDot();
    dot.click();
    // The contents exist only once the click on the dot has opened the popover, and the next step
    // uses them.
    ASSERT_NE(dot.popoverContents(), nullptr);
    dot.popoverContents()->openSettingsButton().click();
    ASSERT_NE(scenes.settings().window(), nullptr);
    EXPECT_TRUE(scenes.settings().window()->isVisible());
    // Opening the settings this way must not change anything: the box still shows the check as
    // off, and turning it on is left to the user.
    EXPECT_FALSE(scenes.settings().window()->view()->checkTimeServer()->isChecked());
}
