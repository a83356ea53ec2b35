// Where a target stands in the sky for an observer and an instant: the observed place from ERFA
// (the IAU's SOFA routines), for catalogue stars and for the Sun, the Moon and the planets.
#pragma once

#include <erfa.h>

#include <QtCore/QString>

#include <optional>
#include <variant>

// Time scale: instants are seconds since 1970-01-01 00:00:00 UTC (leap seconds not counted, as
// the system clock counts them). UT1 = UTC + ut1MinusUtcSeconds (zero unless set); TT follows
// from ERFA's leap-second table. No polar motion. Frames: ICRS for catalogue places, the
// planets' J2000 mean equator for eraPlan94 (0.02" from ICRS), GCRS for eraMoon98.
class Preferences;

namespace Sky {

// The preferences key of a UT1 - UTC value the user set (text, seconds); and the value, zero when
// none or one that is not a number below a second in size (UT1 - UTC is kept under 0.9 s).
inline const QString ut1MinusUtcKey = QStringLiteral("ut1MinusUTCSeconds");
double ut1MinusUtcSeconds(const Preferences& preferences);

struct Observer {
    double latitudeDegrees = 0;
    double eastLongitudeDegrees = 0;
    double elevationMetres = 0;
    double ut1MinusUtcSeconds = 0;
};

enum class Body { sun, moon, mercury, venus, mars, jupiter, saturn, uranus, neptune };

// ICRS place at epoch J2000.0; proper motion in RA is mu-alpha times cos(declination), as
// catalogues give it.
struct CatalogueCoordinates {
    double rightAscensionDegrees = 0;
    double declinationDegrees = 0;
    double properMotionRaMasPerYear = 0;
    double properMotionDecMasPerYear = 0;
    double parallaxMas = 0;

    friend bool operator==(const CatalogueCoordinates&, const CatalogueCoordinates&) = default;
};

using Target = std::variant<CatalogueCoordinates, Body>;

// The lower-case English name of a body ("sun", "jupiter"), as the command line and the stored
// list write it; and back (none for any other text).
QString bodyKey(Body body);
std::optional<Body> bodyFromKey(const QString& key);
// The body's name for the user, translated.
QString bodyName(Body body);

struct ObservedPosition {
    // West positive, in (-12, 12].
    double hourAngleHours = 0;
    // Observed (topocentric, geometric) declination.
    double declinationDegrees = 0;
    // Geometric: no refraction.
    double altitudeDegrees = 0;
    // North 0, east 90, in [0, 360).
    double azimuthDegrees = 0;
    // Refracted for a standard atmosphere at the observer's elevation (ERFA's model: good above
    // about 15 degrees; near the horizon it refracts less than the 34' of the rise and set rule).
    double apparentAltitudeDegrees = 0;
    // From the observer, for the Moon (its apparent size); zero for the others.
    double distanceAu = 0;
};

// A target's place in the celestial intermediate system (CIRS) for one frame, before the Earth's
// rotation and refraction turn it into an observed place. A catalogue star's hardly moves: the
// annual aberration changes it 0.35" a day.
struct IntermediatePlace {
    double rightAscension = 0; // radians
    double declination = 0;    // radians
    // From the observer, for the Moon; zero for the others.
    double distanceAu = 0;
};

// The star-independent quantities of one observer and instant (precession, nutation, aberration,
// the Earth's rotation), computed once and shared by every target at that instant.
class Frame {
public:
    // None when ERFA refuses the date (before the year -4799) or the observer is not finite.
    static std::optional<Frame> at(const Observer& observer, double instant);

    // The same frame at another instant for a fraction of the cost: the Earth's rotation and the
    // time scales are updated and the observer carried along its velocity, the precession,
    // nutation and aberration kept. A catalogue star's place stays within 0.5" for a day either
    // way; a body's, which is computed afresh at the new instant, within 0.1" for ten minutes.
    Frame rotatedTo(double instant) const;

    IntermediatePlace intermediate(const Target& target) const;
    ObservedPosition observe(const IntermediatePlace& place) const;
    ObservedPosition observe(const Target& target) const { return observe(intermediate(target)); }

    double instant() const { return m_instant; }
    const Observer& observer() const { return m_observer; }

private:
    Frame() = default;
    // The observer from the geocentre at UT1 `ut11` + `ut12`, from the frame's precession.
    void placeObserver(double ut11, double ut12);
    // The Sun's centre from the geocentre; the Moon's, GCRS, au.
    void sunFromEarth(double sun[3]) const;
    void moonFromEarth(double moon[3]) const;
    friend double moonIlluminatedFraction(const Frame& frame);

    Observer m_observer;
    double m_instant = 0;
    double m_tt1 = 0, m_tt2 = 0;
    // Mutable only because ERFA's interface takes its read-only inputs without const.
    mutable eraASTROM m_geometric{};
    mutable eraASTROM m_refracted{};
    // The observer from the geocentre, GCRS, au.
    mutable double m_observerFromGeocentre[3]{};
};

// The fraction of the Moon's disc lit by the Sun, 0 (new) ... 1 (full), seen from the geocentre.
double moonIlluminatedFraction(const Frame& frame);

} // namespace Sky
