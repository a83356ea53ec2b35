// The clock window's location controls over a real clock model: the toolbar group, the add sheet
// and its refine question (which shows the result), the device position's refine question (which
// never changes the shown location), the recents menus and the menu bar's Location menu.

#include "clockwindow/ClockWindowControls.h"

#include "ClockFixture.h"
#include "Screenshot.h"
#include "TestSupport.h"
#include "WindowProbe.h"
#include "appearance/AppearanceCommands.h"
#include "appearance/AppearanceMenu.h"
#include "clockwindow/ClockRecentsMenu.h"
#include "clockwindow/ClockScene.h"
#include "clockwindow/ClockWindow.h"
#include "location/LocationArrowButton.h"
#include "location/LocationCommands.h"
#include "location/LocationPinButton.h"
#include "locations/LocationEditorView.h"
#include "locations/RefinePrompt.h"
#include "preferences/AppearanceSetting.h"
#include "recents/RecentsMenu.h"
#include "shell/ApplicationMenus.h"

#include <gtest/gtest.h>

#include <functional>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QToolBar>

namespace {

// About 30 m of latitude.
constexpr double thirtyMetres = 30.0 / 111195.08;

// Puts the controls in a plain main window instead of the real clock window and builds the menu
// bar's Location menu beside them. Both act on the one model in clock, so a test can change
// something through one menu and see it in the other. The window must be active, because the
// Location menu's actions work on the active window.
class ClockWindowControlsTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.setObjectName(QStringLiteral("main"));
        controls = new ClockWindowControls(&window, model(), clock.preferences());
        // Both ways of opening the recents count into recentsOpened: this signal for the toolbar
        // and the callback given to the Location menu.
        QObject::connect(controls, &ClockWindowControls::recentsRequested, [this] { ++recentsOpened; });
        viewMenu = window.menuBar()->addMenu(QStringLiteral("View"));
        // The menu bar's Location menu as the application builds it, acting on this window.
        locationMenu = new LocationCommands(
            window.menuBar(), QStringLiteral("Use Device Location"), QStringLiteral("Add Location…"), std::nullopt,
            [this] { return controls->activeWindowActions(); },
            [this](QMenu* menu) { ClockRecentsMenu::content(model(), [this] { ++recentsOpened; }).fill(menu); });
        // Stores and reads the same preferences as the toolbar's appearance menu, which is how the
        // two stay in step.
        appearanceCommands = new AppearanceCommands(viewMenu, clock.preferences());
        window.show();
        QApplication::setActiveWindow(&window);
    }

    ClockViewModel& model() { return clock.model(); }

    // Adds a place the way a user does, from the pin button to Save. It returns once the sheet has
    // closed or the refine question is up, so it serves both a new place and one near a recent;
    // the caller has to know which to expect.
    void enterThroughSheet(const QString& name, double latitude, double longitude)
    {
        QTest::mouseClick(controls->pinButton(), Qt::LeftButton);
        ASSERT_NE(controls->editor(), nullptr);
        EXPECT_EQ(controls->editor()->windowTitle(), QStringLiteral("Add Location"));
        WindowProbe::enter(controls->editor(), name, latitude, longitude);
        // A place near a recent keeps the sheet open under the question.
        ASSERT_TRUE(TestSupport::waitUntil(
            [&] { return controls->editor() == nullptr || controls->refinePrompt()->alert() != nullptr; }));
    }

    // Waits for the question and returns its alert, or null after the timeout. ASSERT_* cannot be
    // used in a function that returns a value, so callers must check for null before they use the
    // alert.
    QMessageBox* awaitRefineAlert() const
    {
        EXPECT_TRUE(TestSupport::waitUntil([&] { return controls->refinePrompt()->alert() != nullptr; }));
        return controls->refinePrompt()->alert();
    }

    // Declared before the window so that it is destroyed after it: the controls are the window's
    // children and refer to this model and these preferences.
    ClockFixture clock;
    QMainWindow window;
    ClockWindowControls* controls = nullptr;
    QMenu* viewMenu = nullptr;
    LocationCommands* locationMenu = nullptr;
    AppearanceCommands* appearanceCommands = nullptr;
    int recentsOpened = 0;
};

