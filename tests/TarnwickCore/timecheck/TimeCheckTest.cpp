/*
 * Checks how a clock check arrives at its verdict, going from pure judgement to asynchronous runs.
 * Table rows feed lists of samples straight into evaluate() and compare the resulting states. The
 * next tests fill a Preferences object and read back which hosts would be asked, the user's own
 * server included. The last ones drive run() with a source that replies from worker threads after
 * set delays, and look at the order of asking, the threads used and how the check ends. One fixed
 * finishing time is used throughout, so states can be compared for equality.
 */
#include "timecheck/TimeCheck.h"

#include "TestSupport.h"
#include "async/FutureCallbacks.h"
#include "preferences/Preferences.h"

#include <QtConcurrent/QtConcurrent>
#include <QtCore/QHash>
#include <QtCore/QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace {

using Failure = TimeCheckFailure;

// Offsets and round trips are in seconds, so 0.012 and 0.02 mean 12 ms and 20 ms. The server name
// needs spelling out only where a row has to show which of several samples won.
TimeSample sample(double offset, double roundTrip, const char* server = "s")
{
    return TimeSample{offset, roundTrip, QString::fromLatin1(server)};
}

// ---- evaluate -------------------------------------------------------------------------------

struct EvaluateCase {
    const char* name;
    // The order matters when round trips tie, because the earlier sample is then kept. An empty
    // entry stands for a host that gave no sample.
    QList<std::optional<TimeSample>> samples;
    TimeCheckState expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EvaluateCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const EvaluateCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

// Passed in or returned by the test's own clock, not read from the system, so the time inside a
// state is known exactly.
constexpr double checkedAt = 1704067200;

class TimeCheckEvaluate : public testing::TestWithParam<EvaluateCase> {};

TEST_P(TimeCheckEvaluate, judgesTheSamplesTogether)
{
    EXPECT_EQ(TimeCheck::evaluate(GetParam().samples, checkedAt), GetParam().expected);
}

// Samples agree when more than half of those present lie within half a second of the median and
// these are no further than that from each other. Offsets 0.1 and 0.8 need the second rule: both
// are 0.35 from their median 0.45, yet 0.7 apart. The shortest round trip among the agreeing
// samples wins, so in the first row 3.0 is dropped and b's 20 ms beats a's 30 ms. The winner's
// offset then decides: beyond 0.05 it corrects, otherwise it verifies if the round trip is at most
// 0.1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeCheckEvaluate,
    testing::Values(
        EvaluateCase{"anOutlierIsOutvotedAndTheBestAgreeingSampleVerifies",
                     {sample(0.010, 0.03, "a"), sample(0.012, 0.02, "b"), sample(3.0, 0.04, "c")},
                     TimeCheckState::verified(sample(0.012, 0.02, "b"), checkedAt)},
        EvaluateCase{"noStrictMajorityNearTheMedianDisagrees",
                     {sample(0.0, 0.01), sample(1.0, 0.01), sample(2.0, 0.01)},
                     TimeCheckState::unavailable(Failure::serversDisagree, checkedAt)},
        // Median 0.2: 0.0 and 0.4 are near it and agree, but two of four is only half.
        EvaluateCase{"halfOfFourNearTheMedianIsNoMajority",
                     {sample(-5.0, 0.01), sample(0.0, 0.01), sample(0.4, 0.01), sample(5.0, 0.01)},
                     TimeCheckState::unavailable(Failure::serversDisagree, checkedAt)},
        EvaluateCase{"twoSamplesFurtherApartThanHalfASecondDisagree",
                     {sample(0.1, 0.01), sample(0.8, 0.02)},
                     TimeCheckState::unavailable(Failure::serversDisagree, checkedAt)},
        EvaluateCase{"twoCloseSamplesCorrectWithTheShorterRoundTrip",
                     {sample(0.1, 0.03, "a"), sample(0.5, 0.02, "b")},
                     TimeCheckState::corrected(sample(0.5, 0.02, "b"), checkedAt)},
        EvaluateCase{"aSmallOffsetWithALongRoundTripIsTooImprecise",
                     {sample(0.03, 0.25)},
                     TimeCheckState::unavailable(Failure::tooImprecise, checkedAt)},
        EvaluateCase{"aLargeOffsetCorrectsWhateverTheRoundTrip",
                     {sample(0.3, 0.25)},
                     TimeCheckState::corrected(sample(0.3, 0.25), checkedAt)},
        EvaluateCase{
            "bothLimitsAreInclusive", {sample(0.05, 0.1)}, TimeCheckState::verified(sample(0.05, 0.1), checkedAt)},
        EvaluateCase{"justAboveTheToleranceCorrects",
                     {sample(-0.0501, 0.01)},
                     TimeCheckState::corrected(sample(-0.0501, 0.01), checkedAt)},
        // Sorted offsets -0.29, 0.2, 0.3, 0.6: the mean of the middle pair (0.25) drops -0.29 and
        // keeps three that agree; the lower middle offset alone (0.2) would keep all four and disagree.
        EvaluateCase{"fourSamplesUseTheMeanOfTheMiddlePair",
                     {sample(0.6, 0.04, "d"), sample(-0.29, 0.01, "a"), sample(0.3, 0.02, "c"), sample(0.2, 0.03, "b")},
                     TimeCheckState::corrected(sample(0.3, 0.02, "c"), checkedAt)},
        EvaluateCase{
            "fourSamplesWithOneOutlierKeepTheOtherThree",
            {sample(0.02, 0.03, "a"), sample(0.03, 0.01, "b"), sample(9.0, 0.001, "c"), sample(0.025, 0.02, "d")},
            TimeCheckState::verified(sample(0.03, 0.01, "b"), checkedAt)},
        EvaluateCase{"equalRoundTripsKeepTheEarlierSample",
                     {sample(0.01, 0.02, "first"), sample(0.02, 0.02, "second")},
                     TimeCheckState::verified(sample(0.01, 0.02, "first"), checkedAt)},
        EvaluateCase{"absentSamplesAreDropped",
                     {std::nullopt, sample(0.01, 0.02), std::nullopt},
                     TimeCheckState::verified(sample(0.01, 0.02), checkedAt)},
        EvaluateCase{"allAbsentIsNoReply",
                     {std::nullopt, std::nullopt, std::nullopt},
                     TimeCheckState::unavailable(Failure::noReply, checkedAt)},
        EvaluateCase{"noSamplesAtAllIsNoReply", {}, TimeCheckState::unavailable(Failure::noReply, checkedAt)}),
    [](const testing::TestParamInfo<EvaluateCase>& info) { return std::string(info.param.name); });

