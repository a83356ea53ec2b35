// The library's clock-check views as a sibling application shows them: the dot, the status line,
// the popover, the settings section and the check button, bound to a TimeCheckController on
// virtual time with scripted servers.
#include "ManualWaitScheduler.h"
#include "PixelProbe.h"
#include "QuietSystemEvents.h"
#include "RingCoverage.h"
#include "ScopedTimeZone.h"
#include "Screenshot.h"
#include "ScriptedTimeSource.h"
#include "TestSupport.h"
#include "appearance/NamedColors.h"
#include "clockcheck/ControllerCheckClockButton.h"
#include "clockcheck/TimeCheckDot.h"
#include "clockcheck/TimeCheckLine.h"
#include "clockcheck/TimeCheckPopover.h"
#include "clockcheck/TimeCheckSettings.h"
#include "preferences/Preferences.h"
#include "timecheck/TimeCheck.h"
#include "timecheck/TimeCheckController.h"
#include "widgets/Popover.h"

#include <QtGui/QAccessible>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Look = TimeCheckDot::Look;

// Serves both as the time stamped on the hand-built states and as the fixture's starting `wall`,
// so a result has age zero unless a test shifts one of the two.
constexpr double now = 1700000000; // 2023-11-14 22:13:20 UTC
const QString enabledKey = QStringLiteral("siblingTimeCheck");

// Builds a finished result directly, so that a view can be tested on it without running a check.
TimeCheckState verified()
{
    return TimeCheckState::verified({0.012, 0.0234, QStringLiteral("time.example.org")}, now);
}
// A positive offset means a slow clock, as the line's test shows with 2.5 read as "2.5 s slow";
// the negative one here therefore stands for a clock that is 1.34 s fast.
TimeCheckState corrected()
{
    return TimeCheckState::corrected({-1.34, 0.03, QStringLiteral("time.example.org")}, now);
}
// Carries a failure and a time but no offset, so a popover showing it has to be told separately
// which correction is in use.
TimeCheckState unavailable()
{
    return TimeCheckState::unavailable(TimeCheckFailure::noReply, now);
}

// A controller whose servers answer from a script, on virtual time, with the host's clock at
// `wall`; the views under test observe it.
class ControllerViews : public ::testing::Test {
protected:
    // The controller is built but not started, so each test decides whether to call start() or to
    // check directly. Both clocks read `wall` at the moment they are asked, so they cannot drift
    // apart.
    void SetUp() override
    {
        controller = std::make_unique<TimeCheckController>(
            enabledKey, true, preferences, source, TimeCheckClocks{[this] { return wall; }, [this] { return wall; }},
            TimeCheckController::Platform{&events, &waits});
    }

    // Checks now with every server answering `offset` (answering the check that is held, if one
    // is), and lets the result arrive.
    void checkWith(double offset)
    {
        // The answer is scripted before anything is released, so that a check already waiting
        // receives this offset and not an earlier one. A test that set hold(true) therefore sees
        // its own check finish here; otherwise a new check is started.
        source.answerAll(offset, 0.02);
        source.hold(false);
        if (source.heldRequests() > 0)
            source.release();
        else
            controller->checkNow();
        // A failed ASSERT leaves only this helper, not the test that called it, so after a timeout
        // the caller's next expectations still run and may fail as well.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->isChecking(); }));
    }

    ScopedTimeZone utc{"UTC"};
    Preferences preferences;
    ScriptedTimeSource source;
    ManualWaitScheduler waits;
    SystemEvents events{quietSystemEvents()};
    double wall = now;
    // Declared after the preferences, source, waits, events and `wall` it refers to. Members are
    // destroyed in reverse order, so the controller goes before the things it uses; moving it up
    // would leave it with dangling references during teardown.
    std::unique_ptr<TimeCheckController> controller;
    // Language and platform are fixed here, so the expected words do not depend on the machine
    // that runs the tests.
    const TimeCheckWording english{QLocale(QLocale::English), TimeCheckWording::Platform::mac};
};

} // namespace

TEST(TimeCheckDot, fillsGreenOrRedOnlyForAResultAndOutlinesEverythingElse)
{
    struct Case {
        const char* what;
        TimeCheckState state;
        bool checking;
        Look look;
    };
    // The last two rows pair a finished result with a running check: the flag wins over the
    // result, so a green or red dot goes back to an outline as soon as a new check begins.
    const Case cases[] = {
        {"verified", verified(), false, Look::filledGreen},
        {"corrected", corrected(), false, Look::filledRed},
        {"unavailable", unavailable(), false, Look::outline},
        {"off", TimeCheckState::off(), false, Look::outline},
        {"checking", TimeCheckState::checking(), false, Look::outline},
        {"checking after verified", verified(), true, Look::outline},
        {"checking after corrected", corrected(), true, Look::outline},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeCheckDot(c.state, c.checking, 10).look(), c.look) << c.what;
}

