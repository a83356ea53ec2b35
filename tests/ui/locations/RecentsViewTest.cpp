// The recents window over a real clock model: what the rows show, the add and edit sheets, the
// refine question (which never changes what the clock shows), the badges, and the window itself.

#include "locations/RecentsView.h"
#include "locations/RecentsScene.h"
#include "locations/RecentsWindow.h"

#include "ClockFixture.h"
#include "Screenshot.h"
#include "TestSupport.h"
#include "WindowProbe.h"
#include "locations/LocationEditorView.h"
#include "locations/RefinePrompt.h"
#include "recents/CurrentLocationRow.h"
#include "recents/RecentsList.h"
#include "recents/RecentsRowView.h"
#include "widgets/ElidingLabel.h"
#include "windows/WindowSetup.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolBar>

#include <memory>

namespace {

using WindowProbe::labels;
using WindowProbe::row;
using WindowProbe::titles;

// Looks up by identity, because a recent's name and position can change under a test. Returns a
// copy of the model's present entry, or nothing if it has been removed.
std::optional<SavedLocation> recent(const ClockViewModel& model, const QUuid& id)
{
    for (const SavedLocation& r : model.savedLocations())
        if (r.id == id)
            return r;
    return std::nullopt;
}

// About 30 m of latitude.
constexpr double thirtyMetres = 30.0 / 111195.08;

// Each test starts with an open recents window over the fixture's own clock model. Tests change
// the model directly or through the window's widgets, then compare the rows with the model;
// WindowProbe finds rows, labels and buttons by their visible text.
class RecentsViewTest : public testing::Test {
protected:
    void SetUp() override { open(); }

    // Kept apart from SetUp so that a test can open a second window after restarting the clock.
    void open()
    {
        window = std::make_unique<RecentsWindow>(clock.model(), clock.preferences());
        // The unique_ptr owns the window. If closing deleted it as well, the pointer would delete
        // it a second time.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
    }
    RecentsView* view() const { return window->view(); }
    RecentsList* list() const { return view()->list(); }
    ClockViewModel& model() { return clock.model(); }

    // Finds the action by its visible text. A text that matches none is recorded as a failure and
    // gives null.
    QAction* toolbarAction(const QString& text) const
    {
        for (QAction* action : window->findChild<QToolBar*>(QStringLiteral("recentsToolbar"))->actions())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << "no toolbar action " << text.toStdString();
        return nullptr;
    }

    // Adds a place through the add sheet, as the toolbar's add button opens it.
    void addThroughSheet(const QString& name, double latitude, double longitude)
    {
        toolbarAction(QStringLiteral("Add"))->trigger();
        // A fatal failure ends just this helper and not the test that called it.
        ASSERT_NE(view()->editor(), nullptr);
        EXPECT_EQ(view()->editor()->windowTitle(), QStringLiteral("Add Location"));
        WindowProbe::enter(view()->editor(), name, latitude, longitude);
        // A place near a recent keeps the sheet open under the question.
        ASSERT_TRUE(TestSupport::waitUntil(
            [&] { return view()->editor() == nullptr || view()->refinePrompt()->alert() != nullptr; }));
    }

    // Waits for the question about a nearby place. If none comes, the failure is recorded and null
    // returned, so callers check the pointer before using it.
    QMessageBox* awaitRefineAlert() const
    {
        EXPECT_TRUE(TestSupport::waitUntil([&] { return view()->refinePrompt()->alert() != nullptr; }));
        return view()->refinePrompt()->alert();
    }

