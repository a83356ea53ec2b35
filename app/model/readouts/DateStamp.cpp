/*
 * Turns an instant into the texts of a date stamp: make finds the calendar date in the given zone,
 * and fromDate looks its month up in two parallel tables.
 */
#include "readouts/DateStamp.h"

#include <QtCore/QDateTime>

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// The en_US_POSIX calendar's month symbols (they never change with the user's locale).
constexpr std::array<const char16_t*, 12> abbreviatedMonths{u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN",
                                                            u"JUL", u"AUG", u"SEP", u"OCT", u"NOV", u"DEC"};
constexpr std::array<const char16_t*, 12> monthNames{u"January",   u"February", u"March",    u"April",
                                                     u"May",       u"June",     u"July",     u"August",
                                                     u"September", u"October",  u"November", u"December"};

} // namespace

DateStamp DateStamp::fromDate(int year, int month, int day)
{
    // Month 5 gives index 4, MAY; the remainder keeps the index inside both tables for any month,
    // so 13 reads as January.
    const auto index = static_cast<std::size_t>(month - 1) % abbreviatedMonths.size();
    return {QString::fromUtf16(abbreviatedMonths[index]), QString::number(day), QString::number(year),
            QString::fromUtf16(monthNames[index])};
}

std::optional<DateStamp> DateStamp::make(double instant, const QTimeZone& zone)
{
    // The negated comparison also refuses NaN, whose cast to an integer below would be undefined.
    if (!(std::abs(instant) < instantLimit))
        return std::nullopt;
    // Floor, not truncation, before 1970: -0.5 becomes -1, still 31 December 1969 in UTC, where a
    // bare cast would give 0.
    const auto seconds = static_cast<std::int64_t>(std::floor(instant));
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(seconds, zone);
    if (!moment.isValid())
        return std::nullopt;
    const QDate date = moment.date();
    return fromDate(date.year(), date.month(), date.day());
}
