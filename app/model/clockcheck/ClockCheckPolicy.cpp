/*
 * Keeps one published clock-check state in step with the servers' answers, the preference switch
 * and system events. Repeating rounds from the check loop and single requests through runTimeCheck
 * both end in checkServers, which counts the running check, records its hosts, publishes the state
 * and then calls the shown callback. Wake, clock and preference signals don't ask servers
 * themselves: they restart or cancel the loop. Signals are followed only after start has been
 * called.
 */
#include "clockcheck/ClockCheckPolicy.h"

#include "Publication.h"
#include "platform/SystemEvents.h"
#include "preferences/Preferences.h"
#include "timecheck/TimeCheck.h"

#include <QtCore/QPromise>

ClockCheckPolicy::ClockCheckPolicy(Preferences& preferences, std::shared_ptr<const TimeSource> timeSource,
                                   std::function<double()> now, WaitScheduler& waits, std::function<void()> shown,
                                   QObject* parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_timeSource(std::move(timeSource))
    , m_now(std::move(now))
    , m_shown(std::move(shown))
    , m_timeCheck(checkTimeServer() ? TimeCheckState::checking() : TimeCheckState::off())
    , m_checks(
          *m_timeSource, m_now, waits,
          [this](std::function<void()> ended) {
              // The choice is read again for each round, so a restarted loop picks up newly chosen
              // servers.
              checkServers(TimeCheck::chosenServers(m_preferences), std::move(ended));
          },
          [this](int) { return m_timeCheck.is<TimeCheckState::Unavailable>() ? retryCheckInterval : checkInterval; })
{
}

bool ClockCheckPolicy::checkTimeServer() const
{
    return m_preferences.boolean(checkTimeServerKey, checkTimeServerDefault);
}

void ClockCheckPolicy::setTimeCheck(const TimeCheckState& value)
{
    publishChange(this, m_timeCheck, value, &ClockCheckPolicy::timeCheckChanged);
}

void ClockCheckPolicy::setChecksRunning(int value)
{
    publishChange(this, m_checksRunning, value, &ClockCheckPolicy::checksRunningChanged);
}

void ClockCheckPolicy::start(SystemEvents* events)
{
    // The policy is the parent of its own SystemEvents, so the two are destroyed together.
    if (!events)
        events = new SystemEvents(this);
    connect(events, &SystemEvents::clockChanged, this, &ClockCheckPolicy::onClockChanged);
    connect(events, &SystemEvents::didWake, this, &ClockCheckPolicy::restartTimeChecks);
    connect(&m_preferences, &Preferences::changed, this, &ClockCheckPolicy::onPreferencesChanged);
    restartTimeChecks();
}

QFuture<void> ClockCheckPolicy::runTimeCheck()
{
    return runTimeCheck(TimeCheck::chosenServers(m_preferences));
}

QFuture<void> ClockCheckPolicy::runTimeCheck(const QStringList& hosts)
{
    // Finished once the result is published; cancelled when the policy goes first.
    auto published = std::make_shared<QPromise<void>>();
    published->start();
    checkServers(hosts, [published] { published->finish(); });
    return published->future();
}

void ClockCheckPolicy::checkServers(const QStringList& hosts, std::function<void()> published)
{
    // While switched off, the callback runs before this returns, so runTimeCheck hands back an
    // already finished future and the running count stays untouched.
    if (!checkTimeServer()) {
        setTimeCheck(TimeCheckState::off());
        m_shown();
        published();
        return;
    }
    // A count rather than a flag, since checks can overlap: two at once go 0, 1, 2, 1, 0.
    setChecksRunning(m_checksRunning + 1);
    m_timeServersAsked = hosts;
    // A check whose loop was restarted meanwhile still publishes, so checksRunning returns to 0.
    m_checks.ask(hosts, [this, published = std::move(published)](const std::optional<TimeCheckState>& result) {
        // A check switched off meanwhile is dropped; one that cannot report counts as unanswered.
        if (checkTimeServer()) {
            setTimeCheck(result ? *result : TimeCheckState::unavailable(TimeCheckFailure::noReply, m_now()));
            m_shown();
        }
        // Outside the condition above, so a dropped result still balances the increment.
        setChecksRunning(m_checksRunning - 1);
        published();
    });
}

void ClockCheckPolicy::restartTimeChecks()
{
    if (checkTimeServer())
        m_checks.restart();
    else
        m_checks.cancel();
}

void ClockCheckPolicy::onClockChanged()
{
    // An offset measured against the previous clock setting no longer applies, so the old result
    // is replaced before the times are redrawn.
    setTimeCheck(checkTimeServer() ? TimeCheckState::checking() : TimeCheckState::off());
    m_shown();
    restartTimeChecks();
}

void ClockCheckPolicy::onPreferencesChanged()
{
    if (!checkTimeServer()) {
        if (m_timeCheck.is<TimeCheckState::Off>())
            return;
        m_checks.cancel();
        setTimeCheck(TimeCheckState::off());
        m_shown();
        return;
    }
    // Off with the switch on means checking was just enabled.
    if (m_timeCheck.is<TimeCheckState::Off>()) {
        setTimeCheck(TimeCheckState::checking());
        restartTimeChecks();
        return;
    }
    if (m_timeServersAsked.isEmpty() || TimeCheck::chosenServers(m_preferences) == m_timeServersAsked)
        return;
    // Cleared before the restart, because the next check records its own hosts here; until then
    // the empty list keeps further preference changes from restarting the loop again.
    m_timeServersAsked.clear();
    restartTimeChecks();
}