    // Declared before the window so that it is destroyed after it: the window works on this
    // fixture's model and preferences until its end.
    ClockFixture clock;
    std::unique_ptr<RecentsWindow> window;
};

TEST_F(RecentsViewTest, rowsShowTheRecentsWithTheirCoordinatesUnderTheDeviceRow)
{
    model().addRecent(QStringLiteral("Fargo"), 46.8721, -96.7898);
    model().addRecent(QStringLiteral("Sydney"), -33.8688, 151.2093);

    // The place added last stands first. The signs of the coordinates turn into N, S, E and W, and
    // four decimals are shown.
    EXPECT_EQ(titles(list()), (QStringList{"Sydney", "Fargo"}));
    EXPECT_TRUE(labels(row(list(), QStringLiteral("Fargo"))).contains(QStringLiteral("46.8721°N / 96.7898°W")));
    EXPECT_TRUE(labels(row(list(), QStringLiteral("Sydney"))).contains(QStringLiteral("33.8688°S / 151.2093°E")));
    EXPECT_TRUE(view()->currentLocationRow()->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Recents"));
    TestSupport::spinEventLoop(50); // the layout settles before the picture
    TestSupport::saveScreenshot(*window, QStringLiteral("recents-window"));
}

TEST_F(RecentsViewTest, aLongNameIsElidedAndKeepsEveryRowsControlsAndBadgesInSightAtTheMinimumWidth)
{
    const QString longName = QStringLiteral("Observatorio Astronómico Nacional de San Pedro Mártir, Sierra de San "
                                            "Pedro Mártir, Ensenada, Baja California, México");
    model().addRecent(QStringLiteral("Fargo"), 46.8721, -96.7898);
    const SavedLocation stored = model().addRecent(longName, 31.0447, -115.4636);
    // Being both the default and in use gives the row with the long name its badges as well, so it
    // is the most crowded row the test can make.
    model().makeDefault(stored.id);
    model().useRecent(stored.id);
    window->resize(window->minimumSizeHint().width(), 320);
    TestSupport::spinEventLoop(50);
    // Confirms that the resize really brought the list down to its minimum; in a wider list the
    // checks below would prove little.
    ASSERT_EQ(list()->width(), list()->minimumWidth()) << "the list at its minimum width";

    const QWidget* viewport = list()->findChild<QScrollArea*>()->viewport();
    EXPECT_FALSE(list()->findChild<QScrollArea*>()->horizontalScrollBar()->isVisible());
    QList<int> badgeRightEdges;
    for (RecentsRowView* rowView : list()->findChildren<RecentsRowView*>()) {
        // Every button and badge lies wholly inside what the list shows.
        for (const QWidget* control : rowView->findChildren<QWidget*>()) {
            // Hidden controls take no room. The title is left out because it is the one part meant
            // to give way, and its shortening is checked separately below.
            if (!control->isVisible() || control->objectName() == QStringLiteral("title"))
                continue;
            // Moves the control's rectangle into the viewport's coordinates, because its own
            // position is relative to its parent.
            const QRect inViewport(control->mapTo(viewport, QPoint(0, 0)), control->size());
            EXPECT_TRUE(viewport->rect().contains(inViewport)) << control->metaObject()->className();
        }
        const auto* title = rowView->findChild<ElidingLabel*>(QStringLiteral("title"));
        // The short name is the counter-check: it fits, so it must be neither shortened nor given
        // a tool tip that merely repeats it.
        if (title->fullText() == longName) {
            EXPECT_TRUE(title->isElided());
            EXPECT_EQ(title->toolTip(), longName);
        } else {
            EXPECT_FALSE(title->isElided());
            EXPECT_TRUE(title->toolTip().isEmpty());
        }
    }
    // The badges of the current-location row stand where those of the recent rows stand: as far
    // from the row's trailing edge.
    const auto badgeRight = [&](const QWidget* rowWidget, const QString& text) {
        // Measures from the badge's right edge to the row's right edge, so rows of different
        // widths can be compared: an edge at 290 in a row 300 wide gives 10. Gives -1 if no
        // visible label has the text.
        for (const QLabel* label : rowWidget->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == text)
                return rowWidget->width() - label->mapTo(rowWidget, QPoint(label->width(), 0)).x();
        return -1;
    };
    // Only one row wears the Default badge at a time, so it is measured on the device row first,
    // and then the default goes back to the recent for the second reading.
    model().useDeviceLocation();
    model().makeDeviceDefault();
    TestSupport::spinEventLoop(50);
    const int currentRowBadge = badgeRight(view()->currentLocationRow(), QStringLiteral("Default"));
    model().makeDefault(stored.id);
    TestSupport::spinEventLoop(50);
    // Without this, two rows that both lack the badge would give -1 each and count as equal.
    EXPECT_GT(currentRowBadge, 0);
    EXPECT_EQ(currentRowBadge, badgeRight(row(list(), longName), QStringLiteral("Default")));
    TestSupport::saveScreenshot(*window, QStringLiteral("recents-window-long-name"));
}

// The list is empty, so there is no recent nearby to ask about and the sheet closes straight after
// saving. The clock stays on the device's position.
TEST_F(RecentsViewTest, addingAFarPlaceStoresItWithoutChangingWhatTheClockShows)
{
    addThroughSheet(QStringLiteral("Fargo"), 46.8721, -96.7898);

    ASSERT_EQ(model().savedLocations().size(), 1);
    EXPECT_EQ(model().savedLocations().first().name, QStringLiteral("Fargo"));
    EXPECT_EQ(titles(list()), QStringList{"Fargo"});
    EXPECT_TRUE(model().locationSource().isDevice());
    EXPECT_EQ(view()->refinePrompt()->alert(), nullptr);
}

TEST_F(RecentsViewTest, aPlaceNearARecentAsksAndNoAnswerChangesWhatTheClockShows)
{
    // Before the answer the order is "Far away", "Observatory". Refining moves the existing recent
    // and brings it to the front, keeping both puts "Dome" in front, and cancelling leaves the
    // list as it was.
    const struct {
        const char* answer;
        QStringList titlesAfter;
        bool existingMoved;
    } cases[] = {
        {"refine", {"Observatory", "Far away"}, true},
        {"separately", {"Dome", "Far away", "Observatory"}, false},
        {"cancel", {"Far away", "Observatory"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // All cases share one model, so the recents of the case before have to go first.
        model().clearRecents();
        const SavedLocation existing = model().addRecent(QStringLiteral("Observatory"), 46.8721, -96.7898);
        const SavedLocation shown = model().addRecent(QStringLiteral("Far away"), 10, 10);
        // The clock shows the distant recent and not the one in question, so a change of the shown
        // location by any of the answers would be noticed.
        model().useRecent(shown.id);

        // Only the latitude differs, by about 0.00027 degrees, so the distance between the two
        // places is the 30 m that the question has to mention.
        addThroughSheet(QStringLiteral("Dome"), 46.8721 + thirtyMetres, -96.7898);
        QMessageBox* alert = awaitRefineAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->text(), QStringLiteral("Refine “Observatory”?"));
        EXPECT_TRUE(alert->informativeText().contains(QStringLiteral("30 m")))
            << alert->informativeText().toStdString();
        WindowProbe::answer(alert, c.answer);

        // Backing out of the question returns to the sheet with what was typed.
        const bool cancelled = QByteArray(c.answer) == "cancel";
        // One condition serves both outcomes: the sheet has to be gone after "refine" and
        // "separately", and still there after "cancel".
        ASSERT_TRUE(TestSupport::waitUntil([&] { return (view()->editor() != nullptr) == cancelled; }));
        if (cancelled) {
            EXPECT_EQ(view()->editor()->form().name, QStringLiteral("Dome"));
            EXPECT_TRUE(view()->editor()->isVisible());
            view()->editor()->reject();
            ASSERT_TRUE(TestSupport::waitUntil([&] { return view()->editor() == nullptr; }));
        }
        EXPECT_EQ(titles(list()), c.titlesAfter);
        EXPECT_EQ(model().locationSource(), LocationSource::saved(shown.id));
        const SavedLocation after = *recent(model(), existing.id);
        EXPECT_EQ(after.name, QStringLiteral("Observatory"));
        // The latitude alone tells whether the recent moved, since both places have the same
        // longitude. The name is kept in each case, also when the position is refined.
        EXPECT_EQ(after.latitude != existing.latitude, c.existingMoved);
        // Whatever the answer, no place may be left waiting for a decision.
        EXPECT_FALSE(view()->refinePrompt()->pending().has_value());
    }
}

// The last comparison includes the id, so an edit that removed the recent and added a new one
// would fail here, even with the right name and position.
TEST_F(RecentsViewTest, editingARecentKeepsItsIdentityAndTakesTheNewValues)
{
    const SavedLocation fargo = model().addRecent(QStringLiteral("Fargo"), 46.8721, -96.7898);
    QTest::mouseClick(WindowProbe::button(row(list(), QStringLiteral("Fargo")), QStringLiteral("Edit this location")),
                      Qt::LeftButton);
    LocationEditorView* editor = view()->editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Edit Location"));
    EXPECT_EQ(editor->form().name, QStringLiteral("Fargo"));
    // The sheet is filled from the stored recent, with its coordinates written to six decimals.
    EXPECT_EQ(editor->form().latitudeText, QStringLiteral("46.872100"));

    WindowProbe::enter(editor, QStringLiteral("Fargo Dome"), 46.9, -96.8);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view()->editor() == nullptr; }));
    ASSERT_EQ(model().savedLocations().size(), 1);
    EXPECT_EQ(model().savedLocations().first(), (SavedLocation{fargo.id, QStringLiteral("Fargo Dome"), 46.9, -96.8}));
    EXPECT_EQ(titles(list()), QStringList{"Fargo Dome"});
}

