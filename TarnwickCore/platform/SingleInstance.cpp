#include "platform/SingleInstance.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QSocketNotifier>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>
#include <QtCore/QTimer>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSingleInstance, "tarnwick.singleinstance")

namespace {

constexpr std::string_view activateLine = "activate\n";
constexpr std::string_view acceptedLine = "ok\n";
// Longer than any request; a peer that sends more is not one of ours.
constexpr size_t requestLimit = 64;
// Connecting to a socket someone listens on succeeds at once; nobody listening fails at once.
constexpr int connectTimeoutMs = 1000;
constexpr unsigned long lockRetryMs = 5;
// Launches that may wait to be taken while the running copy is busy.
constexpr int pendingLaunches = 50;
// After the running copy could not take a launch (out of descriptors or memory), it tries again
// this much later rather than be woken for the same launch without pause.
constexpr int acceptRetryMs = 1000;

QString errorText(int error)
{
    return QString::fromLocal8Bit(strerror(error));
}

// A file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { close(); }
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int fd() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

// The lock launches take to ask and listen as one step: an flock on a file that stays. The kernel
// drops it when its holder ends, crashed or not, so there is no stale lock to judge, and taking
// it writes nothing (QLockFile writes its file through to the disk, which a start waited for).
class LaunchLock {
public:
    explicit LaunchLock(const QString& path)
        : m_file(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600))
    {
    }

    bool opened() const { return m_file.isOpen(); }

    bool take(int waitMs)
    {
        if (!m_file.isOpen())
            return false;
        const QDeadlineTimer deadline(waitMs);
        while (::flock(m_file.fd(), LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
                return false;
            QThread::msleep(lockRetryMs);
        }
        return true;
    }

    void release() { m_file.close(); }

private:
    Descriptor m_file;
};

// One line of the exchange as it comes in, kept to one byte more than a request may have.
class IncomingLine {
public:
    enum class State {
        complete, // a whole line is in: line() has it
        tooLong,  // more than a request may be, and no end of line
        waiting,  // the rest is still to come
        ended,    // the other end closed or failed first
    };

    // Takes what the non-blocking `socket` has now.
    State readFrom(int socket)
    {
        for (;;) {
            if (line())
                return State::complete;
            if (m_size > requestLimit)
                return State::tooLong;
            const ssize_t got = ::read(socket, m_bytes.data() + m_size, m_bytes.size() - m_size);
            if (got > 0)
                m_size += size_t(got);
            else if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return State::waiting;
            else if (got == 0 || errno != EINTR)
                return State::ended;
        }
    }

