// The library's ready-made owner of the clock check for a host application: decides when to
// check, publishes the outcome and the correction to apply, and keeps the last good result.
#pragma once

#include "async/WaitScheduler.h"
#include "timecheck/SavedTimeCheck.h"
#include "timecheck/TimeCheckRunner.h"
#include "timecheck/TimeCheckState.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

class Preferences;
class SystemEvents;
class TimeSource;

// Where a TimeCheckController's events and waits come from; null members mean the real ones (a
// SystemEvents of its own, made by start(), and the sleep-counting waits). Declared outside the
// class so its member defaults can serve the constructor's default argument.
struct TimeCheckControllerPlatform {
    SystemEvents* events = nullptr;
    WaitScheduler* waits = nullptr;
};

// A restarted application shows (and keeps correcting by) the saved result at once, for as long
// as the wall and since-boot clocks prove it still valid. Checks run on start(), on checkNow() and
// checkIfDue(), after the system clock is set, after the server choice changes and after a wake
// (then again 15 s and 60 s later while they stay unavailable). Main thread only.
class TimeCheckController : public QObject {
    Q_OBJECT
    Q_PROPERTY(TimeCheckState state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool isChecking READ isChecking NOTIFY isCheckingChanged)
    Q_PROPERTY(std::optional<double> lastChecked READ lastChecked NOTIFY lastCheckedChanged)
    Q_PROPERTY(double correction READ correction NOTIFY correctionChanged)

public:
    using Platform = TimeCheckControllerPlatform;

    // Restores a saved result when the switch is on; starts nothing. `preferences` and `source` must
    // outlive the controller. The chosen servers include the user's own (TimeCheck::ownServer),
    // which may carry a port: ServerTimeSource reads such names.
    TimeCheckController(QString enabledKey, bool enabledDefault, Preferences& preferences, const TimeSource& source,
                        TimeCheckClocks clocks = TimeCheckClocks::system(), Platform platform = {},
                        QObject* parent = nullptr);
    ~TimeCheckController() override;

    TimeCheckState state() const { return m_state; }
    bool isChecking() const { return m_isChecking; }
    // When the last verified or corrected result was checked, seconds since 1970 UTC.
    std::optional<double> lastChecked() const { return m_saved ? std::optional(m_saved->checkedAt) : std::nullopt; }
    // Seconds the host adds to the system time: the offset of the last good result when it was
    // corrected, otherwise 0. An unavailable check leaves it as it was.
    double correction() const { return m_saved && m_saved->corrected ? m_saved->offset : 0; }

    // The switch: the Boolean under the enabled key, or the default when it holds none.
    bool isEnabled() const;
    // Preference key of the saved result.
    QString savedResultKey() const { return m_enabledKey + QStringLiteral(".lastResult"); }
    // Asks these hosts instead of the chosen ones (TimeCheck::chosenServers), say servers the user
    // named on a command line; empty: the chosen ones again.
    void setServers(QStringList hosts) { m_servers = std::move(hosts); }

    // Installs the reactions to preferences, clock changes and wakes (once), and checks at once.
    void start();
    // Starts a check unless one is running or the switch is off.
    void checkNow();
    // One check; `then` runs when it has ended (at once when none could start), not when it was
    // cancelled by the switch going off or the controller going away.
    void check(std::function<void()> then = {});
    // For the host's own timer or window events: drops a saved result that is no longer trusted,
    // and checks when the latest attempt is at least `minimumInterval` seconds old (or none was made).
    void checkIfDue(double minimumInterval);

Q_SIGNALS:
    void stateChanged();
    void isCheckingChanged();
    void lastCheckedChanged();
    void correctionChanged();

private:
    void restore();
    // The hosts a check asks now.
    QStringList hostsToAsk() const;
    void record(const TimeCheckState& result);
    void forget();
    void preferencesChanged();
    void systemClockChanged();
    void woke();
    // Seconds before the next check of a wake's sequence; none once it is over.
    std::optional<double> wakeRetryDelay(int checksDone) const;

    void setState(const TimeCheckState& state);
    void setIsChecking(bool checking);
    // The kept result, from which the correction and the last-checked instant follow.
    void setSaved(std::optional<SavedTimeCheck> saved);

    TimeCheckState m_state;
    bool m_isChecking = false;
    Preferences& m_preferences;
    QString m_enabledKey;
    bool m_enabledDefault;
    const TimeSource& m_source;
    TimeCheckClocks m_clocks;
    WaitScheduler& m_waits;
    SystemEvents* m_events;
    bool m_started = false;
    // Asks the servers; its sequence is the one a wake starts. Switching off abandons the check
    // that is out, so its result is dropped without touching anything.
    TimeCheckRunner m_runner;
    std::optional<double> m_lastAttempt;
    QStringList m_servers;
    QStringList m_serversAsked;
    std::optional<SavedTimeCheck> m_saved;
};
