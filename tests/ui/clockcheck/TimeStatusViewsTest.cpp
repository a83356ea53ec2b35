/*
 * Checks the clock-status dot and its popover, first as bare widgets and then as they look and
 * behave in a shown window. Small factories build fixed time-check states, so no test waits for a
 * real check. Some tests build a popover directly and compare it with the wording functions.
 * Others open one through its dot, by click or by key, and reach it through popover() and
 * popoverContents(). The last two also measure a picture of the open popover for colours and for
 * text that leaves its label.
 */
#include "PixelProbe.h"
#include "PlatformWords.h"
#include "Screenshot.h"
#include "appearance/NamedColors.h"
#include "clockcheck/ClockCheckWording.h"
#include "clockcheck/TimeCheckDot.h"
#include "clockcheck/TimeStatusDot.h"
#include "clockcheck/TimeStatusPopover.h"
#include "widgets/Popover.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <QtGui/QAccessible>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

const TimeSample sample{0.012, 0.0234, QStringLiteral("time.example.org")};
// Read as seconds since 1970, like ClockFixture::startInstant, this is 2024-05-31 02:15:03 UTC,
// the same moment as the readouts in SampleReadouts.h.
const double checkedAt = 1717121703;

// Each call returns a new state, so a test can build its expected texts apart from the state it
// gave to the widget.
TimeCheckState verified()
{
    return TimeCheckState::verified(sample, checkedAt);
}
TimeCheckState corrected()
{
    return TimeCheckState::corrected({-1.34, 0.03, QStringLiteral("time.example.org")}, checkedAt);
}
TimeCheckState unavailable()
{
    return TimeCheckState::unavailable(TimeCheckFailure::noReply, checkedAt);
}

// Puts a status dot of `state` in `window`, shows the window and clicks the dot open.
void openPopover(TimeStatusDot*& dot, QWidget& window, const TimeCheckState& state)
{
    // The window owns the dot as its child, so callers must not delete it. It comes back through
    // the reference because ASSERT_* needs a function returning void. A failed ASSERT leaves only
    // this function, hence ASSERT_NO_FATAL_FAILURE around the calls.
    dot = new TimeStatusDot(
        state, false, 10.8, [] {}, &window);
    dot->move(20, 20);
    // No layout manages the window, so the dot has to be given its size by hand.
    dot->resize(dot->sizeHint());
    window.resize(420, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    dot->click();
    ASSERT_TRUE(dot->isShowingPopover());
}

// Every text of the panel lies inside its body and draws inside its own label.
void expectTextsWhole(Popover& popover)
{
    const QImage shown = TestSupport::picture(popover);
    // Only the top edge moves, by the arrow's height, so this fits a popover that opens below its
    // dot with the arrow on top.
    const QRect body = popover.rect().adjusted(0, Popover::arrowHeight, 0, 0);
    for (QLabel* label : popover.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        // The labels may sit several widgets deep, so their place is mapped to the popover, whose
        // picture is searched.
        const QRect at(label->mapTo(&popover, QPoint(0, 0)), label->size());
        EXPECT_TRUE(body.contains(at)) << label->text().toStdString();
        // The search reaches four pixels beyond the label to find text that spills out. For a
        // label covering x 10 to 109 it looks at 6 to 113, while the check below accepts ink from
        // 9 to 110. Without the wider search, overflowing text would go unnoticed. Anything else
        // drawn inside that margin is measured too.
        const QRect ink =
            TestSupport::inkBounds(shown, at.adjusted(-4, -4, 4, 4), popover.palette().color(QPalette::Window));
        // No ink at all means the text was not drawn or has the background's colour, and an empty
        // rectangle would tell nothing about overflow.
        EXPECT_FALSE(ink.isEmpty()) << label->text().toStdString();
        EXPECT_TRUE(at.adjusted(-1, -1, 1, 1).contains(ink)) << label->text().toStdString();
    }
}

} // namespace

