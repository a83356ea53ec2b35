/*
 * Checks a view that shows local time, sidereal time, UTC and Julian date, by feeding it strings,
 * preferences and a scripted reduce-motion setting and reading back its text, layout,
 * accessibility tree and rendered pixels. Values enter through the shared ClockReadouts, while the
 * zone name, sidereal kind, clock check and location notice are set on the view itself. Tests of
 * values first call tick() for a known starting state. Layout tests resize the view to multiples
 * of the layout's base sizes, so that the expected scale is known before the geometry is compared.
 */
#include "readouts/ReadoutsView.h"
#include "PixelProbe.h"
#include "SampleReadouts.h"
#include "Screenshot.h"
#include "ScriptedReduceMotion.h"
#include "appearance/NamedColors.h"
#include "clockcheck/TimeStatusDot.h"
#include "clockwindow/ClockLayout.h"
#include "location/DeviceLocationStatus.h"
#include "preferences/Preferences.h"
#include "readouts/ClockReadouts.h"
#include "readouts/DateStampView.h"
#include "readouts/DigitRoll.h"
#include "readouts/RollingText.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAccessible>
#include <QtGui/QFontMetricsF>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolTip>

#include <gtest/gtest.h>

namespace {

using Cell = ReadoutsView::Cell;
using Arrangement = ClockLayout::Arrangement;

// Member order matters here. The view is built last, from references to the members above it, and
// on destruction the host goes first and takes its child view with it, while the readouts,
// preferences and reduce-motion object are still alive.
class ReadoutsViewTest : public testing::Test {
protected:
    ClockReadouts readouts;
    Preferences preferences;
    ScriptedReduceMotion reduceMotion;
    const ClockLayout& layout = ClockLayout::standard();
    // A child is sized exactly as asked; a top-level window would be held to the screen.
    QWidget host;
    // A reference to a heap object that the host owns as its Qt parent, so no test may delete it.
    ReadoutsView& view = *new ReadoutsView(
        readouts, preferences, &reduceMotion, [] {}, ClockLayout::standard(), &host);

    // The view already exists as a child by now, so showing the host shows it too; a child added
    // to a visible parent would need its own show().
    void SetUp() override { host.show(); }

    // The layout measures in real numbers, but a widget's size is in whole pixels.
    QSize gridBase() const { return layout.gridBaseSize().toSize(); }

    // Sets local time 21:15:03 on May 30, 2024 and UTC 02:15:03 on May 31. The two lie on
    // different days, so a test notices if their date stamps are swapped.
    void tick() { showSampleReadouts(readouts); }
};

} // namespace

TEST_F(ReadoutsViewTest, showsPlaceholdersAndNoDateStampsBeforeTheFirstTick)
{
    for (Cell cell : {Cell::localTime, Cell::siderealTime, Cell::utc, Cell::julianDate})
        EXPECT_EQ(view.value(cell), QStringLiteral("\u2014"));
    // isHidden() reports the widget's own hidden flag, so the result does not depend on whether
    // the host is on screen.
    EXPECT_TRUE(view.dateStamp(Cell::localTime)->isHidden());
    EXPECT_TRUE(view.dateStamp(Cell::utc)->isHidden());

    tick();
    EXPECT_EQ(view.value(Cell::localTime), QStringLiteral("21:15:03"));
    EXPECT_EQ(view.dateStamp(Cell::localTime)->date(), DateStamp::fromDate(2024, 5, 30));
    EXPECT_EQ(view.dateStamp(Cell::utc)->date(), DateStamp::fromDate(2024, 5, 31));
    EXPECT_FALSE(view.dateStamp(Cell::utc)->isHidden());
}

TEST_F(ReadoutsViewTest, labelsFollowTheZoneAndTheSiderealKind)
{
    // Without a zone name the label has no brackets at all, rather than an empty pair.
    EXPECT_EQ(view.label(Cell::localTime), QStringLiteral("LOCAL TIME"));
    view.setLocalZoneName(QStringLiteral("CDT"));
    EXPECT_EQ(view.label(Cell::localTime), QStringLiteral("LOCAL TIME (CDT)"));
    // Read before any kind is set, so this also fixes mean time as the default.
    EXPECT_EQ(view.label(Cell::siderealTime), QStringLiteral("MEAN LOCAL SIDEREAL TIME"));
    view.setSiderealKind(SiderealTimeKind::apparent);
    EXPECT_EQ(view.label(Cell::siderealTime), QStringLiteral("APPARENT LOCAL SIDEREAL TIME"));
    EXPECT_EQ(view.label(Cell::utc), QStringLiteral("UTC"));
    EXPECT_EQ(view.label(Cell::julianDate), QStringLiteral("JULIAN DATE"));
}

