#include "platform/ContinuousWaitScheduler.h"

#include <QtCore/QObject>
#include <QtCore/QTimer>

#include <algorithm>
#include <cmath>
#include <ctime>

#ifdef __linux__
#include <QtCore/QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>
#else
#include "platform/ClockReading.h"
#endif

namespace {

// Runs its callback at most once and remembers whether it is inside it, since the callback may
// destroy the handle (and so this wait) while it runs.
class OneShotWait : public WaitScheduler::Wait {
protected:
    explicit OneShotWait(std::function<void()> done) : m_done(std::move(done)) {}

    void fire()
    {
        if (!m_done)
            return;
        auto done = std::move(m_done);
        m_done = nullptr;
        m_firing = true;
        const std::weak_ptr<bool> alive = m_alive;
        done();
        if (!alive.expired())
            m_firing = false;
    }

    // Deleting a notifier or timer from inside its own signal is unsafe: defer it then.
    void release(QObject* source) const
    {
        if (m_firing)
            source->deleteLater();
        else
            delete source;
    }

private:
    std::function<void()> m_done;
    bool m_firing = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

#ifdef __linux__

class BootClockWait final : public OneShotWait {
public:
    BootClockWait(double seconds, std::function<void()> done) : OneShotWait(std::move(done))
    {
        m_fd = timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (m_fd < 0) {
            // No timerfd (a very old kernel or a sandbox): keep the promise on the monotonic clock.
            m_fallback = new QTimer;
            m_fallback->setSingleShot(true);
            m_fallback->setTimerType(Qt::PreciseTimer);
            QObject::connect(m_fallback, &QTimer::timeout, [this] { fire(); });
            m_fallback->start(static_cast<int>(std::min(std::max(seconds, 0.0) * 1000, 2.0e9)));
            return;
        }
        // A zero it_value disarms a timerfd, so the shortest wait is one nanosecond.
        const double clamped = std::max(seconds, 1e-9);
        itimerspec spec{};
        spec.it_value.tv_sec = static_cast<time_t>(clamped); // whole seconds of a positive wait
        spec.it_value.tv_nsec = static_cast<long>((clamped - static_cast<double>(spec.it_value.tv_sec)) * 1e9);
        if (spec.it_value.tv_sec == 0 && spec.it_value.tv_nsec == 0)
            spec.it_value.tv_nsec = 1;
        timerfd_settime(m_fd, 0, &spec, nullptr);
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read);
        QObject::connect(m_notifier, &QSocketNotifier::activated, [this] {
            std::uint64_t expirations = 0;
            if (::read(m_fd, &expirations, sizeof expirations) != sizeof expirations)
                return; // spurious wake-up (EAGAIN): the timer has not expired
            m_notifier->setEnabled(false);
            fire();
        });
    }

    ~BootClockWait() override
    {
        if (QObject* source = m_notifier ? static_cast<QObject*>(m_notifier) : m_fallback)
            release(source);
        if (m_fd >= 0)
            ::close(m_fd);
    }

private:
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QTimer* m_fallback = nullptr;
};

#else

class PollingContinuousWait final : public OneShotWait {
public:
    PollingContinuousWait(double seconds, std::function<void()> done)
        : OneShotWait(std::move(done))
        , m_due(ClockReading::sinceBoot() + std::max(seconds, 0.0))
    {
        m_timer = new QTimer;
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer, &QTimer::timeout, [this] { step(); });
        arm();
    }

    ~PollingContinuousWait() override { release(m_timer); }

private:
    // The timer's own clock may stop during sleep; re-arming at most this often bounds the lateness.
    static constexpr double longestStep = 5.0;

    void arm()
    {
        const double remaining = std::max(m_due - ClockReading::sinceBoot(), 0.0);
        m_timer->start(static_cast<int>(std::ceil(std::min(remaining, longestStep) * 1000)));
    }

    void step()
    {
        if (ClockReading::sinceBoot() < m_due) {
            arm();
            return;
        }
        fire();
    }

    double m_due;
    QTimer* m_timer = nullptr;
};

#endif

} // namespace

WaitScheduler::Handle ContinuousWaitScheduler::start(double seconds, std::function<void()> done)
{
#ifdef __linux__
    return std::make_unique<BootClockWait>(seconds, std::move(done));
#else
    return std::make_unique<PollingContinuousWait>(seconds, std::move(done));
#endif
}

ContinuousWaitScheduler& ContinuousWaitScheduler::instance()
{
    static ContinuousWaitScheduler scheduler;
    return scheduler;
}
