#include "sidereal/SiderealMath.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Longitude is in degrees, positive to the east; the texts are the clock readings expected there.
struct LocalReading {
    double longitude;
    const char* mean;
    const char* apparent;
};

// The instant is in Unix seconds and the equation in seconds of time. The columns hang together:
// for the epoch, 6.681975811 h plus 0.280887 s / 3600 gives 6.682053835 h.
struct KnownInstant {
    const char* name;
    double instant;
    const char* julianDateText;
    double meanDegrees;
    double equationSeconds;
    double greenwichMeanHours;
    double greenwichApparentHours;
    std::vector<LocalReading> locals;
};

QString julianDateText(double instant)
{
    return QString::asprintf("%.5f", SiderealMath::julianDate(instant));
}

} // namespace

// Published values for three instants, printed to the digits given; the local readings cover
// western, eastern and both date-line longitudes.
TEST(SiderealMath, knownInstantsGiveThePublishedReadings)
{
    // Seconds are cut off, so a small correction can change the shown digit. At J2000 the mean
    // time is 18:41:50.55, and 0.858 s less is 18:41:49.69, shown as 49. For -96.7 degrees,
    // 1.805835 h - 6.446667 h is negative and gains a day to become 19:21:33.
    const std::vector<KnownInstant> cases{
        {"unixEpoch",
         0,
         "2440587.50000",
         100.229637162,
         0.280887,
         6.681975811,
         6.682053835,
         {{0, "06:40:55", "06:40:55"}}},
        {"j2000",
         946728000,
         "2451545.00000",
         280.46061837,
         -0.858245,
         18.697374558,
         18.697136157,
         {{0, "18:41:50", "18:41:49"}, {-90, "12:41:50", "12:41:49"}}},
        {"november2023",
         1700000000,
         "2460263.42593",
         27.087525858,
         -0.491683,
         1.805835057,
         1.805698479,
         {{-96.7, "19:21:33", "19:21:32"},
          {151.2, "11:53:09", "11:53:08"},
          {180, "13:48:21", "13:48:20"},
          {-180, "13:48:21", "13:48:20"}}},
    };
    for (const KnownInstant& known : cases) {
        SCOPED_TRACE(known.name);
        const double jd = SiderealMath::julianDate(known.instant);
        EXPECT_EQ(julianDateText(known.instant), QString::fromLatin1(known.julianDateText));
        // The tolerances are half a unit in the last digit of the table: 5e-10 for nine decimals
        // and 5e-7 for six.
        EXPECT_NEAR(SiderealMath::meanSiderealDegrees(jd), known.meanDegrees, 5e-10);
        EXPECT_NEAR(SiderealMath::equationOfEquinoxes(jd), known.equationSeconds, 5e-7);
        const double mean = SiderealMath::greenwichSiderealHours(jd, SiderealTimeKind::mean);
        const double apparent = SiderealMath::greenwichSiderealHours(jd, SiderealTimeKind::apparent);
        EXPECT_NEAR(mean, known.greenwichMeanHours, 5e-10);
        EXPECT_NEAR(apparent, known.greenwichApparentHours, 5e-10);
        // Local readings start from the hours just computed, not from the table, so the whole
        // chain is covered down to the text.
        for (const LocalReading& local : known.locals) {
            SCOPED_TRACE(local.longitude);
            EXPECT_EQ(SiderealMath::clockText(SiderealMath::localSiderealHours(mean, local.longitude)),
                      QString::fromLatin1(local.mean));
            EXPECT_EQ(SiderealMath::clockText(SiderealMath::localSiderealHours(apparent, local.longitude)),
                      QString::fromLatin1(local.apparent));
        }
    }
}

TEST(SiderealMath, j2000IsExactlyTheGmstConstant)
{
    const double jd = SiderealMath::julianDate(946728000);
    // 946728000 / 86400 is exactly 10957.5, so the sum has no rounding error. The time since J2000
    // is then zero, every term with it vanishes and the bare constant remains, hence exact
    // comparison.
    EXPECT_EQ(jd, 2451545.0);
    EXPECT_EQ(SiderealMath::meanSiderealDegrees(jd), 280.46061837);
}