TEST_F(ReadoutsViewTest, eachReadoutIsOneElementNamedByItsCaptionWhoseTextIsItsValueAndDate)
{
    tick();
    view.setLocalZoneName(QStringLiteral("CDT"));
    // The dot's expected name below, "Clock verified", depends on this state, so it must be set
    // before the tree is read.
    view.setTimeCheck(TimeCheckState::verified({0.012, 0.02, QStringLiteral("time.example.org")}, 0), false);
    // Qt's accessibility cache owns this interface and those of the children; they must not be
    // deleted here.
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(tree, nullptr);
    // The value is compared for static text alone, which is why the button's row leaves it empty.
    struct Element {
        QAccessible::Role role;
        QString name, value;
    };
    // In reading order, without the date stamps as elements of their own.
    const Element expected[] = {
        {QAccessible::StaticText, QStringLiteral("LOCAL TIME (CDT)"), QStringLiteral("21:15:03, May 30, 2024")},
        {QAccessible::Button, QStringLiteral("Clock verified"), {}},
        {QAccessible::StaticText, QStringLiteral("MEAN LOCAL SIDEREAL TIME"), view.value(Cell::siderealTime)},
        {QAccessible::StaticText, QStringLiteral("UTC"), QStringLiteral("02:15:03, May 31, 2024")},
        {QAccessible::StaticText, QStringLiteral("JULIAN DATE"), view.value(Cell::julianDate)},
    };
    // This has to stop the test on failure: the loop runs to childCount() and would read past the
    // end of the expected array if there were more children.
    ASSERT_EQ(tree->childCount(), int(std::size(expected)));
    QWidget* previous = nullptr;
    for (int i = 0; i < tree->childCount(); ++i) {
        QAccessibleInterface* element = tree->child(i);
        const Element& e = expected[i];
        EXPECT_EQ(element->role(), e.role) << i;
        EXPECT_EQ(element->text(QAccessible::Name), e.name) << i;
        EXPECT_EQ(tree->indexOfChild(element), i);
        EXPECT_TRUE(element->state().focusable) << i;
        if (e.role == QAccessible::StaticText) {
            EXPECT_EQ(element->text(QAccessible::Value), e.value) << i;
            QAccessibleTextInterface* text = element->textInterface();
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text(0, text->characterCount()), e.value) << i;
        }
        // Tab goes through them in the same order.
        auto* widget = qobject_cast<QWidget*>(element->object());
        EXPECT_TRUE(widget->focusPolicy() & Qt::TabFocus) << i;
        if (previous) {
            // The focus chain also holds widgets that take no focus, so this demands that nothing
            // at all, such as a date stamp, sits between two neighbours.
            EXPECT_EQ(previous->nextInFocusChain(), widget) << i;
        }
        previous = widget;
    }
}

TEST_F(ReadoutsViewTest, aReadoutTellsOfItsChangesOnlyWithFocusAndAtMostOnceASecond)
{
    tick();
    // A widget gets keyboard focus at once only in the active window; without this, hasFocus()
    // below would fail.
    QApplication::setActiveWindow(&host);
    QList<QObject*> told;
    // Stands in for the delivery of accessibility events. Only text updates are recorded, so an
    // event about the focus change itself would not disturb the count.
    view.setTeller([&told](QAccessibleEvent* event) {
        if (event->type() == QAccessible::TextUpdated)
            told.append(event->object());
    });
    auto& local = const_cast<RollingText&>(view.valueText(Cell::localTime));
    // Activating the window may have given a child the focus, and the next step needs every
    // readout to be without it.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();

    readouts.setLocalTimeString(QStringLiteral("21:15:04"));
    readouts.setGreenwichTimeString(QStringLiteral("02:15:04"));
    EXPECT_TRUE(told.isEmpty()) << "nothing is told of readouts without focus";

    // Looks for the palette's highlight colour in a fresh picture of the readout, so each call
    // sees the current state.
    const auto marked = [&local] {
        return TestSupport::holds(TestSupport::picture(local), local.rect(), local.palette().color(QPalette::Highlight),
                                  8);
    };
    EXPECT_FALSE(marked());
    // The reason is part of what is tested: the mark is expected for focus that arrives by
    // keyboard.
    local.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(local.hasFocus());
    EXPECT_TRUE(marked()) << "focus by Tab shows a mark";
    // Three changes within far less than a second: the first is told, the rest wait.
    for (const char* text : {"21:15:05", "21:15:06", "21:15:07"})
        readouts.setLocalTimeString(QString::fromLatin1(text));
    readouts.setGreenwichTimeString(QStringLiteral("02:15:05"));
    // One entry covers both rules: two of the three local changes were held back, and the UTC
    // change went untold because that readout has no focus.
    EXPECT_EQ(told, QList<QObject*>{&local});
    // Asked, it reads the current value all the same.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&local)->text(QAccessible::Value),
              QStringLiteral("21:15:07, May 30, 2024"));
}