// ---- chosenServers --------------------------------------------------------------------------

TEST(TimeCheck, serversAreOnePerProviderInOrder)
{
    // Tests here and in the wording suite pick servers by index, so a new order changes which
    // provider they talk about.
    EXPECT_EQ(TimeCheck::servers, QStringList({"time.apple.com", "time.nist.gov", "time.cloudflare.com"}));
    // Stored choices are looked up by this exact text; with another prefix, a server the user had
    // switched off would be asked again.
    EXPECT_EQ(TimeCheck::serverKey(QStringLiteral("time.nist.gov")), QStringLiteral("timeServer.time.nist.gov"));
}

TEST(TimeCheck, onlyAStoredFalseLeavesAServerOut)
{
    Preferences preferences;
    EXPECT_EQ(TimeCheck::chosenServers(preferences), TimeCheck::servers);

    preferences.setBoolean(TimeCheck::serverKey(TimeCheck::servers[0]), false);
    // Text that merely says false is not a stored boolean, so this server stays in. Only the first
    // one drops out, which leaves the list from index 1 on.
    preferences.setString(TimeCheck::serverKey(TimeCheck::servers[1]), QStringLiteral("false"));
    preferences.setBoolean(TimeCheck::serverKey(TimeCheck::servers[2]), true);
    EXPECT_EQ(TimeCheck::chosenServers(preferences), TimeCheck::servers.mid(1));
}

TEST(TimeCheck, noServerChosenAsksAllThree)
{
    Preferences preferences;
    for (const QString& host : TimeCheck::servers)
        preferences.setBoolean(TimeCheck::serverKey(host), false);
    // Switching everything off falls back to the full list. An empty list would leave run() nobody
    // to ask, and it could only end as noReply.
    EXPECT_EQ(TimeCheck::chosenServers(preferences), TimeCheck::servers);
}

