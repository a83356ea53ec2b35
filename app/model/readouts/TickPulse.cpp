#include "readouts/TickPulse.h"

#include <algorithm>

namespace {

// Ends a subscription when destroyed.
class Subscription final : public QObject {
public:
    explicit Subscription(std::function<void()> end) : m_end(std::move(end)) {}
    ~Subscription() override { m_end(); }

private:
    std::function<void()> m_end;
};

} // namespace

TickPulse& TickPulse::shared()
{
    static TickPulse pulse;
    return pulse;
}

TickPulse::TickPulse()
{
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TickPulse::beat);
}

std::unique_ptr<QObject> TickPulse::subscribe(std::function<void()> beat)
{
    const quint64 id = m_nextID++;
    m_listeners.push_back({id, std::move(beat)});
    if (!m_timer.isActive())
        m_timer.start();
    return std::make_unique<Subscription>([this, id] { unsubscribe(id); });
}

void TickPulse::unsubscribe(quint64 id)
{
    std::erase_if(m_listeners, [id](const Listener& listener) { return listener.id == id; });
    if (m_listeners.empty())
        m_timer.stop();
}

void TickPulse::beat()
{
    ++m_beats;
    // A listener may subscribe or unsubscribe others (a tick starts a roll, a frame ends one), so
    // each turn looks up the next listener by its place in the order: every one that is still
    // there is called once, none that joined during this beat. The list stays ordered by id.
    const quint64 joinedBefore = m_nextID;
    quint64 next = 0;
    for (;;) {
        const auto found = std::lower_bound(m_listeners.begin(), m_listeners.end(), next,
                                            [](const Listener& listener, quint64 id) { return listener.id < id; });
        if (found == m_listeners.end() || found->id >= joinedBefore)
            return;
        next = found->id + 1;
        const auto call = found->beat; // the listener may unsubscribe while it runs
        call();
    }
}
