// The settings window: its sections and labels, the controls' disabled states, the confirmation
// before digits roll against the desktop's reduce motion, and following changes made elsewhere.

#include "settings/SettingsView.h"
#include "PaletteGuard.h"
#include "PixelProbe.h"

#include "ClockViewModel.h"
#include "Screenshot.h"
#include "ScriptedReduceMotion.h"
#include "TestSupport.h"
#include "appearance/AppearancePalettes.h"
#include "preferences/Preferences.h"
#include "readouts/DigitRoll.h"
#include "settings/SettingsWindow.h"
#include "settings/SiderealTimeInfoView.h"
#include "timecheck/TimeCheck.h"
#include "widgets/Popover.h"
#include "windows/WindowSetup.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

using Switches = DigitRoll::Switches;

// A click on the box's square, as a user aims.
void click(QCheckBox* box)
{
    // ASSERT_TRUE ends only this helper, so the calling test runs on after a failure. The check
    // comes first because a disabled box swallows the click, which would otherwise show up later
    // as a puzzling unchanged value.
    ASSERT_TRUE(box->isEnabled());
    QStyleOptionButton option;
    option.initFrom(box);
    // The style decides where the square lies. Clicking the middle of the widget instead could
    // miss, because a check box stretched by its layout does not react beyond its own square and
    // text.
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}

// Searches the whole widget tree, not just direct children, so labels nested in sections are found
// too. The result is meant for contains(), not for checking positions.
QStringList labelTexts(const QWidget& widget)
{
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>())
        texts.append(label->text());
    return texts;
}

} // namespace

