/*
 * Checks splitting decimal degrees into whole degrees, whole minutes and seconds, and putting them
 * together again. Splitting keeps full precision; rounding to hundredths is a separate step that
 * carries into minutes and degrees. Both steps, like reading three texts, give no value when the
 * result cannot be held or read, so callers have to check before using it.
 */
#include "coordinates/DMSCoordinate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Texts {
    QString degrees, minutes, seconds;
    bool isNegative = false;
};

// Only for angles that can be split and rounded, since both optionals are dereferenced unchecked.
Texts displayed(double decimalDegrees)
{
    const auto rounded = DMSCoordinate::from(decimalDegrees)->roundedToHundredthsOfASecond();
    return {rounded->degreesText(), rounded->minutesText(), rounded->secondsText(), rounded->isNegative};
}

} // namespace

TEST(DMSCoordinate, splitsAndRoundsDecimalDegreesForDisplay)
{
    // 45.999999 is 45 degrees, 59 minutes and 59.9964 seconds; the seconds round to 60.00, which
    // carries twice and gives 46, 0, 0.00. A tiny negative angle keeps its sign after rounding to
    // zero, but -0.0 does not count as negative.
    const struct {
        double decimal;
        const char *degrees, *minutes, *seconds;
        bool isNegative;
    } cases[] = {
        {46.8721, "46", "52", "19.56", false},
        {-93.265, "93", "15", "54.00", true},
        {45.999999, "46", "0", "0.00", false},
        {89.9999999, "90", "0", "0.00", false},
        {-179.9999999, "180", "0", "0.00", true},
        {-0.0000001, "0", "0", "0.00", true},
        {-0.0, "0", "0", "0.00", false},
        {0.5 / 360000.0, "0", "0", "0.01", false}, // a half hundredth rounds away from zero
        {12.0 + 59.0 / 60.0 + 59.994 / 3600.0, "12", "59", "59.99", false},
    };
    for (const auto& c : cases) {
        const Texts texts = displayed(c.decimal);
        EXPECT_EQ(texts.degrees, QString::fromLatin1(c.degrees)) << c.decimal;
        EXPECT_EQ(texts.minutes, QString::fromLatin1(c.minutes)) << c.decimal;
        EXPECT_EQ(texts.seconds, QString::fromLatin1(c.seconds)) << c.decimal;
        EXPECT_EQ(texts.isNegative, c.isNegative) << c.decimal;
    }
}

TEST(DMSCoordinate, splittingDoesNotRound)
{
    const auto split = DMSCoordinate::from(-10.5125);
    ASSERT_TRUE(split.has_value());
    // The fields hold the size of the angle: 0.5125 * 60 is 30.75 minutes, and 0.75 * 60 is 45
    // seconds. The sign is kept apart in isNegative.
    EXPECT_EQ(split->degrees, 10);
    EXPECT_EQ(split->minutes, 30);
    EXPECT_NEAR(split->seconds, 45.0, 1e-9);
    EXPECT_TRUE(split->isNegative);
    EXPECT_NEAR(split->decimalDegrees(), -10.5125, 1e-12);
}

TEST(DMSCoordinate, parsesThreeTextsWithoutCheckingRanges)
{
    // Parts are simply added with their own signs: 10 and 75 minutes make 11.25, and 10 - 30/60 +
    // 180/3600 makes 9.55. With "-10" and "30" the minutes pull towards zero, giving -9.5. Degrees
    // and minutes must be whole numbers, so even "1.0" is refused.
    const struct {
        const char *degrees, *minutes, *seconds;
        bool isNegative;
        std::optional<double> decimal;
    } cases[] = {
        {"10", "75", "0", false, 11.25},         {"46", "52", "19.56", false, 46.8721},
        {"46", "52", "19.56", true, -46.8721},   {"+10", "-30", "1.8e2", false, 9.55},
        {"-10", "30", "0", false, -9.5},         {"", "0", "0", false, std::nullopt},
        {"10", "", "0", false, std::nullopt},    {"10", "0", "", false, std::nullopt},
        {"10.5", "0", "0", false, std::nullopt}, {"10", "1.0", "0", false, std::nullopt},
        {" 10", "0", "0", false, std::nullopt},  {"10", "0", "0,5", false, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = DMSCoordinate::fromTexts(QString::fromLatin1(c.degrees), QString::fromLatin1(c.minutes),
                                                     QString::fromLatin1(c.seconds), c.isNegative);
        ASSERT_EQ(parsed.has_value(), c.decimal.has_value()) << c.degrees << " " << c.minutes << " " << c.seconds;
        if (parsed) {
            EXPECT_NEAR(parsed->decimalDegrees(), *c.decimal, 1e-12)
                << c.degrees << " " << c.minutes << " " << c.seconds;
        }
    }
}

TEST(DMSCoordinate, anglesWholeDegreesCannotHoldGiveNoValue)
{
    // -2^63 is refused as well, although a qint64 can hold it, because degrees store the size
    // without the sign and 2^63 does not fit.
    const double twoToThe63 = std::ldexp(1.0, 63);
    for (const double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(), twoToThe63, -twoToThe63, 1e300})
        EXPECT_EQ(DMSCoordinate::from(x), std::nullopt) << x;

    // Just below 2^63 the split works; rounding may carry past what 64 bits hold and then says so.
    const double largest = std::nextafter(twoToThe63, 0.0);
    const auto split = DMSCoordinate::from(-largest);
    ASSERT_TRUE(split.has_value());
    // Doubles this large have no fraction, so the degrees carry the whole value and the comparison
    // is exact.
    EXPECT_EQ(double(split->degrees), largest);
    const auto rounded = split->roundedToHundredthsOfASecond();
    // Either outcome is accepted, but a value that is given must be unchanged.
    if (rounded) {
        EXPECT_EQ(double(rounded->degrees), largest);
    }

    const qint64 most = std::numeric_limits<qint64>::max();
    // Minutes this large carry into degrees that are already at the maximum, so the sum cannot
    // fit.
    EXPECT_EQ((DMSCoordinate{most, most, 0, false}.roundedToHundredthsOfASecond()), std::nullopt);
    EXPECT_EQ((DMSCoordinate{0, 0, std::numeric_limits<double>::quiet_NaN(), false}.roundedToHundredthsOfASecond()),
              std::nullopt);
    EXPECT_EQ((DMSCoordinate{0, 0, 1e300, true}.roundedToHundredthsOfASecond()), std::nullopt);
}

TEST(DMSCoordinate, textsArePlainDigitsAndTwoDecimals)
{
    // The minus signs come from the fields themselves; isNegative adds nothing to the texts.
    const DMSCoordinate angle{-5, -7, 3.456, true};
    EXPECT_EQ(angle.degreesText(), QStringLiteral("-5"));
    EXPECT_EQ(angle.minutesText(), QStringLiteral("-7"));
    EXPECT_EQ(angle.secondsText(), QStringLiteral("3.46"));
}