// Renaming a recent to a name another one has keeps the unique-name rule, and the sheet says
// under what name it was saved before it closes.
TEST_F(RecentsViewTest, aRecentRenamedToATakenNameSaysItsStoredNameBeforeTheSheetCloses)
{
    model().addRecent(QStringLiteral("Home Obs"), 10, 10);
    const SavedLocation second = model().addRecent(QStringLiteral("Dome"), 20, 20);
    view()->edit(second);
    LocationEditorView* editor = view()->editor();
    ASSERT_NE(editor, nullptr);
    WindowProbe::enter(editor, QStringLiteral("Home Obs"), 20, 20);
    // Gives the sheet the chance to close; if it did, the next check would find no editor.
    TestSupport::spinEventLoop(20);
    ASSERT_EQ(view()->editor(), editor) << "the sheet stays to say so";
    EXPECT_TRUE(editor->isShowingSavedName());
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("savedName"))->text(),
              LocationEditorView::savedAsText(QStringLiteral("Home Obs-2"), QStringLiteral("Home Obs")));
    // The recent already has its new name in the model while the sheet is still open, so the
    // button clicked next only closes the sheet.
    EXPECT_EQ(recent(model(), second.id)->name, QStringLiteral("Home Obs-2"));
    QTest::mouseClick(editor->findChild<QAbstractButton*>(QStringLiteral("saveButton")), Qt::LeftButton);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return view()->editor() == nullptr; }));
}

