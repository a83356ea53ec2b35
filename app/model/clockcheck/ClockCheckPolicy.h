// When the clock is checked against the time servers and what the clock shows of it: a check at
// start, every 15 minutes (every minute while none could answer), after a wake or a change of the
// system clock, at once when the server choice changes, and nothing while switched off.
#pragma once

#include "async/WaitScheduler.h"
#include "timecheck/TimeCheckRunner.h"
#include "timecheck/TimeCheckState.h"
#include "timecheck/TimeSource.h"

#include <QtCore/QFuture>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class Preferences;
class SystemEvents;

class ClockCheckPolicy : public QObject {
    Q_OBJECT

public:
    static constexpr double checkInterval = 900;     // seconds between clock checks
    static constexpr double retryCheckInterval = 60; // seconds after a check that could not finish

    // The switch of the clock check in the preferences.
    static inline const QString checkTimeServerKey = QStringLiteral("checkTimeServer");
    static constexpr bool checkTimeServerDefault = true;

    // `preferences` and `waits` outlive the policy; `now` reads the system clock; `shown` runs after
    // every published result, so the times shown take a new correction at once.
    ClockCheckPolicy(Preferences& preferences, std::shared_ptr<const TimeSource> timeSource,
                     std::function<double()> now, WaitScheduler& waits, std::function<void()> shown,
                     QObject* parent = nullptr);

    TimeCheckState timeCheck() const { return m_timeCheck; }
    int checksRunning() const { return m_checksRunning; }
    // Host names asked by the latest clock check.
    QStringList timeServersAsked() const { return m_timeServersAsked; }
    // Seconds to add to the system clock for the times shown.
    double correction() const { return m_timeCheck.correction(); }

    // Follows wake, clock changes (from `events`, not owned; null: its own) and the preferences from
    // now on, and starts the checks.
    void start(SystemEvents* events);
    void restartTimeChecks();
    // One check of the chosen servers (or of `hosts`); finishes once its result is published.
    QFuture<void> runTimeCheck();
    QFuture<void> runTimeCheck(const QStringList& hosts);

Q_SIGNALS:
    void timeCheckChanged();
    void checksRunningChanged();

private:
    bool checkTimeServer() const;
    void setTimeCheck(const TimeCheckState& value);
    void setChecksRunning(int value);
    // One check of `hosts`; `published` runs once its result is shown (at once while switched off).
    void checkServers(const QStringList& hosts, std::function<void()> published);
    void onClockChanged();
    void onPreferencesChanged();

    Preferences& m_preferences;
    std::shared_ptr<const TimeSource> m_timeSource;
    std::function<double()> m_now;
    std::function<void()> m_shown;
    TimeCheckState m_timeCheck;
    int m_checksRunning = 0;
    QStringList m_timeServersAsked;
    // The check loop: asks the servers and waits between checks (after the members it uses).
    TimeCheckRunner m_checks;
};
