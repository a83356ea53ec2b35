// The real waits: delays measured on a clock that keeps counting while the computer sleeps, so a
// quarter-hour wait across a suspend ends a quarter of an hour after it started, not later.
#pragma once

#include "async/WaitScheduler.h"

// Linux: one timerfd on CLOCK_BOOTTIME per wait, watched by a QSocketNotifier (a QTimer runs on
// CLOCK_MONOTONIC, which stops during suspend). Elsewhere: a QTimer that re-arms itself against
// the continuous clock at most every few seconds, so a sleep delays the callback only briefly.
// Main-thread (or any thread with an event loop) only.
class ContinuousWaitScheduler final : public WaitScheduler {
public:
    Handle start(double seconds, std::function<void()> done) override;

    // One shared instance; it holds no state, so sharing is free.
    static ContinuousWaitScheduler& instance();
};
