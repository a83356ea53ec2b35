// The clock's readouts that need no place: on each tick the corrected instant, its Julian date, the
// civil times and date stamps, and the Greenwich sidereal time of the chosen kind (mean or apparent,
// followed from the preferences as it changes).
#pragma once

#include "readouts/ClockReadouts.h"
#include "readouts/ReadoutFormatter.h"
#include "sidereal/SiderealTimeKind.h"

#include <QtCore/QObject>
#include <QtCore/QString>

class Preferences;

class TickingReadouts : public QObject {
    Q_OBJECT

public:
    // The setting the readouts follow: mean or apparent sidereal time.
    static inline const QString useApparentSiderealTimeKey = QStringLiteral("useApparentSiderealTime");

    // What a tick and Copy Times show for a reading of the system clock: the corrected instant,
    // its Julian date and the Greenwich sidereal time of the chosen kind.
    struct ShownInstant {
        double instant;
        double julianDate;
        SiderealTimeKind kind;
        double greenwichHours;
    };

    // Follows `preferences` (which outlives it) from now on.
    explicit TickingReadouts(Preferences& preferences, QObject* parent = nullptr);

    ClockReadouts* readouts() const { return m_readouts; }
    SiderealTimeKind siderealKind() const { return m_siderealKind; }
    QString localZoneName() const { return m_localZoneName; }

    // `now` (the system clock, seconds since 1970 UTC) shifted by `correction` seconds.
    ShownInstant shownInstant(double now, double correction) const;
    // Publishes the civil readouts of that instant and returns it; the local sidereal time is the
    // shown place's to write.
    ShownInstant tick(double now, double correction);

Q_SIGNALS:
    void siderealKindChanged();
    void localZoneNameChanged();

private:
    ClockReadouts* m_readouts;
    SiderealTimeKind m_siderealKind = SiderealTimeKind::mean; // published at the last tick
    SiderealTimeKind m_settingKind = SiderealTimeKind::mean;  // the setting, as observed
    QString m_localZoneName;
    ReadoutFormatter m_formatter;
};
