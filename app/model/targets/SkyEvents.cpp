#include "targets/SkyEvents.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace SkyEvents {
namespace {

constexpr double moonRadiusAu = 1737.4 / 149597870.7;
constexpr double secondsPerHour = 3600.0;
constexpr double degreesToRadians = std::numbers::pi / 180.0;
// How fast the hour angle grows, hours per hour of time: the sidereal rate for what is fixed
// among the stars; the Sun and the Moon lag behind. A guide for the iteration only.
constexpr double siderealRate = 1.00273790935;
constexpr double sunRate = 1.0;
constexpr double moonRate = 0.9661;
// Converged when a step is below this; a search that needs more steps or wanders more than
// half a day from its first guess has no answer.
constexpr double toleranceSeconds = 0.01;
constexpr int maxSteps = 20;
constexpr double maxWanderSeconds = 43200.0;
// The interval of the secant's first step for the altitude.
constexpr double secantStepSeconds = 30.0;

double hourAngleRate(const Sky::Target& target)
{
    if (const auto* body = std::get_if<Sky::Body>(&target)) {
        if (*body == Sky::Body::sun)
            return sunRate;
        if (*body == Sky::Body::moon)
            return moonRate;
    }
    return siderealRate;
}

// The observed place at any instant: a catalogue star turns with one frame, a body with the
// frame of the nearest of the anchors set every 20 minutes (a search asks dozens of instants
// around a few, and a fresh frame costs as much as a hundred turned ones).
constexpr double anchorSeconds = 1200.0;

class Track {
public:
    Track(const Sky::Target& target, const Sky::Observer& observer, const Sky::Frame& start)
        : m_target(target)
        , m_observer(observer)
        , m_start(start)
        , m_fixed(std::holds_alternative<Sky::CatalogueCoordinates>(target))
    {
    }

    std::optional<Sky::ObservedPosition> at(double instant) const
    {
        if (m_fixed)
            return m_start.rotatedTo(instant).observe(m_target);
        const double anchor = std::round(instant / anchorSeconds) * anchorSeconds;
        auto found = std::find_if(m_anchors.begin(), m_anchors.end(),
                                  [anchor](const Sky::Frame& frame) { return frame.instant() == anchor; });
        if (found == m_anchors.end()) {
            const auto frame = Sky::Frame::at(m_observer, anchor);
            if (!frame)
                return std::nullopt;
            found = m_anchors.insert(m_anchors.end(), *frame);
        }
        return found->rotatedTo(instant).observe(m_target);
    }

    // Above the target's threshold, degrees (negative below).
    std::optional<double> height(double instant, std::optional<double> centreAltitude) const
    {
        const auto position = at(instant);
        if (!position)
            return std::nullopt;
        return position->altitudeDegrees - centreAltitude.value_or(horizonDegrees(m_target, position->distanceAu));
    }

