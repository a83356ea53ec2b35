/*
 * Hands over the real clock functions uncalled, so each later call takes a fresh reading.
 */
#include "TimeCheckClocks.h"

#include "WallClock.h"
#include "platform/ClockReading.h"

TimeCheckClocks TimeCheckClocks::system()
{
    return {WallClock::now, ClockReading::sinceBoot};
}