// IAU 1982 GMST in its original seconds-of-time form (Aoki et al. 1982, with UT folded into T):
// GMST = 67310.54841 + (876600 h + 8640184.812866 s) T + 0.093104 T^2 - 6.2e-6 T^3, evaluated in
// long double. The engine's degree form must agree with it to well inside the last shown digit.
TEST(SiderealMath, meanTimeAgreesWithTheSecondsFormOfIau1982)
{
    const std::vector<double> instants{-2208988800.0, // 1900-01-01
                                       0.0,           632491322.25, 946728000.0, 1700000000.0, 1717121703.5,
                                       2524608000.0,  // 2050-01-01
                                       4102444800.0}; // 2100-01-01
    for (const double instant : instants) {
        SCOPED_TRACE(instant);
        // Time since J2000 in Julian centuries of 36525 days, negative for the instants before
        // 2000.
        const long double t = (static_cast<long double>(instant) / 86400.0L + 2440587.5L - 2451545.0L) / 36525.0L;
        long double seconds =
            67310.54841L + (876600.0L * 3600.0L + 8640184.812866L) * t + 0.093104L * t * t - 6.2e-6L * t * t * t;
        // fmod keeps the sign of its first argument, so instants before J2000 can leave a negative
        // rest that needs one more day added.
        seconds = std::fmod(seconds, 86400.0L);
        if (seconds < 0)
            seconds += 86400.0L;

        const double engineHours =
            SiderealMath::greenwichSiderealHours(SiderealMath::julianDate(instant), SiderealTimeKind::mean);
        // The degree form rounds the daily rate to 360.98564736629 (within 5e-12 degree per day),
        // which amounts to at most 4.4e-5 s per century from J2000: far inside the shown second.
        EXPECT_NEAR(engineHours * 3600.0, static_cast<double>(seconds), 1e-4);
        // Same shown second unless the reference lies within the tolerance of a second boundary,
        // where truncation may fall either side.
        const long double fraction = seconds - std::floor(seconds);
        // Near a whole second the two texts may rightly differ: 12.00005 s shows 12, while
        // 11.99998 s, well within the tolerance, shows 11.
        if (fraction > 1e-4L && fraction < 1 - 1e-4L) {
            EXPECT_EQ(SiderealMath::clockText(engineHours),
                      SiderealMath::clockText(static_cast<double>(seconds / 3600.0L)));
        }
    }
}

TEST(SiderealMath, apparentDiffersFromMeanByTheEquationOfTheEquinoxesOnly)
{
    // Steps of about 900 days from the 1870s to just after 2100.
    for (double instant = -3.0e9; instant < 4.2e9; instant += 7.77e7) {
        const double jd = SiderealMath::julianDate(instant);
        const double mean = SiderealMath::greenwichSiderealHours(jd, SiderealTimeKind::mean);
        const double apparent = SiderealMath::greenwichSiderealHours(jd, SiderealTimeKind::apparent);
        const double equation = SiderealMath::equationOfEquinoxes(jd);
        EXPECT_LT(std::abs(equation), 1.2);
        double difference = (apparent - mean) * 3600.0;
        // When only one of the two times has passed 0h, their difference is off by a whole day.
        // Mean 23.9999 h and apparent 0.0001 h differ by -86399.28 s, which becomes 0.72 s after
        // adding a day.
        if (difference > 43200)
            difference -= 86400;
        if (difference < -43200)
            difference += 86400;
        EXPECT_NEAR(difference, equation, 1e-6) << instant;
    }
}

TEST(SiderealMath, everyResultIsReducedIntoItsRange)
{
    for (double instant = -4.0e9; instant < 5.0e9; instant += 1.234567e7) {
        const double jd = SiderealMath::julianDate(instant);
        const double degrees = SiderealMath::meanSiderealDegrees(jd);
        EXPECT_GE(degrees, 0.0);
        // The upper bound is exclusive, since a full turn has to be given as 0.
        EXPECT_LT(degrees, 360.0);
        for (const auto kind : {SiderealTimeKind::mean, SiderealTimeKind::apparent}) {
            const double greenwich = SiderealMath::greenwichSiderealHours(jd, kind);
            EXPECT_GE(greenwich, 0.0);
            EXPECT_LT(greenwich, 24.0);
            // 540 and -725.5 lie more than a full turn's reach from the usual range. -725.5
            // degrees is about -48.4 h, so adding 24 once would not be enough.
            for (const double longitude : {-180.0, -179.99, -96.7, -0.001, 0.0, 151.2, 180.0, 540.0, -725.5}) {
                const double local = SiderealMath::localSiderealHours(greenwich, longitude);
                EXPECT_GE(local, 0.0) << instant << " " << longitude;
                EXPECT_LT(local, 24.0) << instant << " " << longitude;
            }
        }
    }
}

