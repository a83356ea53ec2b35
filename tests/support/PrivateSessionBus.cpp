/*
 * Starts a forked bus daemon and keeps the address and process id it prints, which the destructor
 * uses to stop it.
 */
#include "PrivateSessionBus.h"

#include <QtCore/QProcess>

#include <csignal>

PrivateSessionBus::PrivateSessionBus(const QProcessEnvironment& environment)
{
    QProcess daemon;
    daemon.setProcessEnvironment(environment);
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--fork"), QStringLiteral("--print-address=1"),
                  QStringLiteral("--print-pid=1")});
    // With --fork the launched process exits once the daemon is in the background, so finishing
    // here means the bus is up.
    if (!daemon.waitForFinished(10000) || daemon.exitCode() != 0)
        return;
    const QStringList lines = QString::fromUtf8(daemon.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.size() < 2)
        return;
    m_address = lines.at(0).trimmed();
    m_pid = lines.at(1).trimmed().toLongLong();
}

PrivateSessionBus::~PrivateSessionBus()
{
    // The check matters because kill() with 0 would signal the test's own process group.
    if (m_pid > 0)
        ::kill(static_cast<pid_t>(m_pid), SIGTERM);
}
