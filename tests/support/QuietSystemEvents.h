// System events for tests and measurements: nothing is watched (no sleep detector, no logind, no
// set-clock timer), so the only events are the ones the caller emits itself.
#pragma once

#include "platform/SystemEvents.h"

inline SystemEvents::Sources quietSystemEvents()
{
    SystemEvents::Sources sources;
    sources.sleptSeconds = [] { return 0.0; };
    sources.detectorIntervalMs = 0;
    sources.listenToLogind = false;
    sources.watchClockSet = false;
    return sources;
}
