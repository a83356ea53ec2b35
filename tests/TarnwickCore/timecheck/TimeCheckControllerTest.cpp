/*
 * Drives a TimeCheckController through starts, wakes, clock changes and setting changes without
 * real waiting or a network. The fixture owns what the controller reads: two clocks held as plain
 * numbers, preferences, a scripted source of answers, and waits that fire when a test advances
 * them. A typical test scripts the answers, triggers a check, calls settle until its result has
 * arrived, then looks at the state, the correction, the saved result and the servers asked. Where
 * the moment before a result matters, the source holds its answers until release.
 */
#include "timecheck/TimeCheckController.h"

#include "ManualWaitScheduler.h"
#include "QuietSystemEvents.h"
#include "ScriptedTimeSource.h"
#include "TestSupport.h"
#include "preferences/Preferences.h"
#include "timecheck/TimeCheck.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString enabledKey = QStringLiteral("libraryTimeCheck");
// The controller is given only enabledKey, so this has to match the key it derives from it;
// otherwise the tests would store and look up results in the wrong place.
const QString savedKey = QStringLiteral("libraryTimeCheck.lastResult");

// A controller on virtual time: both clocks and the waits advance only when the test says so,
// the servers answer from a script, and the system events are raised by hand.
class TimeCheckControllerTest : public ::testing::Test {
protected:
    // The clocks capture the fixture, not its current values, so a later change to wall or
    // sinceBoot is seen by a controller that already exists.
    std::unique_ptr<TimeCheckController> makeController(bool enabledDefault = true)
    {
        return std::make_unique<TimeCheckController>(
            enabledKey, enabledDefault, preferences, source,
            TimeCheckClocks{[this] { return wall; }, [this] { return sinceBoot; }},
            TimeCheckController::Platform{&events, &waits});
    }

    // Lets virtual time pass on all clocks at once, firing the waits that fall due.
    void pass(double seconds)
    {
        // Both clocks move before the waits fire, so a check started by a wait already reads the
        // new time. Moving them by the same amount also keeps a saved result valid.
        wall += seconds;
        sinceBoot += seconds;
        waits.advance(seconds);
        settle();
    }

    // Lets a started check deliver its result.
    void settle()
    {
        // Without a controller it returns at once. While the source holds its answers a running
        // check cannot end, so release has to come first. A failure here leaves only this helper,
        // and the calling test goes on.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller || !controller->isChecking(); }));
    }

    void store(const SavedTimeCheck& saved) { preferences.setData(savedKey, *saved.toJSON()); }

    // The check lies 5 s before the save, so a test can tell the time of the check from the time
    // of saving.
    SavedTimeCheck savedNow(double offset, bool corrected) const
    {
        return {offset, 0.02, QStringLiteral("time.example.net"), corrected, wall - 5, wall, sinceBoot};
    }

    Preferences preferences;
    ScriptedTimeSource source;
    ManualWaitScheduler waits;
    SystemEvents events{quietSystemEvents()};
    double wall = 1700000000;
    double sinceBoot = 86400;
    // Declared last and therefore destroyed first, while the preferences, source, waits and events
    // it was given still exist.
    std::unique_ptr<TimeCheckController> controller;
};

} // namespace

TEST_F(TimeCheckControllerTest, restoresATrustedResultAndRemovesOneTheClocksNoLongerBackUp)
{
    struct Case {
        double wallAdvance;
        double bootAdvance;
        bool restored;
        const char* why;
    };
    // A result is kept when both clocks advanced alike since it was saved; a difference of 0.3 s
    // is already too much. The clocks run on from case to case, so in the last one sinceBoot goes
    // from 93600.1 to 13600.1, below its saved value, as after a restart.
    for (const Case& c : {
             Case{3600.1, 3600.1, true, "both clocks advanced alike"},
             Case{3600.3, 3600.0, false, "the wall clock moved 0.3 s more"},
             Case{3600, -80000, false, "the computer restarted"},
         }) {
        preferences.remove(savedKey);
        // Taken from the current clocks, which is why they are moved only after it is stored.
        const SavedTimeCheck saved = savedNow(-1.5, true);
        store(saved);
        wall = saved.wallAtSave + c.wallAdvance;
        sinceBoot = saved.sinceBootAtSave + c.bootAdvance;

        const auto restoredController = makeController();
        if (c.restored) {
            EXPECT_EQ(restoredController->state(), saved.state()) << c.why;
            EXPECT_EQ(restoredController->correction(), -1.5) << c.why;
            EXPECT_EQ(restoredController->lastChecked(), saved.checkedAt) << c.why;
            EXPECT_TRUE(preferences.data(savedKey)) << c.why;
        } else {
            EXPECT_EQ(restoredController->state(), TimeCheckState::checking()) << c.why;
            EXPECT_EQ(restoredController->correction(), 0) << c.why;
            EXPECT_EQ(restoredController->lastChecked(), std::nullopt) << c.why;
            EXPECT_FALSE(preferences.data(savedKey)) << c.why;
        }
    }
    EXPECT_TRUE(source.asked().isEmpty()) << "construction starts nothing";
}