TEST_F(ClockWindowControlsTest, theToolbarGroupHoldsTheFourControlsInOrder)
{
    QList<QWidget*> widgets;
    // Entries without a widget or without any width are left out, so that only controls a user can
    // see are counted.
    for (QAction* action : controls->toolbar()->actions())
        if (QWidget* widget = controls->toolbar()->widgetForAction(action); widget && widget->sizeHint().width() > 0)
            widgets << widget;
    // Guards the index below: with six widgets, mid(2) gives the last four. Others may stand
    // before the group but not after it.
    ASSERT_GE(widgets.size(), 4);
    EXPECT_EQ(widgets.mid(widgets.size() - 4),
              (QList<QWidget*>{controls->arrowButton(), controls->pinButton(), controls->recentsMenu(),
                               controls->appearanceMenu()}));
    EXPECT_EQ(controls->pinButton()->toolTip(), QStringLiteral("Add a location"));
    EXPECT_EQ(controls->arrowButton()->toolTip(), QStringLiteral("Use this computer's location"));
    EXPECT_EQ(controls->recentsMenu()->toolTip(),
              QStringLiteral("Switch to a recent location, or manage your recents"));
}

TEST_F(ClockWindowControlsTest, theArrowIsActiveExactlyWhileTheDeviceIsShown)
{
    // Nothing has been chosen yet, so the model starts on the device's position.
    EXPECT_TRUE(controls->arrowButton()->isActive());
    // There is no recent nearby, so no question comes up and the sheet closes with the new place
    // shown.
    enterThroughSheet(QStringLiteral("Fargo"), 46.8721, -96.7898);
    EXPECT_EQ(model().windowTitle(), QStringLiteral("Fargo"));
    EXPECT_FALSE(controls->arrowButton()->isActive());

    QTest::mouseClick(controls->arrowButton(), Qt::LeftButton);
    EXPECT_TRUE(model().locationSource().isDevice());
    EXPECT_TRUE(controls->arrowButton()->isActive());
}

TEST_F(ClockWindowControlsTest, aPlaceNearARecentAsksAndTheAnswerIsShown)
{
    // What each answer leads to. Refining keeps the single recent and shows it, saving separately
    // adds a second one and shows that, and cancelling leaves both the list and the shown location
    // alone.
    const struct {
        const char* answer;
        bool showsExisting;
        bool showsNew;
        int recentsAfter;
    } cases[] = {
        {"refine", true, false, 1},
        {"separately", false, true, 2},
        {"cancel", false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // All rounds share one model. Clearing the recents also takes the model off the place
        // shown by the round before, which is why the cancel round can expect the device again.
        model().clearRecents();
        // Adding a recent does not show it, so a later change of the shown location can only come
        // from the answer.
        const SavedLocation existing = model().addRecent(QStringLiteral("Observatory"), 46.8721, -96.7898);
        // Thirty metres are about 0.00027 degrees of latitude, near enough to the recent for the
        // question to be asked.
        enterThroughSheet(QStringLiteral("Dome"), 46.8721 + thirtyMetres, -96.7898);
        QMessageBox* alert = awaitRefineAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->text(), QStringLiteral("Refine “Observatory”?"));
        ASSERT_TRUE(controls->refinePrompt()->pending().has_value());
        // The question carries a show flag. It is set for a place from the sheet and not for the
        // device's position, as the next test checks.
        EXPECT_TRUE(controls->refinePrompt()->pending()->show);
        WindowProbe::answer(alert, c.answer);

        // Backing out of the question returns to the sheet with what was typed.
        const bool cancelled = QByteArray(c.answer) == "cancel";
        // One condition for all three answers: the sheet must be open after cancel and gone after
        // the other two.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return (controls->editor() != nullptr) == cancelled; }));
        if (cancelled) {
            EXPECT_EQ(controls->editor()->form().name, QStringLiteral("Dome"));
            // Closing the sheet takes a turn of the event loop, so the test waits until the editor
            // is gone before it reads the model.
            controls->editor()->reject();
            ASSERT_TRUE(TestSupport::waitUntil([&] { return controls->editor() == nullptr; }));
        }
        EXPECT_EQ(model().savedLocations().size(), c.recentsAfter);
        // The place used last stands first. After "separately" that is the new one, and this is
        // how the test learns its id.
        const SavedLocation first = model().savedLocations().first();
        if (c.showsExisting) {
            EXPECT_EQ(model().locationSource(), LocationSource::saved(existing.id));
            // Refining keeps the recent's id and name, so the title stays "Observatory" although
            // "Dome" was typed.
            EXPECT_EQ(first.id, existing.id);
            EXPECT_EQ(model().windowTitle(), QStringLiteral("Observatory"));
        } else if (c.showsNew) {
            EXPECT_EQ(model().locationSource(), LocationSource::saved(first.id));
            EXPECT_EQ(first.name, QStringLiteral("Dome"));
            EXPECT_EQ(model().windowTitle(), QStringLiteral("Dome"));
        } else {
            EXPECT_TRUE(model().locationSource().isDevice());
        }
    }
}

