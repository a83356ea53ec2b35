/*
 * Supplies the real clocks as functions, read afresh at each call.
 */
#include "timecheck/TimeCheckClocks.h"

#include "platform/ClockReading.h"
#include "platform/WallClock.h"

TimeCheckClocks TimeCheckClocks::system()
{
    return {WallClock::now, ClockReading::sinceBoot};
}
