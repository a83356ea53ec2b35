/*
 * Runs waits on the scheduler's shared instance under the real event loop. Each test starts one
 * with a delay in seconds, keeps the returned handle for as long as the wait should live, and
 * spins the loop while counting callbacks.
 */
#include "platform/ContinuousWaitScheduler.h"

#include "TestSupport.h"

#include <QtCore/QElapsedTimer>

#include <gtest/gtest.h>

TEST(ContinuousWaitScheduler, callsBackOnceAfterTheDelayAndNeverFromStart)
{
    int calls = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    qint64 firedAfterMs = -1;
    const auto wait = ContinuousWaitScheduler::instance().start(0.05, [&] {
        ++calls;
        firedAfterMs = elapsed.elapsed();
    });
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return calls > 0; }, 2000));
    // The delay of 0.05 s is 50 ms; 45 leaves room for a timer that fires slightly early.
    EXPECT_GE(firedAfterMs, 45);
    TestSupport::spinEventLoop(100);
    EXPECT_EQ(calls, 1);
}

TEST(ContinuousWaitScheduler, aDestroyedHandleNeverCallsBack)
{
    int calls = 0;
    auto wait = ContinuousWaitScheduler::instance().start(0.02, [&] { ++calls; });
    wait.reset();
    TestSupport::spinEventLoop(100);
    EXPECT_EQ(calls, 0);
}

TEST(ContinuousWaitScheduler, theCallbackMayReplaceItsOwnHandle)
{
    // The usual loop: the callback drops the finished wait and starts the next one.
    int calls = 0;
    WaitScheduler::Handle wait;
    std::function<void()> again = [&] {
        ++calls;
        // Assigning here destroys the handle whose callback is still running. The third call
        // assigns null instead, which ends the chain.
        wait = calls < 3 ? ContinuousWaitScheduler::instance().start(0, again) : nullptr;
    };
    wait = ContinuousWaitScheduler::instance().start(0, again);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return calls == 3; }, 2000));
    TestSupport::spinEventLoop(50);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(wait, nullptr);
}