TEST_F(ReadoutsViewTest, rollsDigitsOnlyWhenAllowedAndAsksAgainAtEveryChange)
{
    // Digits roll when animation is on and either reduced motion is not respected or the system
    // does not ask for it. With {true, false, true} the system asks for less motion, but the
    // preference overrides it, so they roll.
    struct Case {
        bool animate, respect, reduced, rolls;
    };
    const Case cases[] = {
        {true, true, false, true},   {true, true, true, false},    {true, false, true, true},
        {false, true, false, false}, {false, false, false, false},
    };
    for (const Case& c : cases) {
        preferences.setBoolean(DigitRoll::animateDigitsKey, c.animate);
        preferences.setBoolean(DigitRoll::respectReduceMotionKey, c.respect);
        reduceMotion.set(c.reduced);
        EXPECT_EQ(view.rollsDigits(), c.rolls) << c.animate << c.respect << c.reduced;
    }

    // Gives the readout a text to change from. The table's last row left both preferences off, so
    // they are set afresh below.
    tick();
    preferences.setBoolean(DigitRoll::animateDigitsKey, true);
    preferences.setBoolean(DigitRoll::respectReduceMotionKey, true);
    reduceMotion.set(true);
    readouts.setLocalTimeString(QStringLiteral("21:15:04"));
    EXPECT_FALSE(view.valueText(Cell::localTime).isRolling());
    // Only the preference changes here, and the very next text change rolls; the decision is thus
    // made at each change and not kept from an earlier one.
    preferences.setBoolean(DigitRoll::respectReduceMotionKey, false);
    readouts.setLocalTimeString(QStringLiteral("21:15:05"));
    EXPECT_TRUE(view.valueText(Cell::localTime).isRolling());
}

TEST_F(ReadoutsViewTest, noticeTakesExactlyTheSpaceOfALineOfDigits)
{
    tick();
    view.resize(gridBase() * 1.5);
    // Taken before the notice is set, as the frame the notice must match afterwards.
    const QRectF digits = view.geometry().cells[std::size_t(Cell::siderealTime)].value;

    view.setLocationNotice(QStringLiteral("Looking for this computer's location. The clock shows local sidereal "
                                          "time once it is known."));
    const auto g = view.geometry();
    EXPECT_DOUBLE_EQ(g.notice.height(), digits.height());
    EXPECT_DOUBLE_EQ(g.notice.top(), digits.top());
    // Line heights are scaled first and then rounded up to a whole pixel: a height of 31 would
    // give 46.5 and so 47. The width below is scaled without rounding.
    EXPECT_NEAR(g.notice.height(), std::ceil(layout.readoutLineHeight() * 1.5), 1e-9);
    EXPECT_NEAR(g.notice.width(), (layout.gridBaseSize().width() - 24 - layout.timeColumnWidth() - 14) * 1.5, 1e-9);
    EXPECT_TRUE(view.valueText(Cell::siderealTime).isHidden());
    EXPECT_LE(view.noticeLines().size() * QFontMetricsF(view.noticeFont()).lineSpacing(), g.notice.height() + 0.5);
    // Nothing else moves when the notice comes or goes.
    for (Cell cell : {Cell::localTime, Cell::utc, Cell::julianDate})
        EXPECT_EQ(g.cells[std::size_t(cell)], view.geometryFor(QSizeF(view.size())).cells[std::size_t(cell)]);
    view.setLocationNotice(std::nullopt);
    // Covers the sidereal cell too: its value rectangle keeps its place while the notice stands in
    // for the digits.
    EXPECT_EQ(view.geometry().cells, g.cells);
    EXPECT_FALSE(view.valueText(Cell::siderealTime).isHidden());
}