TEST(TimeStatusPopover, showsTitleMessageAdviceDetailAndButtonOfEveryState)
{
    const QString device = PlatformWords::device();
    // One row of the table. messageOf is kept apart from state because the two differ while a
    // check follows an earlier result: the message is then that of checking(), while the detail
    // still belongs to state.
    struct Case {
        const char* what;
        TimeCheckState state;
        bool checking;
        QString heading;
        TimeCheckState messageOf;
        bool advice;
        bool detail;
    };
    // Advice is expected in one row only, a corrected clock with no check running. A detail is
    // expected wherever state holds the outcome of a check, even while the next one runs, so "off"
    // and "first check" have none.
    const Case cases[] = {
        {"verified", verified(), false, QStringLiteral("Clock verified"), verified(), false, true},
        {"corrected", corrected(), false, QStringLiteral("Clock corrected"), corrected(), true, true},
        {"unavailable", unavailable(), false, QStringLiteral("Clock not verified"), unavailable(), false, true},
        {"off", TimeCheckState::off(), false, QStringLiteral("Time check is off"), TimeCheckState::off(), false, false},
        {"first check", TimeCheckState::checking(), true, QStringLiteral("Checking the clock"),
         TimeCheckState::checking(), false, false},
        // A new check keeps the last result's detail but speaks of the check in progress.
        {"checking after verified", verified(), true, QStringLiteral("Checking the clock"), TimeCheckState::checking(),
         false, true},
        {"checking after corrected hides the advice", corrected(), true, QStringLiteral("Checking the clock"),
         TimeCheckState::checking(), false, true},
    };
    for (const Case& c : cases) {
        // The popover is never shown here; its texts, enabled flags and width must already be
        // right after construction.
        TimeStatusPopover popover(c.state, c.checking, [] {});
        EXPECT_EQ(popover.heading(), c.heading) << c.what;
        EXPECT_EQ(popover.message(), ClockCheckWording::message(c.messageOf, device)) << c.what;
        EXPECT_EQ(!popover.adviceLines().isEmpty(), c.advice) << c.what;
        EXPECT_EQ(popover.detail().has_value(), c.detail) << c.what;
        if (c.detail) {
            // Compared with c.state, not c.messageOf: in the row "checking after verified" the
            // message comes from checking() but the detail from verified().
            EXPECT_EQ(popover.detail(), ClockCheckWording::detail(c.state)) << c.what;
        }
        // Nothing to check while the check is off.
        EXPECT_EQ(popover.isCheckNowEnabled(), !c.checking && !c.state.is<TimeCheckState::Off>()) << c.what;
        // The settings button has a title only in the off state, where it takes the place of a
        // check that cannot be run.
        EXPECT_EQ(popover.openSettingsTitle().has_value(), c.state.is<TimeCheckState::Off>()) << c.what;
        EXPECT_EQ(popover.showsProgress(), c.checking) << c.what;
        // The expected look comes from the dot's own functions, so this proves that the header
        // takes both the state and the running check into account, not what the look is.
        EXPECT_EQ(popover.headerSymbol().look(), TimeCheckDot::look(TimeCheckDot::shownState(c.state, c.checking)))
            << c.what;
        // The legend explains the symbols in general, so it is the same three lines for every row.
        EXPECT_EQ(popover.legend(),
                  (QStringList{ClockCheckWording::legendVerified(), ClockCheckWording::legendCorrected(),
                               ClockCheckWording::legendUnchecked()}))
            << c.what;
        EXPECT_EQ(popover.width(), TimeStatusPopover::fixedWidth) << c.what;
    }
}

TEST(TimeStatusPopover, numbersTheAdviceStepsOfACorrectedClock)
{
    TimeStatusPopover popover(corrected(), false, [] {});
    const auto advice = ClockCheckWording::advice(corrected(), PlatformWords::device());
    ASSERT_TRUE(advice);
    QStringList expected{advice->heading};
    // The heading stays unnumbered and the steps count from 1, so two steps would give three
    // lines: the heading, "1. …" and "2. …".
    for (qsizetype i = 0; i < advice->steps.size(); ++i)
        expected.append(QString::number(i + 1) + QStringLiteral(". ") + advice->steps[i]);
    EXPECT_EQ(popover.adviceLines(), expected);
}

TEST(TimeStatusPopover, checkNowRunsTheActionUntilACheckStarts)
{
    int runs = 0;
    TimeStatusPopover popover(verified(), false, [&] { ++runs; });
    popover.checkNowButton().click();
    EXPECT_EQ(runs, 1);
    // click() has no effect on a disabled button, so the count staying at 1 shows that
    // setChecking() disabled it on a popover that already exists.
    popover.setChecking(true);
    popover.checkNowButton().click();
    EXPECT_EQ(runs, 1);
}

