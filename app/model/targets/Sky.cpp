#include "targets/Sky.h"

#include "coordinates/NumberSyntax.h"
#include "preferences/Preferences.h"

#include <erfam.h>

#include <QtCore/QCoreApplication>

#include <array>
#include <cmath>

namespace Sky {
namespace {

// The bodies' names' context in the catalogue.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Sky)
};

constexpr double secondsPerDay = 86400.0;
constexpr double unixEpochJulianDate = 2440587.5;
constexpr double radiansPerHour = ERFA_DPI / 12.0;
constexpr double masToRadians = ERFA_DAS2R / 1000.0;
// A standard atmosphere: 15 C and 1013.25 hPa at sea level, 6.5 K less per kilometre, dry air,
// visible light; the pressure from the height as ERFA's notes to eraApco13 give it.
constexpr double seaLevelPressureHpa = 1013.25;
constexpr double seaLevelTemperatureCelsius = 15.0;
constexpr double seaLevelTemperatureKelvin = 288.15;
constexpr double lapseRateCelsiusPerMetre = 0.0065;
constexpr double pressureScaleMetresPerKelvin = 29.3;
constexpr double relativeHumidity = 0.0;
constexpr double wavelengthMicrometres = 0.55;
// Light time for one au, days.
constexpr double lightDaysPerAu = ERFA_AULT / secondsPerDay;

struct BodyEntry {
    Body body;
    const char* key;
    const char* name;
    int plan94Number; // 0: not a planet
};

const std::array<BodyEntry, 9> bodies{{
    {Body::sun, "sun", QT_TRANSLATE_NOOP("Sky", "Sun"), 0},
    {Body::moon, "moon", QT_TRANSLATE_NOOP("Sky", "Moon"), 0},
    {Body::mercury, "mercury", QT_TRANSLATE_NOOP("Sky", "Mercury"), 1},
    {Body::venus, "venus", QT_TRANSLATE_NOOP("Sky", "Venus"), 2},
    {Body::mars, "mars", QT_TRANSLATE_NOOP("Sky", "Mars"), 4},
    {Body::jupiter, "jupiter", QT_TRANSLATE_NOOP("Sky", "Jupiter"), 5},
    {Body::saturn, "saturn", QT_TRANSLATE_NOOP("Sky", "Saturn"), 6},
    {Body::uranus, "uranus", QT_TRANSLATE_NOOP("Sky", "Uranus"), 7},
    {Body::neptune, "neptune", QT_TRANSLATE_NOOP("Sky", "Neptune"), 8},
}};

const BodyEntry& entry(Body body)
{
    return bodies[static_cast<std::size_t>(body)];
}

// ERFA's two-part UTC date of a Unix instant: the day's start and the fraction of the day.
std::pair<double, double> utcDate(double instant)
{
    const double days = std::floor(instant / secondsPerDay);
    return {unixEpochJulianDate + days, (instant - days * secondsPerDay) / secondsPerDay};
}

// TT and UT1 of a Unix instant as ERFA's two-part dates.
void timeScales(const Observer& observer, double instant, double& tt1, double& tt2, double& ut11, double& ut12)
{
    const auto [utc1, utc2] = utcDate(instant);
    double tai1 = 0, tai2 = 0;
    eraUtctai(utc1, utc2, &tai1, &tai2);
    eraTaitt(tai1, tai2, &tt1, &tt2);
    eraUtcut1(utc1, utc2, observer.ut1MinusUtcSeconds, &ut11, &ut12);
}

double degrees(double radians)
{
    return radians / ERFA_DD2R;
}

} // namespace

double ut1MinusUtcSeconds(const Preferences& preferences)
{
    const auto stored = preferences.string(ut1MinusUtcKey);
    if (!stored)
        return 0;
    const auto seconds = NumberSyntax::decimal(*stored);
    return seconds && std::fabs(*seconds) < 1.0 ? *seconds : 0.0;
}

QString bodyKey(Body body)
{
    return QString::fromLatin1(entry(body).key);
}

std::optional<Body> bodyFromKey(const QString& key)
{
    for (const BodyEntry& candidate : bodies) {
        if (key == QLatin1String(candidate.key))
            return candidate.body;
    }
    return std::nullopt;
}

