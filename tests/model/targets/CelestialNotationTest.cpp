/*
 * Checks sky coordinates typed as text, in both directions: notations that must be read, texts
 * that must be refused, and written texts that must read back to the same place. The readers
 * return a variant holding either the value in degrees or a QString message, so the tests first
 * assert which alternative is held and then take it. Right ascension and declination go through
 * separate readers, and place() splits a single field holding both. The last test feeds the
 * writers' output back to the readers, with bounds set by the digits written.
 */
#include "targets/CelestialNotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The expected value is in degrees for both coordinates, even where a right ascension is typed in
// hours.
struct Accepted {
    const char* text;
    double degrees;
};

// M42's place written every common way, and the edges of each range.
TEST(CelestialNotation, readsEveryCommonNotation)
{
    // Hours become degrees by the factor 15: 5h35m17.3s is 5.588139 h, which is 83.822083 degrees.
    const double m42Ra = (5 + 35 / 60.0 + 17.3 / 3600.0) * 15;
    // A bare single number is read as degrees, but several fields or an h mark mean hours: "12h"
    // gives 180, and "5h35.5m" is 5.591667 h, so 83.875.
    const std::vector<Accepted> ascensions{
        {"05 35 17.3", m42Ra},
        {"5h35m17.3s", m42Ra},
        {"05:35:17.3", m42Ra},
        {" 5h 35m 17.3s ", m42Ra},
        {"83.8221", 83.8221},
        {"83.8221°", 83.8221},
        {"5h35.5m", 83.875},
        {"0", 0},
        {"23 59 59.99", 359.99995833333333},
        {"359.999", 359.999},
        {"12h", 180},
    };
    for (const Accepted& c : ascensions) {
        const auto result = CelestialNotation::rightAscension(QString::fromUtf8(c.text));
        ASSERT_TRUE(std::holds_alternative<double>(result)) << c.text;
        EXPECT_NEAR(std::get<double>(result), c.degrees, 1e-9) << c.text;
    }
    // The minus covers the minutes and seconds too, giving -5.391111; applied to the degrees alone
    // it would give -4.608889.
    const double m42Dec = -(5 + 23 / 60.0 + 28 / 3600.0);
    const std::vector<Accepted> declinations{
        {"-05 23 28", m42Dec}, {"\u221205 23 28", m42Dec},  {"-5°23′28″", m42Dec}, {"-5d23m28s", m42Dec},
        {"-05:23:28", m42Dec}, {"-5°23'28\"", m42Dec},      {"-5.3911", -5.3911},  {"+90", 90},
        {"-90", -90},          {"+07 24 25.4", 7.40705556}, {"0 30", 0.5},
    };
    // The tolerance is wider than for right ascension because one expected value is rounded:
    // 7°24'25.4" is 7.407055556, about 4e-9 from the listed number.
    for (const Accepted& c : declinations) {
        const auto result = CelestialNotation::declination(QString::fromUtf8(c.text));
        ASSERT_TRUE(std::holds_alternative<double>(result)) << c.text;
        EXPECT_NEAR(std::get<double>(result), c.degrees, 1e-7) << c.text;
    }
}

TEST(CelestialNotation, refusesWhatIsNoCoordinateWithAMessage)
{
    // The upper ends 24 h and 360 are themselves outside the range, sixty minutes or seconds do
    // not carry, and a fraction may not stand in a field that others follow. A sign is refused
    // too, even a plus.
    for (const char* text : {"", "24 00 00", "360", "-1", "05 60 00", "05 35 60", "5.5 30 00", "abc", "5h35m17.3s x",
                             "1 2 3 4", "+05 35 17", "nan", "1e3"}) {
        const auto result = CelestialNotation::rightAscension(QString::fromUtf8(text));
        ASSERT_TRUE(std::holds_alternative<QString>(result)) << text;
        EXPECT_FALSE(std::get<QString>(result).isEmpty()) << text;
    }
    // Unlike right ascension, the end of the range is allowed, so refusal starts one arcsecond
    // past 90. Hour marks are no declination.
    for (const char* text : {"", "90 00 01", "-91", "5h30m", "-05 60 00", "--5", "north", "1 2 3 4"}) {
        const auto result = CelestialNotation::declination(QString::fromUtf8(text));
        ASSERT_TRUE(std::holds_alternative<QString>(result)) << text;
        EXPECT_FALSE(std::get<QString>(result).isEmpty()) << text;
    }
}

