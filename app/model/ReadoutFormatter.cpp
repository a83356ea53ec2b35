/*
 * Splits an instant into civil fields with the C library and turns them into texts through one
 * cache for local time and one for UTC. Both paths first reduce the instant to a whole second; one
 * that cannot be converted gives the placeholder reading and leaves the cache untouched. The
 * Julian date text bypasses the caches.
 */
#include "ReadoutFormatter.h"

#include "ClockDigits.h"

#include <cmath>
#include <ctime>

namespace {

bool wholeSeconds(double instant, std::time_t& seconds)
{
    // Negated so that NaN, which fails every comparison, is rejected too, before the cast.
    if (!(std::abs(instant) < DateStamp::instantLimit))
        return false;
    // Floor, not truncation, keeps instants before 1970 right: -0.5 becomes -1, which is 23:59:59
    // UTC, not 00:00:00.
    seconds = static_cast<std::time_t>(std::floor(instant));
    return true;
}

} // namespace

ReadoutFormatter::Reading ReadoutFormatter::unknown()
{
    return {ClockDigits::placeholder(), std::nullopt, QString()};
}

void ReadoutFormatter::update(Cached& cache, std::int64_t seconds, long utcOffset, const char* zone, int year,
                              int month, int day, int hour, int minute, int second)
{
    const QByteArrayView zoneName(zone ? zone : "");
    // The second alone is not enough: a changed system zone gives the same second another offset
    // or name.
    if (cache.valid && cache.seconds == seconds && cache.utcOffset == utcOffset && cache.zone == zoneName)
        return;
    if (!cache.valid || cache.zone != zoneName) {
        cache.zone = zoneName.toByteArray();
        cache.reading.zoneAbbreviation = QString::fromUtf8(cache.zone);
    }
    if (!cache.valid || cache.year != year || cache.month != month || cache.day != day) {
        cache.year = year;
        cache.month = month;
        cache.day = day;
        cache.reading.date = DateStamp::fromDate(year, month, day);
    }
    cache.reading.time = ClockDigits::text(hour, minute, second);
    cache.seconds = seconds;
    cache.utcOffset = utcOffset;
    cache.valid = true;
}

ReadoutFormatter::Reading ReadoutFormatter::local(double instant)
{
    std::time_t seconds = 0;
    std::tm fields{};
    if (!wholeSeconds(instant, seconds))
        return unknown();
    // localtime_r need not look at the zone again; tzset does (cheaply when nothing changed).
    tzset();
    if (!localtime_r(&seconds, &fields))
        return unknown();
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024.
    update(m_local, seconds, fields.tm_gmtoff, fields.tm_zone, fields.tm_year + 1900, fields.tm_mon + 1,
           fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec);
    return m_local.reading;
}

ReadoutFormatter::Reading ReadoutFormatter::utc(double instant)
{
    std::time_t seconds = 0;
    std::tm fields{};
    if (!wholeSeconds(instant, seconds) || !gmtime_r(&seconds, &fields))
        return unknown();
    update(m_utc, seconds, 0, nullptr, fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
           fields.tm_min, fields.tm_sec);
    return m_utc.reading;
}

QString ReadoutFormatter::julianDateText(double julianDate)
{
    return QString::asprintf("%.5f", julianDate);
}
