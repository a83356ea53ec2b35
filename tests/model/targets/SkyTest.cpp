/*
 * Checks computed sky positions, rise, set and transit times, airmass and the events of a night
 * against references computed another way. Sky::Frame holds the state for one observer and
 * instant; observing a target through it gives the position, and SkyEvents and Tonight are checked
 * by observing again at the instants they return. Stars are compared with ERFA, while the Sun and
 * Moon have separate ephemerides written out here, each with its own crossing search. Instants are
 * Unix seconds in UTC, and angles are degrees except inside the trigonometry.
 */
#include "targets/Sky.h"
#include "targets/SkyEvents.h"
#include "targets/SkyText.h"
#include "targets/Tonight.h"

#include <QtCore/QDateTime>

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Multiplying by this turns degrees into radians; dividing radians by it turns them back.
constexpr double degree = std::numbers::pi / 180.0;
constexpr double arcsecond = 1.0 / 3600.0; // degrees

// The text needs its trailing Z: without a zone Qt takes the time as local, and the instants would
// shift with the machine's time zone.
double at(const char* iso)
{
    return static_cast<double>(QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toMSecsSinceEpoch())
        / 1000.0;
}

// The order is latitude, longitude counted positive to the east, and elevation in metres.
const Sky::Observer greenwich{51.4769, -0.0005, 46};
const Sky::Observer maunaKea{19.8207, -155.4681, 4205};
const Sky::Observer paranal{-24.6272, -70.4042, 2635};
const Sky::Observer tromso{69.6492, 18.9553, 10};
const Sky::Observer sydney{-33.8688, 151.2093, 58};
const Sky::Observer tokyo{35.6762, 139.6503, 40};

// Betelgeuse, Polaris, Sirius, sigma Octantis: ICRS places with their motions and parallaxes.
const Sky::CatalogueCoordinates betelgeuse{88.79293899, 7.40706399, 27.54, 11.30, 6.55};
// The motion in right ascension already contains the cosine of the declination. For Polaris that
// cosine is about 0.01284, so 44.48 mas a year on the sky is about 3463 mas a year in the
// coordinate itself.
const Sky::CatalogueCoordinates polaris{37.95456067, 89.26410897, 44.48, -11.85, 7.54};
// Sirius moves about 1.3 arcseconds a year, so leaving out its motion since 2000 would miss the
// one-arcsecond bound in the 2024 case by about 30 arcseconds.
const Sky::CatalogueCoordinates sirius{101.28715533, -16.71611586, -546.01, -1223.07, 379.21};
const Sky::CatalogueCoordinates sigmaOctantis{317.19591, -88.95650, 25.96, 5.02, 11.42};

// The frame is dereferenced without a check, so the observer and instant must be ones for which a
// frame exists.
Sky::ObservedPosition observe(const Sky::Target& target, const Sky::Observer& observer, double instant)
{
    return Sky::Frame::at(observer, instant)->observe(target);
}

// Above the target's rise and set threshold, degrees, from a frame of its own at the instant.
double height(const Sky::Target& target, const Sky::Observer& observer, double instant,
              std::optional<double> centre = std::nullopt)
{
    // The default threshold is asked for at the distance found at this same instant. The sign of
    // the result is what callers use: positive is up, negative is down.
    const Sky::ObservedPosition position = observe(target, observer, instant);
    return position.altitudeDegrees - centre.value_or(SkyEvents::horizonDegrees(target, position.distanceAu));
}