    const Sky::Target& target() const { return m_target; }

private:
    Sky::Target m_target;
    Sky::Observer m_observer;
    Sky::Frame m_start;
    bool m_fixed;
    mutable std::vector<Sky::Frame> m_anchors;
};

// The upper transit nearest `guess`.
std::optional<double> transitNear(const Track& track, double guess)
{
    const double rate = hourAngleRate(track.target());
    double instant = guess;
    for (int step = 0; step < maxSteps; ++step) {
        const auto position = track.at(instant);
        if (!position)
            return std::nullopt;
        const double correction = -position->hourAngleHours * secondsPerHour / rate;
        instant += correction;
        if (std::fabs(instant - guess) > maxWanderSeconds)
            return std::nullopt;
        if (std::fabs(correction) < toleranceSeconds)
            return instant;
    }
    return std::nullopt;
}

// Where the height crosses zero near `guess`, by the secant method.
std::optional<double> crossingNear(const Track& track, double guess, std::optional<double> centreAltitude)
{
    double previous = guess - secantStepSeconds;
    auto previousHeight = track.height(previous, centreAltitude);
    double instant = guess;
    for (int step = 0; step < maxSteps && previousHeight; ++step) {
        const auto height = track.height(instant, centreAltitude);
        if (!height || *height == *previousHeight)
            return std::nullopt;
        const double next = instant - *height * (instant - previous) / (*height - *previousHeight);
        previous = instant;
        previousHeight = height;
        instant = next;
        if (std::fabs(instant - guess) > maxWanderSeconds)
            return std::nullopt;
        if (std::fabs(instant - previous) < toleranceSeconds)
            return instant;
    }
    return std::nullopt;
}

enum class Crossing { rise, set };

// The rise or set around the transit at `transit`; the half-arc from the declination there,
// or which way the target misses the horizon.
struct Around {
    std::optional<double> instant;
    bool alwaysAbove = false;
    bool alwaysBelow = false;
};

Around crossingAround(const Track& track, double transit, Crossing crossing, const Sky::Observer& observer,
                      std::optional<double> centreAltitude)
{
    const auto position = track.at(transit);
    if (!position)
        return {};
    const double horizon = centreAltitude.value_or(horizonDegrees(track.target(), position->distanceAu));
    const double latitude = observer.latitudeDegrees * degreesToRadians;
    const double declination = position->declinationDegrees * degreesToRadians;
    const double cosHalfArc = (std::sin(horizon * degreesToRadians) - std::sin(latitude) * std::sin(declination))
        / (std::cos(latitude) * std::cos(declination));
    if (cosHalfArc <= -1.0)
        return {std::nullopt, true, false};
    if (cosHalfArc >= 1.0)
        return {std::nullopt, false, true};
    const double halfArcSeconds =
        std::acos(cosHalfArc) / degreesToRadians / 15.0 * secondsPerHour / hourAngleRate(track.target());
    const double guess = crossing == Crossing::rise ? transit - halfArcSeconds : transit + halfArcSeconds;
    Around around;
    around.instant = crossingNear(track, guess, centreAltitude);
    // A crossing found on the wrong side of the transit belongs to another day.
    if (around.instant && (crossing == Crossing::rise ? *around.instant > transit : *around.instant < transit))
        around.instant.reset();
    return around;
}

} // namespace

double horizonDegrees(const Sky::Target& target, double distanceAu)
{
    if (const auto* body = std::get_if<Sky::Body>(&target)) {
        if (*body == Sky::Body::sun)
            return sunHorizonDegrees;
        if (*body == Sky::Body::moon && distanceAu > 0)
            return -refractionAtHorizonDegrees - std::asin(moonRadiusAu / distanceAu) / degreesToRadians;
    }
    return -refractionAtHorizonDegrees;
}

Events next(const Sky::Target& target, const Sky::Observer& observer, double instant,
            std::optional<double> centreAltitudeDegrees)
{
    Events events;
    const auto frame = Sky::Frame::at(observer, instant);
    if (!frame)
        return events;
    const Track track(target, observer, *frame);
    const double rate = hourAngleRate(target);
    const double dayOfTransits = 24.0 * secondsPerHour / rate;

    // The next upper transit: the hour angle still to go, then refined; one found just before
    // the instant means the one a day later.
    const double hourAngle = frame->observe(target).hourAngleHours;
    const double toGo = std::fmod(24.0 - hourAngle, 24.0) * secondsPerHour / rate;
    auto transit = transitNear(track, instant + toGo);
    if (transit && *transit < instant)
        transit = transitNear(track, *transit + dayOfTransits);
    if (!transit)
        return events;
    events.nextTransit = transit;

    const auto previousTransit = transitNear(track, *transit - dayOfTransits);
    const auto followingTransit = transitNear(track, *transit + dayOfTransits);

    const Around riseHere = crossingAround(track, *transit, Crossing::rise, observer, centreAltitudeDegrees);
    const Around setHere = crossingAround(track, *transit, Crossing::set, observer, centreAltitudeDegrees);
    events.circumpolar = riseHere.alwaysAbove;
    events.neverRises = riseHere.alwaysBelow;

    // Up now and past its transit: it sets after the previous transit.
    if (previousTransit) {
        const Around earlierSet =
            crossingAround(track, *previousTransit, Crossing::set, observer, centreAltitudeDegrees);
        if (earlierSet.instant && *earlierSet.instant >= instant)
            events.nextSet = earlierSet.instant;
    }
    if (!events.nextSet)
        events.nextSet = setHere.instant;
    if (riseHere.instant && *riseHere.instant >= instant)
        events.nextRise = riseHere.instant;
    else if (followingTransit)
        events.nextRise =
            crossingAround(track, *followingTransit, Crossing::rise, observer, centreAltitudeDegrees).instant;
    return events;
}

} // namespace SkyEvents
