// The targets' numbers as people read them in the table and the command's text output.

#include "targets/SkyText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(SkyText, hourAnglesAndCountdownsAreTruncatedToTheirLastUnit)
{
    // Truncation, not rounding: 3.9 s reads 03s, and -11.999999 h, only 0.0036 s short of twelve,
    // stays at 59s. The sign must survive when the hours are zero, as in -0h 00m 59s.
    const struct {
        double hours;
        const char* text;
    } hourAngles[] = {
        {1 + 2 / 60.0 + 3.9 / 3600, "+1h 02m 03s"},
        {-59.5 / 3600, "-0h 00m 59s"},
        {0, "+0h 00m 00s"},
        {12, "+12h 00m 00s"},
        {-11.999999, "-11h 59m 59s"},
        {nan, "—"},
    };
    for (const auto& c : hourAngles)
        EXPECT_EQ(SkyText::hourAngle(c.hours), QString::fromUtf8(c.text)) << c.hours;

    // Seconds are dropped, so 59.9 s past 3h 07m adds nothing. A negative countdown stops at zero,
    // and hours run past 24 without turning into days.
    const struct {
        std::optional<double> seconds;
        const char* text;
    } countdowns[] = {
        {3 * 3600 + 7 * 60 + 59.9, "3h 07m"}, {59, "0h 00m"},      {-5, "0h 00m"},
        {101 * 3600.0, "101h 00m"},           {std::nullopt, "—"}, {nan, "—"},
    };
    for (const auto& c : countdowns)
        EXPECT_EQ(SkyText::countdown(c.seconds), QString::fromUtf8(c.text)) << c.seconds.value_or(-1);
}

TEST(SkyText, fixedDecimalsAreWhatPrintfWrites)
{
    // The sign outlives rounding to zero: -0.04 to one decimal is -0.0. 1e300 would overflow any
    // integer used for scaling.
    for (const double value : {23.45, -0.04, 0.05, 89.95, 359.96, -33.8688, 1.0 / 3, 38.0, 1e300, -1e-300})
        for (const int decimals : {0, 1, 2})
            EXPECT_EQ(SkyText::fixed(value, decimals), QString::asprintf("%.*f", decimals, value))
                << value << " to " << decimals;
}

} // namespace
