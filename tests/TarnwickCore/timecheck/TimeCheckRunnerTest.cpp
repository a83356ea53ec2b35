// The mechanism both clock-check owners share: a sequence of turns with waits chosen by the owner,
// restarts that never leave two sequences running, and checks whose results can be abandoned.
#include "timecheck/TimeCheckRunner.h"

#include "ManualWaitScheduler.h"
#include "ScriptedTimeSource.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr double wall = 1700000000;

// A runner whose turns end only when the test says so, and whose waits are read from a list.
class TimeCheckRunnerTest : public ::testing::Test {
protected:
    std::unique_ptr<TimeCheckRunner> makeRunner()
    {
        return std::make_unique<TimeCheckRunner>(
            source, [] { return wall; }, waits,
            [this](std::function<void()> ended) {
                ++turns;
                turnsOut.push_back(std::move(ended));
            },
            [this](int turnsDone) -> std::optional<double> {
                turnsDoneSeen.push_back(turnsDone);
                if (turnsDone > qsizetype(delays.size()))
                    return std::nullopt;
                return delays[std::size_t(turnsDone - 1)];
            });
    }

    void endTurn(std::size_t index) { turnsOut.at(index)(); }

    ScriptedTimeSource source;
    ManualWaitScheduler waits;
    std::vector<double> delays{10, 20};
    int turns = 0;
    std::vector<std::function<void()>> turnsOut;
    std::vector<int> turnsDoneSeen;
};

} // namespace

TEST_F(TimeCheckRunnerTest, aSequenceWaitsWhatItsOwnerSaysAfterEachTurnUntilTheOwnerEndsIt)
{
    const auto runner = makeRunner();
    runner->restart();
    EXPECT_EQ(turns, 1) << "the first turn runs at once";
    EXPECT_TRUE(waits.pendingDelays().isEmpty()) << "no wait while the turn is out";

    endTurn(0);
    EXPECT_EQ(waits.pendingDelays(), QList<double>{10});
    waits.advance(9.9);
    EXPECT_EQ(turns, 1);
    waits.advance(0.1);
    EXPECT_EQ(turns, 2);

    endTurn(1);
    waits.advance(20);
    endTurn(2);
    EXPECT_EQ(turns, 3);
    EXPECT_TRUE(waits.pendingDelays().isEmpty()) << "the owner ended the sequence";
    EXPECT_EQ(turnsDoneSeen, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimeCheckRunnerTest, restartingOrCancellingLeavesTheTurnStillOutWithNowhereToGo)
{
    const auto runner = makeRunner();
    runner->restart();
    runner->restart();
    EXPECT_EQ(turns, 2);
    endTurn(0); // the first sequence's turn ends late
    EXPECT_TRUE(waits.pendingDelays().isEmpty());
    endTurn(1);
    EXPECT_EQ(waits.pendingDelays(), QList<double>{10}) << "one sequence, one wait";

    runner->restart(); // a wait pending: cancelled, and the new sequence starts at once
    EXPECT_EQ(turns, 3);
    EXPECT_TRUE(waits.pendingDelays().isEmpty());

    runner->cancel();
    endTurn(2);
    waits.advance(3600);
    EXPECT_EQ(turns, 3);
}

TEST_F(TimeCheckRunnerTest, askingDeliversTheJudgedStateUnlessAbandonedOrTheRunnerIsGone)
{
    source.answerAll(0.01, 0.02);
    auto runner = makeRunner();
    std::optional<TimeCheckState> delivered;
    runner->ask({QStringLiteral("a.example"), QStringLiteral("b.example")},
                [&](std::optional<TimeCheckState> state) { delivered = std::move(state); });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return delivered.has_value(); }));
    EXPECT_EQ(*delivered, TimeCheckState::verified({0.01, 0.02, QStringLiteral("a.example")}, wall));

    source.hold(true);
    int late = 0;
    runner->ask({QStringLiteral("a.example")}, [&](auto) { ++late; });
    runner->abandonChecks();
    runner->ask({QStringLiteral("b.example")}, [&](auto) { ++late; });
    runner.reset();
    source.release();
    TestSupport::spinEventLoop(20);
    EXPECT_EQ(late, 0);
}
