// The last good clock-check result as it is kept in the preferences store, with the readings of
// both clocks at saving that tell later whether it can still be trusted.
#pragma once

#include "timecheck/TimeCheckState.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>
#include <optional>

// The two clocks a saved clock-check result is validated against: the wall clock, and one that
// starts at boot and keeps counting while the computer sleeps. Replaceable for tests.
struct TimeCheckClocks {
    std::function<double()> wall;      // the system real-time clock, seconds since 1970 UTC
    std::function<double()> sinceBoot; // seconds since boot, counting sleep

    // The wall clock (CLOCK_REALTIME) and ClockReading::sinceBoot.
    static TimeCheckClocks system();
};

struct SavedTimeCheck {
    double offset = 0;          // s, of the saved sample
    double roundTrip = 0;       // s, of the saved sample
    QString server;             // host name of the saved sample
    bool corrected = false;     // a corrected result (false: verified)
    double checkedAt = 0;       // when that check finished, seconds since 1970 UTC
    double wallAtSave = 0;      // the wall clock at saving, seconds since 1970 UTC
    double sinceBootAtSave = 0; // the since-boot clock at saving, seconds

    bool operator==(const SavedTimeCheck&) const = default;

    // Seconds from 1970-01-01 to 2001-01-01 UTC: the stored instants count from the latter.
    static constexpr double storedEpochOffset = 978307200;

    // A record of a verified or corrected state; none for the other states.
    static std::optional<SavedTimeCheck> of(const TimeCheckState& state, double wallAtSave, double sinceBootAtSave);

    // The state the record stands for: corrected or verified.
    TimeCheckState state() const;

    // Whether both clocks advanced alike since the save: within 50 ms plus 50 parts per million of
    // the time since. A reboot or any setting of the wall clock since then fails.
    bool isTrusted(const TimeCheckClocks& clocks) const;

    // A JSON object of exactly the seven fields, instants counted from 2001. None when a number
    // cannot be written in JSON (infinite or not a number).
    std::optional<QByteArray> toJSON() const;
    // Needs all seven members with the right types; anything else reads as nothing saved.
    static std::optional<SavedTimeCheck> fromJSON(const QByteArray& json);
};
