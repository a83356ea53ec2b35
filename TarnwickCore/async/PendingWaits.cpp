#include "async/PendingWaits.h"

void PendingWaits::start(double seconds, std::function<void()> done)
{
    const quint64 key = m_nextKey++;
    // The scheduler never calls back from inside start(), so the handle is stored by then.
    m_waits[key] = m_scheduler.start(seconds, [this, key, done = std::move(done)]() mutable {
        // Everything is copied out first: erasing the handle may destroy this very callback.
        PendingWaits* const self = this;
        const quint64 mine = key;
        std::function<void()> work = std::move(done);
        self->m_waits.erase(mine);
        work();
    });
}
