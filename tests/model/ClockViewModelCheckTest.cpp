// The clock model's clock checks: the loop and its waits, the triggers that restart it, the
// "checkTimeServer" switch, and the count of running checks.
#include "ClockModelHarness.h"
#include "LoopbackNtpResponder.h"
#include "TestSupport.h"
#include "timecheck/TimeCheck.h"
#include "timecheck/UDPTimeSource.h"

#include <gtest/gtest.h>

namespace {

const QString checkKey = QStringLiteral("checkTimeServer");

// GoogleTest builds a fresh fixture for each test, so no preference, clock or pending wait carries
// over. The scripted time source holds its requests until answerAll() or failAll() is called,
// which lets a test look at the model in the middle of a check.
class ClockChecks : public ::testing::Test {
protected:
    ClockModelHarness harness;

    ScriptedTimeSource& servers() { return *harness.timeSource; }
    void answerAll(double offset) { harness.answerChecks(offset); }
    void failAll() { harness.failChecks(); }
    // Counts held requests, not checks. One check with the default choice asks three servers, so
    // this gives 3 while checksRunning() gives 1.
    qsizetype running() const { return harness.timeSource->heldRequests(); }
    // The delays the loop is now waiting on, in seconds. The list is empty while a check is out,
    // because the next wait is set only when the check has ended.
    QList<double> pendingWaits() const { return harness.waits.pendingDelays(); }
};

TEST_F(ClockChecks, firstCheckRunsAtStartThenEveryQuarterHour)
{
    ClockViewModel& model = harness.start();
    EXPECT_EQ(servers().asked(), TimeCheck::servers);
    EXPECT_EQ(model.timeServersAsked(), TimeCheck::servers);
    EXPECT_EQ(model.checksRunning(), 1);
    EXPECT_TRUE(model.timeCheck().is<TimeCheckState::Checking>());

    answerAll(0.01);
    EXPECT_TRUE(model.timeCheck().is<TimeCheckState::Verified>());
    EXPECT_EQ(model.timeCheck().get<TimeCheckState::Verified>()->checkedAt, harness.clock);
    EXPECT_EQ(model.checksRunning(), 0);
    EXPECT_EQ(pendingWaits(), QList<double>{900});

    // The two steps bracket the limit: at 899 s nothing has been asked, and the one second more
    // that makes 900 starts the next check.
    harness.waits.advance(899);
    EXPECT_EQ(running(), 0);
    harness.waits.advance(1);
    EXPECT_EQ(running(), 3);
    EXPECT_EQ(model.checksRunning(), 1);
    EXPECT_TRUE(model.timeCheck().is<TimeCheckState::Verified>()); // the old result stays meanwhile
}

TEST_F(ClockChecks, unansweredCheckIsRetriedAfterAMinute)
{
    ClockViewModel& model = harness.start();
    // A check without a single reply still ends and sets the next wait, but 60 s instead of 900.
    // The loop must not stop on failure.
    failAll();
    EXPECT_EQ(model.timeCheck(), TimeCheckState::unavailable(TimeCheckFailure::noReply, harness.clock));
    EXPECT_EQ(pendingWaits(), QList<double>{60});

    harness.waits.advance(60);
    // An offset of 2.5 s counts as a successful check, just as 0.01 s does: the state differs, but
    // the loop returns to the long wait.
    answerAll(2.5);
    EXPECT_TRUE(model.timeCheck().is<TimeCheckState::Corrected>());
    EXPECT_EQ(pendingWaits(), QList<double>{900});
}

TEST_F(ClockChecks, switchingTheCheckOffMidCheckDropsItsResult)
{
    ClockViewModel& model = harness.start();
    // The three requests of the first check are still held here, so the state has to become Off
    // without waiting for them.
    harness.preferences.setBoolean(checkKey, false);
    EXPECT_TRUE(model.timeCheck().is<TimeCheckState::Off>());

    // The offset is large enough to show in the clock, so a time still reading 22:13:20 proves
    // that the late result was dropped. The running count must come down all the same.
    answerAll(2.5);
    EXPECT_TRUE(model.timeCheck().is<TimeCheckState::Off>());
    EXPECT_EQ(model.checksRunning(), 0);
    EXPECT_TRUE(pendingWaits().isEmpty());                                          // the loop ended
    EXPECT_EQ(model.readouts()->greenwichTimeString(), QStringLiteral("22:13:20")); // no correction

    // Switched on again: a check at once.
    harness.preferences.setBoolean(checkKey, true);
    EXPECT_TRUE(model.timeCheck().is<TimeCheckState::Checking>());
    EXPECT_EQ(running(), 3);
}

TEST_F(ClockChecks, changingTheServerChoiceMidCheckRestartsTheLoop)
{
    ClockViewModel& model = harness.start();
    const QString dropped = TimeCheck::servers.at(0);
    // One server fewer changes the choice, so a second check starts beside the first, which is not
    // withdrawn: two checks are running.
    harness.preferences.setBoolean(TimeCheck::serverKey(dropped), false);
    const QStringList chosen = TimeCheck::servers.mid(1);
    EXPECT_EQ(model.timeServersAsked(), chosen);
    // asked() keeps growing through the test: three servers from the first check, then two from
    // the second.
    EXPECT_EQ(servers().asked(), TimeCheck::servers + chosen);
    EXPECT_EQ(model.checksRunning(), 2);

    // Both checks publish, but only the new loop goes on waiting.
    answerAll(0.01);
    EXPECT_EQ(model.checksRunning(), 0);
    EXPECT_TRUE(model.timeCheck().is<TimeCheckState::Verified>());
    // A single wait of 900 s shows that the replaced loop did not set one of its own. Two entries
    // would mean two loops checking side by side from then on.
    EXPECT_EQ(pendingWaits(), QList<double>{900});
}

// A loopback NTP server set as the server of one's own, asked alone by the model's own client:
// the clock is verified when it agrees, and corrected by the server's offset when it does not.
TEST_F(ClockChecks, aServerOfOnesOwnOnLoopbackVerifiesOrCorrectsTheClock)
{
    struct Case {
        double serverAhead; // seconds
        bool corrected;
    };
    for (const Case c : {Case{0, false}, Case{2.5, true}}) {
        LoopbackNtpResponder::Reply reply;
        // NTP takes the offset as the mean of the differences on the way out and back. Moving both
        // server stamps by the same 2.5 s therefore gives an offset of 2.5 s, while moving one
        // alone would give half of it.
        reply.receiveAfter = c.serverAhead;
        reply.transmitAfter = c.serverAhead;
        LoopbackNtpResponder server(QList<LoopbackNtpResponder::Reply>(4, reply));
        ASSERT_TRUE(server.isListening());
        // The listed servers are switched off so that the loopback address is the sole one asked;
        // otherwise the test would go out to the network.
        for (const QString& host : TimeCheck::servers)
            harness.preferences.setBoolean(TimeCheck::serverKey(host), false);
        const QString own = QStringLiteral("127.0.0.1:") + server.port();
        harness.preferences.setString(TimeCheck::ownServerKey, own);

        ClockViewModel model({.preferences = &harness.preferences, .startServices = false});
        const QFuture<void> checked = model.runTimeCheck();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return checked.isFinished(); }, 15000));

        EXPECT_EQ(model.timeServersAsked(), QStringList{own});
        const TimeCheckState result = model.timeCheck();
        const TimeSample* sample = result.sample();
        // A state without a measurement has no sample, so this must stop the test before the
        // pointer is used.
        ASSERT_NE(sample, nullptr) << c.serverAhead;
        EXPECT_EQ(sample->server, own);
        // The tolerance is needed because this exchange runs over a real socket in real time.
        EXPECT_NEAR(sample->offset, c.serverAhead, 0.05);
        EXPECT_EQ(result.is<TimeCheckState::Corrected>(), c.corrected);
        // Both states are tested because Corrected being false would also hold for a state that is
        // neither of the two.
        EXPECT_EQ(result.is<TimeCheckState::Verified>(), !c.corrected);
    }
}