TEST(TimeCheckDot, outlineIsASixthOfTheSizeButNeverThinnerThanOnePixel)
{
    // The expected share is 0.16 of the size: 10.8 × 0.16 = 1.728, where an exact sixth would give
    // 1.8. For size 3 the share is only 0.48, so the floor of one pixel applies.
    EXPECT_DOUBLE_EQ(TimeCheckDot::outlineWidth(3), 1);
    EXPECT_NEAR(TimeCheckDot::outlineWidth(10.8), 1.728, 1e-12);
}

TEST(TimeCheckDot, drawsItsOutlineInsideItsSquare)
{
    TimeCheckDot symbol(TimeCheckState::off(), false, 12);
    symbol.resize(symbol.sizeHint());
    QImage image(12, 12, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out the window background that render() paints by default;
    // with it the centre pixel would be opaque and the last expectation could not tell a ring from
    // a disc.
    symbol.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The ring touches the square's edges but leaves its centre empty.
    EXPECT_GT(qAlpha(image.pixel(0, 6)), 0);
    EXPECT_GT(qAlpha(image.pixel(11, 6)), 0);
    EXPECT_EQ(qAlpha(image.pixel(6, 6)), 0);
}

TEST(TimeCheckDot, itsRingCoversTheCircleOfTheSquareDownToOneOutlineWidthInside)
{
    // The sizes cover both branches of the outline width: 6 gives 0.96, raised to 1, while 12
    // gives 1.92 and 31 gives 4.96. For 31 the ring thus lies between the radii 10.54 and 15.5.
    for (const int size : {6, 12, 31}) {
        SCOPED_TRACE(size);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QPalette palette;
        palette.setColor(QPalette::WindowText, Qt::black);
        TimeCheckDot::paint(painter, QPointF(), size, TimeCheckDot::Look::outline, palette);
        // Painting has to be finished before the image's pixels are read.
        painter.end();
        const double centre = size / 2.0;
        // The full shade is taken from the colour's own alpha instead of 255, so the measured
        // error stays right if the text colour is partly transparent.
        const int largest =
            TestSupport::largestRingError(image, QPointF(centre, centre), centre - TimeCheckDot::outlineWidth(size),
                                          centre, qAlpha(NamedColors::primaryText(palette).rgba()));
        EXPECT_LE(largest, 24); // a tenth of a pixel's shade: the rasteriser's own sampling
    }
}

TEST(TimeCheckDot, isHiddenFromAssistiveTechnology)
{
    TimeCheckDot dot(verified(), false, 9);
    // The interface is owned by Qt's accessibility cache, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&dot);
    ASSERT_NE(accessible, nullptr);
    EXPECT_TRUE(accessible->state().invisible);
}

TEST_F(ControllerViews, theLineIsHiddenWhileTheCheckIsOffAndFollowsTheController)
{
    QWidget window;
    auto* line = new TimeCheckLine(*controller, QLocale(QLocale::English), &window);
    // Reads the same `wall` that the controller stamps on its results, so every result here is of
    // age zero and is worded "just now".
    line->setClock([this] { return wall; });
    (new QVBoxLayout(&window))->addWidget(line);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Held before the start, so the first check cannot finish before the progress text is read.
    source.hold(true);
    controller->start();
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->lineText(), QStringLiteral("Checking the clock…"));

    // Finishes the check held above. The later call with 2.5 finds nothing held and takes the
    // other way, through checkNow().
    checkWith(0.012);
    EXPECT_EQ(line->lineText(), QStringLiteral("Clock verified just now"));
    EXPECT_EQ(line->dot().look(), Look::filledGreen);
    EXPECT_EQ(line->accessibleName(), line->lineText());

    checkWith(2.5);
    EXPECT_EQ(line->lineText(), QStringLiteral("Clock 2.5 s slow, corrected just now"));
    EXPECT_EQ(line->dot().look(), Look::filledRed);

    // Only the preference is written. The started controller notices the change and the line
    // follows it, with no call to either.
    preferences.setBoolean(enabledKey, false);
    EXPECT_FALSE(line->isVisible()) << "nothing at all while off";

    // Switching on again begins a new check. No event loop runs between this write and the
    // expectations, so the check is still seen in progress although the source no longer holds its
    // answers.
    preferences.setBoolean(enabledKey, true);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->lineText(), QStringLiteral("Checking the clock…"));
}