// A removal is not confirmed first but can be undone, from the keyboard or the notice: the recent
// comes back where it was, with its identity, as the default and the shown location it was.
TEST_F(RecentsViewTest, aRemovalIsUndoneWithTheUndoKeysOrTheNoticesButton)
{
    for (const char* way : {"keys", "button"}) {
        SCOPED_TRACE(way);
        model().clearRecents();
        model().addRecent(QStringLiteral("Fargo"), 46.8721, -96.7898);
        const SavedLocation sydney = model().addRecent(QStringLiteral("Sydney"), -33.8688, 151.2093);
        model().addRecent(QStringLiteral("Mars Hill"), 46.5, -68.0);
        model().makeDefault(sydney.id);
        model().useRecent(sydney.id);
        const QStringList before = titles(list());
        // Sydney was neither the first nor the last to be added, yet it leads the list once it is
        // the default and in use. Undo therefore has a place, a default and a shown location to
        // bring back.
        ASSERT_EQ(before, (QStringList{"Sydney", "Mars Hill", "Fargo"}));

        QTest::mouseClick(WindowProbe::button(row(list(), QStringLiteral("Sydney")), QStringLiteral("Remove")),
                          Qt::LeftButton);
        EXPECT_EQ(titles(list()), (QStringList{"Mars Hill", "Fargo"}));
        // The same notice is looked at again after the undo, when it has to be hidden.
        const auto* notice = view()->findChild<QWidget*>(QStringLiteral("undoNotice"));
        ASSERT_TRUE(notice->isVisible());
        EXPECT_EQ(view()->findChild<QLabel*>(QStringLiteral("undoText"))->text(),
                  QString::fromUtf8("Removed “Sydney”."));

        if (QByteArray(way) == "keys") {
            // The window must be active and the list focused, because the keys are sent to
            // whichever widget has the focus.
            QApplication::setActiveWindow(window.get());
            list()->setFocus();
            QTest::keySequence(QApplication::focusWidget(), QKeySequence::Undo);
        } else {
            QTest::mouseClick(view()->findChild<QAbstractButton*>(QStringLiteral("undoButton")), Qt::LeftButton);
        }
        EXPECT_EQ(titles(list()), before);
        // The same id shows that the recent itself came back and not a new one with the same name
        // and position. The default and the shown location refer to it by this id.
        EXPECT_EQ(model().savedLocations().first().id, sydney.id);
        ASSERT_TRUE(model().defaultChoice().has_value());
        EXPECT_EQ(model().defaultChoice()->recentID(), sydney.id);
        EXPECT_EQ(model().locationSource(), LocationSource::saved(sydney.id));
        EXPECT_FALSE(notice->isVisible());
        EXPECT_FALSE(view()->undoAction()->isEnabled()) << "one removal, one undo";
    }
}