TEST_F(ClockChecks, unrelatedSettingsDoNotRestartTheCheck)
{
    ClockViewModel& model = harness.start();
    harness.preferences.setBoolean(QStringLiteral("useApparentSiderealTime"), true);
    // Writing the value a server already has is still a write. The model has to compare the
    // resulting choice, not react to the write itself.
    harness.preferences.setBoolean(TimeCheck::serverKey(TimeCheck::servers.at(0)), true); // same choice
    model.addRecent(QStringLiteral("Home"), 10, 10);                                      // the model's own writes
    // Three requests and one check are what start() alone produces. A restart would have made them
    // six and two.
    EXPECT_EQ(servers().asked().size(), 3);
    EXPECT_EQ(model.checksRunning(), 1);
}

TEST_F(ClockChecks, wakeChecksAtOnceInsteadOfWaiting)
{
    ClockViewModel& model = harness.start();
    answerAll(0.01);
    ASSERT_EQ(pendingWaits(), QList<double>{900});

    // Waking cuts the 900 s wait short: the wait is gone before the new check is answered, so it
    // cannot fire later as a second loop.
    Q_EMIT harness.systemEvents.didWake();
    EXPECT_TRUE(pendingWaits().isEmpty());
    EXPECT_EQ(running(), 3);
    EXPECT_TRUE(model.timeCheck().is<TimeCheckState::Verified>()); // wake keeps the last result shown
    answerAll(0.01);
    EXPECT_EQ(pendingWaits(), QList<double>{900});
}

