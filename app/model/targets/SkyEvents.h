// When a target next transits, rises and sets for an observer, found by iterating on its
// observed place (Sky.h) until the defining condition holds within a hundredth of a second.
#pragma once

#include "targets/Sky.h"

#include <optional>

namespace SkyEvents {

// The altitude of the centre at which a target rises and sets: -0 deg 34' (the standard
// refraction) for stars and planets, -0 deg 50' for the Sun's geocentric centre (34' and its
// 16' semi-diameter). The Moon rises when its upper limb's topocentric altitude is -34': its
// centre's altitude depends on its distance (`distanceAu`, from the observer).
inline constexpr double refractionAtHorizonDegrees = 34.0 / 60.0;
inline constexpr double sunHorizonDegrees = -50.0 / 60.0;
double horizonDegrees(const Sky::Target& target, double distanceAu);

struct Events {
    // Unix seconds, UTC; none when the target does not cross (circumpolar, never rises) or the
    // search does not converge.
    std::optional<double> nextTransit;
    std::optional<double> nextRise;
    std::optional<double> nextSet;
    // Above (below) the horizon for the whole day after the instant.
    bool circumpolar = false;
    bool neverRises = false;
};

// The next upper transit, rise and set after `instant` (rise and set at the target's horizon,
// or where its centre crosses `centreAltitudeDegrees` when given: twilights).
Events next(const Sky::Target& target, const Sky::Observer& observer, double instant,
            std::optional<double> centreAltitudeDegrees = std::nullopt);

} // namespace SkyEvents
