// The two clocks a saved clock-check result is validated against: the wall clock, and one that
// starts at boot and keeps counting while the computer sleeps. Replaceable for tests.
#pragma once

#include <functional>

struct TimeCheckClocks {
    std::function<double()> wall;      // the system real-time clock, seconds since 1970 UTC
    std::function<double()> sinceBoot; // seconds since boot, counting sleep

    // The wall clock (CLOCK_REALTIME) and ClockReading::sinceBoot.
    static TimeCheckClocks system();
};
