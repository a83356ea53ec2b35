/*
 * Drives PendingWaits with a scheduler advanced by hand, showing that a wait counts in size()
 * until it has run and that destroying the container withdraws the rest from the scheduler too.
 */
#include "async/PendingWaits.h"

#include "ManualWaitScheduler.h"

#include <gtest/gtest.h>

#include <memory>

TEST(PendingWaits, severalWaitsRunInTurnAndAreForgottenOnceRun)
{
    ManualWaitScheduler waits;
    PendingWaits pending(waits);
    QList<int> ran;
    pending.start(2, [&] { ran.append(2); });
    pending.start(1, [&] { ran.append(1); });
    // A wait started from inside another one is kept too.
    pending.start(3, [&] { pending.start(1, [&] { ran.append(4); }); });
    EXPECT_EQ(pending.size(), 3);

    // At 1 and 2 the first two run; at 3 the third starts a wait due at 4, the one still pending.
    waits.advance(3);
    EXPECT_EQ(ran, (QList<int>{1, 2}));
    EXPECT_EQ(pending.size(), 1);
    waits.advance(1);
    EXPECT_EQ(ran, (QList<int>{1, 2, 4}));
    EXPECT_EQ(pending.size(), 0);
}

TEST(PendingWaits, destroyingTheContainerCancelsEveryPendingWait)
{
    ManualWaitScheduler waits;
    int ran = 0;
    auto pending = std::make_unique<PendingWaits>(waits);
    pending->start(1, [&] { ++ran; });
    pending->start(2, [&] { ++ran; });
    pending.reset();
    waits.advance(5);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(waits.pendingDelays().isEmpty());
}