TEST(SiderealMath, westernLongitudesJustAfterGreenwichMidnightWrapBackIntoTheDay)
{
    // 0.25 h - 6 h is -5.75 h, which wraps to 18.25 h.
    EXPECT_EQ(SiderealMath::clockText(SiderealMath::localSiderealHours(0.25, -90)), QStringLiteral("18:15:00"));
    // Longitudes beyond +-180 wrap as whole turns: 540 east is 180 east.
    EXPECT_DOUBLE_EQ(SiderealMath::localSiderealHours(1.5, 540), SiderealMath::localSiderealHours(1.5, 180));
}

TEST(SiderealMath, clockTextTruncatesTheSecondsAndNeverRollsOver)
{
    struct Case {
        double hours;
        const char* text;
    };
    // The text is cut from whole seconds, so 23.9999999 h stays at 23:59:59. The negative case is
    // -5415 s: integer division truncates toward zero and gives -1 hour, a rest of -1815 s or -30
    // minutes, and -15 seconds.
    const std::vector<Case> cases{
        {0, "00:00:00"},
        {18.69737, "18:41:50"},
        {23.9999999, "23:59:59"},
        {1.0 / 3600.0 * 59.999999, "00:00:59"},
        {12.5, "12:30:00"},
        {24.0, "00:00:00"}, // the hours field is taken modulo 24
        {49.0 + 1.0 / 60, "01:01:00"},
        // Callers never pass negative hours; the fields keep their sign as "%02d" would.
        {-(1.5 + 15.0 / 3600), "-1:-30:-15"},
        {-0.1 / 3600, "00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SiderealMath::clockText(c.hours), QString::fromLatin1(c.text)) << c.hours;
}

TEST(SiderealMath, clockTextMatchesTheCFormatForEveryFieldValue)
{
    // Runs 25 hours to either side of zero, past the point where the hours start again. The step
    // of 7 shares no factor with 60, so the seconds and minutes take all their values.
    for (int s = -90000; s <= 90000; s += 7) {
        // Half a second is added away from zero, which puts the value in the middle of its second.
        // Rounding in the division and multiplication by 3600 then cannot change the truncated
        // result.
        const double hours = (s + 0.5 * (s >= 0 ? 1 : -1)) / 3600.0;
        const auto whole = static_cast<long long>(hours * 3600.0);
        const QString expected =
            QString::asprintf("%02d:%02d:%02d", int((whole / 3600) % 24), int((whole % 3600) / 60), int(whole % 60));
        ASSERT_EQ(SiderealMath::clockText(hours), expected) << s;
    }
}

TEST(SiderealMath, clockTextOfHoursWithoutAReadingIsThePlaceholder)
{
    const QString placeholder = QStringLiteral("\u2014");
    // 2.6e15 h is 9.36e18 s, more than the 9.22e18 that a signed 64-bit integer holds, whereas
    // 2.5e15 h is 9.0e18 s and still fits.
    for (const double hours : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), 1e300, -1e300, 2.6e15})
        EXPECT_EQ(SiderealMath::clockText(hours), placeholder) << hours;
    // The largest hours whose seconds still fit 64 bits read normally.
    EXPECT_NE(SiderealMath::clockText(2.5e15), placeholder);
}

namespace {

// Instants spread over 1900-2100 by a fixed pseudo-random walk.
std::vector<double> instantsOverTwoCenturies()
{
    const double from = -2208988800.0; // 1900-01-01
    const double to = 4102444800.0;    // 2100-01-01
    std::vector<double> instants{from, 0.0, 946728000.0, to};
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        instants.push_back(from + static_cast<double>(state >> 11) * 0x1.0p-53 * (to - from));
    }
    return instants;
}

