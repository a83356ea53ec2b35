/*
 * Turns hours, seconds, degrees and instants into text, and computes the airmass. The functions
 * ending in Digits format into a std::string; hourAngle, countdown and fixed make a QString of the
 * result. Between the two layers an empty string stands for an unknown value, which textOf turns
 * into the placeholder. No state is kept, so calls may come in any order.
 */
#include "targets/SkyText.h"

#include "readouts/ClockDigits.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace SkyText {
namespace {

// Kasten and Young (1989), Applied Optics 28, 4735.
constexpr double kastenYoungA = 0.50572;
constexpr double kastenYoungB = 6.07995;
constexpr double kastenYoungC = 1.6364;

// The table writes hundreds of these a second: std::to_chars writes the digits without the
// locale machinery of QString::asprintf, which cost more than the rest of the refresh.
void appendNumber(std::string& text, long long value, int width)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // `width` is a minimum: 7 at width 2 becomes 07, 123 stays 123. A minus sign would count as a
    // digit, so callers pass values of zero or more.
    if (end - digits < width)
        text.append(width - (end - digits), '0');
    text.append(digits, end);
}

QString textOf(const std::string& digits)
{
    return digits.empty() ? ClockDigits::placeholder() : QString::fromLatin1(digits.data(), qsizetype(digits.size()));
}

} // namespace

std::string hourAngleDigits(double hours)
{
    if (!std::isfinite(hours))
        return {};
    // Dropping the sign first makes both sides of the meridian truncate towards zero: -0.01 h is
    // 36 s and reads -0h 00m 36s.
    const long long seconds = static_cast<long long>(std::fabs(hours) * 3600.0);
    std::string text(1, hours < 0 ? '-' : '+');
    appendNumber(text, seconds / 3600, 1);
    text += "h ";
    appendNumber(text, seconds / 60 % 60, 2);
    text += "m ";
    appendNumber(text, seconds % 60, 2);
    text += 's';
    return text;
}

std::string countdownDigits(std::optional<double> seconds)
{
    if (!seconds || !std::isfinite(*seconds))
        return {};
    // A moment already past counts as zero; 11279 s is 187 whole minutes, so 3h 07m.
    const long long minutes = static_cast<long long>(std::max(0.0, *seconds) / 60.0);
    std::string text;
    appendNumber(text, minutes / 60, 1);
    text += "h ";
    appendNumber(text, minutes % 60, 2);
    text += 'm';
    return text;
}

std::string fixedDigits(double value, int decimals)
{
    // Room for the largest double written out in full.
    char digits[std::numeric_limits<double>::max_exponent10 + 32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return QString::asprintf("%.*f", decimals, value).toStdString();
    return std::string(digits, end);
}

QString hourAngle(double hours)
{
    return textOf(hourAngleDigits(hours));
}

QString countdown(std::optional<double> seconds)
{
    return textOf(countdownDigits(seconds));
}

QString fixed(double value, int decimals)
{
    // Never empty (NaN comes out as letters), so textOf is not needed.
    const std::string digits = fixedDigits(value, decimals);
    return QString::fromLatin1(digits.data(), qsizetype(digits.size()));
}

QString utc(double instant)
{
    // Rounded before scaling, so 59.6 carries into the next minute.
    const auto milliseconds = static_cast<qint64>(std::llround(instant) * 1000);
    return QDateTime::fromMSecsSinceEpoch(milliseconds, QTimeZone::utc())
               .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
        + QLatin1Char('Z');
}

std::optional<double> airmass(double apparentAltitudeDegrees)
{
    // Negated so that NaN is refused too.
    if (!(apparentAltitudeDegrees > 0))
        return std::nullopt;
    // Past 90 the sine would fall again. An altitude of 30 gives 1.99.
    const double altitude = std::min(apparentAltitudeDegrees, 90.0);
    return 1.0
        / (std::sin(altitude * std::numbers::pi / 180.0)
           + kastenYoungA * std::pow(altitude + kastenYoungB, -kastenYoungC));
}

} // namespace SkyText

#include "readouts/ClockDigits.h"