TEST_F(TimeCheckControllerTest, anUndecodableSavedResultIsIgnoredAndKept)
{
    // Valid JSON, but without the other fields. Unlike a readable result that the clocks
    // contradict, it stays in the preferences.
    preferences.setData(savedKey, QByteArray("{\"offset\": 1}"));
    controller = makeController();
    EXPECT_EQ(controller->state(), TimeCheckState::checking());
    EXPECT_EQ(preferences.data(savedKey), QByteArray("{\"offset\": 1}"));
}

TEST_F(TimeCheckControllerTest, switchedOffAtConstructionItIsOffAndRestoresNothing)
{
    store(savedNow(2, true));
    // Set before construction, so the controller never gets to use the good result stored above.
    preferences.setBoolean(enabledKey, false);
    controller = makeController();
    EXPECT_EQ(controller->state(), TimeCheckState::off());
    EXPECT_EQ(controller->correction(), 0);
    controller->start();
    settle();
    EXPECT_TRUE(source.asked().isEmpty());

    // A stored non-Boolean means the default.
    preferences.setString(enabledKey, QStringLiteral("no"));
    // The default given by makeController is true, so the text counts as on, whatever it says.
    EXPECT_TRUE(controller->isEnabled());
}

TEST_F(TimeCheckControllerTest, aCorrectedCheckIsPublishedAndSavedAndAnUnavailableOneKeepsTheCorrection)
{
    controller = makeController();
    QSignalSpy corrections(controller.get(), &TimeCheckController::correctionChanged);
    source.answerAll(-2.0, 0.03);
    // Held before the start, so that the time between asking and answering can be looked at.
    source.hold(true);
    controller->start();
    EXPECT_TRUE(controller->isChecking());
    EXPECT_EQ(controller->state(), TimeCheckState::checking()) << "the state waits for the result";
    // This lets later questions be answered directly; release then delivers the answers already
    // held.
    source.hold(false);
    source.release();
    settle();

    ASSERT_TRUE(controller->state().is<TimeCheckState::Corrected>());
    EXPECT_EQ(source.asked(), TimeCheck::servers);
    EXPECT_EQ(controller->correction(), -2.0);
    EXPECT_EQ(controller->lastChecked(), wall);
    const auto saved = SavedTimeCheck::fromJSON(preferences.data(savedKey).value_or(QByteArray()));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->corrected);
    EXPECT_EQ(saved->offset, -2.0);
    EXPECT_EQ(saved->wallAtSave, wall);
    EXPECT_EQ(saved->sinceBootAtSave, sinceBoot);

    // The minute that passes separates two times: the failed attempt is dated now, while
    // lastChecked stays at the last success, 60 s earlier.
    source.answerNone();
    pass(60);
    controller->checkNow();
    settle();
    EXPECT_EQ(controller->state(), TimeCheckState::unavailable(TimeCheckFailure::noReply, wall));
    EXPECT_EQ(controller->correction(), -2.0);
    EXPECT_EQ(controller->lastChecked(), wall - 60);
    // A failed check must not touch the saved result, or the correction still in use would be lost
    // at the next start.
    EXPECT_EQ(SavedTimeCheck::fromJSON(*preferences.data(savedKey)), saved);
    EXPECT_EQ(corrections.count(), 1) << "the correction is announced only when it changes";
}

TEST_F(TimeCheckControllerTest, oneCheckAtATime)
{
    controller = makeController();
    source.hold(true);
    source.answerAll(0.01, 0.02);
    controller->start();
    controller->checkNow();
    controller->check();
    // Three calls but one question per server: the second and third find a check running and start
    // nothing.
    EXPECT_EQ(source.heldRequests(), TimeCheck::servers.size());
    source.release();
    settle();
    EXPECT_TRUE(controller->state().is<TimeCheckState::Verified>());
    // 10 ms off counts as verified, and then the correction stays 0 instead of becoming 0.01.
    EXPECT_EQ(controller->correction(), 0);
}