    // The first line with its newline, once it is in.
    std::optional<std::string_view> line() const
    {
        const std::string_view received(m_bytes.data(), m_size);
        const size_t end = received.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        return received.substr(0, end + 1);
    }

private:
    std::array<char, requestLimit + 1> m_bytes{};
    size_t m_size = 0;
};

// The address of a local socket at `path`, or nothing when the path is too long for one.
std::optional<sockaddr_un> socketAddress(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The name and its terminating zero must fit.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

const sockaddr* asSocketAddress(const sockaddr_un& address)
{
    return reinterpret_cast<const sockaddr*>(&address);
}

// Waits until `socket` is ready for `events`; false when `deadline` passes first.
bool waitFor(int socket, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd entry{socket, events, 0};
        const int ready = ::poll(&entry, 1, int(std::min<qint64>(deadline.remainingTime(), INT_MAX)));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// Sends all of `data` on the non-blocking `socket` before `deadline`.
bool sendAll(int socket, std::string_view data, const QDeadlineTimer& deadline)
{
    while (!data.empty()) {
        const ssize_t sent = ::send(socket, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent > 0)
            data.remove_prefix(size_t(sent));
        else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(socket, POLLOUT, deadline))
                return false;
        } else if (sent == 0 || errno != EINTR)
            return false;
    }
    return true;
}

// A non-blocking connection to whoever listens at `address`, or none when nobody does (a crashed
// copy's socket refuses at once).
Descriptor connectTo(const sockaddr_un& address, const QDeadlineTimer& deadline)
{
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.isOpen())
        return Descriptor();
    // A listener whose queue of launches is full makes a non-blocking connect fail, and poll() does
    // not wait for room in it: the connect blocks instead, for no longer than the deadline allows.
    for (;;) {
        const qint64 remainingMs = deadline.remainingTime();
        if (remainingMs <= 0)
            return Descriptor();
        const timeval limit{time_t(remainingMs / 1000), suseconds_t(remainingMs % 1000 * 1000)};
        if (setsockopt(socket.fd(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0)
            return Descriptor();
        if (::connect(socket.fd(), asSocketAddress(address), sizeof address) == 0)
            break;
        if (errno != EINTR)
            return Descriptor();
    }
    const int flags = fcntl(socket.fd(), F_GETFL);
    if (flags < 0 || fcntl(socket.fd(), F_SETFL, flags | O_NONBLOCK) != 0)
        return Descriptor();
    return socket;
}

// A notifier that is done with: it is woken no more, and goes once the event it may be handling
// has returned.
void retire(QSocketNotifier* notifier)
{
    notifier->setEnabled(false);
    notifier->deleteLater();
}

// Owned by this user, and neither group nor others may enter it.
bool isPrivateFolder(const QString& path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == getuid() && (status.st_mode & 077) == 0;
}

// The user id of the process at the other end of a connected local socket.
std::optional<uid_t> peerUid(int socket)
{
#ifdef SO_PEERCRED
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return credentials.uid;
#else
    uid_t uid = 0;
    gid_t gid = 0;
    if (getpeereid(socket, &uid, &gid) != 0)
        return std::nullopt;
    return uid;
#endif
}

} // namespace

// A launch connected to the running copy, heard until it has said its line.
struct SingleInstance::Peer {
    Peer(Descriptor connection, QObject* owner)
        : socket(std::move(connection))
        , notifier(new QSocketNotifier(socket.fd(), QSocketNotifier::Read, owner))
    {
    }
    ~Peer() { retire(notifier); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    Descriptor socket;
    QSocketNotifier* notifier;
    IncomingLine received;
};

// The running copy's listening socket and the launches connected to it.
struct SingleInstance::Server {
    Server(QByteArray socketFile, Descriptor listening, QObject* owner)
        : file(std::move(socketFile))
        , listener(std::move(listening))
        , incoming(new QSocketNotifier(listener.fd(), QSocketNotifier::Read, owner))
    {
    }
    ~Server()
    {
        peers.clear();
        retire(incoming);
        listener.close();
        ::unlink(file.constData());
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    QByteArray file;
    Descriptor listener;
    QSocketNotifier* incoming;
    std::vector<std::unique_ptr<Peer>> peers;
    // Taking launches fails at the moment (logged when it began).
    bool acceptingFails = false;
};

SingleInstance::SingleInstance(const QString& socketPath, QObject* parent) : QObject(parent), m_path(socketPath) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::privateRuntimeFolder(const QString& identifier)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        if (isPrivateFolder(runtime))
            return runtime;
        qCInfo(lcSingleInstance).noquote()
            << "XDG_RUNTIME_DIR" << runtime << "is not a folder of this user's alone; using a private folder instead";
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache)) {
        qCWarning(lcSingleInstance) << "single instance is unavailable: there is no cache folder to make a private"
                                    << "folder in";
        return {};
    }
    const QString folder = QDir(cache).filePath(identifier + QStringLiteral("-runtime"));
    const QByteArray native = QFile::encodeName(folder);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        qCWarning(lcSingleInstance).noquote()
            << "single instance is unavailable: cannot make" << folder << "-" << errorText(errno);
        return {};
    }
    // A folder of ours that others may enter is closed; one that is not ours is never used.
    struct stat status {};
    if (lstat(native.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid()
        && (status.st_mode & 077) != 0)
        chmod(native.constData(), 0700);
    if (!isPrivateFolder(folder)) {
        qCWarning(lcSingleInstance).noquote()
            << "single instance is unavailable:" << folder << "is not a folder of this user's alone";
        return {};
    }
    return folder;
}

QString SingleInstance::socketPath(const QString& identifier)
{
    const QString folder = privateRuntimeFolder(identifier);
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("%1-%2.socket").arg(identifier).arg(getuid()));
}

SingleInstance::Start SingleInstance::start(int answerTimeout, int lockWait)
{
    if (m_path.isEmpty())
        return Start::unavailable;
    // Two launches at the same moment must not both find nobody and both listen: asking and
    // listening happen under one lock.
    LaunchLock lock(m_path + QStringLiteral(".lock"));
    if (!lock.take(lockWait)) {
        qCWarning(lcSingleInstance).noquote() << "single instance is unavailable: cannot lock" << m_path
                                              << (lock.opened() ? QStringLiteral("(another launch holds it)")
                                                                : QStringLiteral("(the folder cannot be written)"));
        return Start::unavailable;
    }

    const QByteArray file = QFile::encodeName(m_path);
    struct stat status {};
    if (lstat(file.constData(), &status) != 0)
        return listen();
    if (!S_ISSOCK(status.st_mode) || status.st_uid != getuid()) {
        if (S_ISSOCK(status.st_mode))
            qCWarning(lcSingleInstance).noquote()
                << m_path << "is a socket of user" << status.st_uid << "- not asking it, replacing it";
        return listen();
    }
    const std::optional<sockaddr_un> address = socketAddress(file);
    Descriptor socket = address ? connectTo(*address, QDeadlineTimer(connectTimeoutMs)) : Descriptor();
    if (!socket.isOpen())
        return listen(); // a crashed copy's socket: nobody answers on it
    if (peerUid(socket.fd()) != getuid()) {
        qCWarning(lcSingleInstance).noquote()
            << m_path << "is served by a process of another user - not asking it, replacing it";
        socket.close();
        return listen();
    }
    // A running copy answers: the next launch may ask it too while this one waits.
    lock.release();
    return activate(socket.fd(), answerTimeout);
}

