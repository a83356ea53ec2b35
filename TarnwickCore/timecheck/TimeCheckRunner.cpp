/*
 * Runs clock checks for an owner: single requests to the time servers, and a sequence in which the
 * end of one turn sets the wait before the next. Two separate counters recognise late callbacks,
 * one for requests and one for the sequence. Cancelling the sequence therefore leaves requests
 * already out free to report.
 */
#include "timecheck/TimeCheckRunner.h"

#include "async/FutureCallbacks.h"
#include "timecheck/TimeCheck.h"
#include "timecheck/TimeCheckLogging.h"

#include <QtCore/QPointer>

TimeCheckRunner::TimeCheckRunner(const TimeSource& source, std::function<double()> wallClock, WaitScheduler& waits,
                                 Turn turn, NextDelay nextDelay, QObject* parent)
    : QObject(parent)
    , m_source(source)
    , m_wallClock(std::move(wallClock))
    , m_waits(waits)
    , m_turn(std::move(turn))
    , m_nextDelay(std::move(nextDelay))
{
}

void TimeCheckRunner::ask(const QStringList& hosts, std::function<void(std::optional<TimeCheckState>)> done)
{
    // Taken when asking, so abandonChecks() silences earlier requests while one asked afterwards
    // carries the new number and reports.
    const quint64 generation = m_askGeneration;
    // The watcher is this object's child: a runner that is gone is never called back.
    FutureCallbacks::whenFinished(
        TimeCheck::run(hosts, m_source, m_wallClock), this,
        [this, generation, hosts, done = std::move(done)](const QFuture<TimeCheckState>& finished) {
            if (generation != m_askGeneration)
                return;
            if (finished.isCanceled() || finished.resultCount() == 0) {
                qCWarning(lcTimeCheck) << "the check of" << hosts << "ended without a result";
                done(std::nullopt);
                return;
            }
            done(finished.result());
        });
}

void TimeCheckRunner::abandonChecks()
{
    ++m_askGeneration;
}

void TimeCheckRunner::restart()
{
    cancel();
    runTurn(m_sequence, 0);
}

void TimeCheckRunner::cancel()
{
    // Both steps are needed: the reset stops a pending wait, the new number stops a turn whose
    // check is still out.
    m_wait.reset();
    ++m_sequence;
}

void TimeCheckRunner::runTurn(quint64 sequence, int turnsDone)
{
    m_turn([this, alive = QPointer(this), sequence, turnsDone] {
        // The pointer is tested first because m_sequence cannot be read once the runner is
        // destroyed.
        if (!alive || sequence != m_sequence)
            return;
        const std::optional<double> delay = m_nextDelay(turnsDone + 1);
        if (!delay)
            return;
        // The handle is a member: a restart, a cancel or the runner's end cancels the wait.
        m_wait = m_waits.start(*delay, [this, sequence, turnsDone] { runTurn(sequence, turnsDone + 1); });
    });
}
