/*
 * Reads the real-time clock, which jumps when the system clock is set.
 */
#include "platform/WallClock.h"

#include "platform/ClockReading.h"

namespace WallClock {

double now()
{
    return ClockReading::seconds(CLOCK_REALTIME);
}

} // namespace WallClock
