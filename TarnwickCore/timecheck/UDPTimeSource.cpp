#include "timecheck/UDPTimeSource.h"

#include "timecheck/NTP.h"
#include "timecheck/TimeCheckLogging.h"

#include <QtConcurrent/QtConcurrent>
#include <QtCore/QThreadPool>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <variant>

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

constexpr int ntpWorkers = 12; // a few concurrent checks of three servers each
constexpr size_t receiveBufferLength = 128;

// Measurements are background work: below the priority of whatever the user is doing.
class NtpPool : public QThreadPool {
public:
    NtpPool()
    {
        setMaxThreadCount(ntpWorkers);
        setThreadPriority(QThread::LowPriority);
    }
};

QThreadPool& ntpPool()
{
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
};

// What one exchange gave: a sample, or why it gave none (for the log).
using Exchanged = std::variant<TimeSample, QString>;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// One request and its reply on the connected socket.
Exchanged exchange(const Socket& socket, const Settings& settings, const QString& host)
{
    const std::optional<QByteArray> request = NTP::request(settings.wallClock());
    if (!request)
        return QStringLiteral("the computer's clock reads outside the NTP era"); // nothing honest to send
    if (send(socket.descriptor(), request->constData(), NTP::packetLength, 0) != NTP::packetLength)
        return QStringLiteral("cannot send: ") + systemError(errno);

    char buffer[receiveBufferLength] = {};
    const ssize_t received = recv(socket.descriptor(), buffer, sizeof buffer, 0);
    const int receiveError = errno;
    const double receiveTime = settings.wallClock();
    if (received < 0) {
        if (receiveError == EAGAIN || receiveError == EWOULDBLOCK)
            return QStringLiteral("no reply within %1 ms").arg(settings.replyTimeoutMilliseconds);
        return QStringLiteral("cannot receive: ") + systemError(receiveError);
    }
    if (received < NTP::packetLength)
        return QStringLiteral("a reply of only %1 bytes").arg(received);
    auto judged = NTP::judgeReply(QByteArray(buffer, received), *request, receiveTime, host);
    if (const auto* fault = std::get_if<NTP::ReplyFault>(&judged))
        return QString::fromLatin1(NTP::describe(*fault));
    return std::get<TimeSample>(std::move(judged));
}

std::optional<TimeSample> measure(const Settings& settings, const QString& host)
{
    // Each failed measurement is logged once, with the reason of its last failure; the check's
    // outcome itself is what the user sees.
    const auto failed = [&host](const QString& reason) -> std::optional<TimeSample> {
        qCWarning(lcNtp).noquote() << QStringLiteral("%1: no sample: %2").arg(host, reason);
        return std::nullopt;
    };

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = 0;
    hints.ai_flags = 0;
    addrinfo* found = nullptr;
    const int resolved = getaddrinfo(host.toUtf8().constData(), settings.port.constData(), &hints, &found);
    if (resolved != 0)
        return failed(QStringLiteral("cannot resolve the name: ") + QString::fromLocal8Bit(gai_strerror(resolved)));
    if (!found)
        return failed(QStringLiteral("the name resolves to no address"));
    const AddressList addresses(found, freeaddrinfo);

    const addrinfo& first = *addresses;
    const Socket socket(::socket(first.ai_family, first.ai_socktype, first.ai_protocol));
    if (!socket.isValid())
        return failed(QStringLiteral("cannot open a socket: ") + systemError(errno));

    // A zero timeout would wait forever on a silent server: wait at least a millisecond.
    const int timeout = std::max(settings.replyTimeoutMilliseconds, 1);
    timeval receiveTimeout{};
    receiveTimeout.tv_sec = timeout / 1000;
    receiveTimeout.tv_usec = (timeout % 1000) * 1000;
    setsockopt(socket.descriptor(), SOL_SOCKET, SO_RCVTIMEO, &receiveTimeout, sizeof receiveTimeout);

    if (::connect(socket.descriptor(), first.ai_addr, first.ai_addrlen) != 0)
        return failed(QStringLiteral("cannot connect: ") + systemError(errno));

    std::optional<TimeSample> best;
    QString lastFailure = QStringLiteral("no exchange was asked for");
    bool previousFailed = false;
    for (int attempt = 0; attempt < settings.sampleCount; ++attempt) {
        if (attempt > 0 && settings.spacing > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(settings.spacing));
        Exchanged exchanged = exchange(socket, settings, host);
        if (auto* sample = std::get_if<TimeSample>(&exchanged)) {
            // Strictly shorter only: on a tie the earlier sample stays.
            if (!best || sample->roundTrip < best->roundTrip)
                best = std::move(*sample);
            previousFailed = false;
        } else {
            lastFailure = std::get<QString>(std::move(exchanged));
            qCDebug(lcNtp).noquote()
                << QStringLiteral("%1: exchange %2 failed: %3").arg(host).arg(attempt + 1).arg(lastFailure);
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
    Settings settings{sampleCount, spacing, replyTimeoutMilliseconds, port.toUtf8(),
                      wallClock ? wallClock : WallClock::now};
    return QtConcurrent::run(&ntpPool(), [settings = std::move(settings), host] { return measure(settings, host); });
}
