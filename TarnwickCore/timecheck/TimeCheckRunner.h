// How every owner of the clock check (the clock model, TimeCheckController) runs its checks: asking
// the servers, and a sequence of checks with waits between them on the clock that counts through sleep.
#pragma once

#include "async/WaitScheduler.h"
#include "timecheck/TimeCheckState.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <functional>
#include <optional>

class TimeSource;

// The owner keeps its own policy: what one turn of the sequence does (whether it checks at all,
// what it publishes) and how long to wait after each turn. The runner keeps the mechanism: a
// restart cancels the sequence's wait and makes a turn still out lead nowhere, so two sequences
// never run side by side. Checks already asked still report unless abandoned. Main thread only.
class TimeCheckRunner : public QObject {
    Q_OBJECT

public:
    // One turn: runs a check by the owner's rules and calls `ended` once it is over (at once when
    // none could start). Calling `ended` after the sequence was cancelled does nothing.
    using Turn = std::function<void(std::function<void()> ended)>;
    // After `turnsDone` turns of a sequence (1 after the first): seconds until the next turn, or
    // none to end the sequence. Read when a turn ends, so it may look at what that turn published.
    using NextDelay = std::function<std::optional<double>(int turnsDone)>;

    // `source` and `waits` must outlive the runner; `wallClock` stamps each judged state.
    TimeCheckRunner(const TimeSource& source, std::function<double()> wallClock, WaitScheduler& waits, Turn turn,
                    NextDelay nextDelay, QObject* parent = nullptr);

    // Asks every host at once and judges the samples (TimeCheck::run). `done` runs later on this
    // object's thread with the state, or none when the check could not report; never after
    // abandonChecks() or once the runner is gone.
    void ask(const QStringList& hosts, std::function<void(std::optional<TimeCheckState>)> done);
    // The checks still out report nothing.
    void abandonChecks();

    // Cancels the sequence and starts a new one whose first turn runs now.
    void restart();
    // Ends the sequence: its wait is cancelled and a turn still out starts no other.
    void cancel();

private:
    void runTurn(quint64 sequence, int turnsDone);

    const TimeSource& m_source;
    std::function<double()> m_wallClock;
    WaitScheduler& m_waits;
    Turn m_turn;
    NextDelay m_nextDelay;
    quint64 m_askGeneration = 0;
    quint64 m_sequence = 0;
    WaitScheduler::Handle m_wait;
};
