// The one frame clock of every rolling readout: its frames come on the beats of the clock's tick
// (TickPulse), so a roll adds repaints but no wakeups, and rolls that overlap share every beat.
#pragma once

#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QObject>

#include <functional>
#include <memory>

class RollClock : public QObject {
    Q_OBJECT

public:
    // The time between two frames: a beat of the tick. Each frame is a repaint and a flush to the
    // window system, the dearest thing the clock does all night; a 0.2 s slide in four steps still
    // reads as a roll.
    static constexpr int frameIntervalMs = 50;

    // The main thread's clock.
    static RollClock& shared();

    // Milliseconds on the clock's monotonic time line.
    qint64 now() const { return m_clock.elapsed(); }

    // Calls `frame(now())` at every beat after this one until `owner` is removed, or until a frame
    // at or after `end` (a time of now()) has been drawn; adding it again replaces its entry.
    void add(const QObject* owner, qint64 end, std::function<void(qint64 now)> frame);
    void remove(const QObject* owner);

private:
    RollClock();
    void advance();

    struct Entry {
        const QObject* owner;
        qint64 end;
        quint64 addedAtBeat; // the pulse's beat count when added: its first frame is the next beat
        std::function<void(qint64)> frame;
    };
    QList<Entry> m_entries;
    QElapsedTimer m_clock;
    std::unique_ptr<QObject> m_beats; // the pulse's subscription while rolls run
};
