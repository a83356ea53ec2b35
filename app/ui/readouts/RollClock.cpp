#include "readouts/RollClock.h"

#include "readouts/TickPulse.h"

#include <algorithm>

static_assert(RollClock::frameIntervalMs == TickPulse::intervalMs);

RollClock& RollClock::shared()
{
    static RollClock clock;
    return clock;
}

RollClock::RollClock()
{
    // The pulse is made first, so it outlives this clock and the subscription it may still hold.
    TickPulse::shared();
    m_clock.start();
}

void RollClock::add(const QObject* owner, qint64 end, std::function<void(qint64)> frame)
{
    remove(owner);
    TickPulse& pulse = TickPulse::shared();
    m_entries.append({owner, end, pulse.beats(), std::move(frame)});
    if (!m_beats)
        m_beats = pulse.subscribe([this] { advance(); });
}

void RollClock::remove(const QObject* owner)
{
    m_entries.removeIf([owner](const Entry& entry) { return entry.owner == owner; });
    if (m_entries.isEmpty())
        m_beats.reset();
}

void RollClock::advance()
{
    const qint64 time = now();
    const quint64 beat = TickPulse::shared().beats();
    // A frame may end its roll and remove it, or start another; a roll that began during this
    // very beat (the tick changed a text) has nothing to show yet.
    const QList<Entry> entries = m_entries;
    const auto stillThere = [this](const Entry& entry) {
        return std::any_of(m_entries.cbegin(), m_entries.cend(), [&entry](const Entry& e) {
            return e.owner == entry.owner && e.addedAtBeat == entry.addedAtBeat && e.end == entry.end;
        });
    };
    for (const Entry& entry : entries) {
        if (entry.addedAtBeat >= beat || !stillThere(entry))
            continue;
        entry.frame(time);
        if (time >= entry.end && stillThere(entry))
            remove(entry.owner);
    }
}
