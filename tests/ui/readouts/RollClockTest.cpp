#include "readouts/RollClock.h"
#include "TestSupport.h"

#include <QtCore/QMap>

#include <gtest/gtest.h>

// Overlapping rolls share every frame, and each gets a frame at its end.
TEST(RollClock, overlappingRollsShareFramesAndEachEndsOnTime)
{
    RollClock& clock = RollClock::shared();
    QObject first;
    QObject second;
    QMap<const QObject*, QList<qint64>> frames;
    const auto track = [&](const QObject* owner, qint64 end) {
        clock.add(owner, end, [&frames, &clock, owner, end](qint64 now) {
            frames[owner].append(now);
            if (now >= end)
                clock.remove(owner);
        });
    };
    const qint64 start = clock.now();
    track(&first, start + 200);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !frames[&first].isEmpty(); }, 1000));
    const qint64 secondEnd = clock.now() + 200;
    track(&second, secondEnd);
    ASSERT_TRUE(
        TestSupport::waitUntil([&] { return !frames[&second].isEmpty() && frames[&second].last() >= secondEnd; }));

    const QList<qint64>& a = frames[&first];
    const QList<qint64>& b = frames[&second];
    EXPECT_GE(a.last(), start + 200);
    // While both rolled, the second was drawn in the very passes of the first.
    for (const qint64 at : b) {
        if (at < a.last()) {
            EXPECT_TRUE(a.contains(at)) << at;
        }
    }
}