// The own server joins the chosen public ones, last; it may be asked alone; a stored text that is
// no server address reads as none.
TEST(TimeCheck, theOwnServerJoinsTheChosenOnes)
{
    // The brackets keep the colons of the IPv6 address apart from the one before the port.
    const QString own = QStringLiteral("[2001:db8::12]:4123");
    struct Case {
        const char* what;
        std::optional<QString> stored; // under ownServerKey; none: not stored
        QList<bool> publicChosen;      // as stored, in the order of `servers`
        QStringList expected;
    };
    const QStringList all = TimeCheck::servers;
    // The own server is compared with the chosen public ones by meaning, not spelling: capitals, a
    // final dot and port 0123, which reads as the usual 123, still name the same server and add
    // nothing. Port 124 makes it a different server, so both are asked. A public name that is not
    // chosen counts as the own server and keeps the spelling it was typed in. The fallback to all
    // three applies only when no valid own server is left either.
    const Case cases[] = {
        {"none stored", std::nullopt, {true, true, true}, all},
        {"empty", QString(), {true, true, true}, all},
        {"with all three", own, {true, true, true}, all + QStringList{own}},
        {"with one", own, {false, true, false}, {all[1], own}},
        {"alone", own, {false, false, false}, {own}},
        {"white space around it",
         QStringLiteral("  ntp.lab.example:124 "),
         {true, false, false},
         {all[0], QStringLiteral("ntp.lab.example:124")}},
        {"a public one named again", all[2], {true, false, true}, {all[0], all[2]}},
        {"a public one with its port",
         QStringLiteral("time.cloudflare.com:0123"),
         {true, false, true},
         {all[0], all[2]}},
        {"a public one in capitals", QStringLiteral("TIME.Apple.com."), {true, true, true}, all},
        {"a public one on another port",
         QStringLiteral("time.apple.com:124"),
         {true, false, false},
         {all[0], QStringLiteral("time.apple.com:124")}},
        {"a public one not chosen",
         QStringLiteral("Time.NIST.gov"),
         {true, false, false},
         {all[0], QStringLiteral("Time.NIST.gov")}},
        {"no address", QStringLiteral("two words"), {false, false, false}, all},
        {"a bad port", QStringLiteral("ntp.lab.example:0"), {true, true, true}, all},
    };
    for (const Case& c : cases) {
        Preferences preferences;
        if (c.stored)
            preferences.setString(TimeCheck::ownServerKey, *c.stored);
        // The flags are written for true as well as false, so a row states its whole choice and
        // does not lean on the default.
        for (qsizetype i = 0; i < all.size(); ++i)
            preferences.setBoolean(TimeCheck::serverKey(all[i]), c.publicChosen[i]);
        EXPECT_EQ(TimeCheck::chosenServers(preferences), c.expected) << c.what;
    }

    // A value of the wrong type reads as no own server. No public choice is stored here, so all
    // three still stand when a host is passed in directly below.
    Preferences mistyped;
    mistyped.setBoolean(TimeCheck::ownServerKey, true);
    EXPECT_EQ(TimeCheck::ownServer(mistyped), std::nullopt);
    EXPECT_EQ(TimeCheck::ownServerKey, QStringLiteral("ownTimeServer"));
    // Given in place of the stored one, as on a command line.
    EXPECT_EQ(TimeCheck::chosenServers(mistyped, QStringLiteral("127.0.0.1:5123")),
              all + QStringList{QStringLiteral("127.0.0.1:5123")});
}

// ---- run ------------------------------------------------------------------------------------

// Answers each host after its own delay on a worker thread, like a real source would.
class ScriptedTimeSource : public TimeSource {
public:
    struct Reply {
        int delayMs;
        std::optional<TimeSample> sample;
    };
    // Filled before the check starts; sample() looks the host up in the calling thread.
    QHash<QString, Reply> replies;
    mutable std::atomic<int> asked = 0;

    QFuture<std::optional<TimeSample>> sample(const QString& host) const override
    {
        ++asked;
        // A host without a script answers at once with no sample.
        const Reply reply = replies.value(host, Reply{0, std::nullopt});
        // The worker holds its own copy of the reply and touches nothing of the source, so the
        // source may be destroyed while a reply is still on its way.
        return QtConcurrent::run([reply] {
            QThread::msleep(reply.delayMs);
            return reply.sample;
        });
    }
};

