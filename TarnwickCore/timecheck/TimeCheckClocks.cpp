#include "timecheck/TimeCheckClocks.h"

#include "platform/WallClock.h"
#include "platform/ClockReading.h"

TimeCheckClocks TimeCheckClocks::system()
{
    return {WallClock::now, ClockReading::sinceBoot};
}
