#include "readouts/ReadoutFormatter.h"

#include "readouts/ClockDigits.h"
#include "readouts/SystemZoneWatch.h"
#include "strings/DecimalText.h"

#include <QtCore/QCoreApplication>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>

namespace {

bool wholeSeconds(double instant, std::time_t& seconds)
{
    if (!(std::abs(instant) < DateStamp::instantLimit))
        return false;
    seconds = static_cast<std::time_t>(std::floor(instant));
    return true;
}

// Julian dates whose "%.5f" text is reused: positive (no "-0.00000") and far from the limits of
// the fixed notation.
constexpr double julianReuseLow = 1;
constexpr double julianReuseHigh = 1e8;
// How far inside the printed value's rounding interval a date must lie to reuse its text, in units
// of the date's last place: far more than the error of computing the interval's ends.
constexpr double julianEdgeUlps = 16;
// The date is shown to a hundred-thousandth of a day.
constexpr int julianDecimals = 5;
constexpr double julianStepsPerDay = [] {
    double steps = 1;
    for (int i = 0; i < julianDecimals; ++i)
        steps *= 10;
    return steps;
}();
constexpr double julianHalfStep = 0.5 / julianStepsPerDay;

// The number a reused Julian date text prints. Its digits, the point left out, make an integer
// below 2^53, so one correctly rounded division gives the double nearest the printed decimal, the
// value a parser would return, without Qt's general number parser at every change of the text.
std::optional<double> printedJulianDate(const QString& text)
{
    constexpr qsizetype longest = 15; // digits an integer below 2^53 is sure to hold, and the point
    if (text.size() > longest)
        return std::nullopt;
    std::int64_t digits = 0;
    for (const QChar c : text) {
        if (c == u'.')
            continue;
        if (c < u'0' || c > u'9')
            return std::nullopt;
        digits = digits * 10 + (c.unicode() - u'0');
    }
    return double(digits) / julianStepsPerDay;
}

} // namespace

ReadoutFormatter::ReadoutFormatter() = default;
ReadoutFormatter::~ReadoutFormatter() = default;

bool ReadoutFormatter::zoneMayHaveChanged()
{
    // The watch needs an event loop to hear of file changes; without one, look every time. It
    // starts at the second reading, so a formatter asked once (velmora-cli now) sets up no watch:
    // closing one makes the kernel wait for a grace period, which costs a short command more than
    // all its readouts. A new watch reports a change at first, so no change is missed meanwhile.
    if (!m_zoneWatch) {
        if (!QCoreApplication::instance() || !m_readOnce) {
            m_readOnce = true;
            return true;
        }
        m_zoneWatch = std::make_unique<SystemZoneWatch>();
    }
    return m_zoneWatch->takeChange();
}

const ReadoutFormatter::Reading& ReadoutFormatter::unknown()
{
    static const Reading reading{ClockDigits::placeholder(), std::nullopt, QString()};
    return reading;
}

void ReadoutFormatter::update(Cached& cache, std::int64_t seconds, long utcOffset, const char* zone, int year,
                              int month, int day, int hour, int minute, int second)
{
    const QByteArrayView zoneName(zone ? zone : "");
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

const ReadoutFormatter::Reading& ReadoutFormatter::local(double instant)
{
    std::time_t seconds = 0;
    std::tm fields{};
    if (!wholeSeconds(instant, seconds))
        return unknown();
    // localtime_r need not look at the zone again; tzset does, at the cost of a stat of the zone
    // file, so only when it may have changed.
    const bool zoneChanged = zoneMayHaveChanged();
    if (zoneChanged)
        tzset();
    // Zone offsets change only at whole seconds, so within the same second and zone the reading
    // stands (most ticks).
    if (!zoneChanged && m_local.valid && m_local.seconds == seconds)
        return m_local.reading;
    if (!localtime_r(&seconds, &fields))
        return unknown();
    update(m_local, seconds, fields.tm_gmtoff, fields.tm_zone, fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
           fields.tm_hour, fields.tm_min, fields.tm_sec);
    return m_local.reading;
}

const ReadoutFormatter::Reading& ReadoutFormatter::utc(double instant)
{
    std::time_t seconds = 0;
    std::tm fields{};
    if (!wholeSeconds(instant, seconds))
        return unknown();
    if (m_utc.valid && m_utc.seconds == seconds)
        return m_utc.reading;
    if (!gmtime_r(&seconds, &fields))
        return unknown();
    update(m_utc, seconds, 0, nullptr, fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
           fields.tm_min, fields.tm_sec);
    return m_utc.reading;
}

QString ReadoutFormatter::julianDateText(double julianDate)
{
    return DecimalText::fixed(julianDate, julianDecimals);
}

QString ReadoutFormatter::julianDate(double julianDate)
{
    if (julianDate >= m_julian.low && julianDate <= m_julian.high)
        return m_julian.text;
    m_julian.text = julianDateText(julianDate);
    m_julian.low = 1;
    m_julian.high = 0;
    if (julianDate >= julianReuseLow && julianDate < julianReuseHigh) {
        // Every date nearer than half a step to the printed value prints it; stay clear of the ends,
        // where rounding of this computation (or a tie) could decide otherwise.
        const std::optional<double> printed = printedJulianDate(m_julian.text);
        const double margin =
            julianEdgeUlps * (std::nextafter(julianDate, std::numeric_limits<double>::infinity()) - julianDate);
        if (printed) {
            m_julian.low = *printed - julianHalfStep + margin;
            m_julian.high = *printed + julianHalfStep - margin;
        }
    }
    return m_julian.text;
}