TEST_F(ClockChecks, clockChangeShowsCheckingAtOnceAndChecks)
{
    ClockViewModel& model = harness.start();
    answerAll(2.5);
    ASSERT_TRUE(model.timeCheck().is<TimeCheckState::Corrected>());
    // 22:13:20 plus 2.5 s is 22:13:22.5, shown without the fraction.
    ASSERT_EQ(model.readouts()->greenwichTimeString(), QStringLiteral("22:13:22"));

    // Unlike waking, a changed clock makes the measured offset meaningless, so the result and its
    // correction go at once, before a new answer is in.
    Q_EMIT harness.systemEvents.clockChanged();
    EXPECT_TRUE(model.timeCheck().is<TimeCheckState::Checking>());
    EXPECT_EQ(model.readouts()->greenwichTimeString(), QStringLiteral("22:13:20")); // correction gone
    EXPECT_EQ(running(), 3);
    EXPECT_TRUE(pendingWaits().isEmpty());
}

TEST_F(ClockChecks, checkSwitchedOffAtStartRunsNothingUntilSwitchedOn)
{
    // Set before start(), so the loop finds the switch off when it begins.
    harness.preferences.setBoolean(checkKey, false);
    ClockViewModel& model = harness.start();
    EXPECT_TRUE(model.timeCheck().is<TimeCheckState::Off>());
    EXPECT_TRUE(servers().asked().isEmpty());
    EXPECT_TRUE(harness.waits.requestedDelays().isEmpty());

    Q_EMIT harness.systemEvents.didWake(); // nothing to restart while off
    Q_EMIT harness.systemEvents.clockChanged();
    EXPECT_TRUE(model.timeCheck().is<TimeCheckState::Off>());
    EXPECT_TRUE(servers().asked().isEmpty());

    harness.preferences.setBoolean(checkKey, true);
    EXPECT_TRUE(model.timeCheck().is<TimeCheckState::Checking>());
    EXPECT_EQ(running(), 3);
    EXPECT_EQ(model.checksRunning(), 1);
}

TEST_F(ClockChecks, manyRestartsStillEndWithNoCheckRunning)
{
    ClockViewModel& model = harness.start();
    // Each restart adds a check and leaves the earlier ones running: one from start() and three
    // from here make four.
    for (int i = 0; i < 3; ++i)
        model.restartTimeChecks();
    EXPECT_EQ(model.checksRunning(), 4);
    answerAll(0.01);
    EXPECT_EQ(model.checksRunning(), 0);
    // Of the four loops only the newest may wait again.
    EXPECT_EQ(pendingWaits(), QList<double>{900});
}

TEST_F(ClockChecks, releasedModelDropsLateResults)
{
    harness.start();
    harness.destroyModel();
    answerAll(2.5); // no model to call back: nothing happens
    EXPECT_TRUE(harness.waits.pendingDelays().isEmpty());
}

TEST_F(ClockChecks, modelReleasedWhileARealServerIsStillAnsweringIsLeftAlone)
{
    LoopbackNtpResponder::Reply late;
    // The delay leaves time to destroy the model between the arrival of the request and the reply.
    late.delayMilliseconds = 300;
    LoopbackNtpResponder server({late});
    ASSERT_TRUE(server.isListening());
    // Shared between the test and the model, so the source outlives the model while its request is
    // still open.
    auto source = std::make_shared<UDPTimeSource>(1, 0, 2000);
    source->port = server.port();
    QFuture<void> published;
    {
        ClockViewModel model({.preferences = &harness.preferences, .startServices = false, .timeSource = source});
        published = model.runTimeCheck({QStringLiteral("127.0.0.1")});
        // Without this wait the model could be gone before anything was sent, and the late reply
        // would not be tested.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return server.requestCount() == 1; }, 2000));
    } // gone while the socket worker still waits for the reply
    // Destroying the model cancels the future, so a caller waiting on it is released instead of
    // hanging.
    EXPECT_TRUE(published.isCanceled());
    // 600 ms is twice the reply delay, so the reply falls inside this time. There is nothing to
    // compare: the test passes if the late reply does no harm.
    TestSupport::spinEventLoop(600); // the reply comes, the check ends with nobody to tell
}

} // namespace
