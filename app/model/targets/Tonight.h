// Tonight for an observer: the Sun's set and rise with the civil, nautical and astronomical
// twilights, and the Moon's rise, set, transit and lit fraction.
#pragma once

#include "targets/Sky.h"

#include <optional>

namespace Tonight {

// The Sun's centre at the twilights' ends, degrees.
inline constexpr double civilDegrees = -6.0;
inline constexpr double nauticalDegrees = -12.0;
inline constexpr double astronomicalDegrees = -18.0;

// Unix seconds, UTC; none where the night has no such event (a summer night far north).
struct Night {
    // The place's mean noon the night follows: events are the first after it, within a day.
    double noon = 0;
    std::optional<double> sunset, civilDusk, nauticalDusk, astronomicalDusk;
    std::optional<double> astronomicalDawn, nauticalDawn, civilDawn, sunrise;
    std::optional<double> moonrise, moonset, moonTransit;
    // At the instant asked about.
    double moonIlluminatedFraction = 0;
};

// The night that follows the place's last mean solar noon at or before `instant` (from noon to
// noon, so at 3 in the morning it is the night under way). None when the instant has no frame.
std::optional<Night> of(const Sky::Observer& observer, double instant);

} // namespace Tonight
