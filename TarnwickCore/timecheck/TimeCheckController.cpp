/*
 * Keeps the clock-check state and the saved result in step with the preferences, changes of the
 * system clock and wakes. Construction restores a trusted result, and start connects the triggers
 * and runs the first check. Checks go through check, which passes the hosts to the runner and
 * publishes and records what comes back; m_isChecking lets only one run at a time. Switching the
 * check off cancels the work and drops the saved result.
 */
#include "timecheck/TimeCheckController.h"

#include "platform/ContinuousWaitScheduler.h"
#include "platform/SystemEvents.h"
#include "preferences/Preferences.h"
#include "timecheck/TimeCheck.h"
#include "timecheck/TimeCheckLogging.h"

#include <array>

namespace {

// After a wake the network may take a while to come back: while the check stays unavailable,
// try again after each of these delays, then leave it to the next trigger.
constexpr std::array wakeRetryDelays{15.0, 60.0}; // s

} // namespace

// The runner is built from m_source, m_clocks and m_waits, so these members must be declared
// before it.
TimeCheckController::TimeCheckController(QString enabledKey, bool enabledDefault, Preferences& preferences,
                                         const TimeSource& source, TimeCheckClocks clocks, Platform platform,
                                         QObject* parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_enabledKey(std::move(enabledKey))
    , m_enabledDefault(enabledDefault)
    , m_source(source)
    , m_clocks(std::move(clocks))
    , m_waits(platform.waits ? *platform.waits : ContinuousWaitScheduler::instance())
    , m_events(platform.events)
    , m_runner(
          m_source, m_clocks.wall, m_waits, [this](std::function<void()> ended) { check(std::move(ended)); },
          [this](int checksDone) { return wakeRetryDelay(checksDone); }, this)
{
    m_state = isEnabled() ? TimeCheckState::checking() : TimeCheckState::off();
    if (isEnabled())
        restore();
}

TimeCheckController::~TimeCheckController() = default;

bool TimeCheckController::isEnabled() const
{
    return m_preferences.boolean(m_enabledKey, m_enabledDefault);
}

void TimeCheckController::start()
{
    // A second call would connect every signal twice.
    if (m_started)
        return;
    m_started = true;
    connect(&m_preferences, &Preferences::changed, this, &TimeCheckController::preferencesChanged);
    if (!m_events)
        m_events = new SystemEvents(this);
    connect(m_events, &SystemEvents::clockChanged, this, &TimeCheckController::systemClockChanged);
    connect(m_events, &SystemEvents::didWake, this, &TimeCheckController::woke);
    checkNow();
}

void TimeCheckController::checkNow()
{
    if (isEnabled() && !m_isChecking)
        check();
}

// When no check can start, `then` is called at once, so a caller waiting for the end is not left
// hanging.
void TimeCheckController::check(std::function<void()> then)
{
    if (!isEnabled() || m_isChecking) {
        if (then)
            then();
        return;
    }
    setIsChecking(true);
    m_lastAttempt = m_clocks.wall();
    const QStringList hosts = hostsToAsk();
    m_serversAsked = hosts;
    // The state is set before `then` runs, because the retry decision in wakeRetryDelay reads it.
    m_runner.ask(hosts, [this, then = std::move(then)](const std::optional<TimeCheckState>& result) {
        setIsChecking(false);
        if (!result)
            return; // the check itself was cancelled: no result to show
        if (isEnabled()) {
            setState(*result);
            record(*result);
        }
        if (then)
            then();
    });
}

void TimeCheckController::checkIfDue(double minimumInterval)
{
    if (m_saved && !m_saved->isTrusted(m_clocks)) {
        forget();
        if (isEnabled() && !m_isChecking)
            setState(TimeCheckState::checking());
    }
    // The interval counts from the start of the last attempt, whatever its result. Restoring a
    // saved result does not set m_lastAttempt, so it does not hold back the first check.
    if (m_lastAttempt && m_clocks.wall() - *m_lastAttempt < minimumInterval)
        return;
    checkNow();
}

QStringList TimeCheckController::hostsToAsk() const
{
    return m_servers.isEmpty() ? TimeCheck::chosenServers(m_preferences) : m_servers;
}

void TimeCheckController::restore()
{
    const auto stored = m_preferences.data(savedResultKey());
    if (!stored)
        return;
    // An undecodable value stays stored: it may be a newer version's, and it harms nothing.
    const auto saved = SavedTimeCheck::fromJSON(*stored);
    if (!saved) {
        qCWarning(lcTimeCheck) << "ignoring the saved clock-check result under" << savedResultKey()
                               << "- it cannot be read";
        return;
    }
    if (!saved->isTrusted(m_clocks)) {
        qCInfo(lcTimeCheck) << "dropping the saved clock-check result: the clocks moved apart since it was saved"
                            << "(restarted, or the clock was set)";
        m_preferences.remove(savedResultKey());
        return;
    }
    // Assigned directly, without the setters and their signals: this runs in the constructor,
    // before anyone can connect.
    m_saved = saved;
    m_state = saved->state();
}

void TimeCheckController::record(const TimeCheckState& result)
{
    // Both clocks are read here, one right after the other, since isTrusted later compares how far
    // each has advanced from this moment. An unavailable result leaves the earlier record in
    // place.
    auto saved = SavedTimeCheck::of(result, m_clocks.wall(), m_clocks.sinceBoot());
    if (!saved)
        return; // only verified and corrected results are kept
    setSaved(std::move(saved));
    if (const auto json = m_saved->toJSON())
        m_preferences.setData(savedResultKey(), *json);
    else
        qCWarning(lcTimeCheck) << "not saving a clock-check result that JSON cannot hold:" << m_saved->offset
                               << m_saved->roundTrip;
}

void TimeCheckController::forget()
{
    m_preferences.remove(savedResultKey());
    setSaved(std::nullopt);
}

// The slot is not told which preference changed, so it compares the current settings with the
// state and the hosts last asked. Unrelated changes therefore start no check.
void TimeCheckController::preferencesChanged()
{
    if (isEnabled()) {
        if (m_state.is<TimeCheckState::Off>()) {
            setState(TimeCheckState::checking());
            checkNow();
            return;
        }
        if (m_serversAsked.isEmpty() || hostsToAsk() == m_serversAsked || m_isChecking)
            return;
        checkNow();
        return;
    }
    if (m_state.is<TimeCheckState::Off>())
        return;
    // The runner is stopped before the flag and state are reset here. Clearing the hosts last
    // asked returns the controller to its condition before any check.
    m_runner.abandonChecks();
    m_runner.cancel();
    setIsChecking(false);
    setState(TimeCheckState::off());
    forget();
    m_serversAsked.clear();
}

void TimeCheckController::systemClockChanged()
{
    // The saved offset was measured against the clock before it was set, so it is dropped even
    // when checking is off.
    forget();
    if (isEnabled()) {
        setState(TimeCheckState::checking());
        checkNow();
    }
}

void TimeCheckController::woke()
{
    m_runner.restart();
}

// After check 1 the delay is 15 s, after check 2 it is 60 s, and after check 3 there is none.
// `checksDone` must be at least 1, as it is used less one as the index.
std::optional<double> TimeCheckController::wakeRetryDelay(int checksDone) const
{
    if (checksDone > qsizetype(wakeRetryDelays.size()) || !m_state.is<TimeCheckState::Unavailable>())
        return std::nullopt;
    return wakeRetryDelays[std::size_t(checksDone - 1)];
}

// Signals only a real change; m_state is replaced first, so slots read the new state.
void TimeCheckController::setState(const TimeCheckState& state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void TimeCheckController::setIsChecking(bool checking)
{
    if (m_isChecking == checking)
        return;
    m_isChecking = checking;
    Q_EMIT isCheckingChanged();
}

void TimeCheckController::setSaved(std::optional<SavedTimeCheck> saved)
{
    // The old values must be read before m_saved is replaced, and the signals sent after, so that
    // slots see the new record and unchanged values stay silent.
    const double previousCorrection = correction();
    const std::optional<double> previousLastChecked = lastChecked();
    m_saved = std::move(saved);
    if (correction() != previousCorrection)
        Q_EMIT correctionChanged();
    if (lastChecked() != previousLastChecked)
        Q_EMIT lastCheckedChanged();
}
