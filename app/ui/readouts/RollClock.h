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
    // The least time between two frames: twenty a second, the pace of the clock's own tick. Each
    // frame is a repaint and a flush to the window system, the dearest thing the clock does all
    // night; a 0.2 s slide in four steps still reads as a roll.
    static constexpr int frameIntervalMs = 50;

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
