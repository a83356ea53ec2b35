#include "platform/SingleInstance.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>
#include <QtNetwork/QLocalSocket>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSingleInstance, "tarnwick.singleinstance")

namespace {

const QByteArray activateLine = QByteArrayLiteral("activate\n");
const QByteArray acceptedLine = QByteArrayLiteral("ok\n");
// Longer than any request; a peer that sends more is not one of ours.
constexpr qint64 requestLimit = 64;
// Connecting to a socket someone listens on succeeds at once; nobody listening fails at once.
constexpr int connectTimeoutMs = 1000;
constexpr unsigned long lockRetryMs = 5;

// The lock launches take to ask and listen as one step: an flock on a file that stays. The kernel
// drops it when its holder ends, crashed or not, so there is no stale lock to judge, and taking
// it writes nothing (QLockFile writes its file through to the disk, which a start waited for).
class LaunchLock {
public:
    explicit LaunchLock(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600))
    {
    }
    ~LaunchLock() { release(); }
    LaunchLock(const LaunchLock&) = delete;
    LaunchLock& operator=(const LaunchLock&) = delete;

    bool opened() const { return m_fd >= 0; }

    bool take(int waitMs)
    {
        if (m_fd < 0)
            return false;
        const QDeadlineTimer deadline(waitMs);
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
                return false;
            QThread::msleep(lockRetryMs);
        }
        return true;
    }

    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

// Owned by this user, and neither group nor others may enter it.
bool isPrivateFolder(const QString& path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == getuid() && (status.st_mode & 077) == 0;
}

// The user id of the process at the other end of a connected local socket.
std::optional<uid_t> peerUid(qintptr descriptor)
{
#ifdef SO_PEERCRED
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    if (getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return credentials.uid;
#else
    uid_t uid = 0;
    gid_t gid = 0;
    if (getpeereid(int(descriptor), &uid, &gid) != 0)
        return std::nullopt;
    return uid;
#endif
}

} // namespace

SingleInstance::SingleInstance(const QString& socketPath, QObject* parent) : QObject(parent), m_path(socketPath)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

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
        qCWarning(lcSingleInstance).noquote() << "single instance is unavailable: cannot make" << folder << "-"
                                              << QString::fromLocal8Bit(strerror(errno));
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

    struct stat status {};
    if (lstat(QFile::encodeName(m_path).constData(), &status) != 0)
        return listen();
    if (!S_ISSOCK(status.st_mode) || status.st_uid != getuid()) {
        if (S_ISSOCK(status.st_mode))
            qCWarning(lcSingleInstance).noquote()
                << m_path << "is a socket of user" << status.st_uid << "- not asking it, replacing it";
        return listen();
    }
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(connectTimeoutMs))
        return listen(); // a crashed copy's socket: nobody answers on it
    if (peerUid(socket.socketDescriptor()) != getuid()) {
        qCWarning(lcSingleInstance).noquote()
            << m_path << "is served by a process of another user - not asking it, replacing it";
        socket.abort();
        return listen();
    }
    // A running copy answers: the next launch may ask it too while this one waits.
    lock.release();
    return activate(socket, answerTimeout);
}

SingleInstance::Start SingleInstance::listen()
{
    // Listening with access options replaces whatever file holds the name.
    QLocalServer::removeServer(m_path);
    if (m_server.listen(m_path))
        return Start::running;
    qCWarning(lcSingleInstance).noquote()
        << "single instance is unavailable: cannot listen on" << m_path << "-" << m_server.errorString();
    return Start::unavailable;
}

SingleInstance::Start SingleInstance::activate(QLocalSocket& socket, int answerTimeout)
{
    socket.write(activateLine);
    QDeadlineTimer deadline(answerTimeout);
    if (socket.waitForBytesWritten(int(deadline.remainingTime()))) {
        while (!socket.canReadLine() && socket.waitForReadyRead(int(deadline.remainingTime()))) {}
        if (socket.canReadLine() && socket.readLine(requestLimit) == acceptedLine)
            return Start::activated;
    }
    qCWarning(lcSingleInstance).noquote()
        << "the running copy at" << m_path << "did not answer within" << answerTimeout << "ms";
    return Start::unanswered;
}

void SingleInstance::accept()
{
    while (QLocalSocket* peer = m_server.nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { read(peer); });
        if (peer->bytesAvailable() > 0)
            read(peer);
    }
}

void SingleInstance::read(QLocalSocket* peer)
{
    if (!peer->canReadLine()) {
        if (peer->bytesAvailable() > requestLimit)
            peer->abort();
        return;
    }
    const QByteArray line = peer->readLine(requestLimit);
    if (line != activateLine) {
        peer->abort();
        return;
    }
    peer->write(acceptedLine);
    peer->flush();
    peer->disconnectFromServer();
    Q_EMIT activationRequested();
}
