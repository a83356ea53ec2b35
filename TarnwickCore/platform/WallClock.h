// The system's real-time clock, read as seconds since 1970-01-01 00:00:00 UTC with sub-second
// precision: the instants the clock check measures and stamps.
#pragma once

namespace WallClock {

// Now, in seconds since 1970 UTC (CLOCK_REALTIME).
double now();

} // namespace WallClock
