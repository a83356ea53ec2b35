// Turns the displayed instant into the clock's civil readouts (time "HH:mm:ss", date stamp, zone
// abbreviation) in the computer's current time zone and in UTC. The clock model makes one and
// asks it on every tick, so it keeps the last reading and rebuilds only the texts that changed.
#pragma once

#include "DateStamp.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <optional>

// Keeps its last readings, so one formatter belongs to one thread (the clock model's main thread).
class ReadoutFormatter {
public:
    struct Reading {
        QString time;                  // "HH:mm:ss", 24-hour, fraction of the second dropped
        std::optional<DateStamp> date; // the date that holds at that instant in that zone
        QString zoneAbbreviation;      // e.g. "CEST"; empty when the zone has none, and for UTC
        bool operator==(const Reading&) const = default;
    };

    // The instant (seconds since 1970 UTC) in the computer's current time zone. The zone is looked
    // up afresh on every call (POSIX tzset: the TZ variable, else /etc/localtime, re-read when
    // the file changes), so a change of the system time zone shows on the next tick.
    Reading local(double instant);
    // The instant in UTC.
    Reading utc(double instant);

    // The Julian date as the clock shows it: printf "%.5f" (C locale).
    static QString julianDateText(double julianDate);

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
    static Reading unknown();
    static void update(Cached& cache, std::int64_t seconds, long utcOffset, const char* zone, int year, int month,
                       int day, int hour, int minute, int second);

    Cached m_local;
    Cached m_utc;
};