// ERFA's one-call observed place is the reference for the frame shared between stars.
TEST(Sky, aStarsPlaceIsErfasObservedPlaceWithinAnArcsecond)
{
    struct Case {
        Sky::CatalogueCoordinates star;
        Sky::Observer observer;
        const char* instant;
    };
    const std::vector<Case> cases{
        {betelgeuse, greenwich, "2024-01-15T22:00:00Z"}, {betelgeuse, maunaKea, "2025-11-02T11:30:00Z"},
        {sirius, paranal, "2024-03-01T01:00:00Z"},       {polaris, tromso, "2030-07-04T00:00:00Z"},
        {sirius, sydney, "1999-12-31T12:00:00Z"},        {sigmaOctantis, paranal, "2050-06-01T06:00:00Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instant);
        const double instant = at(c.instant);
        const Sky::ObservedPosition position = observe(c.star, c.observer, instant);
        // Whole days and the fraction go to ERFA as two numbers, because a single double near 2.46
        // million days resolves only some tens of microseconds.
        const double days = std::floor(instant / 86400.0);
        double azimuth, zenith, hourAngle, declination, ra, eo;
        // ERFA wants the change of the coordinate itself, so the catalogue motion is divided by
        // the cosine of this declination in the call below.
        const double dec = c.star.declinationDegrees * degree;
        // 1 is ERFA's warning for a year beyond its leap-second table, not a failure.
        ASSERT_GE(eraAtco13(c.star.rightAscensionDegrees * degree, dec,
                            c.star.properMotionRaMasPerYear / 1000.0 * ERFA_DAS2R / std::cos(dec),
                            c.star.properMotionDecMasPerYear / 1000.0 * ERFA_DAS2R, c.star.parallaxMas / 1000.0, 0,
                            2440587.5 + days, (instant - days * 86400.0) / 86400.0, 0,
                            c.observer.eastLongitudeDegrees * degree, c.observer.latitudeDegrees * degree,
                            c.observer.elevationMetres, 0, 0, 0, 0, 0, 0, &azimuth, &zenith, &hourAngle, &declination,
                            &ra, &eo),
                  0);
        EXPECT_NEAR(position.hourAngleHours * 15.0, eraAnpm(hourAngle) / degree, arcsecond);
        // The call passes zero pressure, which switches refraction off in ERFA, so its zenith
        // distance belongs with altitudeDegrees and not with the apparent altitude.
        EXPECT_NEAR(position.altitudeDegrees, 90.0 - zenith / degree, arcsecond);
        // The remainder makes 359.9999 and 0.0001 neighbours. The cosine turns an azimuth
        // difference into an angle on the sky; close to the zenith a large azimuth change is a
        // tiny shift.
        EXPECT_NEAR(std::remainder(position.azimuthDegrees - azimuth / degree, 360.0)
                        * std::cos(position.altitudeDegrees * degree),
                    0.0, arcsecond);
        EXPECT_NEAR(position.declinationDegrees, declination / degree, arcsecond);
    }
}

// A frame turned to another instant stands in for a fresh one: for ten minutes with the bodies,
// which move (the Moon half an arcsecond a second), for a day with the stars.
TEST(Sky, aTurnedFrameAgreesWithAFreshOne)
{
    const std::vector<Sky::Target> bodies{Sky::Body::sun,    Sky::Body::moon,   Sky::Body::mercury,
                                          Sky::Body::venus,  Sky::Body::mars,   Sky::Body::jupiter,
                                          Sky::Body::saturn, Sky::Body::uranus, Sky::Body::neptune};
    struct Case {
        std::vector<Sky::Target> targets;
        double seconds;
        double bound; // degrees
    };
    // In 600 seconds the Moon moves about 300 arcseconds, so turning the frame for the Earth's
    // rotation while keeping the old places would miss the 0.1 arcsecond bound by far.
    const std::vector<Case> cases{
        {bodies, 60, 0.1 * arcsecond},
        {bodies, -60, 0.1 * arcsecond},
        {bodies, 600, 0.1 * arcsecond},
        {{betelgeuse, sirius, polaris, sigmaOctantis}, 86400, 0.5 * arcsecond},
    };
    // Venus near its inferior conjunction, the Moon near the horizon for Sydney.
    for (const double start : {at("2025-03-23T01:00:00Z"), at("2024-06-10T08:30:00Z")}) {
        const auto from = Sky::Frame::at(sydney, start);
        ASSERT_TRUE(from);
        for (const Case& c : cases) {
            const auto fresh = Sky::Frame::at(sydney, start + c.seconds);
            // Each turn starts from the same base frame, so errors do not build up from one case
            // to the next.
            const Sky::Frame turned = from->rotatedTo(start + c.seconds);
            for (const Sky::Target& target : c.targets) {
                const Sky::ObservedPosition a = turned.observe(target), b = fresh->observe(target);
                SCOPED_TRACE(c.seconds);
                // The difference wraps at 24 hours, and the cosine scales it to an angle on the
                // sky: for sigma Octantis that factor is about 0.018.
                EXPECT_NEAR(std::remainder(a.hourAngleHours - b.hourAngleHours, 24.0) * 15.0
                                * std::cos(b.declinationDegrees * degree),
                            0.0, c.bound);
                EXPECT_NEAR(a.altitudeDegrees, b.altitudeDegrees, c.bound);
                EXPECT_NEAR(a.apparentAltitudeDegrees, b.apparentAltitudeDegrees, c.bound);
                EXPECT_NEAR(a.declinationDegrees, b.declinationDegrees, c.bound);
            }
        }
    }
}

// Refraction against Saemundsson's formula (Meeus eq. 16.4, for 1010 hPa and 10 C) scaled to the
// standard atmosphere's 1013.25 hPa and 15 C at sea level: the two models differ by up to 5% at
// these altitudes (ERFA's is the smaller), against the refraction's fourfold change between them.
TEST(Sky, apparentAltitudeIsRaisedByTheStandardRefraction)
{
    // Zero elevation matters, as the formula below is scaled to sea-level pressure.
    const Sky::Observer seaLevel{0, 0, 0};
    const double start = at("2024-01-15T18:00:00Z");
    for (int minutes = 0; minutes < 360; minutes += 20) {
        const Sky::ObservedPosition p = observe(betelgeuse, seaLevel, start + minutes * 60.0);
        if (p.altitudeDegrees < 20)
            continue;
        const double h = p.altitudeDegrees;
        // At 30 degrees the first part gives 1.746 arcminutes and the two scale factors bring it
        // to 1.720, so the accepted band is 0.086 arcminutes either side.
        const double arcminutes =
            1.02 / std::tan((h + 10.3 / (h + 5.11)) * degree) * (283.0 / 288.15) * (1013.25 / 1010.0);
        EXPECT_NEAR((p.apparentAltitudeDegrees - p.altitudeDegrees) * 60.0, arcminutes, 0.05 * arcminutes) << h;
    }
}

// Each event is checked where it is claimed, from a frame of its own: a transit has hour angle
// zero, a rise or set has the target's height changing sign within a second either side.
TEST(SkyText, airmassIsKastenAndYoungsAboveTheHorizonAndNoneAtOrBelowIt)
{
    // Kasten and Young's published airmass: 37.92 at the horizon, about 1 at the zenith.
    EXPECT_NEAR(*SkyText::airmass(1e-9), 37.92, 0.01);
    EXPECT_NEAR(*SkyText::airmass(30), 1.994, 0.001);
    EXPECT_NEAR(*SkyText::airmass(90), 1.0, 0.001);
    // Exactly zero has no airmass although 1e-9 has one, and NaN must give none as well instead of
    // passing through the formula.
    for (const double altitude : {0.0, -0.5, -30.0, std::nan("")})
        EXPECT_EQ(SkyText::airmass(altitude), std::nullopt) << altitude;
}

TEST(SkyEvents, eachEventMeetsItsDefiningConditionWithinASecond)
{
    struct Case {
        Sky::Target target;
        Sky::Observer observer;
        const char* instant;
    };
    const std::vector<Case> cases{
        {betelgeuse, greenwich, "2024-01-15T22:00:00Z"},        {sirius, paranal, "2024-03-01T01:00:00Z"},
        {betelgeuse, tromso, "2024-12-01T12:00:00Z"},           {Sky::Body::sun, greenwich, "2024-06-21T00:00:00Z"},
        {Sky::Body::sun, sydney, "2024-03-20T05:00:00Z"},       {Sky::Body::moon, greenwich, "2024-04-08T00:00:00Z"},
        {Sky::Body::moon, maunaKea, "2025-02-12T08:00:00Z"},    {Sky::Body::moon, tokyo, "2026-09-30T15:00:00Z"},
        {Sky::Body::jupiter, maunaKea, "2024-11-01T00:00:00Z"}, {Sky::Body::mars, sydney, "2025-01-16T00:00:00Z"},
        {Sky::Body::venus, tokyo, "2024-05-01T00:00:00Z"},      {Sky::Body::neptune, paranal, "2024-09-01T00:00:00Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instant);
        const double instant = at(c.instant);
        const SkyEvents::Events events = SkyEvents::next(c.target, c.observer, instant);
        // The values are dereferenced below, so the targets and places are chosen to have all
        // three events.
        ASSERT_TRUE(events.nextTransit && events.nextRise && events.nextSet);
        // The Moon returns to the meridian about 50 minutes later each day, so its next event can
        // lie more than 24 hours ahead; 1.1 days is 26.4 hours.
        for (const double event : {*events.nextTransit, *events.nextRise, *events.nextSet}) {
            EXPECT_GE(event, instant);
            EXPECT_LT(event, instant + 1.1 * 86400.0);
        }
        EXPECT_NEAR(observe(c.target, c.observer, *events.nextTransit).hourAngleHours * 3600.0, 0.0, 1.0);
        // The order of signs tells a rise from a set: below and then above here, above and then
        // below for the set.
        EXPECT_LT(height(c.target, c.observer, *events.nextRise - 1), 0);
        EXPECT_GT(height(c.target, c.observer, *events.nextRise + 1), 0);
        EXPECT_GT(height(c.target, c.observer, *events.nextSet - 1), 0);
        EXPECT_LT(height(c.target, c.observer, *events.nextSet + 1), 0);
        EXPECT_FALSE(events.circumpolar || events.neverRises);
    }
}

TEST(SkyEvents, aStarThatNeverCrossesTheHorizonHasNoRiseOrSet)
{
    struct Case {
        Sky::CatalogueCoordinates star;
        Sky::Observer observer;
        bool circumpolar;
    };
    const double instant = at("2024-10-10T20:00:00Z");
    // From Greenwich Polaris sinks no lower than about 51.48 + 89.26 - 90 = 50.7 degrees, while
    // from Sydney it climbs no higher than about -33.1.
    for (const Case& c : {Case{polaris, greenwich, true}, Case{sigmaOctantis, paranal, true},
                          Case{polaris, sydney, false}, Case{sigmaOctantis, tromso, false}}) {
        const SkyEvents::Events events = SkyEvents::next(c.star, c.observer, instant);
        EXPECT_EQ(events.circumpolar, c.circumpolar);
        EXPECT_EQ(events.neverRises, !c.circumpolar);
        EXPECT_FALSE(events.nextRise || events.nextSet);
        // The hour angle still passes through zero, so there is a transit even when the star stays
        // below the horizon.
        EXPECT_TRUE(events.nextTransit);
        // The flags are checked against the sky itself: 145 samples, ten minutes apart over a day,
        // must all lie on the claimed side.
        for (int minutes = 0; minutes <= 24 * 60; minutes += 10)
            EXPECT_EQ(height(c.star, c.observer, instant + minutes * 60.0) > 0, c.circumpolar) << minutes;
    }
}

// The Sun's place from the U.S. Naval Observatory's approximate solar coordinates (good to 1'
// for two centuries around 2000), its altitude with the IAU 1982 mean sidereal time, and the
// crossing of -50' found by bisection: an ephemeris and a search independent of ERFA's.
double independentSunAltitude(const Sky::Observer& observer, double instant)
{
    // Days from J2000: instant 946728000 is 10957.5 days after the Unix epoch and gives 0.
    const double d = instant / 86400.0 + 2440587.5 - 2451545.0;
    const double g = (357.529 + 0.98560028 * d) * degree;
    const double q = 280.459 + 0.98564736 * d;
    const double longitude = (q + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * degree;
    const double obliquity = (23.439 - 0.00000036 * d) * degree;
    // Two arguments keep the quadrant, which the plain arctangent of the quotient would lose for
    // half of the year.
    const double ra = std::atan2(std::cos(obliquity) * std::sin(longitude), std::cos(longitude));
    const double dec = std::asin(std::sin(obliquity) * std::sin(longitude));
    const double gmstHours = 18.697374558 + 24.06570982441908 * d;
    // The angle may run to many turns without being reduced, because only its cosine is used.
    const double hourAngle = gmstHours * 15.0 * degree + observer.eastLongitudeDegrees * degree - ra;
    const double latitude = observer.latitudeDegrees * degree;
    // This is the height of the Sun's centre without refraction, so the caller's altitude must
    // include both effects: -50' is 34' of refraction plus 16' of radius.
    return std::asin(std::sin(latitude) * std::sin(dec) + std::cos(latitude) * std::cos(dec) * std::cos(hourAngle))
        / degree;
}

// Returns the first crossing in the wanted direction after `from`, to within 0.1 s. The search has
// no end of its own, so the caller must know that such a crossing comes.
double independentCrossing(const Sky::Observer& observer, double from, bool rising, double altitude)
{
    const auto above = [&](double t) { return independentSunAltitude(observer, t) > altitude; };
    double t = from;
    // Steps until the ten minutes from t hold the wanted change. For a rise, t must be below and t
    // + 600 above; for a set, the other way round. Starting when the Sun is already up therefore
    // waits for it to go down first.
    while (above(t) == rising || above(t + 600) != rising)
        t += 600;
    double low = t, high = t + 600;
    // The low end stays before the crossing and the high end after it. Thirteen halvings bring 600
    // s down to 0.073 s.
    while (high - low > 0.1) {
        const double middle = (low + high) / 2;
        (above(middle) == rising ? high : low) = middle;
    }
    return low;
}

TEST(Tonight, theSunsEventsAgreeWithAnIndependentEphemerisWithinAMinute)
{
    struct Case {
        Sky::Observer observer;
        const char* instant;
    };
    const std::vector<Case> cases{
        {greenwich, "2024-03-20T15:00:00Z"}, {paranal, "2024-06-21T20:00:00Z"}, {tokyo, "2025-12-21T06:00:00Z"},
        {maunaKea, "2024-09-22T23:00:00Z"},  {sydney, "2026-01-10T05:00:00Z"},  {tromso, "2024-02-01T12:00:00Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instant);
        const auto night = Tonight::of(c.observer, at(c.instant));
        // The reference search would not end without a crossing, so the sunset and sunrise must be
        // known to exist before it is called.
        ASSERT_TRUE(night && night->sunset && night->sunrise);
        EXPECT_NEAR(*night->sunset, independentCrossing(c.observer, night->noon, false, -50.0 / 60.0), 60.0);
        // The search starts at the sunset, so it finds the sunrise that ends this night.
        EXPECT_NEAR(*night->sunrise, independentCrossing(c.observer, *night->sunset, true, -50.0 / 60.0), 60.0);
        for (const auto& [event, altitude, rising] :
             {std::tuple{night->civilDusk, Tonight::civilDegrees, false},
              std::tuple{night->astronomicalDusk, Tonight::astronomicalDegrees, false},
              std::tuple{night->astronomicalDawn, Tonight::astronomicalDegrees, true}}) {
            // A twilight that is not reached leaves its event empty, and there is then no instant
            // to compare.
            if (!event)
                continue;
            // Starting at noon works for the dawn too: the Sun is then above the altitude, so the
            // first upward crossing comes after the night's descent.
            EXPECT_NEAR(*event, independentCrossing(c.observer, night->noon, rising, altitude), 60.0);
            // The Sun's centre is at the twilight's altitude there (it moves 0.004 deg a second).
            EXPECT_NEAR(observe(Sky::Body::sun, c.observer, *event).altitudeDegrees, altitude, 0.004);
        }
        // The second half is needed because an empty optional compares less than any value, which
        // makes the first half false when there is no civil dusk.
        EXPECT_TRUE(night->sunset < night->civilDusk || !night->civilDusk);
    }
}

TEST(Tonight, aSummerNightFarNorthHasNoAstronomicalDarkness)
{
    // The Sun's declination is about 23 degrees then, so at its lowest it stands near 69.65 + 23 -
    // 90 = 2.65 degrees. A night is still returned, with these events empty.
    const auto night = Tonight::of(tromso, at("2024-06-10T12:00:00Z"));
    ASSERT_TRUE(night);
    EXPECT_FALSE(night->sunset || night->sunrise || night->astronomicalDusk || night->astronomicalDawn);
}

// Published instants: the March equinox and June solstice of 2024, the total eclipse of
// 2024-04-08 at its greatest (18:17:16 UTC at 25.29 N 104.14 W), and the full Moon of
// 2024-04-23 (23:49 UTC).
TEST(Sky, theSunAndMoonStandWhereThePublishedInstantsPutThem)
{
    const double equinox = observe(Sky::Body::sun, greenwich, at("2024-03-20T03:06:00Z")).declinationDegrees;
    // Near the equinox the declination changes by about 0.0165 degrees an hour, so this bound
    // allows some 36 minutes. At the solstice it hardly moves, so that check tests the tilt more
    // than the time.
    EXPECT_NEAR(equinox, 0.0, 0.01);
    const double solstice = observe(Sky::Body::sun, greenwich, at("2024-06-20T20:51:00Z")).declinationDegrees;
    EXPECT_NEAR(solstice, 23.4387, 0.01);

    // The place on the Earth matters: parallax can shift the Moon by up to about a degree, against
    // the 0.02 allowed between the two centres.
    const Sky::Observer nazas{25.29, -104.14, 1200};
    const auto eclipse = Sky::Frame::at(nazas, at("2024-04-08T18:17:16Z"));
    const Sky::ObservedPosition sun = eclipse->observe(Sky::Body::sun);
    const Sky::ObservedPosition moon = eclipse->observe(Sky::Body::moon);
    // Azimuth and altitude serve as longitude and latitude on the sphere, so a difference in
    // azimuth high in the sky is not overrated.
    const double separation = eraSeps(sun.azimuthDegrees * degree, sun.altitudeDegrees * degree,
                                      moon.azimuthDegrees * degree, moon.altitudeDegrees * degree)
        / degree;
    EXPECT_LT(separation, 0.02);
    EXPECT_LT(Sky::moonIlluminatedFraction(*eclipse), 0.001);
    EXPECT_GT(Sky::moonIlluminatedFraction(*Sky::Frame::at(greenwich, at("2024-04-23T23:49:00Z"))), 0.999);
}

// The Moon from the main terms of Meeus's lunar series (Astronomical Algorithms, ch. 47: 24 terms
// in longitude, 18 in latitude, 23 in distance; about 10" and 20 km), written out here with its own
// frame (mean equinox of date, no nutation), sidereal time, topocentric correction and search, so
// nothing of it is shared with the code under test.
double independentMoonLimbHeight(const Sky::Observer& observer, double instant)
{
    // Julian centuries from J2000, with 69 s added because the lunar theory runs on uniform
    // dynamical time, which is ahead of UT by about that much. At half an arcsecond a second,
    // leaving it out would displace the Moon by about 35 arcseconds.
    const double t = (instant / 86400.0 + 2440587.5 + 69.0 / 86400.0 - 2451545.0) / 36525.0;
    // Whole turns are dropped before the conversion to radians, as the rates near half a million
    // degrees a century soon make the angles large.
    const auto r = [](double degrees) { return std::fmod(degrees, 360.0) * degree; };
    const double lp = r(218.3164477 + 481267.88123421 * t);
    const double d = r(297.8501921 + 445267.1114034 * t);
    const double m = r(357.5291092 + 35999.0502909 * t);
    const double mp = r(134.9633964 + 477198.8675055 * t);
    const double f = r(93.2720950 + 483202.0175233 * t);
    // Scales the terms that depend on the Sun's anomaly m, following the slowly shrinking
    // eccentricity of the Earth's orbit; at t = 0.24 it is 0.9994.
    const double e = 1 - 0.002516 * t;
    // The integers multiply the four angles of the same names outside. l is in millionths of a
    // degree and r in thousandths of a kilometre.
    struct Term {
        int d, m, mp, f;
        double l, r;
    };
    const Term lr[] = {
        {0, 0, 1, 0, 6288774, -20905355}, {2, 0, -1, 0, 1274027, -3699111}, {2, 0, 0, 0, 658314, -2955968},
        {0, 0, 2, 0, 213618, -569925},    {0, 1, 0, 0, -185116, 48888},     {0, 0, 0, 2, -114332, -3149},
        {2, 0, -2, 0, 58793, 246158},     {2, -1, -1, 0, 57066, -152138},   {2, 0, 1, 0, 53322, -170733},
        {2, -1, 0, 0, 45758, -204586},    {0, 1, -1, 0, -40923, -129620},   {1, 0, 0, 0, -34720, 108743},
        {0, 1, 1, 0, -30383, 104755},     {2, 0, 0, -2, 15327, 10321},      {0, 0, 1, 2, -12528, 0},
        {0, 0, 1, -2, 10980, 79661},      {4, 0, -1, 0, 10675, -34782},     {0, 0, 3, 0, 10034, -23210},
        {4, 0, -2, 0, 8548, -21636},      {2, 1, -1, 0, -7888, 24208},      {2, 1, 0, 0, -6766, 30824},
        {1, 0, -1, 0, -5163, -8379},      {1, 1, 0, 0, 4987, -16675},       {2, -1, 1, 0, 4036, -12831},
    };
    // The latitude series uses the same struct with its coefficient in l; r is unused here and
    // stays zero.
    const Term b[] = {
        {0, 0, 0, 1, 5128122, 0}, {0, 0, 1, 1, 280602, 0},  {0, 0, 1, -1, 277693, 0}, {2, 0, 0, -1, 173237, 0},
        {2, 0, -1, 1, 55413, 0},  {2, 0, -1, -1, 46271, 0}, {2, 0, 0, 1, 32573, 0},   {0, 0, 2, 1, 17198, 0},
        {2, 0, 1, -1, 9266, 0},   {0, 0, 2, -1, 8822, 0},   {2, -1, 0, -1, 8216, 0},  {2, 0, -2, -1, 4324, 0},
        {2, 0, 1, 1, 4200, 0},
    };
    double sumL = 0, sumR = 0, sumB = 0;
    for (const Term& term : lr) {
        const double argument = term.d * d + term.m * m + term.mp * mp + term.f * f;
        // The power is the size of the m multiple, so a term with m = -1 is scaled like one with m
        // = 1 and a term without m keeps its full weight.
        const double factor = std::pow(e, std::abs(term.m));
        sumL += term.l * factor * std::sin(argument);
        sumR += term.r * factor * std::cos(argument);
    }
    for (const Term& term : b)
        sumB += term.l * std::pow(e, std::abs(term.m)) * std::sin(term.d * d + term.m * m + term.mp * mp + term.f * f);
    // Small extra terms outside the tables, in the same millionths of a degree: 3958 is about 14
    // arcseconds.
    const double a1 = r(119.75 + 131.849 * t), a2 = r(53.09 + 479264.290 * t), a3 = r(313.45 + 481266.484 * t);
    sumL += 3958 * std::sin(a1) + 1962 * std::sin(lp - f) + 318 * std::sin(a2);
    sumB += -2235 * std::sin(lp) + 382 * std::sin(a3) + 175 * std::sin(a1 - f) + 175 * std::sin(a1 + f)
        + 127 * std::sin(lp - mp) - 115 * std::sin(lp + mp);
    // The sums become degrees and then radians before they are added, since lp is already in
    // radians.
    const double longitude = lp + sumL / 1e6 * degree;
    const double latitude = sumB / 1e6 * degree;
    // The largest term shows the scale: -20905355 takes off 20905 km when mp is zero, leaving
    // about 364095 km.
    const double distance = 385000.56 + sumR / 1000.0; // km
    const double obliquity = (23.439291 - 0.0130042 * t) * degree;
    // Equatorial of date, km, then from an observer on a sphere of the Earth's equatorial radius.
    const double x = distance * std::cos(latitude) * std::cos(longitude);
    const double y0 = distance * std::cos(latitude) * std::sin(longitude);
    const double z0 = distance * std::sin(latitude);
    // Turns the ecliptic axes into equatorial ones about the shared x axis. Both lines need the
    // values from before the turn, hence the separate y0 and z0.
    const double y = y0 * std::cos(obliquity) - z0 * std::sin(obliquity);
    const double z = y0 * std::sin(obliquity) + z0 * std::cos(obliquity);
    // This count leaves out the 69 s used above, because sidereal time follows the Earth's
    // rotation and so UT.
    const double days = instant / 86400.0 + 2440587.5 - 2451545.0;
    const double localSidereal = (280.46061837 + 360.98564736629 * days + observer.eastLongitudeDegrees) * degree;
    const double phi = observer.latitudeDegrees * degree;
    const double earthRadius = 6378.137;
    // The observer's own position is subtracted from the Moon's, which moves it by up to about a
    // degree in the sky; a minute's agreement on its rise would be impossible without it.
    const double tx = x - earthRadius * std::cos(phi) * std::cos(localSidereal);
    const double ty = y - earthRadius * std::cos(phi) * std::sin(localSidereal);
    const double tz = z - earthRadius * std::sin(phi);
    const double topocentric = std::sqrt(tx * tx + ty * ty + tz * tz);
    const double declination = std::asin(tz / topocentric);
    const double hourAngle = localSidereal - std::atan2(ty, tx);
    const double altitude =
        std::asin(std::sin(phi) * std::sin(declination) + std::cos(phi) * std::cos(declination) * std::cos(hourAngle))
        / degree;
    const double limb = std::asin(1737.4 / topocentric) / degree;
    // The result is zero when the upper limb appears on the horizon: the centre's height plus the
    // radius, 0.259 degrees at 384400 km, plus 34' of refraction.
    return altitude + limb + 34.0 / 60.0;
}

// The first crossing within the day after `from`, if any.
std::optional<double> independentMoonCrossing(const Sky::Observer& observer, double from, bool rising)
{
    // Fixing the threshold at zero suffices, as the limb and the refraction are already part of
    // the height.
    const auto above = [&](double t) { return independentMoonLimbHeight(observer, t) > 0; };
    double t = from;
    // The bracket condition is that of the Sun's search, but this one gives up after a day: since
    // the Moon comes later each day, a day can pass without a rise or a set.
    while (above(t) == rising || above(t + 600) != rising) {
        t += 600;
        // The last step tried starts at 85800 s and ends exactly at the day's end, so crossings
        // beyond the day are not returned.
        if (t >= from + 86400.0)
            return std::nullopt;
    }
    double low = t, high = t + 600;
    while (high - low > 0.1) {
        const double middle = (low + high) / 2;
        (above(middle) == rising ? high : low) = middle;
    }
    return low;
}

TEST(Tonight, theMoonsRiseAndSetAgreeWithAnIndependentEphemerisWithinAMinute)
{
    struct Case {
        Sky::Observer observer;
        const char* instant;
    };
    const std::vector<Case> cases{
        {greenwich, "2024-04-15T12:00:00Z"}, {paranal, "2025-08-01T20:00:00Z"}, {tokyo, "2026-02-20T04:00:00Z"},
        {maunaKea, "2024-10-12T23:00:00Z"},  {sydney, "2025-05-05T03:00:00Z"},  {tromso, "2024-01-20T12:00:00Z"},
        {tromso, "2024-01-27T12:00:00Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instant);
        const auto night = Tonight::of(c.observer, at(c.instant));
        ASSERT_TRUE(night);
        // Both searches start at the night's own noon, so the two sides look at the same day when
        // they say that an event is missing.
        const auto rise = independentMoonCrossing(c.observer, night->noon, true);
        const auto set = independentMoonCrossing(c.observer, night->noon, false);
        // Whether the event exists must agree before its time is compared, which also keeps the
        // dereferences below from meeting an empty value.
        ASSERT_EQ(night->moonrise.has_value(), rise.has_value());
        ASSERT_EQ(night->moonset.has_value(), set.has_value());
        if (rise) {
            EXPECT_NEAR(*night->moonrise, *rise, 60.0);
        }
        if (set) {
            EXPECT_NEAR(*night->moonset, *set, 60.0);
        }
    }
}

TEST(Tonight, theMoonsEventsMeetTheUpperLimbRule)
{
    for (const char* instant : {"2024-04-15T12:00:00Z", "2025-08-01T12:00:00Z", "2026-02-20T12:00:00Z"}) {
        SCOPED_TRACE(instant);
        const auto night = Tonight::of(greenwich, at(instant));
        ASSERT_TRUE(night);
        for (const std::optional<double>& event : {night->moonrise, night->moonset}) {
            if (!event)
                continue;
            EXPECT_GE(*event, night->noon);
            // A negative product means the height changes sign within the two seconds, in either
            // direction, so one check serves both the rise and the set.
            EXPECT_LT(height(Sky::Body::moon, greenwich, *event - 1) * height(Sky::Body::moon, greenwich, *event + 1),
                      0);
        }
        // The day from noon can lack a transit for the same reason that it can lack a rise.
        if (night->moonTransit) {
            EXPECT_NEAR(observe(Sky::Body::moon, greenwich, *night->moonTransit).hourAngleHours * 3600, 0, 1);
        }
    }
}

} // namespace