TEST_F(TimeCheckControllerTest, checkIfDueChecksOnlyWhenTheLatestAttemptIsOldEnough)
{
    controller = makeController();
    source.answerAll(0.01, 0.02);
    controller->checkIfDue(900);
    settle();
    EXPECT_EQ(source.asked().size(), 3) << "no attempt yet: checks";

    pass(10 * 60);
    controller->checkIfDue(900);
    settle();
    EXPECT_EQ(source.asked().size(), 3) << "10 minutes after: nothing";

    // 600 + 300 = 900 s, exactly the age asked for, so the limit itself already counts as due.
    pass(5 * 60);
    controller->checkIfDue(900);
    settle();
    EXPECT_EQ(source.asked().size(), 6) << "15 minutes after: checks";
}

TEST_F(TimeCheckControllerTest, checkIfDueDropsASavedResultTheClocksNoLongerBackUp)
{
    source.answerAll(3.0, 0.02);
    controller = makeController();
    controller->start();
    settle();
    ASSERT_EQ(controller->correction(), 3.0);

    // Only the wall clock moves. The latest attempt is far less than 900 s old, so the result has
    // to be dropped even though no check is due.
    wall += 30; // the wall clock was set, without any notice
    // Keeps an answer from filling in a new correction before the cleared state has been looked
    // at.
    source.hold(true);
    controller->checkIfDue(900);
    EXPECT_EQ(controller->correction(), 0);
    EXPECT_EQ(controller->lastChecked(), std::nullopt);
    EXPECT_FALSE(preferences.data(savedKey));
    EXPECT_EQ(controller->state(), TimeCheckState::checking());
    source.release();
    settle();
}

TEST_F(TimeCheckControllerTest, wakingWithoutANetworkChecksAtOnceThenAfter15AndAnother60Seconds)
{
    controller = makeController();
    source.answerNone();
    controller->start();
    settle();
    const qsizetype beforeWake = source.asked().size();
    // Turns questions into checks, since one check asks each server once.
    auto checksSinceWake = [&] { return (source.asked().size() - beforeWake) / TimeCheck::servers.size(); };

    Q_EMIT events.didWake();
    settle();
    EXPECT_EQ(checksSinceWake(), 1);
    // Steps just short of each delay and then onto it show that the retry comes neither early nor
    // late. The second delay counts from the first retry, hence 15 + 60 = 75 s after the wake.
    pass(14.9);
    EXPECT_EQ(checksSinceWake(), 1);
    pass(0.1);
    EXPECT_EQ(checksSinceWake(), 2) << "15 s after the wake";
    pass(59.9);
    EXPECT_EQ(checksSinceWake(), 2);
    pass(0.1);
    EXPECT_EQ(checksSinceWake(), 3) << "75 s after the wake";
    pass(3600);
    EXPECT_EQ(checksSinceWake(), 3) << "then nothing until the next trigger";
    EXPECT_TRUE(waits.pendingDelays().isEmpty());
}

TEST_F(TimeCheckControllerTest, theWakeSequenceStopsOnceACheckSucceedsAndRestartsOnTheNextWake)
{
    controller = makeController();
    source.answerNone();
    controller->start();
    settle();

    Q_EMIT events.didWake();
    settle();
    // From here the servers answer, so the retry at 15 s succeeds and ends the sequence.
    source.answerAll(0.01, 0.02);
    pass(15);
    EXPECT_TRUE(controller->state().is<TimeCheckState::Verified>());
    EXPECT_TRUE(waits.pendingDelays().isEmpty()) << "no 60 s retry after a good result";

    source.answerNone();
    Q_EMIT events.didWake();
    settle();
    EXPECT_EQ(waits.pendingDelays(), QList<double>{15.0});
    Q_EMIT events.didWake(); // a second wake replaces the first one's sequence
    settle();
    // Two sequences side by side would show two delays here.
    EXPECT_EQ(waits.pendingDelays(), QList<double>{15.0});
}

