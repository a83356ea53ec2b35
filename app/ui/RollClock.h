// The one frame clock of every rolling readout: rolls that overlap get their frames in the same
// pass, so the window repaints and flushes once per frame, and nothing wakes between frames.
#pragma once

#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QTimer>

#include <functional>

class RollClock : public QObject {
    Q_OBJECT

public:
    // The least time between two frames (about 30 a second).
    static constexpr int frameIntervalMs = 33;

    // The main thread's clock.
    static RollClock& shared();

    // Milliseconds on the clock's monotonic time line.
    qint64 now() const { return m_clock.elapsed(); }

    // Calls `frame(now())` about every frameIntervalMs, and once at `end` (a time of now()), until
    // `owner` is removed; adding it again replaces its entry.
    void add(const QObject* owner, qint64 end, std::function<void(qint64 now)> frame);
    void remove(const QObject* owner);

private:
    RollClock();
    void advance();
    void schedule();

    struct Entry {
        const QObject* owner;
        qint64 end;
        std::function<void(qint64)> frame;
    };
    QList<Entry> m_entries;
    QElapsedTimer m_clock;
    QTimer m_timer;
};
