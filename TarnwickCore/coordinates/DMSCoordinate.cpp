/*
 * Converts angles between decimal degrees and degrees, minutes and seconds. For display, an angle
 * is split by from(), rounded to hundredths of a second and then written as texts; typed texts
 * take the way back through fromTexts() and decimalDegrees(). The sign travels apart from the
 * parts throughout, so an angle such as -0.5 keeps its side although its whole degrees are 0.
 */
#include "coordinates/DMSCoordinate.h"

#include "coordinates/NumberSyntax.h"
#include "strings/DecimalText.h"

#include <cmath>

namespace {

constexpr double twoToThe63 = 9223372036854775808.0;

// A whole double as a 64-bit integer; absent when it does not fit (converting would be undefined).
std::optional<qint64> wholeNumber(double value)
{
    // The upper bound is exclusive because 2^63 is one more than the largest qint64. NaN fails the
    // test as well.
    if (!(value >= -twoToThe63 && value < twoToThe63))
        return std::nullopt;
    return qint64(value);
}

} // namespace

std::optional<DMSCoordinate> DMSCoordinate::fromTexts(const QString& degreesText, const QString& minutesText,
                                                      const QString& secondsText, bool isNegative)
{
    const auto degrees = NumberSyntax::integer(degreesText);
    const auto minutes = NumberSyntax::integer(minutesText);
    const auto seconds = NumberSyntax::decimal(secondsText);
    if (!degrees || !minutes || !seconds)
        return std::nullopt;
    return DMSCoordinate{*degrees, *minutes, *seconds, isNegative};
}

std::optional<DMSCoordinate> DMSCoordinate::from(double decimalDegrees)
{
    const double magnitude = std::abs(decimalDegrees);
    if (!(magnitude < twoToThe63))
        return std::nullopt;
    const double wholeDegrees = std::trunc(magnitude);
    // For -96.7898 the fraction 0.7898 gives 47.388 minutes, and 0.388 of a minute gives 23.28
    // seconds, apart from floating-point error.
    const double minutesWithFraction = (magnitude - wholeDegrees) * 60.0;
    const double wholeMinutes = std::trunc(minutesWithFraction);
    return DMSCoordinate{qint64(wholeDegrees), qint64(wholeMinutes), (minutesWithFraction - wholeMinutes) * 60.0,
                         decimalDegrees < 0};
}

double DMSCoordinate::decimalDegrees() const
{
    const double value = (double(degrees) + double(minutes) / 60.0) + seconds / 3600.0;
    return isNegative ? -value : value;
}

std::optional<DMSCoordinate> DMSCoordinate::roundedToHundredthsOfASecond() const
{
    constexpr double hundredthsPerDegree = 360000.0;
    constexpr double hundredthsPerMinute = 6000.0;
    // Rounding the whole angle once, in hundredths of a second, lets carries happen by themselves:
    // 46, 59 and 59.996 total 16919999.6, round to 16920000 and split into 47, 0 and 0. Rounding
    // the seconds alone would show 60.00.
    const double total = std::round((double(degrees) * 3600.0 + double(minutes) * 60.0 + seconds) * 100.0);
    const double wholeDegrees = std::floor(total / hundredthsPerDegree);
    const double rest = total - hundredthsPerDegree * wholeDegrees;
    const double wholeMinutes = std::floor(rest / hundredthsPerMinute);
    const auto roundedDegrees = wholeNumber(wholeDegrees);
    const auto roundedMinutes = wholeNumber(wholeMinutes);
    if (!roundedDegrees || !roundedMinutes)
        return std::nullopt;
    return DMSCoordinate{*roundedDegrees, *roundedMinutes, (rest - hundredthsPerMinute * wholeMinutes) / 100.0,
                         isNegative};
}

QString DMSCoordinate::degreesText() const
{
    return QString::number(degrees);
}

QString DMSCoordinate::minutesText() const
{
    return QString::number(minutes);
}

QString DMSCoordinate::secondsText() const
{
    return DecimalText::fixed(seconds, 2);
}