TEST(TimeStatusDot, whileTheCheckIsOffItsPopoverLeadsToTheSettingsInsteadOfChecking)
{
    QWidget window;
    // The check action fails the test if it is ever run, which covers the click on the disabled
    // button further down.
    auto* dot = new TimeStatusDot(
        TimeCheckState::off(), false, 10.8, [] { ADD_FAILURE() << "checked while off"; }, &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The spy listens to the dot, not to the popover, so it also proves that the dot passes the
    // request on.
    QSignalSpy settings(dot, &TimeStatusDot::openSettingsRequested);
    dot->click();
    ASSERT_TRUE(dot->isShowingPopover());
    TimeStatusPopover* contents = dot->popoverContents();
    EXPECT_FALSE(contents->isCheckNowEnabled());
    contents->checkNowButton().click(); // a disabled button does nothing
    EXPECT_EQ(contents->openSettingsTitle(), QStringLiteral("Open Settings…"));

    // This click closes the popover, and a closed dot has no contents, so the contents pointer
    // must not be used after it.
    contents->openSettingsButton().click();
    EXPECT_EQ(settings.count(), 1);
    EXPECT_FALSE(dot->isShowingPopover()) << "the popover gives way to the settings window";
}

TEST(TimeStatusDot, opensFromTheKeyboardAsADialogOfItsOwnAndGivesFocusBackOnEscape)
{
    QWidget window;
    // Created before the dot, so it comes first in the tab order and one Tab leads from it to the
    // dot.
    auto* before = new QPushButton(QStringLiteral("Before"), &window);
    auto* dot = new TimeStatusDot(
        verified(), false, 10.8, [] {}, &window);
    dot->move(20, 40);
    dot->resize(dot->sizeHint());
    window.resize(420, 80);
    window.show();
    // Only a widget in the active window can hold keyboard focus, so the window is made active
    // before setFocus().
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(dot->hasFocus()) << "the dot is a stop of Tab";

    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(dot);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Clock verified"));
    EXPECT_TRUE(button->state().hasPopup);
    // While the popover is closed the dot has no accessible child; the loop below expects exactly
    // one while it is open.
    EXPECT_EQ(button->childCount(), 0);

    // The second round starts from what the first one left, a closed popover and focus on the dot,
    // so it also checks that the popover can be opened again.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        QTest::keyClick(dot, key);
        ASSERT_TRUE(dot->isShowingPopover()) << key;
        // The open popover is a dialog under the dot, with its texts and its button.
        ASSERT_EQ(button->childCount(), 1);
        QAccessibleInterface* dialog = button->child(0);
        EXPECT_EQ(dialog->role(), QAccessible::Dialog);
        EXPECT_EQ(dialog->parent()->object(), dot);
        EXPECT_FALSE(dialog->text(QAccessible::Name).isEmpty());
        QStringList texts;
        // Walks the accessible tree breadth first: nodes are taken from the front and their
        // children added at the back, so texts at any depth are collected.
        QList<QAccessibleInterface*> pending{dialog};
        while (!pending.isEmpty()) {
            QAccessibleInterface* node = pending.takeFirst();
            texts << node->text(QAccessible::Name);
            for (int i = 0; i < node->childCount(); ++i)
                pending << node->child(i);
        }
        EXPECT_TRUE(texts.contains(ClockCheckWording::title(verified()))) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.contains(ClockCheckWording::checkNow())) << texts.join(u'|').toStdString();

        QWidget* inside = QApplication::focusWidget();
        ASSERT_NE(inside, nullptr);
        EXPECT_EQ(inside->window(), dot->popover()) << "the keyboard works inside the popover";
        // Escape goes to whichever widget holds the focus, as from a real keyboard, instead of to
        // the popover itself.
        QTest::keyClick(inside, Qt::Key_Escape);
        EXPECT_FALSE(dot->isShowingPopover());
        EXPECT_TRUE(dot->hasFocus()) << "focus returns to the dot";
    }
}

// Unlike the popover's heading, which switches to "Checking the clock", the dot's tooltip and
// accessible name keep naming the last result. The size checked at the end is 23 because a symbol
// of 10.8 takes 11 whole pixels and 11 + 6 + 6 = 23.
TEST(TimeStatusDot, keepsTheTitleOfTheStateItselfWhileACheckRuns)
{
    TimeStatusDot dot(verified(), true, 10.8, [] {});
    EXPECT_EQ(dot.toolTip(), QStringLiteral("Clock verified"));
    EXPECT_EQ(dot.accessibleName(), QStringLiteral("Clock verified"));
    dot.setState(corrected());
    EXPECT_EQ(dot.toolTip(), QStringLiteral("Clock corrected"));
    // The clickable square is the symbol's grown by 6 on every side.
    EXPECT_EQ(dot.sizeHint(), QSize(23, 23));
}