TEST(SettingsWindow, showsTheThreeSectionsAt440WideAndExactlyAsTallAsTheContent)
{
    // Declared before the window, so it is destroyed after it. The tests below keep the same order
    // for everything a window or view is handed by reference or pointer.
    Preferences preferences;
    SettingsWindow window(preferences, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SettingsView* view = window.view();

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(window.width(), 440);
    // The labels wrap, so the height depends on the width. Asking the layout for its height at 440
    // ties the window to its content without fixing a pixel count that would change with the font.
    EXPECT_EQ(window.height(), view->layout()->totalHeightForWidth(440));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "not resizable, nothing to scroll";
    EXPECT_NE(window.findChild<WindowSetup*>(), nullptr);
    EXPECT_EQ(window.findChild<WindowSetup*>()->autosaveName(), QStringLiteral("SettingsWindow"));

    // Comparing whole lists pins the order as well as the titles.
    EXPECT_EQ(view->sectionTitles(),
              (QStringList{QStringLiteral("Sidereal Time"), QStringLiteral("Time"), QStringLiteral("Display")}));
    QStringList servers;
    // This order is also the index order the later tests rely on: 0 is time.apple.com, 1 is
    // time.nist.gov and 2 is time.cloudflare.com.
    for (const QCheckBox* box : view->servers())
        servers.append(box->text());
    EXPECT_EQ(
        servers,
        (QStringList{QStringLiteral("time.apple.com (Apple)"), QStringLiteral("time.nist.gov (NIST, United States)"),
                     QStringLiteral("time.cloudflare.com (Cloudflare)")}));
    // The platform's words, and the tolerance the check itself uses.
    EXPECT_TRUE(labelTexts(*view).contains(QStringLiteral(
        "Compares your computer's clock with the time servers chosen below when the app starts and every 15 minutes. "
        "If it is off by more than 50 milliseconds, the times shown are corrected. This contacts those servers, as "
        "the system itself does to set its clock.")));
    EXPECT_EQ(view->siderealInfoButton()->toolTip(),
              QStringLiteral("What is the difference between mean and apparent sidereal time?"));
}

TEST(SettingsWindow, theInfoButtonOpensTheExplanationInAPopover)
{
    Preferences preferences;
    SettingsWindow window(preferences, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SettingsView* view = window.view();
    // The popover's content does not exist until the button is first clicked, so null here shows
    // that the pointer found below comes from the click.
    EXPECT_EQ(view->siderealInfo(), nullptr);

    QTest::mouseClick(view->siderealInfoButton(), Qt::LeftButton);
    SiderealTimeInfoView* info = view->siderealInfo();
    ASSERT_NE(info, nullptr);
    // value(0) gives an empty string for an empty list where indexing would assert, so a popover
    // without texts fails this comparison instead of ending the run.
    EXPECT_EQ(info->texts().value(0), QStringLiteral("Mean and apparent sidereal time"));
    EXPECT_EQ(info->texts().size(), 7);
    EXPECT_EQ(info->width(), SiderealTimeInfoView::textWidth + 2 * SiderealTimeInfoView::padding);
    // Beside the button on its trailing side (the right), or on the left where the screen ends.
    const auto* popover = qobject_cast<const Popover*>(info->parentWidget());
    ASSERT_NE(popover, nullptr);
    // The popover's geometry is in screen coordinates, so the button's rectangle has to be mapped
    // to them before the two can be compared.
    const QRect button(view->siderealInfoButton()->mapToGlobal(QPoint(0, 0)), view->siderealInfoButton()->size());
    // QRect::right() is left + width - 1, the last column inside the rectangle. A button at 100
    // that is 20 wide has right() 119, so a popover touching it starts at 120; on the other side
    // it ends one column before the button's left.
    if (popover->side() == Popover::Side::after)
        EXPECT_EQ(popover->geometry().left(), button.right() + 1);
    else
        EXPECT_EQ(popover->geometry().right(), button.left() - 1);
    // The else branch above would also take a popover placed above or below, so the side itself is
    // checked too.
    EXPECT_TRUE(popover->side() == Popover::Side::after || popover->side() == Popover::Side::before);
    // A second click while it is open keeps the one panel.
    QTest::mouseClick(view->siderealInfoButton(), Qt::LeftButton);
    EXPECT_EQ(view->siderealInfo(), info);
}

// Each row writes the preferences first and builds the view afterwards, so this covers the state a
// view starts with. Changes made while a view is open are covered by
// followsChangesMadeElsewhereAndTheDesktopsReduceMotionAtOnce.
TEST(SettingsView, disablesWhatMustNotChangeAndKeepsTheValuesItShows)
{
    struct Case {
        const char* name;
        bool check;
        std::array<std::optional<bool>, 3> stored; // per server; none: never set
        bool animate;
        // What the boxes show, which can differ from what is stored: three stored false values are
        // shown as three checked boxes.
        std::array<bool, 3> shownChosen;
        std::array<bool, 3> enabled;
        bool respectEnabled;
    };
    // An empty stored list leaves all three optionals without a value, so those rows test the
    // defaults. In the row with {false, true, false} stored, only box 1 is checked and so only box
    // 1 is disabled, while 0 and 2 stay enabled so that another server can be added.
    const Case cases[] = {
        {"defaults", true, {}, true, {true, true, true}, {true, true, true}, true},
        {"check off keeps the choice",
         false,
         {true, false, true},
         true,
         {true, false, true},
         {false, false, false},
         true},
        {"the last chosen server", true, {false, true, false}, true, {false, true, false}, {true, false, true}, true},
        {"two chosen", true, {true, true, false}, true, {true, true, false}, {true, true, true}, true},
        {"check off with one chosen",
         false,
         {false, false, true},
         true,
         {false, false, true},
         {false, false, false},
         true},
        // A file that leaves none chosen asks them all, and shows them so.
        {"none chosen in the file", true, {false, false, false}, true, {true, true, true}, {true, true, true}, true},
        {"digits still", true, {}, false, {true, true, true}, {true, true, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences preferences;
        preferences.setBoolean(ClockCheckPolicy::checkTimeServerKey, c.check);
        // A server without a value is not written at all. Writing true in its place would show the
        // same boxes but would no longer test what happens when a key was never set.
        for (qsizetype i = 0; i < 3; ++i)
            if (c.stored[i])
                preferences.setBoolean(TimeCheck::serverKey(TimeCheck::servers[i]), *c.stored[i]);
        preferences.setBoolean(DigitRoll::animateDigitsKey, c.animate);
        const SettingsView view(preferences, nullptr);
        for (qsizetype i = 0; i < 3; ++i) {
            EXPECT_EQ(view.servers()[i]->isChecked(), c.shownChosen[i]) << i;
            EXPECT_EQ(view.servers()[i]->isEnabled(), c.enabled[i]) << i;
        }
        EXPECT_EQ(view.checkTimeServer()->isChecked(), c.check);
        EXPECT_EQ(view.animateDigits()->isChecked(), c.animate);
        EXPECT_EQ(view.respectReduceMotion()->isEnabled(), c.respectEnabled);
    }
}

// One view is taken through a chain of clicks, so each step starts from what the earlier ones
// stored. Inserting or reordering clicks changes what the later expectations mean.
TEST(SettingsView, eachControlWritesItsPreferenceAndTheLastServerCannotBeUnchosen)
{
    Preferences preferences;
    SettingsView view(preferences, nullptr);
    view.show();

    click(view.apparentSiderealTime());
    EXPECT_EQ(preferences.boolean(TickingReadouts::useApparentSiderealTimeKey), true);
    // All three servers are chosen by default, so unchoosing 0 and 2 leaves time.nist.gov alone,
    // and its box must lock.
    click(view.servers()[0]);
    click(view.servers()[2]);
    EXPECT_EQ(TimeCheck::chosenServers(preferences), QStringList{QStringLiteral("time.nist.gov")});
    EXPECT_FALSE(view.servers()[1]->isEnabled());
    // Choosing a second server again frees the locked box, and with two chosen either one may be
    // unchosen.
    click(view.servers()[2]);
    EXPECT_TRUE(view.servers()[1]->isEnabled());
    EXPECT_TRUE(view.servers()[2]->isEnabled());

    click(view.checkTimeServer());
    EXPECT_EQ(preferences.boolean(ClockCheckPolicy::checkTimeServerKey), false);
    for (const QCheckBox* server : view.servers())
        EXPECT_FALSE(server->isEnabled());

    click(view.animateDigits());
    // The order in Switches is animate, then respectReduceMotion. Only the first has changed: the
    // second keeps its stored true although its box is now disabled.
    EXPECT_EQ(DigitRoll::stored(preferences), (Switches{false, true}));
    EXPECT_FALSE(view.respectReduceMotion()->isEnabled());
}

// Replaces the field's text as a user does, and ends the typing with Return.
void typeOwnServer(const SettingsView& view, const QString& text, bool finish = true)
{
    QLineEdit* field = view.ownServer();
    field->setFocus();
    // With everything selected, one Backspace empties the field whatever it held, and it also does
    // so when there is no text to type afterwards.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    // With finish false the typing is left open, which lets a test see how the view reacts to the
    // text before it is committed.
    if (finish)
        QTest::keyClick(field, Qt::Key_Return);
}

// The own server is stored, white space dropped, once typing ends, when it is an address or
// nothing (none); anything else keeps what was stored and says why, until the cause is gone.
TEST(SettingsView, storesAServerOfOnesOwnOnlyWhenItIsAnAddress)
{
    // Stored before each row's view is built, so a refused entry can be told from an accepted one:
    // after a refusal this address must still be there.
    const QString previous = QStringLiteral("ntp.previous.example");
    struct Case {
        const char* typed;
        std::optional<QString> stored; // none: refused
    };
    // The refused rows each break a different rule: 99999 is above 65535, the highest port; "[::1"
    // never closes its bracket; the x is no hexadecimal digit; and a space inside the text is not
    // dropped as the outer ones are.
    const Case cases[] = {
        {"ntp.lab.example", QStringLiteral("ntp.lab.example")},
        {"  192.168.1.10:123 ", QStringLiteral("192.168.1.10:123")},
        {"[2001:db8::1]:4123", QStringLiteral("[2001:db8::1]:4123")},
        {"", QString()},
        {"ntp.lab.example:99999", std::nullopt},
        {"[::1", std::nullopt},
        {"2001:db8::1:4123:x", std::nullopt},
        {"two words", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Preferences preferences;
        preferences.setString(TimeCheck::ownServerKey, previous);
        SettingsView view(preferences, nullptr);
        view.show();
        EXPECT_EQ(view.ownServer()->text(), previous);
        // Measured before any message can appear. The same measurement after typing must give the
        // same number, whether the entry was accepted or refused.
        const int height = view.layout()->totalHeightForWidth(view.width());

        typeOwnServer(view, QString::fromLatin1(c.typed));
        EXPECT_EQ(view.layout()->totalHeightForWidth(view.width()), height) << "a message moves nothing";

        // A refused row has no value, so value_or() supplies the previous address: after "two
        // words" the store must still hold ntp.previous.example.
        EXPECT_EQ(preferences.string(TimeCheck::ownServerKey), c.stored.value_or(previous));
        if (c.stored) {
            EXPECT_EQ(view.ownServerProblem(), std::nullopt);
            continue;
        }
        ASSERT_TRUE(view.ownServerProblem());
        // The message has to quote the text exactly as typed.
        EXPECT_TRUE(view.ownServerProblem()->contains(QString::fromLatin1(c.typed)))
            << view.ownServerProblem()->toStdString();
        EXPECT_EQ(view.ownServer()->text(), QString::fromLatin1(c.typed)) << "what was typed stays to be mended";
        // Typed without Return, so the message must go on the edit itself and not wait for the new
        // address to be stored.
        typeOwnServer(view, QStringLiteral("ntp.lab.example"), false);
        EXPECT_EQ(view.ownServerProblem(), std::nullopt) << "the message goes with its cause";
    }
}

// An own server may be asked alone, so the last public server can then be unchosen; the field
// is disabled while the check is off.
TEST(SettingsView, withAServerOfOnesOwnTheLastPublicOneCanBeUnchosen)
{
    Preferences preferences;
    // Server 1 is never written and so counts as chosen, which makes it the last one: its box
    // starts locked.
    preferences.setBoolean(TimeCheck::serverKey(TimeCheck::servers[0]), false);
    preferences.setBoolean(TimeCheck::serverKey(TimeCheck::servers[2]), false);
    SettingsView view(preferences, nullptr);
    view.show();
    EXPECT_FALSE(view.servers()[1]->isEnabled());

    typeOwnServer(view, QStringLiteral("127.0.0.1:12300"));
    // An assertion rather than an expectation, because the click that follows needs an enabled
    // box.
    ASSERT_TRUE(view.servers()[1]->isEnabled());
    click(view.servers()[1]);
    EXPECT_EQ(TimeCheck::chosenServers(preferences), QStringList{QStringLiteral("127.0.0.1:12300")});
    // Without an own server, three false values are shown as all chosen. Here the own server is
    // left to ask, so an empty choice is a real one and the boxes must show it.
    for (const QCheckBox* server : view.servers())
        EXPECT_FALSE(server->isChecked());

    // Written straight to the preferences with no click, so the field has to follow the store. It
    // is disabled but keeps its text, so the address is still shown.
    preferences.setBoolean(ClockCheckPolicy::checkTimeServerKey, false);
    EXPECT_FALSE(view.ownServer()->isEnabled());
    EXPECT_EQ(view.ownServer()->text(), QStringLiteral("127.0.0.1:12300"));
}

TEST(SettingsView, asksBeforeDigitsRollAgainstReduceMotionAndStoresTheAnswer)
{
    enum class Box { animate, respect };
    // cancel presses the question's button and dismiss closes it with Escape. Both must leave the
    // stored switches as they were.
    enum class Answer { none, animateAnyway, cancel, dismiss };
    struct Case {
        const char* name;
        bool reduceMotion;
        Switches stored;
        Box clicked;
        Answer answer; // none: no question may be asked
        Switches after;
    };
    // Across the rows a question is due exactly when reduce motion is on and the click would lead
    // to {true, false}, digits rolling without respect for it. From {true, true}, clicking respect
    // leads there and asks, while clicking animate leads to {false, true} and does not.
    const Case cases[] = {
        {"reduce motion off: animate at once", false, {false, false}, Box::animate, Answer::none, {true, false}},
        {"reduce motion off: stop respecting at once", false, {true, true}, Box::respect, Answer::none, {true, false}},
        {"stopping digits never asks", true, {true, true}, Box::animate, Answer::none, {false, true}},
        {"respecting never asks", true, {true, false}, Box::respect, Answer::none, {true, true}},
        {"already rolling against it: further changes at once",
         true,
         {true, false},
         Box::animate,
         Answer::none,
         {false, false}},
        {"animate against it, confirmed", true, {false, false}, Box::animate, Answer::animateAnyway, {true, false}},
        {"animate against it, cancelled", true, {false, false}, Box::animate, Answer::cancel, {false, false}},
        {"animate against it, dismissed", true, {false, false}, Box::animate, Answer::dismiss, {false, false}},
        {"stop respecting while animating, confirmed",
         true,
         {true, true},
         Box::respect,
         Answer::animateAnyway,
         {true, false}},
        {"stop respecting while animating, cancelled", true, {true, true}, Box::respect, Answer::cancel, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences preferences;
        // Both switches are stored before the view is built, so the boxes start from the row's
        // state and the single click below is the only change.
        DigitRoll::store(c.stored, preferences);
        ScriptedReduceMotion reduceMotion;
        reduceMotion.set(c.reduceMotion);
        SettingsView view(preferences, &reduceMotion);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QCheckBox* box = c.clicked == Box::animate ? view.animateDigits() : view.respectReduceMotion();
        // Respect Reduce Motion is disabled while digits stay still; enable it through animate.
        click(box);

        // Null when no question is open. It is read right after the click, so the question must be
        // there without the event loop having to run first.
        QMessageBox* question = view.rollConfirmation();
        if (c.answer == Answer::none) {
            EXPECT_EQ(question, nullptr);
        } else {
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->windowTitle(), QStringLiteral("Reduce Motion Is On"));
            EXPECT_EQ(question->text(),
                      QStringLiteral("Reduce Motion is on in the system's Accessibility settings, so "
                                     "digits change without rolling. Are you sure you want them to "
                                     "roll anyway?"));
            // Nothing is stored, and the boxes show what is, until the answer.
            EXPECT_EQ(DigitRoll::stored(preferences), c.stored);
            // The click itself toggles the box, so the view has to set it back: until the answer
            // the box shows the stored value, not the wanted one.
            EXPECT_EQ(box->isChecked(), c.clicked == Box::animate ? c.stored.animate : c.stored.respectReduceMotion);
            // The wanted switches are held here, apart from the preferences, until the question is
            // answered.
            EXPECT_TRUE(view.unconfirmedRoll().has_value());
            switch (c.answer) {
            case Answer::animateAnyway:
            case Answer::cancel: {
                const QString text =
                    c.answer == Answer::cancel ? QStringLiteral("Cancel") : QStringLiteral("Animate Anyway");
                QAbstractButton* button = nullptr;
                // The comparison is exact, so a mnemonic ampersand in a button's text would keep
                // it from being found and fail the assertion below.
                for (QAbstractButton* candidate : question->buttons())
                    if (candidate->text() == text)
                        button = candidate;
                ASSERT_NE(button, nullptr);
                button->click();
                break;
            }
            case Answer::dismiss:
                QTest::keyClick(question, Qt::Key_Escape);
                break;
            // Not reached, since rows without a question took the other branch; it keeps every
            // enumerator handled.
            case Answer::none:
                break;
            }
            EXPECT_FALSE(view.unconfirmedRoll().has_value());
            EXPECT_EQ(view.rollConfirmation(), nullptr);
        }
        // Runs for rows with and without a question, so the boxes and the store are compared after
        // every kind of click.
        EXPECT_EQ(DigitRoll::stored(preferences), c.after);
        EXPECT_EQ(view.animateDigits()->isChecked(), c.after.animate);
        EXPECT_EQ(view.respectReduceMotion()->isChecked(), c.after.respectReduceMotion);
    }
}

// No event loop runs between a write and the expectation after it, so the view has to follow
// changes synchronously.
TEST(SettingsView, followsChangesMadeElsewhereAndTheDesktopsReduceMotionAtOnce)
{
    Preferences preferences;
    ScriptedReduceMotion reduceMotion;
    SettingsView view(preferences, &reduceMotion);
    view.show();

    // Another window, or an edit of the file the store takes in.
    preferences.setBoolean(TickingReadouts::useApparentSiderealTimeKey, true);
    // With servers 0 and 2 off, time.nist.gov is the last one chosen, so box 1 must lock although
    // nobody clicked in this view.
    preferences.setBoolean(TimeCheck::serverKey(QStringLiteral("time.apple.com")), false);
    preferences.setBoolean(TimeCheck::serverKey(QStringLiteral("time.cloudflare.com")), false);
    preferences.setBoolean(DigitRoll::animateDigitsKey, false);
    EXPECT_TRUE(view.apparentSiderealTime()->isChecked());
    EXPECT_FALSE(view.servers()[0]->isChecked());
    EXPECT_FALSE(view.servers()[1]->isEnabled());
    EXPECT_FALSE(view.animateDigits()->isChecked());
    EXPECT_FALSE(view.respectReduceMotion()->isEnabled());
    preferences.setBoolean(ClockCheckPolicy::checkTimeServerKey, false);
    EXPECT_FALSE(view.checkTimeServer()->isChecked());
    // Unchecked but enabled until now, since another server could still be added; turning the
    // check off disables it as well.
    EXPECT_FALSE(view.servers()[0]->isEnabled());

    // The desktop turns reduce motion on while the window is open: the next change asks.
    preferences.setBoolean(DigitRoll::respectReduceMotionKey, false);
    // Both switches are false at this point, so clicking animate would lead to {true, false}, the
    // combination that needs confirming while reduce motion is on.
    reduceMotion.set(true);
    click(view.animateDigits());
    ASSERT_NE(view.rollConfirmation(), nullptr);
    view.rollConfirmation()->reject();
    // The rejected question left animate off, so the same click is tried again. With reduce motion
    // off it must be stored at once.
    reduceMotion.set(false);
    click(view.animateDigits());
    EXPECT_EQ(view.rollConfirmation(), nullptr);
    EXPECT_EQ(DigitRoll::stored(preferences), (Switches{true, false}));
}

TEST(SettingsWindow, picturesInTheLightTheDarkAndTheNightVisionLook)
{
    // QApplication::setPalette() changes the whole process, so without the guard the last look
    // would stay in place for the tests that run afterwards. It is declared first and so outlives
    // every window made in the loop.
    TestSupport::PaletteGuard guard;
    const std::pair<const char*, QPalette> looks[] = {
        {"settings-window-light", AppearancePalettes::light()},
        {"settings-window-dark", AppearancePalettes::dark()},
        {"settings-window-night-vision", AppearancePalettes::nightVision()},
    };
    for (const auto& [name, palette] : looks) {
        QApplication::setPalette(palette);
        Preferences preferences;
        // One server is left out so that the pictures show both a checked and an unchecked box.
        preferences.setBoolean(TimeCheck::serverKey(QStringLiteral("time.nist.gov")), false);
        SettingsWindow window(preferences, nullptr);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Being exposed does not mean that everything has been painted, so pending events get time
        // to run before the picture is taken.
        TestSupport::spinEventLoop(20);
        // The look reaches the pixels: its background behind the controls, its text colour in the labels.
        const QImage shown = TestSupport::picture(window);
        EXPECT_TRUE(TestSupport::near(QColor(shown.pixel(1, 1)), palette.color(QPalette::Window), 8)) << name;
        EXPECT_TRUE(TestSupport::holds(shown, shown.rect(), palette.color(QPalette::WindowText), 32)) << name;
        TestSupport::saveScreenshot(window, QString::fromLatin1(name)); // for a person
    }
}
