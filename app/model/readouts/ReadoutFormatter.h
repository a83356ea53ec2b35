// Turns the displayed instant into the clock's civil readouts (time "HH:mm:ss", date stamp, zone
// abbreviation) in the computer's current time zone and in UTC, and the Julian date text. The
// clock model makes one and asks it on every tick, so it keeps the last reading and rebuilds only
// the texts that changed.
#pragma once

#include "readouts/DateStamp.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <optional>

class SystemZoneWatch;

// Keeps its last readings, so one formatter belongs to one thread (the clock model's main thread).
class ReadoutFormatter {
public:
    struct Reading {
        QString time;                  // "HH:mm:ss", 24-hour, fraction of the second dropped
        std::optional<DateStamp> date; // the date that holds at that instant in that zone
        QString zoneAbbreviation;      // e.g. "CEST"; empty when the zone has none, and for UTC
        bool operator==(const Reading&) const = default;
    };

    ReadoutFormatter();
    ~ReadoutFormatter();

    // The instant (seconds since 1970 UTC) in the computer's current time zone. The zone is looked
    // up again (POSIX tzset) on the first two calls, whenever the TZ variable differs from the
    // previous call's and, while an application runs, when /etc/localtime changes; without an
    // application on every call. So a change of the system time zone shows on the next tick.
    // The reading stays valid until the next call of local().
    const Reading& local(double instant);
    // The instant in UTC; valid until the next call of utc().
    const Reading& utc(double instant);

    // The Julian date as the clock shows it: printf "%.5f" (C locale).
    static QString julianDateText(double julianDate);
    // The same text, reused while the date stays well inside the values that print it.
    QString julianDate(double julianDate);

private:
    // A civil reading is a function of the whole second and of the zone's offset and name at it.
    struct Cached {
        std::int64_t seconds = 0;
        long utcOffset = 0;
        QByteArray zone;
        int year = 0, month = 0, day = 0;
        Reading reading;
        bool valid = false;
    };
    static const Reading& unknown();
    static void update(Cached& cache, std::int64_t seconds, long utcOffset, const char* zone, int year, int month,
                       int day, int hour, int minute, int second);

    // The values that surely print m_julianText: [low, high], empty when none are known.
    struct JulianCache {
        double low = 1;
        double high = 0;
        QString text;
    };
    // Whether the C library's zone must be looked up before the next local reading.
    bool zoneMayHaveChanged();

    Cached m_local;
    Cached m_utc;
    JulianCache m_julian;
    std::unique_ptr<SystemZoneWatch> m_zoneWatch;
    bool m_readOnce = false; // a local reading was made before: the next one starts the watch
};