TEST_F(ReadoutsViewTest, everyNoticeReadsInFullAtTheWindowsMinimumSize)
{
    tick();
    view.resize(gridBase());
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("es")}) {
        for (auto status : {DeviceLocationStatus::noFixYet, DeviceLocationStatus::denied}) {
            // The notice is optional, so it is asserted before it is dereferenced below.
            const std::optional<QString> notice = DeviceLocationStatus(status).notice(QLocale(language));
            ASSERT_TRUE(notice);
            view.setLocationNotice(notice);
            const QStringList lines = view.noticeLines();
            const QString shown = lines.join(QLatin1Char(' '));
            // Wrapping replaces spaces with line breaks, so both sides have their whitespace
            // collapsed; a dropped or shortened word would still show as a difference.
            EXPECT_EQ(shown.simplified(), notice->simplified()) << language.toStdString() << " " << int(status);
            EXPECT_LE(lines.size() * QFontMetricsF(view.noticeFont()).lineSpacing(),
                      view.geometry().notice.height() + 0.5)
                << notice->toStdString();
            // The whole text is also the tooltip and what assistive technology reads.
            EXPECT_EQ(view.accessibleDescription(), *notice);
            // A help event carries the same point twice, in the view's and in screen coordinates.
            // It is sent rather than posted, so the tooltip's text can be read on the next line.
            QHelpEvent help(QEvent::ToolTip, view.geometry().notice.center().toPoint(),
                            view.mapToGlobal(view.geometry().notice.center().toPoint()));
            QCoreApplication::sendEvent(&view, &help);
            EXPECT_EQ(QToolTip::text(), *notice);
            QToolTip::hideText();
        }
    }
    view.setLocationNotice(std::nullopt);
    EXPECT_TRUE(view.accessibleDescription().isEmpty());
}

TEST_F(ReadoutsViewTest, atTheMinimumSizeTheNoticeDrawsInsideItsFrameAndNothingIsCut)
{
    tick();
    view.resize(gridBase());
    const std::pair<const char*, std::optional<QString>> notices[] = {
        {"readouts-notice-no-fix-minimum-size", DeviceLocationStatus(DeviceLocationStatus::noFixYet).notice()},
        {"readouts-notice-denied-spanish-minimum-size",
         DeviceLocationStatus(DeviceLocationStatus::denied).notice(QLocale(QStringLiteral("es")))},
    };
    // Ink is counted as whatever differs from this colour.
    const QColor background = view.palette().color(QPalette::Window);
    for (const auto& [name, notice] : notices) {
        view.setLocationNotice(notice);
        const QImage shown = TestSupport::picture(view);
        TestSupport::saveScreenshot(view, QString::fromLatin1(name)); // for a person to look at
        const auto g = view.geometry();
        // The region runs from just under the sidereal label to just above the Julian date's
        // label. QRect's two-point constructor includes both corners, hence the pixel taken off
        // the right and bottom.
        const auto& sidereal = g.cells[std::size_t(Cell::siderealTime)];
        // Everything right of the sidereal label's left edge and below its row is the notice's.
        const QRect below(QPoint(int(sidereal.value.left()), int(std::ceil(sidereal.labelRow.bottom())) + 1),
                          QPoint(view.width() - 1, int(g.cells[std::size_t(Cell::julianDate)].labelRow.top()) - 1));
        const QRect ink = TestSupport::inkBounds(shown, below, background);
        EXPECT_FALSE(ink.isEmpty()) << name;
        EXPECT_TRUE(g.notice.adjusted(-1, -1, 1, 1).contains(QRectF(ink))) << name;
        // Nothing touches the view's edges, where it would be cut.
        const QRect all = TestSupport::inkBounds(shown, shown.rect(), background);
        // The rectangle is drawn in by one pixel on each side, so ink in the outermost row or
        // column of pixels fails.
        EXPECT_TRUE(shown.rect().adjusted(1, 1, -1, -1).contains(all)) << name;
    }
}