TEST(TimeStatusDot, opensItsPopoverBelowItselfAndKeepsItOpenAndCurrentAcrossStateChanges)
{
    QWidget window;
    window.resize(400, 300);
    auto* dot = new TimeStatusDot(
        verified(), false, 10.8, [] {}, &window);
    dot->move(100, 40);
    dot->resize(dot->sizeHint());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(dot, Qt::LeftButton);
    ASSERT_TRUE(dot->isShowingPopover());
    const Popover* popover = dot->popover();
    EXPECT_TRUE(popover->opensBelow());
    // The point (0, height) is the first row under the dot. With the dot at y 40 and 23 high, the
    // popover's top is at y 63 of the window.
    EXPECT_EQ(popover->geometry().top(), dot->mapToGlobal(QPoint(0, dot->height())).y());
    EXPECT_EQ(dot->popoverContents()->heading(), QStringLiteral("Clock verified"));

    // The contents are fetched again after every change, so the test does not depend on whether
    // they are updated or replaced.
    dot->setChecking(true);
    ASSERT_TRUE(dot->isShowingPopover());
    EXPECT_EQ(dot->popoverContents()->heading(), QStringLiteral("Checking the clock"));
    EXPECT_TRUE(dot->popoverContents()->showsProgress());
    // The result arrives before the running flag is cleared, and both must have reached the open
    // popover by the time its heading is read.
    dot->setState(corrected());
    dot->setChecking(false);
    EXPECT_EQ(dot->popoverContents()->heading(), QStringLiteral("Clock corrected"));
    EXPECT_FALSE(dot->popoverContents()->showsProgress());

    dot->popover()->close();
    EXPECT_FALSE(dot->isShowingPopover());
    EXPECT_EQ(dot->popoverContents(), nullptr);
}

TEST(TimeStatusPopover, aCorrectedClockShowsItsRedSymbolAndEveryTextWholeInsideThePanel)
{
    QWidget window;
    TimeStatusDot* dot = nullptr;
    ASSERT_NO_FATAL_FAILURE(openPopover(dot, window, corrected()));
    Popover& popover = *dot->popover();
    // The returned path is ignored, so a folder that cannot be written does not fail the test.
    TestSupport::saveScreenshot(popover, QStringLiteral("time-status-popover-corrected")); // for a person
    const QImage shown = TestSupport::picture(popover);
    const QWidget& symbol = dot->popoverContents()->headerSymbol();
    const QRect symbolAt(symbol.mapTo(&popover, QPoint(0, 0)), symbol.size());
    EXPECT_TRUE(TestSupport::holds(shown, symbolAt, NamedColors::systemRed(popover.palette()), 8));
    // One pixel in the middle stands for the whole panel, which works only while no text or symbol
    // is drawn there.
    EXPECT_TRUE(TestSupport::holds(shown, QRect(shown.width() / 2, shown.height() / 2, 1, 1),
                                   popover.palette().color(QPalette::Window), 2))
        << "the panel is filled with the window colour";
    expectTextsWhole(popover);
}

TEST(TimeStatusPopover, aLongSpanishTitleWrapsWholeInsteadOfBeingCut)
{
    QTranslator spanish;
    ASSERT_TRUE(spanish.load(QStringLiteral("velmora_es"), QStringLiteral(VELMORA_TEST_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&spanish);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); // the library's words follow the locale
    QWidget window;
    TimeStatusDot* dot = nullptr;
    ASSERT_NO_FATAL_FAILURE(openPopover(dot, window, TimeCheckState::off()));
    const QString title = dot->popoverContents()->heading();
    const QLabel* heading = nullptr;
    // The label is found by its text, since the popover offers the heading only as a string.
    for (const QLabel* label : dot->popover()->findChildren<QLabel*>())
        if (label->text() == title)
            heading = label;
    TestSupport::saveScreenshot(*dot->popover(), QStringLiteral("time-status-popover-off-spanish")); // for a person
    expectTextsWhole(*dot->popover());
    // Language and locale are shared by the whole process, so they are put back before the
    // assertions below, which can end the test early. The C locale is the one TestMain.cpp selects
    // through LC_ALL.
    QLocale::setDefault(QLocale::c());
    QCoreApplication::removeTranslator(&spanish);

    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->wordWrap());
    // Every word of the title lies inside the label: nothing is cut at its right edge.
    const QFontMetrics metrics(heading->font());
    // Lays the title out at the label's width with 1000 pixels of room below, which gives the
    // height its wrapped lines need; the label must be at least that high.
    EXPECT_LE(metrics.boundingRect(QRect(0, 0, heading->width(), 1000), Qt::TextWordWrap, title).height(),
              heading->height());
    // Guards the test itself: a title that fitted on one line would pass the height check without
    // any wrapping.
    EXPECT_GT(metrics.horizontalAdvance(title), heading->width()) << "the title needs two lines here";
}