// Every button of the window can take the focus, the tool bar's too.
TEST_F(RecentsViewTest, theToolBarsButtonsAreReachedByTab)
{
    model().addRecent(QStringLiteral("Fargo"), 46.8721, -96.7898);
    auto* toolbar = window->findChild<QToolBar*>(QStringLiteral("recentsToolbar"));
    QStringList reached;
    // An action without a widget, or with one that Tab passes by, is left out, so the comparison
    // below shows which button cannot be reached.
    for (QAction* action : toolbar->actions())
        if (QWidget* button = toolbar->widgetForAction(action); button && (button->focusPolicy() & Qt::TabFocus))
            reached << action->text();
    EXPECT_EQ(reached, (QStringList{"Add", "Remove", "Clear All"}));
}

// With the shown recent gone the clock falls back to the device and not to the next recent in the
// list, so Sydney must not get the badge.
TEST_F(RecentsViewTest, removingTheShownRecentMovesTheInUseBadgeToTheDeviceRow)
{
    const SavedLocation fargo = model().addRecent(QStringLiteral("Fargo"), 46.8721, -96.7898);
    model().addRecent(QStringLiteral("Sydney"), -33.8688, 151.2093);
    QTest::mouseClick(WindowProbe::button(row(list(), QStringLiteral("Fargo")), QStringLiteral("Use this location")),
                      Qt::LeftButton);
    EXPECT_EQ(model().locationSource(), LocationSource::saved(fargo.id));
    EXPECT_TRUE(labels(row(list(), QStringLiteral("Fargo"))).contains(QStringLiteral("In Use")));
    EXPECT_FALSE(labels(view()->currentLocationRow()).contains(QStringLiteral("In Use")));

    QTest::mouseClick(WindowProbe::button(row(list(), QStringLiteral("Fargo")), QStringLiteral("Remove")),
                      Qt::LeftButton);
    EXPECT_EQ(titles(list()), QStringList{"Sydney"});
    EXPECT_TRUE(model().locationSource().isDevice());
    EXPECT_TRUE(labels(view()->currentLocationRow()).contains(QStringLiteral("In Use")));
    EXPECT_FALSE(labels(row(list(), QStringLiteral("Sydney"))).contains(QStringLiteral("In Use")));
}

