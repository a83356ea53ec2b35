#include "ChronyServer.h"

#include "platform/WallClock.h"
#include "timecheck/NTP.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

constexpr int startupMilliseconds = 5000;

// A port nobody uses right now: bind an ephemeral one and let it go.
quint16 freeLoopbackPort()
{
    const int probe = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    quint16 port = 0;
    if (probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (probe >= 0)
        close(probe);
    return port;
}

} // namespace

QString ChronyServer::executable()
{
    // chronyd lives in sbin, which a normal user's PATH often lacks.
    QString found = QStandardPaths::findExecutable(QStringLiteral("chronyd"));
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(
            QStringLiteral("chronyd"),
            {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/local/sbin")});
    return found;
}

ChronyServer::ChronyServer()
{
    const QString program = executable();
    m_port = freeLoopbackPort();
    if (program.isEmpty() || !m_folder.isValid() || m_port == 0) {
        m_failure = program.isEmpty() ? QStringLiteral("chronyd is not installed")
                                      : QStringLiteral("no temporary folder or free loopback port");
        return;
    }

    // A server of its own clock ("local"), reachable only on loopback, with no command sockets
    // (neither the UDP port nor the Unix socket in /run) and every file it writes in our folder,
    // so several can run side by side and beside a system chronyd.
    const QString configPath = m_folder.filePath(QStringLiteral("chrony.conf"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly)) {
        m_failure = QStringLiteral("cannot write ") + configPath;
        return;
    }
    const QString lines = QStringLiteral("local stratum 8\n"
                                         "port %1\n"
                                         "bindaddress 127.0.0.1\n"
                                         "cmdport 0\n"
                                         "bindcmdaddress /\n"
                                         "allow 127.0.0.1\n"
                                         "driftfile %2/drift\n"
                                         "pidfile %2/chronyd.pid\n"
                                         "dumpdir %2\n"
                                         "ntsdumpdir %2\n")
                              .arg(m_port)
                              .arg(m_folder.path());
    config.write(lines.toUtf8());
    config.close();

    // -x: never touch the system clock; -d: stay in the foreground, log to stderr. As root it
    // would switch to its own system user, which cannot read our folder: stay root. As another
    // user, skip its check for root.
    QStringList arguments{QStringLiteral("-x"), QStringLiteral("-d"), QStringLiteral("-f"), configPath};
    if (geteuid() == 0)
        arguments << QStringLiteral("-u") << QStringLiteral("root");
    else
        arguments << QStringLiteral("-U");

    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->start(program, arguments);
    if (!m_process->waitForStarted(startupMilliseconds)) {
        m_failure = QStringLiteral("chronyd did not start: ") + m_process->errorString();
        return;
    }

    const QDeadlineTimer deadline(startupMilliseconds);
    while (!deadline.hasExpired() && m_process->state() == QProcess::Running) {
        if (answers()) {
            m_serving = true;
            return;
        }
        m_process->waitForFinished(50);
    }
    m_failure = QStringLiteral("chronyd did not answer on port %1: %2")
                    .arg(m_port)
                    .arg(QString::fromLocal8Bit(m_process->readAll()));
}

ChronyServer::~ChronyServer()
{
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    m_process->terminate();
    if (!m_process->waitForFinished(3000)) {
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

bool ChronyServer::answers() const
{
    const int probe = socket(AF_INET, SOCK_DGRAM, 0);
    if (probe < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(m_port);
    timeval timeout{0, 200 * 1000};
    setsockopt(probe, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);

    bool synchronised = false;
    const std::optional<QByteArray> request = NTP::request(WallClock::now());
    if (request && connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && send(probe, request->constData(), request->size(), 0) == request->size()) {
        char reply[128] = {};
        const ssize_t received = recv(probe, reply, sizeof reply, 0);
        // Before it serves, chronyd may answer as unsynchronised: that is no answer yet.
        synchronised = received > 0 && NTP::parseReply(QByteArray(reply, received), *request, WallClock::now(), host());
    }
    close(probe);
    return synchronised;
}