// The instant as ERFA's two-part Julian date: whole days and the fraction, so the reference keeps
// the precision a single double loses.
std::pair<double, double> twoPartDate(double instant)
{
    const double days = std::floor(instant / SiderealMath::secondsPerDay);
    return {SiderealMath::unixEpochJulianDate + days,
            (instant - days * SiderealMath::secondsPerDay) / SiderealMath::secondsPerDay};
}

double secondsOfTime(double radians)
{
    return radians * 43200.0 / ERFA_DPI;
}

} // namespace

// ERFA is the reference: its IAU 1982 GMST from a two-part date, its IAU 1994 equation of the
// equinoxes and the IAU 2000B one. The engine's single-double Julian date costs up to 54 us of
// GMST over the two centuries; its four-term nutation up to 0.021 s of the equation against
// either (measured: 0.0202 s against 1994, 0.0207 s against 2000B).
TEST(SiderealMath, agreesWithErfaFrom1900To2100)
{
    for (const double instant : instantsOverTwoCenturies()) {
        const auto [day, fraction] = twoPartDate(instant);
        const double jd = SiderealMath::julianDate(instant);
        const double gmst = SiderealMath::greenwichSiderealHours(jd, SiderealTimeKind::mean);
        const double gmstError = std::remainder(gmst * 3600.0 - secondsOfTime(eraGmst82(day, fraction)), 86400.0);
        ASSERT_LE(std::fabs(gmstError), 1e-4) << instant;

        // The engine takes UT1 as TT: a minute of difference moves the equation by microseconds.
        const double equation = SiderealMath::equationOfEquinoxes(jd);
        for (const double reference : {eraEqeq94(day, fraction), eraEe00b(day, fraction)})
            ASSERT_LE(std::fabs(equation - secondsOfTime(reference)), 0.025) << instant;
    }
}

TEST(SiderealMath, wrappingDegreesGivesFmodsValueBitForBit)
{
    // The reference result. For -1e-20 the sum with 360 rounds to exactly 360.0, and the engine
    // has to return that same value.
    const auto byFmod = [](double degrees) {
        double wrapped = std::fmod(degrees, 360.0);
        return wrapped < 0 ? wrapped + 360.0 : wrapped;
    };
    // Equal doubles are the same bits, but for a zero's sign, which no reading shows.
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    // Infinity has no remainder and gives NaN, which is unequal even to itself and is therefore
    // matched separately above. The values near 4.5e15 lie around 2^52, where doubles stop having
    // fractions.
    std::vector<double> cases{0.0,
                              -0.0,
                              1e-300,
                              -1e-300,
                              359.99999999999994,
                              360.0,
                              -360.0,
                              720.0,
                              -180.0,
                              -1e-20,
                              4503599627370495.0,
                              4503599627370496.0,
                              -4503599627370497.0,
                              1e300,
                              -1e300,
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    // Multiples of 360 and their neighbours a few units in the last place away, where the quotient's
    // rounding moves its floor.
    for (double turns : {1.0, 7.0, 9467.0, 1e6, -1.0, -9467.0, 1.2e13}) {
        // Goes four doubles down and then collects nine, so the multiple itself sits in the middle
        // with four neighbours on each side.
        double x = turns * 360.0;
        for (int i = 0; i < 4; ++i)
            x = std::nextafter(x, -std::numeric_limits<double>::infinity());
        for (int i = 0; i < 9; ++i, x = std::nextafter(x, std::numeric_limits<double>::infinity()))
            cases.push_back(x);
    }
    std::uint64_t state = 0x2545F4914F6CDD1DULL;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The exponent runs from -8 to 51, so the samples range from tiny angles to the size where
        // fractions run out.
        const double magnitude = std::ldexp(1.0, static_cast<int>((state >> 58) % 60) - 8);
        // Maps the fraction to -1 up to 1 before scaling, so both signs occur.
        cases.push_back((static_cast<double>(state >> 11) * 0x1.0p-53 * 2.0 - 1.0) * magnitude);
    }
    // Hexadecimal output shows the failing angle exactly, where a rounded decimal could hide which
    // double it was.
    for (double degrees : cases)
        ASSERT_TRUE(same(SiderealMath::wrapDegrees(degrees), byFmod(degrees))) << std::hexfloat << degrees;
}