TEST_F(ControllerViews, theLineOpensTheControllersPopoverBelowItAndItFollowsTheControllerLive)
{
    QWidget window;
    window.resize(420, 120);
    auto* line = new TimeCheckLine(*controller, QLocale(QLocale::English), &window);
    line->move(20, 20);
    line->resize(300, line->sizeHint().height());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The controller was never started and nothing is held, so this goes through checkNow(); a
    // check on request does not need start().
    checkWith(-1.34);

    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(100, line->height() / 2));
    ASSERT_TRUE(line->isShowingPopover());
    EXPECT_TRUE(line->popover()->opensBelow());
    // The same contents object is watched through the whole second check below, which shows that
    // an open popover updates in place and need not be reopened.
    TimeCheckPopover* popover = line->popoverContents();
    EXPECT_EQ(popover->heading(), QStringLiteral("Clock corrected"));
    EXPECT_EQ(popover->adviceLines().size(), 4) << "the heading and three numbered steps";
    EXPECT_TRUE(popover->adviceLines().at(1).startsWith(QStringLiteral("1. ")));
    EXPECT_EQ(popover->width(), TimeCheckPanel::fixedWidth);

    // Keeps the check begun by the button open while the in-progress expectations run.
    source.hold(true);
    popover->checkNowButton().click();
    EXPECT_TRUE(controller->isChecking());
    EXPECT_TRUE(popover->showsProgress());
    EXPECT_FALSE(popover->isCheckNowEnabled());
    EXPECT_EQ(popover->heading(), QStringLiteral("Checking the clock"));
    EXPECT_TRUE(popover->adviceLines().isEmpty()) << "no advice while a check runs";
    // The script still answers −1.34 from checkWith(), so the heading comes back to the one it had
    // before the click.
    source.release();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->isChecking(); }));
    EXPECT_FALSE(popover->showsProgress());
    EXPECT_EQ(popover->heading(), QStringLiteral("Clock corrected"));
}

TEST_F(ControllerViews, thePopoverSaysEachStateInTheLibrarysWords)
{
    struct Case {
        const char* what;
        TimeCheckState state;
        bool checking;
        double correction;
    };
    // The correction is a value of its own beside the state: the unavailable row has no new offset
    // but still carries −1.34, an earlier correction that the message has to take into account.
    const Case cases[] = {
        {"verified", verified(), false, 0},           {"corrected", corrected(), false, -1.34},
        {"unavailable", unavailable(), false, -1.34}, {"checking after verified", verified(), true, 0},
        {"off", TimeCheckState::off(), false, 0},
    };
    for (const Case& c : cases) {
        // The same panel as the application's, speaking the library's wording.
        TimeCheckPopover popover(*controller, english);
        // No check is started in this test, so these three setters alone decide what the panel
        // says, and each row can show a combination without bringing a controller into it.
        popover.setState(c.state);
        popover.setChecking(c.checking);
        popover.setCorrection(c.correction);
        EXPECT_EQ(popover.heading(), english.title(c.state, c.checking)) << c.what;
        EXPECT_EQ(popover.message(), english.message(c.state, c.checking, c.correction)) << c.what;
        EXPECT_EQ(popover.detail(), english.detail(c.state)) << c.what;
        // Advice is present exactly when the wording has a sync heading for the state, so the
        // wording remains the one place that decides which states need it.
        EXPECT_EQ(popover.adviceLines().isEmpty(), !english.syncHeading(c.state, c.checking).has_value()) << c.what;
        EXPECT_EQ(popover.isCheckNowEnabled(), !c.checking && !c.state.is<TimeCheckState::Off>()) << c.what;
        EXPECT_EQ(popover.openSettingsTitle(), std::nullopt) << c.what;
        EXPECT_EQ(popover.legend(),
                  (QStringList{english.legendVerified(), english.legendCorrected(), english.legendUnchecked()}))
            << c.what;
    }
}

TEST_F(ControllerViews, theCheckButtonIsDisabledWhileOffOrCheckingAndChecksOtherwise)
{
    ControllerCheckClockButton button(*controller, QLocale(QLocale::Spanish));
    EXPECT_EQ(button.text(), QStringLiteral("Comprobar el reloj ahora"));
    controller->start(); // reacts to the switch from now on
    checkWith(0.01);
    EXPECT_FALSE(button.isDisabled());

    // Without the hold, the check could end before the button is seen disabled.
    source.hold(true);
    button.trigger();
    EXPECT_TRUE(controller->isChecking());
    EXPECT_TRUE(button.isDisabled());
    source.release();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->isChecking(); }));
    EXPECT_FALSE(button.isDisabled());

    preferences.setBoolean(enabledKey, false);
    EXPECT_TRUE(button.isDisabled());
}