TEST_F(RecentsViewTest, theDefaultBadgeMovesWithTheDefault)
{
    model().addRecent(QStringLiteral("Fargo"), 46.8721, -96.7898);
    // With no default the clock starts on the device's position.
    EXPECT_TRUE(labels(view()->currentLocationRow()).contains(QStringLiteral("Default")));

    // The menu handed out by contextMenu() is owned by the caller here. Fargo is the only recent,
    // so the first row is the right one.
    std::unique_ptr<QMenu> menu(list()->contextMenu(list()->rows().first().id));
    ASSERT_TRUE(WindowProbe::choose(menu.get(), QStringLiteral("Make Default")));
    EXPECT_TRUE(labels(row(list(), QStringLiteral("Fargo"))).contains(QStringLiteral("Default")));
    EXPECT_FALSE(labels(view()->currentLocationRow()).contains(QStringLiteral("Default")));

    QTest::mouseClick(WindowProbe::button(view()->currentLocationRow(), QStringLiteral("Make Default")),
                      Qt::LeftButton);
    // The device row wore the badge at the start because no default was set. Now a default is set
    // and it is the current location: the badge looks the same, but the model holds a choice.
    ASSERT_TRUE(model().defaultChoice().has_value());
    EXPECT_TRUE(model().defaultChoice()->isCurrentLocation());
    EXPECT_TRUE(labels(view()->currentLocationRow()).contains(QStringLiteral("Default")));
    EXPECT_FALSE(labels(row(list(), QStringLiteral("Fargo"))).contains(QStringLiteral("Default")));
}

TEST_F(RecentsViewTest, theDeleteKeyRemovesTheSelectedRowAndNothingWithoutASelection)
{
    model().addRecent(QStringLiteral("Fargo"), 46.8721, -96.7898);
    model().addRecent(QStringLiteral("Sydney"), -33.8688, 151.2093);
    window->activateWindow();
    list()->setFocus();

    // The list has the focus but no row is selected yet, so this first Delete must leave both
    // recents alone.
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_EQ(titles(list()), (QStringList{"Sydney", "Fargo"}));

    QTest::mouseClick(row(list(), QStringLiteral("Fargo")), Qt::LeftButton);
    // Fargo was added first and so stands last. The selection holds the recent's id and not its
    // row number.
    ASSERT_EQ(list()->selection(), list()->rows().last().id);
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_EQ(titles(list()), QStringList{"Sydney"});
    // The selection is not passed on to the neighbouring row, so pressing Delete again would not
    // remove a second recent.
    EXPECT_FALSE(list()->selection().has_value());
    EXPECT_EQ(model().savedLocations().size(), 1);
}

TEST_F(RecentsViewTest, clearingAllAfterConfirmingFallsBackToTheDevice)
{
    const SavedLocation fargo = model().addRecent(QStringLiteral("Fargo"), 46.8721, -96.7898);
    model().useRecent(fargo.id);
    toolbarAction(QStringLiteral("Clear All"))->trigger();
    // trigger() comes back while the question is still open, so the test can read its text and
    // press its button from here.
    QMessageBox* confirmation = list()->clearConfirmation();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->informativeText(), RecentsView::clearMessage());
    QTest::mouseClick(confirmation->findChild<QAbstractButton*>(QStringLiteral("confirmClear")), Qt::LeftButton);
    EXPECT_TRUE(model().savedLocations().isEmpty());
    EXPECT_TRUE(model().locationSource().isDevice());
    EXPECT_TRUE(labels(view()->currentLocationRow()).contains(QStringLiteral("In Use")));
}