TEST_F(ClockWindowControlsTest, theDevicePositionsRefineQuestionNeverChangesTheShownLocation)
{
    for (const char* answer : {"refine", "separately", "cancel"}) {
        SCOPED_TRACE(answer);
        model().clearRecents();
        model().addRecent(QStringLiteral("Observatory"), 46.8721, -96.7898);
        // Far from both the recent and the device's position, so this place takes no part in the
        // question and any change to it would be a side effect.
        const SavedLocation shown = model().addRecent(QStringLiteral("Far away"), 10, 10);
        model().useRecent(shown.id);

        model().rememberDeviceLocation(QGeoCoordinate(46.8721 + thirtyMetres, -96.7898), QStringLiteral("Dome"));
        // The model's question is already gone when rememberDeviceLocation() returns, because the
        // controls pick it up during the call and ask it through their own prompt.
        EXPECT_FALSE(model().deviceRefine().has_value()) << "the window takes the question over";
        QMessageBox* alert = awaitRefineAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_FALSE(controls->refinePrompt()->pending()->show);
        WindowProbe::answer(alert, answer);
        // The same result is expected for all three answers; only the list of recents may differ.
        EXPECT_EQ(model().locationSource(), LocationSource::saved(shown.id));
        EXPECT_EQ(model().windowTitle(), QStringLiteral("Far away"));
    }
}

TEST_F(ClockWindowControlsTest, withNoRecentsBothRecentsMenusOfferOnlyManagementAndDefaults)
{
    const QStringList expected{"No Recent Locations", "---", "Manage Recents…", "---",
                               "Use Current Location by Default"};
    // Both menus get the same content, so one expected list serves for the two.
    EXPECT_EQ(WindowProbe::texts(controls->recentsMenu()->menu()), expected);
    EXPECT_EQ(WindowProbe::texts(locationMenu->recentsMenu()), expected);
    EXPECT_TRUE(WindowProbe::choose(controls->recentsMenu()->menu(), QStringLiteral("Manage Recents…")));
    EXPECT_TRUE(WindowProbe::choose(locationMenu->recentsMenu(), QStringLiteral("Manage Recents…")));
    // One request came from each menu, which shows that both routes are connected.
    EXPECT_EQ(recentsOpened, 2);
}

