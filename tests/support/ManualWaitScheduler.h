// Waits on virtual time for tests: nothing fires until the test advances the clock, so a quarter of
// an hour passes in no time and the delays asked for can be read back.
#pragma once

#include "async/WaitScheduler.h"

#include <QtCore/QList>

#include <functional>
#include <memory>

class ManualWaitScheduler final : public WaitScheduler {
public:
    ManualWaitScheduler();
    ~ManualWaitScheduler() override;

    Handle start(double seconds, std::function<void()> done) override;

    // Virtual seconds since the scheduler was made.
    double now() const;
    // Moves virtual time forward by `seconds`, firing every wait that falls due on the way in the
    // order of their due times (waits started by a callback fire too when they fall in the span).
    void advance(double seconds);
    // Moves to the earliest pending wait and fires it; false when nothing is pending.
    bool advanceToNext();

    // Delays (as asked for) of the waits still pending, in the order they were started.
    QList<double> pendingDelays() const;
    // Every delay ever asked for, in order (cancelled ones included).
    QList<double> requestedDelays() const;

    struct State; // shared with the handles, which outlive nothing they point to

private:
    std::shared_ptr<State> m_state;
};
