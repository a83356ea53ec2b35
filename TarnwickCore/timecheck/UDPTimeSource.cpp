#include "timecheck/UDPTimeSource.h"

#include "timecheck/NTP.h"
#include "timecheck/TimeCheckLogging.h"

#include <QtConcurrent/QtConcurrent>
#include <QtCore/QThreadPool>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <variant>
#include <vector>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int ntpWorkers = 12; // a few concurrent checks of three servers each
constexpr size_t receiveBufferLength = 128;

// Measurements are background work: below the priority of whatever the user is doing. A program
// that ends does not wait out a silent server: as the pool goes, its measurements are told to
// stop (the write end of a pipe closes, which every waiting poll sees) and end at once.
class NtpPool : public QThreadPool {
public:
    NtpPool()
    {
        setMaxThreadCount(ntpWorkers);
        setThreadPriority(QThread::LowPriority);
        if (pipe(m_stop) != 0) {
            m_stop[0] = m_stop[1] = -1; // poll ignores the descriptor: measurements run their course
            return;
        }
        for (const int end : m_stop)
            fcntl(end, F_SETFD, FD_CLOEXEC);
    }
    ~NtpPool() override
    {
        if (m_stop[1] >= 0)
            close(m_stop[1]);
        waitForDone();
        if (m_stop[0] >= 0)
            close(m_stop[0]);
    }
    NtpPool(const NtpPool&) = delete;
    NtpPool& operator=(const NtpPool&) = delete;

    // Readable (at its end) once the measurements are to stop.
    int stopSignal() const { return m_stop[0]; }

private:
    int m_stop[2] = {-1, -1};
};

NtpPool& ntpPool()
{
    // The log the measurements write to is made first, so it outlasts the pool that waits for them.
    lcNtp();
    static NtpPool pool;
    return pool;
}

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

// Closes the socket however the measurement ends.
class Socket {
public:
    explicit Socket(int descriptor) : m_descriptor(descriptor) {}
    ~Socket()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool isValid() const { return m_descriptor >= 0; }
    int descriptor() const { return m_descriptor; }

private:
    int m_descriptor;
};