TEST(CelestialNotation, splitsAPlaceTypedInOneField)
{
    struct Pair {
        const char* text;
        double ra, dec;
    };
    const double m42Ra = (5 + 35 / 60.0 + 17.3 / 3600.0) * 15;
    const double m42Dec = -(5 + 23 / 60.0 + 28 / 3600.0);
    // A sign marks where the declination starts. Without one, the split must come from the unit
    // marks or from six fields falling three and three; the unsigned declination is then northern,
    // hence -m42Dec.
    const std::vector<Pair> cases{
        {"05 35 17.3 \u221205 23 28", m42Ra, m42Dec}, {"5h35m17.3s \u22125°23′28″", m42Ra, m42Dec},
        {"83.8221 -5.3911", 83.8221, -5.3911},        {"5h35m17.3s 5°23′28″", m42Ra, -m42Dec},
        {"05 35 17.3 05 23 28", m42Ra, -m42Dec},      {"10.68 +41.27", 10.68, 41.27},
    };
    for (const Pair& c : cases) {
        const auto result = CelestialNotation::place(QString::fromUtf8(c.text));
        ASSERT_TRUE(std::holds_alternative<CelestialNotation::Place>(result)) << c.text;
        EXPECT_NEAR(std::get<CelestialNotation::Place>(result).rightAscensionDegrees, c.ra, 1e-9) << c.text;
        EXPECT_NEAR(std::get<CelestialNotation::Place>(result).declinationDegrees, c.dec, 1e-9) << c.text;
    }
    // One number leaves no declination, three bare fields have no even split, and a declination of
    // -95 must fail the whole place although its right ascension is good.
    for (const char* text : {"83.8221", "05 35 17.3 -95 00 00", "", "1 2 3"})
        EXPECT_TRUE(std::holds_alternative<QString>(CelestialNotation::place(QString::fromUtf8(text)))) << text;
}

TEST(CelestialNotation, theEditableTextsReadBackToThePlace)
{
    for (const double ra : {0.0, 83.8221, 88.79293899, 359.99999, 180.0, 0.0000001}) {
        const auto reread = CelestialNotation::rightAscension(CelestialNotation::rightAscensionText(ra));
        ASSERT_TRUE(std::holds_alternative<double>(reread)) << ra;
        // Three decimals of a second of time leave a rounding error of at most 0.0005 s, times 15
        // for arcseconds. The remainder by 360 lets a value rounded across the zero point count as
        // near.
        EXPECT_NEAR(std::remainder(std::get<double>(reread) - ra, 360.0), 0, 0.0005 * 15 / 3600.0) << ra;
    }
    // -0.0001 has zero whole degrees and minutes, so its sign survives only if the text writes it
    // separately from the degrees number.
    for (const double dec : {-90.0, -5.3911, -0.0001, 0.0, 7.40706399, 89.99999, 90.0}) {
        const auto reread = CelestialNotation::declination(CelestialNotation::declinationText(dec));
        ASSERT_TRUE(std::holds_alternative<double>(reread)) << dec;
        EXPECT_NEAR(std::get<double>(reread), dec, 0.005 / 3600.0) << dec;
    }
    // 83.8221 / 15 is 5.58814 h; 0.58814 h is 35.2884 minutes, and 0.2884 minutes is 17.304
    // seconds.
    EXPECT_EQ(CelestialNotation::rightAscensionText(83.8221), QStringLiteral("05 35 17.304"));
    EXPECT_EQ(CelestialNotation::declinationText(-5.3911), QStringLiteral("-05 23 27.96"));
}

} // namespace
