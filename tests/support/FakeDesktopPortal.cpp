/*
 * Serves scripted settings over D-Bus from a table keyed by group and key. Construction exports
 * the object and then claims the service name; `setValue()` fills the table silently, while
 * `change()` also emits the signal. `ReadOne()` goes through `Read()` and strips one variant
 * layer.
 */
#include "FakeDesktopPortal.h"

#include "PrivateSessionBus.h"

namespace {
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
} // namespace

QDBusConnection connectToPrivateBus(const PrivateSessionBus& bus, const QString& role)
{
    // The counter keeps names distinct within the process: Qt hands back the existing connection
    // when a name is reused.
    static int serial = 0;
    return QDBusConnection::connectToBus(bus.address(), role + QString::number(++serial));
}

FakeDesktopPortal::FakeDesktopPortal(QDBusConnection bus, bool onlyRead) : m_bus(bus), m_onlyRead(onlyRead)
{
    // Exported signals are matched by type name, known only once registered.
    qRegisterMetaType<QDBusVariant>();
    // The object goes first, so a client that sees the name appear can already call it.
    m_registered =
        m_bus.registerObject(portalPath, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
        && m_bus.registerService(portalService);
}

FakeDesktopPortal::~FakeDesktopPortal()
{
    m_bus.unregisterObject(portalPath);
    m_bus.unregisterService(portalService);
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
    // Two layers on purpose: a stored 1 leaves as variant(variant(1)), and `ReadOne()` returns
    // variant(1).
    return QDBusVariant(QVariant::fromValue(QDBusVariant(*found)));
}

QDBusVariant FakeDesktopPortal::ReadOne(const QString& group, const QString& key)
{
    if (m_onlyRead) {
        sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("no ReadOne"));
        return {};
    }
    return Read(group, key).variant().value<QDBusVariant>();
}