TEST_F(ControllerViews, theSettingsKeepOneServerChosenAndGreyTheServersWhileTheCheckIsOff)
{
    // Written before the view is built, so it opens with one server left. The middle one is ticked
    // without ever having been written, because a server with no stored choice counts as chosen.
    for (const QString& host : {TimeCheck::servers.at(0), TimeCheck::servers.at(2)})
        preferences.setBoolean(TimeCheck::serverKey(host), false);
    TimeCheckSettings settings(enabledKey, true, QLocale(QLocale::English), &preferences);
    const QList<QCheckBox*>& boxes = settings.serverBoxes();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[1]->text(), QStringLiteral("NIST"));
    EXPECT_TRUE(boxes[1]->isChecked());
    EXPECT_FALSE(boxes[1]->isEnabled()) << "the only server ticked cannot be unticked";
    EXPECT_TRUE(boxes[0]->isEnabled());
    EXPECT_TRUE(boxes[2]->isEnabled());

    // Ticking a second box has two effects: the choice is stored, and the box that was locked as
    // the last one is freed.
    boxes[0]->click();
    EXPECT_EQ(preferences.boolean(TimeCheck::serverKey(TimeCheck::servers.at(0))), true);
    EXPECT_TRUE(boxes[1]->isEnabled()) << "two ticked: either may go";

    settings.toggle().click();
    EXPECT_EQ(preferences.boolean(enabledKey), false);
    for (const QCheckBox* box : boxes)
        EXPECT_FALSE(box->isEnabled());
    // The boxes are disabled but keep their ticks, so switching the check back on restores the
    // same choice of servers.
    EXPECT_TRUE(boxes[0]->isChecked() && boxes[1]->isChecked() && !boxes[2]->isChecked()) << "unchanged";

    // A change made elsewhere shows at once.
    preferences.setBoolean(enabledKey, true);
    EXPECT_TRUE(settings.toggle().isChecked());
    EXPECT_TRUE(boxes[2]->isEnabled());
}

TEST_F(ControllerViews, aCorrectedLineShowsItsRedDotAndTextAndItsPopoverEveryTextWhole)
{
    // One controller lives through both rounds, so the Spanish line opens on the result of the
    // English round until checkWith() brings a new one.
    for (const QLocale::Language language : {QLocale::English, QLocale::Spanish}) {
        const QString suffix = language == QLocale::Spanish ? QStringLiteral("-es") : QString();
        QWidget window;
        window.resize(360, 60);
        auto* line = new TimeCheckLine(*controller, QLocale(language), &window);
        // Two minutes ahead of the clock that stamps the result, so the line words a result that
        // already has some age.
        line->setClock([this] { return wall + 120; });
        line->setGeometry(12, 12, 336, line->heightForWidth(336));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        checkWith(-1.34);
        TestSupport::saveScreenshot(window, QStringLiteral("timecheck-line") + suffix); // for a person
        const QImage shown = TestSupport::picture(window);
        const QWidget& dot = line->dot();
        // Mapped into window coordinates, because the picture is taken of the whole window.
        const QRect dotAt(dot.mapTo(&window, QPoint(0, 0)), dot.size());
        EXPECT_TRUE(TestSupport::holds(shown, dotAt, NamedColors::systemRed(window.palette()), 8)) << "a red dot";
        const QColor background = window.palette().color(QPalette::Window);
        const QRect lineAt = line->geometry();
        // QRect::right() is the last column inside the rectangle, so adding 2 leaves one free
        // column after the dot. The red of the dot then does not count as text.
        const QRect text(QPoint(dotAt.right() + 2, lineAt.top()), lineAt.bottomRight());
        // The search area reaches 8 pixels past the line above, below and to the right, so that
        // text spilling over is found instead of being cut off unseen. It is not widened to the
        // left, where the dot is.
        const QRect ink = TestSupport::inkBounds(shown, text.adjusted(0, -8, 8, 8), background);
        EXPECT_FALSE(ink.isEmpty()) << "the line's text";
        EXPECT_TRUE(lineAt.adjusted(-1, -1, 1, 1).contains(ink)) << "inside the line";

        line->click();
        ASSERT_TRUE(line->isShowingPopover());
        Popover& popover = *line->popover();
        TestSupport::saveScreenshot(popover, QStringLiteral("timecheck-popover") + suffix);
        const QImage panel = TestSupport::picture(popover);
        for (QLabel* label : popover.findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const QRect at(label->mapTo(&popover, QPoint(0, 0)), label->size());
            // The arrow's strip at the top is taken off first: a label must fit in the panel's
            // body, not merely in the popover's outer rectangle.
            EXPECT_TRUE(popover.rect().adjusted(0, Popover::arrowHeight, 0, 0).contains(at))
                << label->text().toStdString();
            // Looks 4 pixels beyond the label for ink but accepts only 1, which leaves room for
            // antialiased edges while clipped or overflowing text still fails.
            const QRect drawn =
                TestSupport::inkBounds(panel, at.adjusted(-4, -4, 4, 4), popover.palette().color(QPalette::Window));
            EXPECT_TRUE(at.adjusted(-1, -1, 1, 1).contains(drawn)) << label->text().toStdString();
        }
        popover.close();
    }
}
