/*
 * Joins a POSIX clock's whole seconds and nanoseconds into one double, with the boot clock picked
 * per platform at compile time.
 */
#include "platform/ClockReading.h"

namespace ClockReading {

double seconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double sinceBoot()
{
#ifdef __linux__
    return seconds(CLOCK_BOOTTIME);
#else
    return seconds(CLOCK_MONOTONIC_RAW);
#endif
}

} // namespace ClockReading