// The device's position is the default when it was chosen and when nothing was: both menus'
// toggle says so, as the recents window's badge does.
TEST_F(ClockWindowControlsTest, bothMenusShowTheDevicesPositionAsDefaultWhenNoDefaultIsStored)
{
    // Gives the third case a recent that can be made the default.
    const SavedLocation fargo = model().addRecent(QStringLiteral("Fargo"), 46.8721, -96.7898);
    // The first two states differ in what is stored but must look the same to the user: no stored
    // default counts as the device. The third shows that the toggle can also be off.
    const struct {
        const char* state;
        std::function<void()> set;
        bool deviceIsDefault;
    } cases[] = {
        {"none stored", [&] { model().clearDefault(); }, true},
        {"the device", [&] { model().makeDeviceDefault(); }, true},
        {"a recent", [&] { model().makeDefault(fargo.id); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        c.set();
        EXPECT_EQ(model().isDeviceDefault(), c.deviceIsDefault);
        for (QMenu* menu : {controls->recentsMenu()->menu(), locationMenu->recentsMenu()}) {
            // The menus fill themselves when they are about to show. Sending the signal by hand
            // does that without opening them, and the item is looked up only afterwards because
            // filling may replace the actions.
            Q_EMIT menu->aboutToShow();
            QAction* toggle = nullptr;
            for (QAction* action : menu->actions())
                if (action->text() == QStringLiteral("Use Current Location by Default"))
                    toggle = action;
            ASSERT_NE(toggle, nullptr);
            EXPECT_EQ(toggle->isChecked(), c.deviceIsDefault);
        }
    }
}

TEST_F(ClockWindowControlsTest, theRecentsMenuUsesARecentAndMakesTheShownOneTheDefault)
{
    const SavedLocation fargo = model().addRecent(QStringLiteral("Fargo"), 46.8721, -96.7898);
    model().addRecent(QStringLiteral("Sydney"), -33.8688, 151.2093);
    QMenu* menu = controls->recentsMenu()->menu();
    // The newest recent comes first, so Sydney stands above Fargo until Fargo is used.
    EXPECT_EQ(WindowProbe::texts(menu).mid(0, 2), (QStringList{"Sydney", "Fargo"}));
    // The device is shown, not a recent, so there is nothing this item could make the default.
    EXPECT_FALSE(WindowProbe::texts(menu).contains(QStringLiteral("Make This Location the Default")));

    ASSERT_TRUE(WindowProbe::choose(menu, QStringLiteral("Fargo")));
    EXPECT_EQ(model().locationSource(), LocationSource::saved(fargo.id));
    EXPECT_EQ(WindowProbe::texts(menu).mid(0, 2), (QStringList{"Fargo", "Sydney"}));
    // No default has been stored yet, so there is none to clear.
    EXPECT_FALSE(WindowProbe::texts(menu).contains(QStringLiteral("Clear Default Location")));

    ASSERT_TRUE(WindowProbe::choose(menu, QStringLiteral("Make This Location the Default")));
    EXPECT_EQ(model().defaultChoice(), ClockViewModel::DefaultChoice::recent(fargo.id));
    // The shown place is the default now, so the item to make it so is gone.
    EXPECT_FALSE(WindowProbe::texts(menu).contains(QStringLiteral("Make This Location the Default")));
    // Cleared through the other menu on purpose: both change the same model.
    ASSERT_TRUE(WindowProbe::choose(locationMenu->recentsMenu(), QStringLiteral("Clear Default Location")));
    EXPECT_FALSE(model().defaultChoice().has_value());
}

TEST_F(ClockWindowControlsTest, theLocationMenuActsOnTheActiveClockWindowOnly)
{
    LocationCommands* commands = locationMenu;
    model().addRecent(QStringLiteral("Fargo"), 46.8721, -96.7898);
    // Shows a recent first, so that the switch to the device's position below is a visible change.
    model().useRecent(model().savedLocations().first().id);
    ASSERT_TRUE(window.isActiveWindow());
    // Called for its effect, not its result: filling the menu also brings its actions up to date
    // with the active window.
    WindowProbe::texts(commands->menu());
    EXPECT_EQ(commands->useAction()->text(), QStringLiteral("Use Device Location"));
    EXPECT_EQ(commands->editAction()->text(), QStringLiteral("Add Location…"));
    ASSERT_TRUE(commands->useAction()->isEnabled());
    commands->useAction()->trigger();
    EXPECT_TRUE(model().locationSource().isDevice());
    commands->editAction()->trigger();
    // The menu's action opens the same sheet as the pin button, so it is found through the
    // controls.
    ASSERT_NE(controls->editor(), nullptr);
    controls->editor()->reject();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return controls->editor() == nullptr; }));

    // A second window without location controls becomes the active one, which leaves the two
    // actions nothing to act on.
    QMainWindow other;
    other.show();
    QApplication::setActiveWindow(&other);
    // Filled again, since the actions were last updated while the clock window was active.
    WindowProbe::texts(commands->menu());
    EXPECT_FALSE(commands->useAction()->isEnabled());
    EXPECT_FALSE(commands->editAction()->isEnabled());
    // The recents submenu works without a clock window.
    EXPECT_TRUE(WindowProbe::choose(commands->recentsMenu(), QStringLiteral("Fargo")));
    EXPECT_EQ(model().locationSource(), LocationSource::saved(model().savedLocations().first().id));
}

