#include "PrivateSessionBus.h"

#include <QtCore/QProcess>
#include <QtDBus/QDBusMessage>

#include <csignal>

PrivateSessionBus::PrivateSessionBus()
{
    QProcess daemon;
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--fork"), QStringLiteral("--print-address=1"),
                  QStringLiteral("--print-pid=1")});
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
    for (const QString& name : std::as_const(m_names))
        QDBusConnection::disconnectFromBus(name);
    if (m_pid > 0)
        ::kill(pid_t(m_pid), SIGTERM);
}

QDBusConnection PrivateSessionBus::connect(const QString& name) const
{
    const QString unique = name + QStringLiteral("@") + QString::number(m_pid);
    m_names.append(unique);
    return QDBusConnection::connectToBus(m_address, unique);
}

FakeDesktopPortal::FakeDesktopPortal(QDBusConnection bus, bool onlyRead) : m_bus(bus), m_onlyRead(onlyRead)
{
    m_registered = m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                                        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
        && m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

FakeDesktopPortal::~FakeDesktopPortal()
{
    m_bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    m_bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

void FakeDesktopPortal::setValue(const QString& group, const QString& key, const QVariant& value)
{
    m_values.insert(qMakePair(group, key), value);
}

void FakeDesktopPortal::change(const QString& group, const QString& key, const QVariant& value)
{
    setValue(group, key, value);
    Q_EMIT SettingChanged(group, key, QDBusVariant(value));
}

QDBusVariant FakeDesktopPortal::Read(const QString& group, const QString& key)
{
    const auto found = m_values.find(qMakePair(group, key));
    if (found == m_values.end()) {
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such setting"));
        return {};
    }
    return QDBusVariant(QVariant::fromValue(QDBusVariant(*found)));
}

QDBusVariant FakeDesktopPortal::ReadOne(const QString& group, const QString& key)
{
    if (m_onlyRead) {
        sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("no ReadOne"));
        return {};
    }
    const auto found = m_values.find(qMakePair(group, key));
    if (found == m_values.end()) {
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such setting"));
        return {};
    }
    return QDBusVariant(*found);
}
