#include "timecheck/UDPTimeSource.h"

#include "timecheck/NTP.h"

#include <QtConcurrent/QtConcurrent>
#include <QtCore/QThreadPool>

#include <chrono>
#include <memory>
#include <thread>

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

// One request and its reply on the connected socket.
std::optional<TimeSample> exchange(const Socket& socket, const Settings& settings, const QString& host)
{
    const std::optional<QByteArray> request = NTP::request(settings.wallClock());
    if (!request)
        return std::nullopt; // the clock reads outside the NTP era: nothing honest to send
    if (send(socket.descriptor(), request->constData(), NTP::packetLength, 0) != NTP::packetLength)
        return std::nullopt;

    char buffer[receiveBufferLength] = {};
    const ssize_t received = recv(socket.descriptor(), buffer, sizeof buffer, 0);
    const double receiveTime = settings.wallClock();
    if (received < NTP::packetLength)
        return std::nullopt;
    return NTP::parseReply(QByteArray(buffer, received), *request, receiveTime, host);
}

std::optional<TimeSample> measure(const Settings& settings, const QString& host)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = 0;
    hints.ai_flags = 0;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), settings.port.constData(), &hints, &found) != 0 || !found)
        return std::nullopt;
    const AddressList addresses(found, freeaddrinfo);

    const addrinfo& first = *addresses;
    const Socket socket(::socket(first.ai_family, first.ai_socktype, first.ai_protocol));
    if (!socket.isValid())
        return std::nullopt;

    // A zero timeout would wait forever on a silent server: wait at least a millisecond.
    const int timeout = std::max(settings.replyTimeoutMilliseconds, 1);
    timeval receiveTimeout{};
    receiveTimeout.tv_sec = timeout / 1000;
    receiveTimeout.tv_usec = (timeout % 1000) * 1000;
    setsockopt(socket.descriptor(), SOL_SOCKET, SO_RCVTIMEO, &receiveTimeout, sizeof receiveTimeout);

    if (::connect(socket.descriptor(), first.ai_addr, first.ai_addrlen) != 0)
        return std::nullopt;

    std::optional<TimeSample> best;
    bool previousFailed = false;
    for (int attempt = 0; attempt < settings.sampleCount; ++attempt) {
        if (attempt > 0 && settings.spacing > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(settings.spacing));
        const std::optional<TimeSample> sample = exchange(socket, settings, host);
        if (sample) {
            // Strictly shorter only: on a tie the earlier sample stays.
            if (!best || sample->roundTrip < best->roundTrip)
                best = sample;
            previousFailed = false;
        } else {
            if (previousFailed)
                break; // two failures in a row: the server is not answering usefully
            previousFailed = true;
        }
    }
    return best;
}

} // namespace

QFuture<std::optional<TimeSample>> UDPTimeSource::sample(const QString& host) const
{
    Settings settings{sampleCount, spacing, replyTimeoutMilliseconds, port.toUtf8(),
                      wallClock ? wallClock : WallClock::now};
    return QtConcurrent::run(&ntpPool(), [settings = std::move(settings), host] { return measure(settings, host); });
}