struct Settings {
    int sampleCount;
    double spacing;
    int replyTimeoutMilliseconds;
    QByteArray port;
    std::function<double()> wallClock;
    std::function<QStringList(const QString&)> addressesOf;
    int stopSignal;
};

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why an exchange gave no sample, and whether the address itself is to blame (it cannot be
// reached at all, so the next one may be tried at once).
struct Failure {
    QString reason;
    bool addressUnreachable = false;
};

// What one exchange gave.
using Exchanged = std::variant<TimeSample, Failure>;

// The host's addresses in the resolver's order, with a socket connected to the one in use. An
// address that cannot be reached is left for the next; so is one that stays silent while none
// has answered yet. Once an address has answered, the measurement keeps to it.
class Route {
public:
    explicit Route(std::vector<const addrinfo*> addresses) : m_addresses(std::move(addresses)) {}

    bool isExhausted() const { return m_current >= m_addresses.size(); }
    bool hasAnswered() const { return m_answered; }
    void answered() { m_answered = true; }
    void moveOn()
    {
        ++m_current;
        m_socket.reset();
    }
    // Past a silent address, unless it is the last one (that one is asked again); whether it moved.
    bool moveOnIfAnother()
    {
        if (m_current + 1 >= m_addresses.size())
            return false;
        moveOn();
        return true;
    }

    // The socket of the address in use, opened and connected on first use (so sends go to it and
    // only its datagrams are received); the reason when that fails.
    std::variant<const Socket*, QString> socket()
    {
        if (m_socket)
            return m_socket.get();
        const addrinfo& address = *m_addresses[m_current];
        const int descriptor = ::socket(address.ai_family, address.ai_socktype, address.ai_protocol);
        if (descriptor < 0)
            return QStringLiteral("cannot open a socket: ") + systemError(errno);
        auto opened = std::make_unique<Socket>(descriptor);
        if (::connect(descriptor, address.ai_addr, address.ai_addrlen) != 0)
            return QStringLiteral("cannot connect: ") + systemError(errno);
        m_socket = std::move(opened);
        return m_socket.get();
    }

private:
    std::vector<const addrinfo*> m_addresses;
    size_t m_current = 0;
    bool m_answered = false;
    std::unique_ptr<Socket> m_socket;
};

using Deadline = std::chrono::steady_clock::time_point;

// Waits `duration` unless the measurements are told to stop first; whether they are.
bool stopsWithin(const Settings& settings, std::chrono::milliseconds duration)
{
    const Deadline until = std::chrono::steady_clock::now() + duration;
    for (;;) {
        const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd stop{settings.stopSignal, POLLIN, 0};
        const int ready =
            poll(&stop, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(remaining.count(), 0)));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// Reads datagrams on `socket` until the reply to `request` comes or `deadline` passes. A reply
// to another request (a late one to an exchange that gave up) says nothing about this one: it is
// skipped and the reading goes on.
Exchanged awaitReply(const Socket& socket, const QByteArray& request, Deadline deadline, const Settings& settings,
                     const QString& host)
{
    const Failure timedOut{QStringLiteral("no reply within %1 ms").arg(settings.replyTimeoutMilliseconds)};
    for (;;) {
        const auto remaining =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (remaining.count() <= 0)
            return timedOut;
        pollfd waiting[] = {{socket.descriptor(), POLLIN, 0}, {settings.stopSignal, POLLIN, 0}};
        const int ready = poll(waiting, 2, static_cast<int>(remaining.count()));
        if (ready == 0)
            return timedOut;
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return Failure{QStringLiteral("cannot wait for a reply: ") + systemError(errno)};
        }
        if (waiting[1].revents != 0)
            return Failure{QStringLiteral("the program is ending")};

        char buffer[receiveBufferLength] = {};
        const ssize_t received = recv(socket.descriptor(), buffer, sizeof buffer, MSG_DONTWAIT);
        const int receiveError = errno;
        const double receiveTime = settings.wallClock();
        if (received < 0) {
            if (receiveError == EAGAIN || receiveError == EWOULDBLOCK || receiveError == EINTR)
                continue;
            // The network's own answer (port or host unreachable): nobody is there.
            return Failure{QStringLiteral("cannot receive: ") + systemError(receiveError), true};
        }
        if (received < NTP::packetLength)
            return Failure{QStringLiteral("a reply of only %1 bytes").arg(received)};
        auto judged = NTP::judgeReply(QByteArray(buffer, received), request, receiveTime, host);
        if (const auto* fault = std::get_if<NTP::ReplyFault>(&judged)) {
            if (*fault == NTP::ReplyFault::notOurRequest) {
                qCDebug(lcNtp).noquote() << QStringLiteral("%1: skipped a reply to another request").arg(host);
                continue;
            }
            return Failure{QString::fromLatin1(NTP::describe(*fault))};
        }
        return std::get<TimeSample>(std::move(judged));
    }
}

// One request and its reply, within one reply time-out from the first send. An address that
// cannot be reached hands the rest of that time to the next one; when none is left, the next
// address waits for the next exchange rather than being asked with no time to answer.
Exchanged exchange(Route& route, const Settings& settings, const QString& host)
{
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(settings.replyTimeoutMilliseconds, 0));
    QString lastReason;
    while (!route.isExhausted()) {
        if (!lastReason.isEmpty() && std::chrono::steady_clock::now() >= deadline)
            return Failure{lastReason, true};
        auto opened = route.socket();
        if (const auto* reason = std::get_if<QString>(&opened)) {
            lastReason = *reason;
            route.moveOn();
            continue;
        }
        const Socket& socket = *std::get<const Socket*>(opened);
        // Stamped just before it leaves, also when an earlier address took some of the time.
        const std::optional<QByteArray> request = NTP::request(settings.wallClock());
        if (!request)
            return Failure{QStringLiteral("the computer's clock does not read a real instant")};
        if (send(socket.descriptor(), request->constData(), NTP::packetLength, 0) != NTP::packetLength) {
            lastReason = QStringLiteral("cannot send: ") + systemError(errno);
            route.moveOn();
            continue;
        }
        Exchanged exchanged = awaitReply(socket, *request, deadline, settings, host);
        if (auto* failure = std::get_if<Failure>(&exchanged); failure && failure->addressUnreachable) {
            lastReason = failure->reason;
            route.moveOn();
            continue;
        }
        return exchanged;
    }
    return Failure{lastReason, true};
}

