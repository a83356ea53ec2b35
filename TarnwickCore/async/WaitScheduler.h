// Waits for the clock checks (a quarter of an hour, a minute) and location retries (seconds): something
// that calls back once after a delay, behind an interface so tests can run virtual time instead of real time.
#pragma once

#include <functional>
#include <memory>

// What callers may rely on:
// - `start` returns at once; `done` runs later on the calling thread's event loop, at most once,
//   and never from inside `start`;
// - destroying the handle cancels the wait: `done` never runs afterwards, so an owner that holds
//   the handle as a member cannot be called back after it is gone;
// - the handle may be destroyed, or a new wait started, from inside `done`.
class WaitScheduler {
public:
    // A pending wait; destroying it cancels the wait.
    class Wait {
    public:
        virtual ~Wait() = default;
    };
    using Handle = std::unique_ptr<Wait>;

    virtual ~WaitScheduler() = default;

    // Calls `done` once `seconds` have passed (a negative delay counts as 0).
    virtual Handle start(double seconds, std::function<void()> done) = 0;
};
