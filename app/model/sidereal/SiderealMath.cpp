#include "sidereal/SiderealMath.h"

#include "readouts/ClockDigits.h"

#include <cmath>
#include <cstdint>

namespace SiderealMath {

namespace {

double radians(double degrees)
{
    return degrees * pi / degreesPerHalfTurn;
}

double daysSinceJ2000(double julianDate)
{
    return julianDate + (-j2000JulianDate);
}

double centuriesSinceJ2000(double julianDate)
{
    return daysSinceJ2000(julianDate) / daysPerJulianCentury;
}

// fmod(value, period), plus the period when that is negative (fmod keeps the sign of its first
// argument), for a period of few significant bits (360, 24). Below 2^52 the floor of the quotient
// is the true one or one above it, the period times it is exact, and so is the difference (the
// two lie within a factor of two of each other, or the difference is the sum fmod's result would
// get anyway); one above gives the same wrapped value less the period, which the sign test puts
// back exactly. Each tick pays this, and glibc's fmod of a sidereal angle of millions of degrees
// costs more than the rest of the sidereal time.
double wrapped(double value, double period)
{
    constexpr double exactBelow = 4503599627370496.0; // 2^52
    double result =
        std::fabs(value) < exactBelow ? value - period * std::floor(value / period) : std::fmod(value, period);
    if (result < 0)
        result = result + period;
    return result;
}

// Reduces hours into [0, 24).
double wrapHours(double hours)
{
    return wrapped(hours, hoursPerDay);
}

} // namespace

double julianDate(double instant)
{
    return instant / secondsPerDay + unixEpochJulianDate;
}

double meanSiderealDegrees(double julianDate)
{
    const double d = daysSinceJ2000(julianDate);
    const double t = d / daysPerJulianCentury;
    double g = d * gmstRate + gmstAtJ2000;
    g = gmstT2 * t * t + g;
    g = (t * t * t) / gmstT3Divisor + g;
    return wrapDegrees(g);
}

double wrapDegrees(double degrees)
{
    return wrapped(degrees, degreesPerTurn);
}

double equationOfEquinoxes(double julianDate)
{
    const double t = centuriesSinceJ2000(julianDate);
    const double node = radians(moonNodeRate * t + moonNodeAtJ2000);
    const double sunLongitude = radians(sunLongitudeRate * t + sunLongitudeAtJ2000);
    const double moonLongitude = radians(moonLongitudeRate * t + moonLongitudeAtJ2000);
    const double twoSun = sunLongitude + sunLongitude;
    const double twoMoon = moonLongitude + moonLongitude;
    const double twoNode = node + node;

    const double deltaPsi = psiTwoNode * std::sin(twoNode)
        + (psiTwoMoon * std::sin(twoMoon) + (psiTwoSun * std::sin(twoSun) + psiNode * std::sin(node)));
    const double deltaEpsilon =
        (epsTwoMoon * std::cos(twoMoon) + (epsTwoSun * std::cos(twoSun) + epsNode * std::cos(node)))
        + epsTwoNode * std::cos(twoNode);
    const double meanObliquity = obliquityAtJ2000 + t * obliquityRate;
    const double trueObliquity = deltaEpsilon / arcsecondsPerDegree + meanObliquity;
    return std::cos(radians(trueObliquity)) * deltaPsi / arcsecondsPerTimeSecond;
}

double greenwichSiderealHours(double julianDate, SiderealTimeKind kind)
{
    const double g = meanSiderealDegrees(julianDate);
    if (kind == SiderealTimeKind::mean)
        return g / degreesPerHour; // g is already below 360
    return wrapHours(equationOfEquinoxes(julianDate) / secondsPerHour + g / degreesPerHour);
}

double localSiderealHours(double greenwichHours, double eastLongitudeDegrees)
{
    return wrapHours(greenwichHours + eastLongitudeDegrees / degreesPerHour);
}

QString clockText(double hours)
{
    return clockTextOfSeconds(clockSeconds(hours));
}

std::optional<std::int64_t> clockSeconds(double hours)
{
    const double seconds = hours * secondsPerHour;
    // 2^63: the first double that no longer converts to a 64-bit integer.
    constexpr double int64Limit = 9223372036854775808.0;
    if (!(seconds > -int64Limit && seconds < int64Limit)) // also false for NaN
        return std::nullopt;
    return static_cast<std::int64_t>(seconds); // truncation toward zero
}

QString clockTextOfSeconds(std::optional<std::int64_t> seconds)
{
    if (!seconds)
        return ClockDigits::placeholder();
    const std::int64_t s = *seconds;
    return ClockDigits::text(static_cast<int>((s / 3600) % 24), static_cast<int>((s % 3600) / 60),
                             static_cast<int>(s % 60));
}

} // namespace SiderealMath