// The addresses to try, in order: every address of every name the host stands for. Keeps the
// resolver's lists alive in `lists`; the reason when there is none.
std::variant<std::vector<const addrinfo*>, QString> resolve(const Settings& settings, const QString& host,
                                                            std::vector<AddressList>& lists)
{
    const QStringList names = settings.addressesOf ? settings.addressesOf(host) : QStringList{host};
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = 0;
    hints.ai_flags = 0;
    std::vector<const addrinfo*> addresses;
    QString reason = QStringLiteral("the name resolves to no address");
    for (const QString& name : names) {
        addrinfo* found = nullptr;
        const int resolved = getaddrinfo(name.toUtf8().constData(), settings.port.constData(), &hints, &found);
        if (resolved != 0) {
            reason = QStringLiteral("cannot resolve the name: ") + QString::fromLocal8Bit(gai_strerror(resolved));
            continue;
        }
        lists.emplace_back(found, freeaddrinfo);
        for (const addrinfo* address = found; address; address = address->ai_next)
            addresses.push_back(address);
    }
    if (addresses.empty())
        return reason;
    return addresses;
}

std::optional<TimeSample> measure(const Settings& settings, const QString& host)
{
    // Each failed measurement is logged once, with the reason of its last failure; the check's
    // outcome itself is what the user sees.
    const auto failed = [&host](const QString& reason) -> std::optional<TimeSample> {
        qCWarning(lcNtp).noquote() << QStringLiteral("%1: no sample: %2").arg(host, reason);
        return std::nullopt;
    };

    std::vector<AddressList> lists;
    auto resolved = resolve(settings, host, lists);
    if (const auto* reason = std::get_if<QString>(&resolved))
        return failed(*reason);
    Route route(std::get<std::vector<const addrinfo*>>(std::move(resolved)));

    std::optional<TimeSample> best;
    QString lastFailure = QStringLiteral("no exchange was asked for");
    bool previousFailed = false;
    for (int attempt = 0; attempt < settings.sampleCount && !route.isExhausted(); ++attempt) {
        const auto pause = attempt > 0 && settings.spacing > 0
            ? std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(settings.spacing))
            : std::chrono::milliseconds(0);
        // The program is ending: nobody waits for the sample or a word on it.
        if (stopsWithin(settings, pause))
            return std::nullopt;
        Exchanged exchanged = exchange(route, settings, host);
        if (stopsWithin(settings, std::chrono::milliseconds(0)))
            return std::nullopt;
        if (auto* sample = std::get_if<TimeSample>(&exchanged)) {
            route.answered();
            // Strictly shorter only: on a tie the earlier sample stays.
            if (!best || sample->roundTrip < best->roundTrip)
                best = std::move(*sample);
            previousFailed = false;
        } else {
            const Failure& failure = std::get<Failure>(exchanged);
            lastFailure = failure.reason;
            qCDebug(lcNtp).noquote()
                << QStringLiteral("%1: exchange %2 failed: %3").arg(host).arg(attempt + 1).arg(lastFailure);
            // A silent address may be the wrong one of several: the next exchange tries the next,
            // and only the last address's silence counts toward giving up. An unreachable one is
            // already behind the route.
            if (!failure.addressUnreachable && !route.hasAnswered() && !route.isExhausted()
                && route.moveOnIfAnother()) {
                previousFailed = false;
                continue;
            }
            if (previousFailed)
                break; // two failures in a row: the server is not answering usefully
            previousFailed = true;
        }
    }
    if (!best)
        return failed(lastFailure);
    return best;
}

} // namespace

QFuture<std::optional<TimeSample>> UDPTimeSource::sample(const QString& host) const
{
    NtpPool& pool = ntpPool();
    Settings settings{
        sampleCount, spacing,          replyTimeoutMilliseconds, port.toUtf8(), wallClock ? wallClock : WallClock::now,
        addressesOf, pool.stopSignal()};
    return QtConcurrent::run(static_cast<QThreadPool*>(&pool),
                             [settings = std::move(settings), host] { return measure(settings, host); });
}