SingleInstance::Start SingleInstance::listen()
{
    const QByteArray file = QFile::encodeName(m_path);
    const std::optional<sockaddr_un> address = socketAddress(file);
    if (!address) {
        qCWarning(lcSingleInstance).noquote()
            << "single instance is unavailable: cannot listen on" << m_path
            << "- the path is too long for a local socket:"
            << QStringLiteral("%1 bytes, at most %2").arg(file.size()).arg(sizeof(sockaddr_un::sun_path) - 1);
        return Start::unavailable;
    }
    // Whatever file holds the name is replaced: a crashed copy's socket, or another user's.
    ::unlink(file.constData());
    Descriptor listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const bool bound = listener.isOpen() && ::bind(listener.fd(), asSocketAddress(*address), sizeof *address) == 0;
    // The folder is the user's alone; the socket is made so too, whatever the umask.
    if (!bound || chmod(file.constData(), 0600) != 0 || ::listen(listener.fd(), pendingLaunches) != 0) {
        const int error = errno;
        if (bound)
            ::unlink(file.constData());
        qCWarning(lcSingleInstance).noquote()
            << "single instance is unavailable: cannot listen on" << m_path << "-" << errorText(error);
        return Start::unavailable;
    }
    m_server = std::make_unique<Server>(file, std::move(listener), this);
    connect(m_server->incoming, &QSocketNotifier::activated, this, &SingleInstance::accept);
    return Start::running;
}

SingleInstance::Start SingleInstance::activate(int socket, int answerTimeout)
{
    const QDeadlineTimer deadline(answerTimeout);
    if (sendAll(socket, activateLine, deadline)) {
        IncomingLine reply;
        IncomingLine::State state;
        while ((state = reply.readFrom(socket)) == IncomingLine::State::waiting && waitFor(socket, POLLIN, deadline)) {}
        if (state == IncomingLine::State::complete && reply.line() == acceptedLine)
            return Start::activated;
    }
    qCWarning(lcSingleInstance).noquote()
        << "the running copy at" << m_path << "did not answer within" << answerTimeout << "ms";
    return Start::unanswered;
}

void SingleInstance::accept()
{
    for (bool tookAny = false;;) {
        Descriptor connection(::accept4(m_server->listener.fd(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        const int error = errno;
        if (connection.isOpen()) {
            tookAny = true;
            m_server->acceptingFails = false;
            Peer* peer = m_server->peers.emplace_back(std::make_unique<Peer>(std::move(connection), this)).get();
            connect(peer->notifier, &QSocketNotifier::activated, this, [this, peer] { read(peer); });
            continue;
        }
        if (error == EINTR || error == ECONNABORTED)
            continue;
        // Out of descriptors is reported before an empty queue is: after a launch taken, the
        // notifier says whether another waits.
        if (error == EAGAIN || error == EWOULDBLOCK || tookAny)
            return;
        // The launch stays queued and is taken on a later try.
        if (!m_server->acceptingFails)
            qCWarning(lcSingleInstance).noquote()
                << "cannot take a launch's connection on" << m_path << "-" << errorText(error) << "- trying again every"
                << acceptRetryMs << "ms";
        m_server->acceptingFails = true;
        m_server->incoming->setEnabled(false);
        QTimer::singleShot(acceptRetryMs, this, [this] { m_server->incoming->setEnabled(true); });
        return;
    }
}

void SingleInstance::read(Peer* peer)
{
    const IncomingLine::State state = peer->received.readFrom(peer->socket.fd());
    if (state == IncomingLine::State::waiting)
        return;
    // Heard out, whether it asked, said anything else or too much, or left: it is done with.
    const bool asked = state == IncomingLine::State::complete && peer->received.line() == activateLine;
    // A launch that left before the answer needs none: a failed send is not an error.
    if (asked)
        ::send(peer->socket.fd(), acceptedLine.data(), acceptedLine.size(), MSG_NOSIGNAL);
    drop(peer);
    if (asked)
        Q_EMIT activationRequested();
}

void SingleInstance::drop(const Peer* peer)
{
    std::erase_if(m_server->peers, [peer](const std::unique_ptr<Peer>& connected) { return connected.get() == peer; });
}
