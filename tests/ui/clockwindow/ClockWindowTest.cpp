/*
 * Checks the zoom arithmetic on plain numbers first, then the same rules on a real window shown on
 * the screen. The window tests share one fixture that holds the readouts, the preferences and the
 * window. They change the window by a zoom call, a resize or a new palette, run the event loop,
 * and only then measure the content area. Expected sizes come from the layout's grid size scaled
 * by a zoom step, so the tests hold no fixed pixel sizes for the window. The last test reads the
 * drawn pixels back and compares them with the geometry the view reports.
 */
#include "clockwindow/ClockWindow.h"
#include "PaletteGuard.h"
#include "PixelProbe.h"
#include "SampleReadouts.h"
#include "Screenshot.h"
#include "TestSupport.h"
#include "appearance/AppearanceFollower.h"
#include "appearance/AppearancePalettes.h"
#include "appearance/NamedColors.h"
#include "clockwindow/ClockCommands.h"
#include "clockwindow/ClockLayout.h"
#include "clockwindow/ClockZoom.h"
#include "clockwindow/ContentView.h"
#include "coordinates/CoordinateText.h"
#include "preferences/AppearanceSetting.h"
#include "preferences/Preferences.h"
#include "readouts/ClockReadouts.h"
#include "readouts/ReadoutsView.h"
#include "windows/WindowSetup.h"

#include <QtCore/QFile>
#include <QtGui/QAction>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenuBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

const ClockLayout& layout()
{
    return ClockLayout::standard();
}

// Expected sizes go through ClockZoom::contentSize so that they carry its rounding to whole
// pixels; multiplying here by hand could differ by a pixel.
QSize contentAt(double factor)
{
    return ClockZoom::contentSize(layout().gridBaseSize(), factor);
}

// The view keeps working with the readouts and preferences given to it, so the destructor body
// deletes the window first; the two members are destroyed after it.
struct Clock {
    ClockReadouts readouts;
    Preferences preferences;
    ClockWindow* window;

    Clock()
    {
        auto* view = new ReadoutsView(readouts, preferences, nullptr, [] {});
        window = new ClockWindow(view, preferences, layout());
        // reopensAtItsSavedFrame adds the same menu to its second window, so both windows have the
        // same menu bar height when their sizes are compared.
        window->menuBar()->addMenu(QStringLiteral("File"));
    }
    ~Clock() { delete window; }

    void tick()
    {
        showSampleReadouts(readouts);
        window->readouts().setLocalZoneName(QStringLiteral("CDT"));
        window->readouts().setTimeCheck(TimeCheckState::verified({0.012, 0.02, QStringLiteral("time.example.org")}, 0),
                                        false);
    }

    void show()
    {
        window->show();
        QApplication::setActiveWindow(window);
        // ASSERT_TRUE needs a function that returns void, and a failure here leaves only show():
        // the test that called it carries on, with the failure recorded.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        settle();
    }

    // Resizes and palette changes reach the child widgets through events, so a test calls this
    // between changing the window and measuring it.
    static void settle() { TestSupport::spinEventLoop(20); }
    // The content area alone, without menu bar and toolbar. Subtracting it from the window's size
    // gives the extra that a test must add back to ask for an exact content size.
    QSize content() const { return window->content().size(); }
};

} // namespace

TEST(ClockZoom, stepsUpAndDownThroughTheZoomStepsWithATolerance)
{
    // An empty optional means there is no further step in that direction.
    struct Case {
        double current;
        std::optional<double> in, out;
    };
    // A factor very near a step counts as that step: 1.005 is taken as 1.0, so zooming out has
    // nowhere to go, and 2.995 as 3.0, so zooming in has none. A factor clearly between steps goes
    // to its neighbours: 1.3 gives 1.5 and 1.25. Above the largest step, 4.0 can only come down to
    // 3.0.
    const Case cases[] = {
        {1.0, 1.25, std::nullopt}, {1.005, 1.25, std::nullopt}, {1.25, 1.5, 1.0},         {1.3, 1.5, 1.25},
        {2.0, 2.5, 1.5},           {2.995, std::nullopt, 2.5},  {3.0, std::nullopt, 2.5}, {4.0, std::nullopt, 3.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClockZoom::zoomInTarget(c.current), c.in) << c.current;
        EXPECT_EQ(ClockZoom::zoomOutTarget(c.current), c.out) << c.current;
    }
    EXPECT_EQ(ClockZoom::contentSize(QSizeF(532, 158), 1.25), QSize(665, 198)); // 197.5 rounds up
}