TEST_F(TimeCheckControllerTest, switchingOffDropsTheRunningCheckAndTheSavedResult)
{
    source.answerAll(1.5, 0.02);
    controller = makeController();
    controller->start();
    settle();
    ASSERT_TRUE(preferences.data(savedKey));

    source.hold(true);
    // Nothing is running yet, so this returns at once although the source is holding; the check
    // starts in the next line.
    pass(900);
    controller->checkNow();
    ASSERT_TRUE(controller->isChecking());
    preferences.setBoolean(enabledKey, false);
    // Looked at without settling: switching off takes effect within the call that stores the
    // setting.
    EXPECT_EQ(controller->state(), TimeCheckState::off());
    EXPECT_FALSE(controller->isChecking());
    EXPECT_EQ(controller->correction(), 0);
    EXPECT_EQ(controller->lastChecked(), std::nullopt);
    EXPECT_FALSE(preferences.data(savedKey));

    source.release();
    // settle would return immediately because no check is running any more, so the event loop is
    // run for a while to give the late answers a chance to arrive.
    TestSupport::spinEventLoop(20);
    EXPECT_EQ(controller->state(), TimeCheckState::off()) << "the late result is dropped";
    EXPECT_EQ(controller->correction(), 0);

    source.hold(false);
    const qsizetype asked = source.asked().size();
    preferences.setBoolean(enabledKey, true);
    settle();
    EXPECT_EQ(source.asked().size(), asked + TimeCheck::servers.size()) << "switching back on checks at once";
    EXPECT_TRUE(controller->state().is<TimeCheckState::Corrected>());
}

TEST_F(TimeCheckControllerTest, aChangedServerChoiceChecksAgainAndOtherSettingsDoNot)
{
    source.answerAll(0.01, 0.02);
    controller = makeController();
    controller->start();
    settle();
    const qsizetype asked = source.asked().size();

    preferences.setBoolean(QStringLiteral("appearance.unrelated"), true);
    settle();
    EXPECT_EQ(source.asked().size(), asked);

    preferences.setBoolean(TimeCheck::serverKey(TimeCheck::servers.at(1)), false);
    settle();
    // Only the questions since the change are compared. The server switched off is missing and the
    // others keep their order.
    EXPECT_EQ(source.asked().mid(asked), QStringList({TimeCheck::servers.at(0), TimeCheck::servers.at(2)}));

    // A server of one's own is a change of the choice too, and is asked with the others.
    const QString own = QStringLiteral("[::1]:12300");
    preferences.setString(TimeCheck::ownServerKey, own);
    settle();
    // Skips the two questions of the check before. The server's own entry comes after the chosen
    // ones.
    EXPECT_EQ(source.asked().mid(asked + 2), QStringList({TimeCheck::servers.at(0), TimeCheck::servers.at(2), own}));
}

TEST_F(TimeCheckControllerTest, aSetSystemClockForgetsTheResultAndChecksAgain)
{
    source.answerAll(0.5, 0.02);
    controller = makeController();
    controller->start();
    settle();
    ASSERT_EQ(controller->correction(), 0.5);

    // The source would give 0.5 again, so without holding it the test could not see that the old
    // correction was cleared first.
    source.hold(true);
    Q_EMIT events.clockChanged();
    EXPECT_EQ(controller->state(), TimeCheckState::checking());
    EXPECT_EQ(controller->correction(), 0);
    EXPECT_FALSE(preferences.data(savedKey));
    EXPECT_TRUE(controller->isChecking());
    source.release();
    settle();
    EXPECT_EQ(controller->correction(), 0.5);
}

TEST_F(TimeCheckControllerTest, aControllerThatIsGoneIsNotCalledBack)
{
    controller = makeController();
    source.hold(true);
    source.answerNone();
    controller->start();
    // Leaves two things that could still call back: the held answers and the retries after a wake.
    Q_EMIT events.didWake();
    controller.reset();
    source.release();
    TestSupport::spinEventLoop(20);
    // 100 s is more than the 15 + 60 s of the wake sequence, so a wait left behind would fire
    // here. The test passes by getting to its end.
    pass(100);
    SUCCEED();
}

TEST_F(TimeCheckControllerTest, namedServersAreAskedInsteadOfTheChosenOnesWhateverTheChoiceSays)
{
    source.answerAll(0.01, 0.02);
    controller = makeController();
    // Set before start, so the first check already asks this server alone.
    controller->setServers({QStringLiteral("127.0.0.1:12300")});
    controller->start();
    settle();
    EXPECT_EQ(source.asked(), QStringList{QStringLiteral("127.0.0.1:12300")});

    // The server choice does not decide what is asked, so changing it checks nothing again.
    preferences.setBoolean(TimeCheck::serverKey(TimeCheck::servers.at(1)), false);
    settle();
    EXPECT_EQ(source.asked().size(), 1);
}
