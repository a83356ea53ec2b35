/*
 * Asks the desktop portal over D-Bus for each watched setting, then keeps the answer current from
 * the portal's change signal. The asynchronous reply and the signal both end in store(), which
 * updates m_values and emits valueChanged only when the value differs. m_values doubles as the
 * list of watched keys: an entry without a value is watched but not yet known.
 */
#include "platform/DesktopPortalSettings.h"

#include <QtCore/QLoggingCategory>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>

Q_LOGGING_CATEGORY(lcDesktopSettings, "tarnwick.desktopsettings")

namespace {

const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
constexpr int readTimeoutMs = 2000;

// Older portals wrap the value of Read in a second variant; newer ones answer ReadOne plainly.
QVariant unwrapped(QVariant value)
{
    // Read answers variant(variant(x)); the caller takes off the outer layer and this loop the
    // inner one. A plain value passes through unchanged.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

} // namespace

DesktopPortalSettings::DesktopPortalSettings(QObject* parent)
    : DesktopPortalSettings(QDBusConnection::sessionBus(), parent)
{
}

DesktopPortalSettings::DesktopPortalSettings(const QDBusConnection& bus, QObject* parent) : QObject(parent), m_bus(bus)
{
    // The slot's signature is matched by type name; the name is known only once registered.
    qRegisterMetaType<QDBusVariant>();
    if (!m_bus.isConnected()) {
        report(QStringLiteral("no session bus"), m_bus.lastError().message());
        return;
    }
    // Subscribing here, before watch() can send a read, means a change that happens while a read
    // is under way is still heard.
    if (!m_bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                       SLOT(onSettingChanged(QString, QString, QDBusVariant))))
        report(QStringLiteral("cannot follow changes"), m_bus.lastError().message());
}

void DesktopPortalSettings::watch(const QString& group, const QString& key)
{
    const auto id = qMakePair(group, key);
    if (m_values.contains(id))
        return;
    // The empty entry must exist before any signal arrives, since onSettingChanged() drops keys
    // that are not in the map.
    m_values.insert(id, std::nullopt);
    if (m_bus.isConnected())
        read(group, key, QStringLiteral("ReadOne"));
}

std::optional<QVariant> DesktopPortalSettings::value(const QString& group, const QString& key) const
{
    return m_values.value(qMakePair(group, key));
}

void DesktopPortalSettings::read(const QString& group, const QString& key, const QString& method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call << group << key;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, readTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, group, key, method](QDBusPendingCallWatcher* w) {
        // The watcher is still emitting this signal, so it cannot be deleted directly.
        w->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *w;
        // The fallback runs at most once per read: if Read is unknown too, `method` no longer
        // matches and the error is reported.
        if (reply.isError()) {
            // Portals before version 2 have only Read.
            if (method == QLatin1String("ReadOne") && reply.error().type() == QDBusError::UnknownMethod)
                read(group, key, QStringLiteral("Read"));
            else
                report(reply.error().name(), QStringLiteral("%1 %2: %3").arg(group, key, reply.error().message()));
            return;
        }
        store(group, key, unwrapped(reply.argumentAt<0>().variant()));
    });
}

void DesktopPortalSettings::onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (m_values.contains(qMakePair(group, key)))
        store(group, key, unwrapped(value.variant()));
}

void DesktopPortalSettings::report(const QString& failure, const QString& detail)
{
    // Keyed by the failure alone, so several keys failing with the same error name log one line,
    // with the first key's detail.
    if (m_reported.contains(failure))
        return;
    m_reported.insert(failure);
    qCInfo(lcDesktopSettings).noquote() << "the desktop's settings stay unknown -" << failure << "-" << detail;
}

void DesktopPortalSettings::store(const QString& group, const QString& key, const QVariant& value)
{
    auto& slot = m_values[qMakePair(group, key)];
    if (slot && *slot == value)
        return;
    // Stored before the signal goes out, so a listener that calls value() already gets the new
    // one.
    slot = value;
    Q_EMIT valueChanged(group, key, value);
}