TEST(ClockZoom, keepsTheTopLeftCornerAndMovesBackOntoTheScreen)
{
    const QRect screen(0, 0, 1000, 800);
    struct Case {
        const char* what;
        QRect frame;
        QSize size;
        QRect placed;
    };
    // The frame moves only as far as it must. In the second case 600 + 300 ends at 900 on a screen
    // 800 high, so the top moves up to 500; in the third 700 + 600 ends at 1300, so the left edge
    // moves to 400. A frame wider than the screen starts at the left edge and runs over on the
    // right, with its top unchanged.
    const Case cases[] = {
        {"room enough", QRect(100, 50, 400, 200), QSize(600, 300), QRect(100, 50, 600, 300)},
        {"bottom past the screen", QRect(100, 600, 400, 100), QSize(600, 300), QRect(100, 500, 600, 300)},
        {"right edge past the screen", QRect(700, 50, 200, 100), QSize(600, 300), QRect(400, 50, 600, 300)},
        {"wider than the screen", QRect(700, 50, 200, 100), QSize(1200, 300), QRect(0, 50, 1200, 300)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClockZoom::placedFrame(c.frame, c.size, screen), c.placed) << c.what;
    // The limit is inclusive: a frame of just the screen's size fits, and one pixel more in a
    // single direction does not.
    EXPECT_TRUE(ClockZoom::fits(QSize(1000, 800), screen));
    EXPECT_FALSE(ClockZoom::fits(QSize(1001, 10), screen));
}

TEST(ClockZoom, opensAtActualSizeOrTheLargestSmallerStepTheScreenHolds)
{
    // A grid of 500 x 200 under 60 pixels of menu bar and toolbar.
    const QSizeF base(500, 200);
    // The chrome is added after scaling and does not grow with the factor: at 1.25 the window
    // needs 625 x (250 + 60), at 1.0 it needs 500 x 260.
    const QSize chrome(0, 60);
    struct Case {
        QSize screen;
        double factor;
    };
    // The first screen would even hold 3.0, which takes 1500 x 660, yet the answer stays 1.25. The
    // last one cannot hold 500 x 260 and still gets 1.0, so a caller always has a factor to open
    // with in these cases.
    const Case cases[] = {
        {{1600, 1000}, 1.25}, // room for more, but a new window opens at Actual Size
        {{625, 310}, 1.25},   // exactly Actual Size
        {{624, 1000}, 1.0},   // a pixel too narrow
        {{1000, 309}, 1.0},   // a pixel too low
        {{400, 200}, 1.0},    // not even the smallest step: the smallest, the minimum size
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClockZoom::openingFactor(base, chrome, QRect(QPoint(0, 0), c.screen)), c.factor)
            << c.screen.width() << "x" << c.screen.height();
}

TEST(ClockWindow, opensAtOneAndAQuarterTimesTheGridAndZoomsByItsSteps)
{
    Clock clock;
    clock.show();
    // This needs a screen that holds the 1.25 step; on a smaller one the window would open at a
    // lower step.
    EXPECT_EQ(clock.content(), contentAt(1.25));
    // The factor is measured from the content's width, which was rounded to whole pixels, so it is
    // compared with that quotient and not with 1.25 itself.
    EXPECT_DOUBLE_EQ(clock.window->zoomFactor(), contentAt(1.25).width() / layout().gridBaseSize().width());

    EXPECT_TRUE(clock.window->zoomOut());
    Clock::settle();
    EXPECT_EQ(clock.content(), contentAt(1.0));
    EXPECT_FALSE(clock.window->zoomOut()) << "1.0 is the smallest step";

    const QRect available = clock.window->screen()->availableGeometry();
    double largestFitting = 1.0;
    // The last step that fits wins, which is the largest as long as the steps are listed in rising
    // order. The chrome and window borders are found by taking the present content off the present
    // frame.
    for (double step : ClockZoom::steps) {
        const QSize frame = clock.window->frameGeometry().size() - clock.content() + contentAt(step);
        if (ClockZoom::fits(frame, available))
            largestFitting = step;
    }
    // zoomIn returns false when no further step is possible, which ends the loop. Settling after
    // each step lets the next call start from the new size.
    while (clock.window->zoomIn())
        Clock::settle();
    EXPECT_EQ(clock.content(), contentAt(largestFitting)) << "zoom in stops at the largest step the screen holds";

    EXPECT_TRUE(clock.window->actualSize());
    Clock::settle();
    EXPECT_EQ(clock.content(), contentAt(1.25));
    // Growing and shrinking must not leave the window off the screen, so the frame, borders
    // included, is compared with the available area.
    EXPECT_GE(clock.window->frameGeometry().left(), available.left());
    EXPECT_LE(clock.window->frameGeometry().bottom(), available.bottom());
}

TEST(ClockWindow, resizingKeepsTheContentsShapeAndNeverGoesBelowTheGrid)
{
    Clock clock;
    clock.show();
    const QSizeF base = layout().gridBaseSize();
    const double ratio = base.width() / base.height();

    const QSize extra = clock.window->size() - clock.content();
    // Only the width grows here, by 60, so the width leads and the height has to follow it.
    clock.window->resize(extra + QSize(contentAt(1.25).width() + 60, contentAt(1.25).height()));
    Clock::settle();
    // Both sides are whole pixels, so the shape can be matched only to within about a pixel.
    EXPECT_NEAR(clock.content().width() / ratio, clock.content().height(), 1.5);
    EXPECT_GT(clock.content().width(), contentAt(1.25).width());

    // Dragging only the bottom edge leads with the height.
    clock.window->resize(clock.window->width(), clock.window->height() - 20);
    Clock::settle();
    EXPECT_NEAR(clock.content().width() / ratio, clock.content().height(), 1.5);

    // Far below the grid in both directions, so the minimum size has to take over. The int casts
    // below drop a fraction of the base size, which a whole-pixel content could not match.
    clock.window->resize(100, 50);
    Clock::settle();
    EXPECT_GE(clock.content().width(), int(base.width()));
    EXPECT_GE(clock.content().height(), int(base.height()));

    // A height whose width the screen cannot hold: the shape stays, at the widest the screen takes.
    const QRect screen = clock.window->screen()->availableGeometry();
    clock.window->resize(clock.window->width(), screen.height() / 2);
    Clock::settle();
    EXPECT_LE(clock.window->frameGeometry().width(), screen.width());
    // Together with the check above this brackets the width: no wider than the screen, but close
    // to it, so the window has not fallen back to some small size.
    EXPECT_GT(clock.content().width(), screen.width() - 100);
    EXPECT_NEAR(clock.content().width() / ratio, clock.content().height(), 1.5);
}

TEST(ClockWindow, aSizeRoundedByTheWindowManagerIsKeptNotCorrectedAgain)
{
    // A window manager that keeps the aspect hints truncates the side that follows; answering
    // each truncation with a correction of the other side made the window creep smaller.
    Clock clock;
    clock.show();
    const QSize extra = clock.window->size() - clock.content();
    const QSize start = clock.content();
    for (int step = 0; step < 5; ++step) {
        // Same width, height one pixel short: the size a truncating window manager would hand
        // back. The window must accept it as it is, although its shape is slightly off.
        const QSize rounded(clock.content().width(), clock.content().height() - 1);
        clock.window->resize(extra + rounded);
        Clock::settle();
        EXPECT_EQ(clock.content(), rounded) << "step " << step;
        clock.window->resize(extra + start);
        Clock::settle();
    }
}

TEST(ClockWindow, showsThePlaceAndItsSubtitleInTheTitleBar)
{
    EXPECT_EQ(ClockWindow::titleBarText(QStringLiteral("Home"), QStringLiteral("44.9778° N, 93.2650° W")),
              QStringLiteral("Home \u2014 44.9778° N, 93.2650° W"));
    // Without a subtitle the dash goes too, and the place stands alone.
    EXPECT_EQ(ClockWindow::titleBarText(QStringLiteral("Velmora"), QString()), QStringLiteral("Velmora"));
    // The README shows the title of a saved place as the window writes it.
    QFile readme(QStringLiteral(VELMORA_SOURCE_DIR "/README.md"));
    // The file is read from the source tree, so the test needs that tree where it runs.
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString example = ClockWindow::titleBarText(QStringLiteral("Home"), CoordinateText::format(44.9778, -93.265));
    // The backticks are part of the search, so the README must quote the whole title and nothing
    // more.
    EXPECT_TRUE(QString::fromUtf8(readme.readAll()).contains(QLatin1Char('`') + example + QLatin1Char('`')))
        << example.toStdString();
}

TEST(ClockWindow, reopensAtItsSavedFrame)
{
    Preferences preferences;
    QSize saved;
    {
        Clock first;
        first.show();
        // Leaving the opening size matters: a window that ignored its saved frame would open at
        // 1.25 and could otherwise pass by chance.
        first.window->zoomOut();
        Clock::settle();
        saved = first.window->size();
        // The test stores the geometry itself, under the window's own key, before the second
        // window is built from the same preferences.
        preferences.setData(WindowSetup::storageKey(ClockWindow::autosaveName), first.window->saveGeometry());
    }
    ClockReadouts readouts;
    auto* view = new ReadoutsView(readouts, preferences, nullptr, [] {});
    ClockWindow again(view, preferences, layout());
    again.menuBar()->addMenu(QStringLiteral("File"));
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    EXPECT_EQ(again.size(), saved);
}

TEST(ClockCommands, zoomIsEnabledAndActsOnlyWhileAClockWindowIsTheActiveWindow)
{
    Clock clock;
    clock.show();
    QApplication::setActiveWindow(clock.window);
    ClockCommands commands;
    int copies = 0;
    QObject::connect(commands.copyTimes(), &QAction::triggered, [&] { ++copies; });

    // The action's state follows the active window, which may change a little later than the
    // request, so the test waits for it; triggering a disabled action would do nothing.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return commands.zoomIn()->isEnabled(); }));
    commands.zoomIn()->trigger();
    Clock::settle();
    EXPECT_EQ(clock.content(), contentAt(1.5));

    // A plain widget, not a clock window, so the zoom actions have nothing to act on once it is
    // active.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    // Asking for the refresh directly keeps the checks below from depending on when the commands
    // notice the change.
    commands.refreshZoom();
    EXPECT_FALSE(commands.zoomIn()->isEnabled());
    EXPECT_FALSE(commands.actualSize()->isEnabled());
    // Qt ignores trigger() on a disabled action, so the clock must stay at 1.5 even though its
    // window is still open.
    commands.actualSize()->trigger();
    commands.zoomOut()->trigger();
    Clock::settle();
    EXPECT_EQ(clock.content(), contentAt(1.5));

    // Copying does not depend on the active window: the signal still arrives while the other
    // widget is in front.
    commands.copyTimes()->trigger();
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(commands.copyTimes()->shortcut(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(commands.actualSize()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_EQ(commands.zoomIn()->shortcut(), QKeySequence(QKeySequence::ZoomIn));
}

TEST(ClockWindow, followsTheAppearanceSettingInEveryWindowAtOnce)
{
    TestSupport::PaletteGuard guard;
    Preferences preferences;
    // The follower listens to this preferences object, not to those inside the two clocks. The
    // windows can change only through the application's palette, which is why both change
    // together.
    AppearanceFollower follower(preferences, nullptr);
    Clock first;
    Clock second;
    first.show();
    second.show();

    AppearanceSettings::store(AppearanceSetting::dark, preferences);
    // Widgets take a new application palette when the event loop next runs.
    Clock::settle();
    EXPECT_TRUE(NamedColors::isDark(first.window->content().palette()));
    EXPECT_TRUE(NamedColors::isDark(second.window->content().palette()));
    // Going back to light makes sure a real change is seen, whichever palette the test started
    // with.
    AppearanceSettings::store(AppearanceSetting::light, preferences);
    Clock::settle();
    EXPECT_FALSE(NamedColors::isDark(first.window->content().palette()));
    EXPECT_FALSE(NamedColors::isDark(second.window->content().palette()));
}

TEST(ClockWindow, inLightAndDarkEachReadoutDrawsInItsCellOnTheBackgroundGridAndStacked)
{
    TestSupport::PaletteGuard guard;
    using Cell = ReadoutsView::Cell;
    const Cell cells[] = {Cell::localTime, Cell::siderealTime, Cell::utc, Cell::julianDate};
    // Each readout's digits in its value rectangle, in the primary colour; each date stamp in its own.
    const auto expectInCells = [&cells](ContentView& content, const QString& what) {
        const QImage shown = TestSupport::picture(content);
        const QColor background = NamedColors::appBackground(content.palette());
        EXPECT_TRUE(TestSupport::near(QColor(shown.pixel(1, 1)), background, 2)) << what.toStdString();
        const auto g = content.readouts().geometry();
        for (Cell cell : cells) {
            const auto& c = g.cells[std::size_t(cell)];
            // While a location notice is set, as in the stacked pass, the sidereal cell is not
            // checked for digits.
            if (cell == Cell::siderealTime && content.readouts().locationNotice())
                continue;
            const QRect value = c.value.toAlignedRect();
            // Around the digits, short of the date stamp 8 pixels to their left and of the label 4 above
            // (both times the scale).
            const QRect ink = TestSupport::inkBounds(shown, value.adjusted(-3, -2, 8, 8), background);
            EXPECT_TRUE(value.adjusted(-1, -1, 1, 1).contains(ink)) << what.toStdString() << " cell " << int(cell);
            EXPECT_TRUE(TestSupport::holds(shown, value, NamedColors::primaryText(content.palette()), 48))
                << what.toStdString() << " cell " << int(cell);
            if (c.dateStamp) {
                EXPECT_FALSE(TestSupport::inkBounds(shown, c.dateStamp->toAlignedRect(), background).isEmpty());
            }
        }
        // A bare rim of one pixel all round shows that no drawing was cut off at the edge.
        const QRect all = TestSupport::inkBounds(shown, shown.rect(), background);
        EXPECT_TRUE(shown.rect().adjusted(1, 1, -1, -1).contains(all)) << what.toStdString() << ": nothing cut";
    };
    for (const auto& [name, palette] : {std::pair{QStringLiteral("light"), AppearancePalettes::light()},
                                        std::pair{QStringLiteral("dark"), AppearancePalettes::dark()}}) {
        // Set before the widgets are created, so they start with this palette and need no later
        // change.
        QApplication::setPalette(palette);
        Clock clock;
        clock.tick();
        clock.show();
        TestSupport::saveScreenshot(*clock.window, QStringLiteral("clock-window-grid-") + name); // for a person
        expectInCells(clock.window->content(), QStringLiteral("grid ") + name);

        // The stacked column shows only where the aspect lock does not hold, so it is drawn alone.
        ClockReadouts readouts;
        Preferences preferences;
        // The host comes after the readouts and preferences, so it is destroyed first and takes
        // its child content with it while they still exist.
        QWidget host;
        auto* content = new ContentView(new ReadoutsView(readouts, preferences, nullptr, [] {}), QSize(), &host);
        // The values belong to one moment: 21:15:03 on 30 May, five hours behind UTC, is 02:15:03
        // on 31 May. That is 8103 of 86400 seconds, or 0.09379 of a day, after Julian date
        // 2460461.5.
        readouts.setLocalTimeString(QStringLiteral("21:15:03"));
        readouts.setLocalDate(DateStamp::fromDate(2024, 5, 30));
        readouts.setUtcDate(DateStamp::fromDate(2024, 5, 31));
        readouts.setGreenwichTimeString(QStringLiteral("02:15:03"));
        readouts.setJulianDate(QStringLiteral("2460461.59379"));
        content->readouts().setLocationNotice(QStringLiteral("Looking for this computer's location…"));
        host.show();
        content->resize((layout().stackedBaseSize() * 1.25).toSize());
        Clock::settle();
        // Confirms that the size really led to the stacked arrangement; otherwise the checks below
        // would only repeat the grid.
        EXPECT_EQ(content->readouts().geometry().choice.layout, ClockLayout::Arrangement::stacked);
        TestSupport::saveScreenshot(*content, QStringLiteral("clock-window-stacked-") + name);
        expectInCells(*content, QStringLiteral("stacked ") + name);
    }
}