QString bodyName(Body body)
{
    return Texts::tr(entry(body).name);
}

std::optional<Frame> Frame::at(const Observer& observer, double instant)
{
    if (!std::isfinite(instant) || !std::isfinite(observer.latitudeDegrees)
        || !std::isfinite(observer.eastLongitudeDegrees) || !std::isfinite(observer.elevationMetres)
        || !std::isfinite(observer.ut1MinusUtcSeconds))
        return std::nullopt;
    Frame frame;
    frame.m_observer = observer;
    frame.m_instant = instant;
    const auto [utc1, utc2] = utcDate(instant);
    const double longitude = observer.eastLongitudeDegrees * ERFA_DD2R;
    const double latitude = observer.latitudeDegrees * ERFA_DD2R;
    double equationOfOrigins = 0;
    // Geometric: a zero pressure switches refraction off.
    if (eraApco13(utc1, utc2, observer.ut1MinusUtcSeconds, longitude, latitude, observer.elevationMetres, 0, 0, 0, 0, 0,
                  0, &frame.m_geometric, &equationOfOrigins)
        < 0)
        return std::nullopt;
    frame.m_refracted = frame.m_geometric;
    const double pressure = seaLevelPressureHpa
        * std::exp(-observer.elevationMetres / (pressureScaleMetresPerKelvin * seaLevelTemperatureKelvin));
    const double temperature = seaLevelTemperatureCelsius - lapseRateCelsiusPerMetre * observer.elevationMetres;
    eraRefco(pressure, temperature, relativeHumidity, wavelengthMicrometres, &frame.m_refracted.refa,
             &frame.m_refracted.refb);

    double ut11 = 0, ut12 = 0;
    timeScales(observer, instant, frame.m_tt1, frame.m_tt2, ut11, ut12);
    frame.placeObserver(ut11, ut12);
    return frame;
}

void Frame::placeObserver(double ut11, double ut12)
{
    double observerPv[2][3];
    eraPvtob(m_observer.eastLongitudeDegrees * ERFA_DD2R, m_observer.latitudeDegrees * ERFA_DD2R,
             m_observer.elevationMetres, 0, 0, 0, eraEra00(ut11, ut12), observerPv);
    eraTrxp(m_geometric.bpn, observerPv[0], m_observerFromGeocentre);
    for (double& component : m_observerFromGeocentre)
        component /= ERFA_DAU;
}

Frame Frame::rotatedTo(double instant) const
{
    Frame frame = *this;
    frame.m_instant = instant;
    double ut11 = 0, ut12 = 0;
    timeScales(m_observer, instant, frame.m_tt1, frame.m_tt2, ut11, ut12);
    eraAper13(ut11, ut12, &frame.m_geometric);
    frame.placeObserver(ut11, ut12);
    // The observer's barycentric and heliocentric places carried along its velocity (in units of
    // c): over a minute the true path strays from that line by under 100 m, mostly as the Earth
    // turns.
    const double days = (instant - m_instant) / secondsPerDay;
    double heliocentric[3];
    for (int i = 0; i < 3; ++i) {
        const double travelled = m_geometric.v[i] * ERFA_DC * days;
        frame.m_geometric.eb[i] += travelled;
        heliocentric[i] = m_geometric.eh[i] * m_geometric.em + travelled;
    }
    eraPn(heliocentric, &frame.m_geometric.em, frame.m_geometric.eh);
    // The refracted parameters differ from the geometric ones only in the refraction constants.
    const double refa = m_refracted.refa, refb = m_refracted.refb;
    frame.m_refracted = frame.m_geometric;
    frame.m_refracted.refa = refa;
    frame.m_refracted.refb = refb;
    return frame;
}

