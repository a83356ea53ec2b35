#include "TimeCheckClocks.h"

#include "WallClock.h"

#include <ctime>

TimeCheckClocks TimeCheckClocks::system()
{
    return {WallClock::now, [] {
#ifdef __linux__
                constexpr clockid_t sinceBoot = CLOCK_BOOTTIME;
#else
                constexpr clockid_t sinceBoot = CLOCK_MONOTONIC_RAW; // counts sleep on macOS
#endif
                timespec now {};
                clock_gettime(sinceBoot, &now);
                return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
            }};
}