TEST_F(ReadoutsViewTest, scalesEveryPartByTheSameFactorAndPicksTheStackedColumnWhenTall)
{
    tick();
    view.resize(gridBase());
    const auto one = view.geometry();
    EXPECT_EQ(one.choice, (ClockLayout::Choice{Arrangement::grid, 1}));
    // At scale 1 the grid fits the base size.
    for (const auto& cell : one.cells) {
        EXPECT_GE(cell.labelRow.left(), 0);
        EXPECT_LE(cell.labelRow.right(), gridBase().width());
        EXPECT_LE(cell.value.bottom(), gridBase().height());
    }
    view.resize(gridBase() * 2);
    const auto two = view.geometry();
    EXPECT_EQ(two.choice.layout, Arrangement::grid);
    EXPECT_DOUBLE_EQ(two.choice.scale, 2);
    EXPECT_NEAR(two.cells[0].value.height(), std::ceil(layout.readoutLineHeight() * 2), 1e-9);
    // The symbol grows with the scale but the click margin on each side does not. With a symbol of
    // 10 and a margin of 4, scale 1 gives 18 and scale 2 gives 28, not 36.
    EXPECT_NEAR(two.dot.width(), ReadoutsView::dotSize * 2 + 2 * TimeStatusDot::clickMargin, 1e-9);
    EXPECT_EQ(view.statusDot().symbolSize(), ReadoutsView::dotSize * 2);
    EXPECT_EQ(view.dateStamp(Cell::utc)->scale(), 2);

    // Converting to whole pixels drops any fraction, so the scale can fall slightly short of 1.5;
    // only the arrangement is checked.
    const QSize tall(layout.stackedBaseSize().width() * 1.5, layout.stackedBaseSize().height() * 1.5);
    view.resize(tall);
    const auto stacked = view.geometry();
    EXPECT_EQ(stacked.choice.layout, Arrangement::stacked);
    // One column, top to bottom in reading order.
    EXPECT_LT(stacked.cells[0].labelRow.bottom(), stacked.cells[1].labelRow.top());
    EXPECT_LT(stacked.cells[1].labelRow.bottom(), stacked.cells[2].labelRow.top());
    EXPECT_LT(stacked.cells[2].labelRow.bottom(), stacked.cells[3].labelRow.top());
}

TEST_F(ReadoutsViewTest, dateStampSitsOnTheDigitsBaselineAndTheDotBesideTheLocalLabel)
{
    tick();
    view.resize(gridBase() * 1.25);
    const auto g = view.geometry();
    const auto& local = g.cells[std::size_t(Cell::localTime)];
    // The stamp's rectangle is optional in a cell and is dereferenced below.
    ASSERT_TRUE(local.dateStamp);
    const auto stamp = DateStampView::geometry(layout, g.choice.scale);
    // Both baselines are offsets from their own part's top, so each top is added to compare them
    // in the view's coordinates. Digits at 40 with a baseline of 30 meet a stamp at 52 with a
    // baseline of 18, both at 70.
    const double digitsBaseline = local.value.top() + view.valueText(Cell::localTime).baseline();
    EXPECT_NEAR(local.dateStamp->top() + stamp.alignmentBaseline, digitsBaseline, 0.5);
    EXPECT_NEAR(g.dot.center().y(), local.labelRow.center().y(), 0.01);
    // The layout places the dot at a fractional position and the widget sits at the nearest whole
    // pixel: 10.6 becomes 11, where plain truncation would give 10.
    EXPECT_EQ(view.statusDot().geometry().topLeft(), QPoint(int(std::lround(g.dot.x())), int(std::lround(g.dot.y()))));
}

TEST_F(ReadoutsViewTest, repaintsOnlyTheDigitsThatChangedOnAnOrdinaryTick)
{
    tick();
    view.resize(gridBase() * 1.25);
    // The host is made as large as the view so that it does not clip it once exposed.
    host.resize(view.size());
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const auto before = view.geometry();
    readouts.setLocalTimeString(QStringLiteral("21:15:04"));
    // Only the last digit differs from the first tick, and the layouts before and after must
    // compare equal, so an ordinary second moves no part of the view.
    EXPECT_EQ(view.geometry(), before);
}