struct RunOutcome {
    // Stays empty until the result is delivered, which is what runCheck() waits for.
    std::optional<TimeCheckState> state;
    int atCalls = 0;
    bool atOnCallerThread = false;
    bool deliveredOnCallerThread = false;
};

// Runs a check from this (the test's main) thread and waits for the judged state.
RunOutcome runCheck(const QStringList& hosts, const TimeSource& source)
{
    RunOutcome outcome;
    QThread* const caller = QThread::currentThread();
    // Lives in the calling thread and ties the callback to it; deliveredOnCallerThread records
    // whether the result really came there.
    QObject context;
    const QFuture<TimeCheckState> judged = TimeCheck::run(hosts, source, [&] {
        ++outcome.atCalls;
        outcome.atOnCallerThread = QThread::currentThread() == caller;
        return checkedAt;
    });
    FutureCallbacks::whenFinished(judged, &context, [&](const QFuture<TimeCheckState>& finished) {
        outcome.deliveredOnCallerThread = QThread::currentThread() == caller;
        outcome.state = finished.result();
    });
    // An ASSERT cannot be used in a function that returns a value. After a time-out the state is
    // returned empty, and the caller's comparison fails too.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return outcome.state.has_value(); }));
    return outcome;
}

TEST(TimeCheckRun, judgesTheSamplesInTheOrderTheyArriveAndCallsAtOnceOnTheCallerThread)
{
    // Equal round trips: the sample that arrives first wins, though its host was asked last.
    ScriptedTimeSource source;
    // Judged in the order of asking, the tie at 0.02 would go to "slow". Its 150 ms delay lets
    // "fast" arrive first, so the winner shows which order was used.
    source.replies[QStringLiteral("slow")] = {150, sample(0.01, 0.02, "slow")};
    source.replies[QStringLiteral("silent")] = {50, std::nullopt};
    source.replies[QStringLiteral("fast")] = {0, sample(0.02, 0.02, "fast")};

    const RunOutcome outcome = runCheck({"slow", "silent", "fast"}, source);

    EXPECT_EQ(outcome.state, TimeCheckState::verified(sample(0.02, 0.02, "fast"), checkedAt));
    EXPECT_EQ(source.asked, 3);
    EXPECT_EQ(outcome.atCalls, 1);
    EXPECT_TRUE(outcome.atOnCallerThread);
    EXPECT_TRUE(outcome.deliveredOnCallerThread);
}

TEST(TimeCheckRun, asksEveryHostBeforeAnyAnswers)
{
    ScriptedTimeSource source;
    for (const char* host : {"a", "b", "c"})
        source.replies[QString::fromLatin1(host)] = {200, sample(0.2, 0.01, host)};

    const QFuture<TimeCheckState> judged = TimeCheck::run({"a", "b", "c"}, source, [] { return checkedAt; });
    // Read straight after run() returns, while the replies are still 200 ms away: the hosts are
    // asked together, not one after another.
    EXPECT_EQ(source.asked, 3);

    const auto state = TestSupport::await(judged);
    ASSERT_TRUE(state.has_value());
    // Only the kind is checked. The three samples tie and arrive at about the same time, so which
    // server wins is not fixed; the offset 0.2 corrects in any case.
    EXPECT_TRUE(state->is<TimeCheckState::Corrected>());
}

TEST(TimeCheckRun, noHostsIsNoReply)
{
    ScriptedTimeSource source;
    const RunOutcome outcome = runCheck({}, source);
    EXPECT_EQ(outcome.state, TimeCheckState::unavailable(Failure::noReply, checkedAt));
    // Even with nobody to ask, the clock is read once to stamp the result.
    EXPECT_EQ(outcome.atCalls, 1);
}

TEST(TimeCheckRun, theCheckEndsWhenItsSourceIsGoneAndNobodyWaits)
{
    // Declared outside the inner block because the callback writes to it after the source is gone.
    std::atomic<bool> atCalled = false;
    {
        ScriptedTimeSource source;
        source.replies[QStringLiteral("a")] = {50, sample(0.01, 0.01, "a")};
        // The returned future is dropped at once and the source dies at the closing brace, with
        // the reply about 50 ms away. Reading the clock is the only sign left that the check came
        // to its end.
        TimeCheck::run({"a"}, source, [&] {
            atCalled = true;
            return checkedAt;
        });
    }
    EXPECT_TRUE(TestSupport::waitUntil([&] { return atCalled.load(); }));
}

} // namespace
