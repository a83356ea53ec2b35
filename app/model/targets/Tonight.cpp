/*
 * Finds the mean solar noon that begins the observer's night, then searches forward from it for
 * the Sun's and the Moon's events. The Sun is searched once per altitude, and each event passes a
 * one-day filter before it enters the Night. The Moon's lit fraction comes instead from the frame
 * at the instant asked about.
 */
#include "targets/Tonight.h"

#include "targets/SkyEvents.h"

#include <cmath>

namespace Tonight {
namespace {

constexpr double secondsPerDay = 86400.0;
// 240 seconds a degree: a place 15 degrees east runs 3600 seconds ahead of UTC.
constexpr double secondsPerDegreeOfLongitude = secondsPerDay / 360.0;

// An event at or after the next noon belongs to a later night, so it becomes none.
std::optional<double> withinTheNight(std::optional<double> instant, double noon)
{
    if (instant && *instant < noon + secondsPerDay)
        return instant;
    return std::nullopt;
}

} // namespace

std::optional<Night> of(const Sky::Observer& observer, double instant)
{
    const auto frame = Sky::Frame::at(observer, instant);
    if (!frame)
        return std::nullopt;
    Night night;
    // Mean solar time at the place: UTC moved by the longitude.
    const double offset = observer.eastLongitudeDegrees * secondsPerDegreeOfLongitude;
    const double halfDay = secondsPerDay / 2.0;
    // Floor, not truncation, keeps noon at or before the instant. At longitude 0, 100000 gives
    // floor(56800 / 86400) = 0 and noon 43200; 40000 gives -1 and noon -43200.
    night.noon = std::floor((instant + offset - halfDay) / secondsPerDay) * secondsPerDay + halfDay - offset;

    const Sky::Target sun = Sky::Body::sun;
    const auto at = [&](std::optional<double> altitude) {
        return SkyEvents::next(sun, observer, night.noon, altitude);
    };
    const SkyEvents::Events horizon = at(std::nullopt);
    const SkyEvents::Events civil = at(civilDegrees);
    const SkyEvents::Events nautical = at(nauticalDegrees);
    const SkyEvents::Events astronomical = at(astronomicalDegrees);
    night.sunset = withinTheNight(horizon.nextSet, night.noon);
    night.sunrise = withinTheNight(horizon.nextRise, night.noon);
    night.civilDusk = withinTheNight(civil.nextSet, night.noon);
    night.civilDawn = withinTheNight(civil.nextRise, night.noon);
    night.nauticalDusk = withinTheNight(nautical.nextSet, night.noon);
    night.nauticalDawn = withinTheNight(nautical.nextRise, night.noon);
    night.astronomicalDusk = withinTheNight(astronomical.nextSet, night.noon);
    night.astronomicalDawn = withinTheNight(astronomical.nextRise, night.noon);

    const SkyEvents::Events moon = SkyEvents::next(Sky::Body::moon, observer, night.noon);
    night.moonrise = withinTheNight(moon.nextRise, night.noon);
    night.moonset = withinTheNight(moon.nextSet, night.noon);
    night.moonTransit = withinTheNight(moon.nextTransit, night.noon);
    night.moonIlluminatedFraction = Sky::moonIlluminatedFraction(*frame);
    return night;
}

} // namespace Tonight
