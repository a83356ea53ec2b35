// Reading the system's clocks as seconds with sub-second precision, including the one that starts
// at boot and keeps counting while the computer sleeps.
#pragma once

#include <ctime>

namespace ClockReading {

// `clock` now, in seconds (clock_gettime).
double seconds(clockid_t clock);

// Seconds since boot, counting sleep: CLOCK_BOOTTIME on Linux, CLOCK_MONOTONIC_RAW on macOS
// (which counts sleep there).
double sinceBoot();

} // namespace ClockReading
