#include "readouts/RollClock.h"

#include <algorithm>

RollClock& RollClock::shared()
{
    static RollClock clock;
    return clock;
}

RollClock::RollClock()
{
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RollClock::advance);
}

void RollClock::add(const QObject* owner, qint64 end, std::function<void(qint64)> frame)
{
    remove(owner);
    m_entries.append({owner, end, std::move(frame)});
    schedule();
}

void RollClock::remove(const QObject* owner)
{
    m_entries.removeIf([owner](const Entry& entry) { return entry.owner == owner; });
    if (m_entries.isEmpty())
        m_timer.stop();
}

void RollClock::advance()
{
    const qint64 time = now();
    // A frame may end its roll and remove it, or start another.
    const QList<Entry> entries = m_entries;
    for (const Entry& entry : entries) {
        const bool stillThere = std::any_of(m_entries.cbegin(), m_entries.cend(),
                                            [&entry](const Entry& e) { return e.owner == entry.owner; });
        if (stillThere)
            entry.frame(time);
    }
    schedule();
}

void RollClock::schedule()
{
    if (m_entries.isEmpty()) {
        m_timer.stop();
        return;
    }
    // The next frame; a roll that would end less than half a frame after it ends at its own end
    // instead, so it draws its last frame on time and never one a few milliseconds before it.
    const qint64 time = now();
    const qint64 frame = time + frameIntervalMs;
    qint64 next = frame;
    for (const Entry& entry : std::as_const(m_entries)) {
        if (entry.end > time && entry.end <= frame + frameIntervalMs / 2)
            next = next == frame ? entry.end : std::min(next, entry.end);
    }
    const int delay = int(std::max<qint64>(next - time, 0));
    // A running frame keeps its pace: a roll that joins waits for the others' next frame.
    if (m_timer.isActive() && m_timer.remainingTime() <= delay)
        return;
    m_timer.start(delay);
}