TEST_F(ClockWindowControlsTest, theAppearanceMenusFollowTheStoredSetting)
{
    QMenu* toolbarMenu = controls->appearanceMenu()->menu();
    ASSERT_TRUE(WindowProbe::choose(toolbarMenu, QStringLiteral("Dark")));
    EXPECT_EQ(AppearanceSettings::stored(clock.preferences()), AppearanceSetting::dark);
    EXPECT_EQ(controls->appearanceMenu()->toolTip(), QStringLiteral("Appearance: Dark"));
    ASSERT_NE(appearanceCommands, nullptr);
    EXPECT_TRUE(WindowProbe::texts(viewMenu).contains(QStringLiteral("Appearance")));

    // Stored without any menu, so the toolbar can only have learned of it from the preferences.
    AppearanceSettings::store(AppearanceSetting::light, clock.preferences());
    EXPECT_EQ(controls->appearanceMenu()->selection(), AppearanceSetting::light);
}

} // namespace

namespace {

// Repeats the main checks on the real window that a scene builds, with the application's menus
// installed, to show that the parts tested above are actually put together there.
TEST(ClockSceneLocationControls, theClockWindowCarriesTheToolbarGroupTheAppearancePickerAndTheLocationMenu)
{
    ClockFixture clock;
    int recentsOpened = 0;
    ClockScene scene(clock.model(), clock.preferences(), nullptr);
    ApplicationMenus applicationMenus(scene, clock.model(), clock.preferences());
    // Connected before open(), because the window is built and announced during that call; a later
    // connection would miss the signal and leave the menus out.
    QObject::connect(&scene, &ClockScene::windowBuilt, &applicationMenus, &ApplicationMenus::install);
    QObject::connect(&scene, &ClockScene::recentsRequested, [&] { ++recentsOpened; });
    scene.open();
    ClockWindow* window = scene.window();
    ASSERT_NE(window, nullptr);
    auto* controls = window->findChild<ClockWindowControls*>();
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(controls->toolbar()->parent(), window);

    QStringList menus;
    QMenu* view = nullptr;
    for (QAction* action : window->menuBar()->actions()) {
        menus << action->text();
        // The menu's text includes the ampersand that marks its access key, so it is compared with
        // it.
        if (action->text() == QStringLiteral("&View"))
            view = action->menu();
    }
    // Only the order is fixed: Location follows directly after View, whatever other menus the bar
    // holds.
    EXPECT_EQ(menus.mid(menus.indexOf(QStringLiteral("&View")), 2), (QStringList{"&View", "&Location"}));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(WindowProbe::texts(view).first(), QStringLiteral("Appearance"));

    EXPECT_TRUE(WindowProbe::choose(controls->recentsMenu()->menu(), QStringLiteral("Manage Recents…")));
    // The request has travelled from the toolbar's menu through the controls to the scene, where
    // the counter is connected.
    EXPECT_EQ(recentsOpened, 1);
    TestSupport::spinEventLoop(50); // the layout settles before the picture
    TestSupport::saveScreenshot(*window, QStringLiteral("clock-window-location-controls"));
}

} // namespace
