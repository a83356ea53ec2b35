/*
 * Keeps waits in a list with their due times on a virtual clock, and runs their callbacks on the
 * caller's stack inside advance(). The handle returned by start() cancels its wait when destroyed.
 * It holds the shared state weakly, so it may outlive the scheduler.
 */
#include "ManualWaitScheduler.h"

#include <algorithm>

struct ManualWaitScheduler::State {
    struct Pending {
        int id;
        double due;
        double delay;
        std::function<void()> done;
    };
    double now = 0;
    int nextId = 0;
    QList<Pending> pending;
    QList<double> requested;

    void cancel(int id)
    {
        // Ids are not reused, so this does nothing when the wait has already fired.
        pending.removeIf([id](const Pending& wait) { return wait.id == id; });
    }
};

namespace {

class ManualWait final : public WaitScheduler::Wait {
public:
    ManualWait(std::weak_ptr<ManualWaitScheduler::State> state, int id) : m_state(std::move(state)), m_id(id) {}
    ~ManualWait() override
    {
        if (const auto state = m_state.lock())
            state->cancel(m_id);
    }

private:
    std::weak_ptr<ManualWaitScheduler::State> m_state;
    int m_id;
};

} // namespace

ManualWaitScheduler::ManualWaitScheduler() : m_state(std::make_shared<State>()) {}

ManualWaitScheduler::~ManualWaitScheduler() = default;

WaitScheduler::Handle ManualWaitScheduler::start(double seconds, std::function<void()> done)
{
    // A negative delay falls due at the current time, but the lists of delays keep the value as
    // asked.
    const double delay = std::max(seconds, 0.0);
    const int id = m_state->nextId++;
    m_state->pending.append({id, m_state->now + delay, seconds, std::move(done)});
    m_state->requested.append(seconds);
    return std::make_unique<ManualWait>(m_state, id);
}

double ManualWaitScheduler::now() const
{
    return m_state->now;
}

void ManualWaitScheduler::advance(double seconds)
{
    const double end = m_state->now + seconds;
    for (;;) {
        // Searched afresh each round, because a callback may start or cancel waits. Among equal
        // due times the first started wins.
        const auto next =
            std::min_element(m_state->pending.cbegin(), m_state->pending.cend(),
                             [](const State::Pending& a, const State::Pending& b) { return a.due < b.due; });
        if (next == m_state->pending.cend() || next->due > end)
            break;
        m_state->now = std::max(m_state->now, next->due);
        // The callback is copied and its entry removed before the call: removal invalidates the
        // iterator, and the callback may itself change the list.
        auto done = next->done;
        m_state->cancel(next->id);
        done();
    }
    // With waits due at 5 and 10, advance(7) from 0 runs the first at time 5 and stops at 7.
    m_state->now = end;
}

bool ManualWaitScheduler::advanceToNext()
{
    const auto next = std::min_element(m_state->pending.cbegin(), m_state->pending.cend(),
                                       [](const State::Pending& a, const State::Pending& b) { return a.due < b.due; });
    if (next == m_state->pending.cend())
        return false;
    advance(std::max(next->due - m_state->now, 0.0));
    return true;
}

QList<double> ManualWaitScheduler::pendingDelays() const
{
    QList<double> delays;
    for (const auto& wait : m_state->pending)
        delays.append(wait.delay);
    return delays;
}

QList<double> ManualWaitScheduler::requestedDelays() const
{
    return m_state->requested;
}
