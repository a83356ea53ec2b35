// The sidereal time engine: Julian date, Greenwich mean and apparent sidereal time, local sidereal
// time and its clock text. Pure functions, no state, no allocation apart from clockText's result.
#pragma once

#include "sidereal/SiderealTimeKind.h"

#include <QtCore/QString>

#include <cstdint>
#include <optional>

// Time scale: every instant given to this engine is taken as UT1. No leap-second table is used,
// UT1 - UTC is taken as zero and TT - UT1 is neglected, so an instant in seconds since
// 1970-01-01 00:00:00 UTC (already corrected by the clock check) goes straight in.
//
// Arithmetic is IEEE double in exactly the order written in each routine (the build forbids
// contraction into fused multiply-adds), so results are reproducible to the last bit on every
// platform. Degrees are turned into radians by multiplying by pi and then dividing by 180.
//
// References: Aoki et al. 1982, A&A 105, 359 (GMST, IAU 1982), expressed in degrees of the Julian
// date as in Meeus, Astronomical Algorithms, 2nd ed., eq. 12.4; the four largest terms of the IAU
// 1980 nutation series and a linear mean obliquity, after Meeus ch. 22 (accuracy about 0.5" in
// longitude, 0.1" in obliquity, so the equation of the equinoxes is good to about 0.03 s).
namespace SiderealMath {

// Unix epoch 1970-01-01 00:00:00 as a Julian date.
inline constexpr double unixEpochJulianDate = 2440587.5;
inline constexpr double secondsPerDay = 86400.0;
// J2000.0 = 2000-01-01 12:00:00 as a Julian date.
inline constexpr double j2000JulianDate = 2451545.0;
inline constexpr double daysPerJulianCentury = 36525.0;
inline constexpr double pi = 3.141592653589793;
inline constexpr double degreesPerHalfTurn = 180.0;
inline constexpr double degreesPerTurn = 360.0;
inline constexpr double hoursPerDay = 24.0;
inline constexpr double degreesPerHour = 15.0;
inline constexpr double secondsPerHour = 3600.0;
inline constexpr double arcsecondsPerDegree = 3600.0;
// Arcseconds of angle per second of time.
inline constexpr double arcsecondsPerTimeSecond = 15.0;

// GMST (degrees) = gmstAtJ2000 + gmstRate * d + gmstT2 * T^2 + T^3 / gmstT3Divisor.
inline constexpr double gmstAtJ2000 = 280.46061837;
inline constexpr double gmstRate = 360.98564736629; // degrees per day
inline constexpr double gmstT2 = 0.000387933;
inline constexpr double gmstT3Divisor = -38710000.0;

// Fundamental arguments, degrees and degrees per Julian century.
inline constexpr double moonNodeAtJ2000 = 125.04452;
inline constexpr double moonNodeRate = -1934.136261;
inline constexpr double sunLongitudeAtJ2000 = 280.4665;
inline constexpr double sunLongitudeRate = 36000.7698;
inline constexpr double moonLongitudeAtJ2000 = 218.3165;
inline constexpr double moonLongitudeRate = 481267.8813;

// Nutation terms, arcseconds.
inline constexpr double psiNode = -17.2;
inline constexpr double psiTwoSun = -1.32;
inline constexpr double psiTwoMoon = -0.23;
inline constexpr double psiTwoNode = 0.21;
inline constexpr double epsNode = 9.2;
inline constexpr double epsTwoSun = 0.57;
inline constexpr double epsTwoMoon = 0.1;
inline constexpr double epsTwoNode = -0.09;

// Mean obliquity of the ecliptic, degrees and degrees per Julian century.
inline constexpr double obliquityAtJ2000 = 23.439291;
inline constexpr double obliquityRate = -0.0130042;

// Given:    instant  seconds since 1970-01-01 00:00:00 UTC, taken as UT1
// Returned: Julian date (days)
double julianDate(double instant);

// Given:    julianDate  Julian date (UT1)
// Returned: Greenwich mean sidereal angle, degrees in [0, 360) (IAU 1982)
double meanSiderealDegrees(double julianDate);

// Given:    degrees  any value
// Returned: fmod(degrees, 360), plus 360 when that is negative: the same double, bit for bit (a
//           zero may lose its sign), at a fraction of glibc's fmod cost below 2^52 degrees
double wrapDegrees(double degrees);

// Given:    julianDate  Julian date (UT1, also used as TT)
// Returned: equation of the equinoxes, seconds of time, signed (|E| < 1.2 s)
// Notes:    Delta-psi cos(epsilon) from the four-term nutation series; the epsilon used is the true
//           obliquity (mean obliquity plus Delta-epsilon).
double equationOfEquinoxes(double julianDate);

// Given:    julianDate  Julian date (UT1)
//           kind        mean or apparent
// Returned: Greenwich sidereal time, hours in [0, 24)
double greenwichSiderealHours(double julianDate, SiderealTimeKind kind);

// Given:    greenwichHours        Greenwich sidereal time, hours
//           eastLongitudeDegrees  east positive; any finite value (it wraps modulo 24 hours)
// Returned: local sidereal time, hours in [0, 24)
double localSiderealHours(double greenwichHours, double eastLongitudeDegrees);

// Given:    hours  finite, normally in [0, 24)
// Returned: "HH:MM:SS" as printf "%02d:%02d:%02d" of the truncated seconds (never rounded up, so
//           23.9999999 h reads 23:59:59); the hours field is taken modulo 24.
// Notes:    hours that are not finite, or whose seconds do not fit a 64-bit integer, have no
//           clock reading and give the placeholder "—" (U+2014). Negative hours, which callers
//           never pass, give the fields' signed values ("-1:-30:-15"), as the C format would.
QString clockText(double hours);

// Returned: the whole seconds clockText shows for `hours` (truncated toward zero); none where it
//           shows the placeholder. Equal seconds give equal texts.
std::optional<std::int64_t> clockSeconds(double hours);

// Returned: clockText of hours whose clockSeconds are `seconds`.
QString clockTextOfSeconds(std::optional<std::int64_t> seconds);

} // namespace SiderealMath
