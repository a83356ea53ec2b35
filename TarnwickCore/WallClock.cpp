/*
 * Reads the system's real-time clock as fractional seconds since the Unix epoch.
 */
#include "WallClock.h"

#include <time.h>

namespace WallClock {

double now()
{
    timespec instant{};
    clock_gettime(CLOCK_REALTIME, &instant);
    return static_cast<double>(instant.tv_sec) + static_cast<double>(instant.tv_nsec) * 1e-9;
}

} // namespace WallClock