ObservedPosition Frame::observe(const IntermediatePlace& place) const
{
    const double rightAscension = place.rightAscension, declination = place.declination;
    double azimuth = 0, zenithDistance = 0, hourAngle = 0, observedDeclination = 0, observedRa = 0;
    eraAtioq(rightAscension, declination, &m_geometric, &azimuth, &zenithDistance, &hourAngle, &observedDeclination,
             &observedRa);
    ObservedPosition position;
    position.hourAngleHours = eraAnpm(hourAngle) / radiansPerHour;
    position.declinationDegrees = degrees(observedDeclination);
    position.altitudeDegrees = 90.0 - degrees(zenithDistance);
    position.azimuthDegrees = degrees(eraAnp(azimuth));
    eraAtioq(rightAscension, declination, &m_refracted, &azimuth, &zenithDistance, &hourAngle, &observedDeclination,
             &observedRa);
    position.apparentAltitudeDegrees = 90.0 - degrees(zenithDistance);
    position.distanceAu = place.distanceAu;
    return position;
}

void Frame::sunFromEarth(double sun[3]) const
{
    // eraApco13 leaves the observer's heliocentric place in eh (direction) and em (distance).
    for (int i = 0; i < 3; ++i)
        sun[i] = m_observerFromGeocentre[i] - m_geometric.eh[i] * m_geometric.em;
}

void Frame::moonFromEarth(double moon[3]) const
{
    double pv[2][3];
    eraMoon98(m_tt1, m_tt2, pv);
    eraCp(pv[0], moon);
}

IntermediatePlace Frame::intermediate(const Target& target) const
{
    IntermediatePlace place;
    double& cirsRa = place.rightAscension;
    double& cirsDec = place.declination;
    if (const auto* star = std::get_if<CatalogueCoordinates>(&target)) {
        const double declination = star->declinationDegrees * ERFA_DD2R;
        const double cosDeclination = std::cos(declination);
        // At a pole the RA rate is undefined; a zero there loses nothing a user could see.
        const double raRate =
            cosDeclination > 1e-9 ? star->properMotionRaMasPerYear * masToRadians / cosDeclination : 0.0;
        eraAtciq(star->rightAscensionDegrees * ERFA_DD2R, declination, raRate,
                 star->properMotionDecMasPerYear * masToRadians, star->parallaxMas / 1000.0, 0, &m_geometric, &cirsRa,
                 &cirsDec);
        return place;
    }
    const Body body = std::get<Body>(target);
    if (body == Body::moon) {
        // Topocentric and geometric: the Moon travels with the Earth, so the annual aberration
        // that the stars get does not apply (the light time, 1.3 s, moves it under 1").
        double moon[3], topocentric[3], cirs[3];
        moonFromEarth(moon);
        eraPmp(moon, m_observerFromGeocentre, topocentric);
        eraRxp(m_geometric.bpn, topocentric, cirs);
        eraC2s(cirs, &cirsRa, &cirsDec);
        place.distanceAu = eraPm(topocentric);
        return place;
    }
    double direction[3];
    if (body == Body::sun) {
        // The Sun's centre from the geocentre, as the rise and set rule takes it.
        sunFromEarth(direction);
    } else {
        // The planet where it was when the light now arriving left it (one iteration is within
        // a millisecond of light time), from the observer.
        double observerFromSun[3] = {m_geometric.eh[0] * m_geometric.em, m_geometric.eh[1] * m_geometric.em,
                                     m_geometric.eh[2] * m_geometric.em};
        double planet[2][3];
        double lightTimeDays = 0;
        for (int pass = 0; pass < 2; ++pass) {
            eraPlan94(m_tt1, m_tt2 - lightTimeDays, entry(body).plan94Number, planet);
            eraPmp(planet[0], observerFromSun, direction);
            lightTimeDays = eraPm(direction) * lightDaysPerAu;
        }
    }
    double ra = 0, dec = 0;
    eraC2s(direction, &ra, &dec);
    // Light deflection and aberration as for a star at the body's direction.
    eraAtciq(ra, dec, 0, 0, 0, 0, &m_geometric, &cirsRa, &cirsDec);
    return place;
}

double moonIlluminatedFraction(const Frame& frame)
{
    double sun[3], moon[3], moonToSun[3], moonToEarth[3];
    frame.sunFromEarth(sun);
    frame.moonFromEarth(moon);
    eraPmp(sun, moon, moonToSun);
    eraSxp(-1.0, moon, moonToEarth);
    // The phase angle at the Moon between the Sun and the Earth.
    const double phaseAngle = eraSepp(moonToSun, moonToEarth);
    return (1.0 + std::cos(phaseAngle)) / 2.0;
}

} // namespace Sky