// The places are added through the sheet and the default is set through the menu, so the whole way
// from the window into the preferences is covered, and not just the model's own storing.
TEST_F(RecentsViewTest, recentsAndTheDefaultSurviveAFreshModelOnTheSamePreferences)
{
    addThroughSheet(QStringLiteral("Fargo"), 46.8721, -96.7898);
    addThroughSheet(QStringLiteral("Sydney"), -33.8688, 151.2093);
    // Fargo was added first, so it is the last row.
    std::unique_ptr<QMenu> menu(list()->contextMenu(list()->rows().last().id));
    ASSERT_TRUE(WindowProbe::choose(menu.get(), QStringLiteral("Make Default")));
    // A copy, since the list it comes from is destroyed with the window below.
    const QList<RecentsRow> before = list()->rows();
    menu.reset();
    // Menu and window have to go before the clock restarts, because they were built over the model
    // that is about to be replaced.
    window.reset();

    clock.restart();
    open();
    EXPECT_EQ(list()->rows().size(), 2);
    EXPECT_EQ(titles(list()), (QStringList{"Sydney", "Fargo"}));
    EXPECT_TRUE(labels(row(list(), QStringLiteral("Fargo"))).contains(QStringLiteral("Default")));
    // The ids are stored with the recents and not made anew at each start; the default refers to
    // its recent by id.
    EXPECT_EQ(list()->rows().last().id, before.last().id);
    // The default recent is what the clock shows at a new start.
    EXPECT_TRUE(labels(row(list(), QStringLiteral("Fargo"))).contains(QStringLiteral("In Use")));
}

// Follows one window of the scene through being opened, asked for again, resized, closed and
// opened anew. Unlike the fixture above, this test leaves the window to delete itself on closing.
TEST(RecentsScene, opensOneWindowAndBringsItForwardAgain)
{
    ClockFixture clock;
    RecentsScene scene(clock.model(), clock.preferences());
    // Opened from the clock window, a first window stands beside it, not at the screen's corner.
    QWidget clockWindow;
    // Placed away from the screen's corner, so that standing beside it cannot be mistaken for
    // standing in the corner.
    clockWindow.setGeometry(80, 60, 200, 150);
    clockWindow.show();
    QApplication::setActiveWindow(&clockWindow);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&clockWindow));
    scene.open();
    // Watches the window without owning it and turns null when it is destroyed, which the wait
    // after close() relies on.
    QPointer<RecentsWindow> first = scene.window();
    ASSERT_NE(first, nullptr);
    const QRect beside = clockWindow.frameGeometry();
    EXPECT_EQ(first->frameGeometry().top(), beside.top());
    // Either side will do, as long as the two frames do not overlap.
    EXPECT_TRUE(first->frameGeometry().left() > beside.right() || first->frameGeometry().right() < beside.left());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), QStringLiteral("recents"));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Recents"));
    EXPECT_EQ(first->size(), RecentsWindow::defaultSize);
    scene.open();
    // Opening again while the window exists must give the same window and not a second one.
    EXPECT_EQ(scene.window(), first);
    EXPECT_EQ(QApplication::topLevelWidgets().count(first.data()), 1);

    // A size other than the default, so that the reopened window can only get it from what was
    // stored on closing.
    first->resize(500, 400);
    first->close();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return first.isNull(); }));
    // Closing has to leave an entry under the window's storage key; the next open() takes its size
    // from there.
    EXPECT_TRUE(clock.preferences().data(WindowSetup::storageKey(QStringLiteral("RecentsWindow"))).has_value());
    scene.open();
    ASSERT_NE(scene.window(), nullptr);
    EXPECT_EQ(scene.window()->size(), QSize(500, 400));
}

} // namespace
