/*
 * Turns one reading of the system clock into a corrected instant and derives the Julian date,
 * sidereal time and civil texts from it, so that everything a tick publishes belongs to the same
 * moment. The preferences' change signal refreshes m_settingKind, and tick() copies that to
 * m_siderealKind, the kind the getter reports. shownInstant() changes nothing, so it can be called
 * between ticks.
 */
#include "readouts/TickingReadouts.h"

#include "Publication.h"
#include "preferences/Preferences.h"
#include "sidereal/SiderealMath.h"

TickingReadouts::TickingReadouts(Preferences& preferences, QObject* parent)
    : QObject(parent)
    , m_readouts(new ClockReadouts(this))
{
    // Every write to the store notifies at once, so the kept kind is the setting's at every tick,
    // and the tick looks nothing up.
    const auto read = [this, &preferences] {
        m_settingKind = preferences.boolean(useApparentSiderealTimeKey, false) ? SiderealTimeKind::apparent
                                                                               : SiderealTimeKind::mean;
    };
    // The signal covers later changes only; without this first read the kind would stay mean until
    // a preference changed.
    read();
    connect(&preferences, &Preferences::changed, this, read);
}

TickingReadouts::ShownInstant TickingReadouts::shownInstant(double now, double correction) const
{
    const double instant = now + correction;
    const double julianDate = SiderealMath::julianDate(instant);
    return {instant, julianDate, m_settingKind, SiderealMath::greenwichSiderealHours(julianDate, m_settingKind)};
}

TickingReadouts::ShownInstant TickingReadouts::tick(double now, double correction)
{
    const ShownInstant shown = shownInstant(now, correction);
    publishChange(this, m_siderealKind, shown.kind, &TickingReadouts::siderealKindChanged);
    m_readouts->setJulianDate(m_formatter.julianDate(shown.julianDate));
    // local is used again after utc() returns, so the two references must name separate readings.
    const ReadoutFormatter::Reading& local = m_formatter.local(shown.instant);
    m_readouts->setLocalTimeString(local.time);
    publishChange(this, m_localZoneName, local.zoneAbbreviation, &TickingReadouts::localZoneNameChanged);
    const ReadoutFormatter::Reading& utc = m_formatter.utc(shown.instant);
    m_readouts->setGreenwichTimeString(utc.time);
    m_readouts->setLocalDate(local.date);
    m_readouts->setUtcDate(utc.date);
    return shown;
}
