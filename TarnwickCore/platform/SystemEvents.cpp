#include "platform/SystemEvents.h"

#include "platform/ClockReading.h"

#include <QtCore/QSocketNotifier>
#include <QtDBus/QDBusConnection>

#include <cerrno>
#include <cstdint>
#include <ctime>

#ifdef __linux__
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace {

// A growth of the sleep time above this is a sleep; below it, clock jitter.
constexpr double sleepThreshold = 1.0; // s
// The clock-set timer is armed this far ahead so it never expires in practice (about a century).
constexpr std::int64_t clockSetTimerAhead = 100LL * 365 * 86400; // s

const QString logindService = QStringLiteral("org.freedesktop.login1");
const QString logindPath = QStringLiteral("/org/freedesktop/login1");
const QString logindInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString prepareForSleep = QStringLiteral("PrepareForSleep");

// Time the computer has spent asleep since boot: a clock that counts sleep minus one that does not.
double sleptSecondsSinceBoot()
{
#if defined(__linux__)
    constexpr clockid_t stopping = CLOCK_MONOTONIC;
#elif defined(__APPLE__)
    constexpr clockid_t stopping = CLOCK_UPTIME_RAW;
#endif
    const double counting = ClockReading::sinceBoot();
    return counting - ClockReading::seconds(stopping);
}

} // namespace

SystemEvents::SystemEvents(QObject* parent) : SystemEvents(Sources{}, parent) {}

SystemEvents::SystemEvents(Sources sources, QObject* parent)
    : QObject(parent)
    , m_sleptSeconds(sources.sleptSeconds ? std::move(sources.sleptSeconds)
                                          : std::function<double()>(sleptSecondsSinceBoot))
{
    m_sleptAtLastLook = m_sleptSeconds();
    if (sources.detectorIntervalMs > 0) {
        connect(&m_detectorTimer, &QTimer::timeout, this, &SystemEvents::lookForSleep);
        m_detectorTimer.start(sources.detectorIntervalMs);
    }
    if (sources.watchClockSet)
        watchClockSet();
    if (sources.listenToLogind)
        listenToLogind(sources.logindBusAddress);
}

SystemEvents::~SystemEvents()
{
#ifdef __linux__
    delete m_clockSetNotifier;
    if (m_clockSetFd >= 0)
        ::close(m_clockSetFd);
#endif
    if (m_logindConnected) {
        QDBusConnection bus =
            m_busConnectionName.isEmpty() ? QDBusConnection::systemBus() : QDBusConnection(m_busConnectionName);
        bus.disconnect(logindService, logindPath, logindInterface, prepareForSleep, this,
                       SLOT(logindPrepareForSleep(bool)));
    }
    if (!m_busConnectionName.isEmpty())
        QDBusConnection::disconnectFromBus(m_busConnectionName);
}

void SystemEvents::lookForSleep()
{
    const double slept = m_sleptSeconds();
    const bool sleptSinceLastLook = slept - m_sleptAtLastLook > sleepThreshold;
    m_sleptAtLastLook = slept;
    if (!sleptSinceLastLook)
        return;
    if (m_logindSleepAnnounced) {
        // logind's own wake signal is still to come: it must not count this wake again.
        if (m_wakeReportedForAnnouncedSleep)
            return;
        m_wakeReportedForAnnouncedSleep = true;
    }
    Q_EMIT didWake();
}

void SystemEvents::logindPrepareForSleep(bool goingToSleep)
{
    if (goingToSleep) {
        m_logindSleepAnnounced = true;
        m_wakeReportedForAnnouncedSleep = false;
        return;
    }
    const bool alreadyReported = m_logindSleepAnnounced && m_wakeReportedForAnnouncedSleep;
    m_logindSleepAnnounced = false;
    m_wakeReportedForAnnouncedSleep = false;
    // The detector must not report the sleep that just ended on its next look.
    m_sleptAtLastLook = m_sleptSeconds();
    if (!alreadyReported)
        Q_EMIT didWake();
}

void SystemEvents::watchClockSet()
{
#ifdef __linux__
    m_clockSetFd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_clockSetFd < 0)
        return;
    if (!armClockSetTimer()) {
        ::close(m_clockSetFd);
        m_clockSetFd = -1;
        return;
    }
    auto* notifier = new QSocketNotifier(m_clockSetFd, QSocketNotifier::Read);
    connect(notifier, &QSocketNotifier::activated, this, &SystemEvents::clockSetTimerReadable);
    m_clockSetNotifier = notifier;
#endif
}

bool SystemEvents::armClockSetTimer()
{
#ifdef __linux__
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    itimerspec spec{};
    spec.it_value.tv_sec = static_cast<time_t>(now.tv_sec + clockSetTimerAhead);
    return timerfd_settime(m_clockSetFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr) == 0;
#else
    return false;
#endif
}

void SystemEvents::clockSetTimerReadable()
{
#ifdef __linux__
    std::uint64_t expirations = 0;
    const auto got = ::read(m_clockSetFd, &expirations, sizeof expirations);
    if (got < 0 && errno == ECANCELED) {
        // The kernel cancels the timer whenever the clock is set; arm it again for the next time.
        armClockSetTimer();
        Q_EMIT clockChanged();
    } else if (got == sizeof expirations) {
        armClockSetTimer(); // the century is over
    }
#endif
}

void SystemEvents::listenToLogind(const std::optional<QString>& busAddress)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (busAddress) {
        m_busConnectionName = QStringLiteral("velmora-system-events-%1").arg(reinterpret_cast<quintptr>(this));
        bus = QDBusConnection::connectToBus(*busAddress, m_busConnectionName);
    }
    // No bus (containers, CI machines): the sleep detector alone notices wakes.
    if (!bus.isConnected())
        return;
    // Naming the service makes the bus deliver only signals sent by the owner of logind's name.
    m_logindConnected = bus.connect(logindService, logindPath, logindInterface, prepareForSleep, this,
                                    SLOT(logindPrepareForSleep(bool)));
}
