// The settings interface of the XDG desktop portal with scripted values, served on a test's
// private bus, and a helper that opens connections to that bus.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusContext>
#include <QtDBus/QDBusVariant>

class PrivateSessionBus;

// A new connection to `bus` for one role (the portal, the client), with a name no other test uses.
QDBusConnection connectToPrivateBus(const PrivateSessionBus& bus, const QString& role);

class FakeDesktopPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Registers the portal's name and object on `bus`; with `onlyRead`, answers like a portal of
    // version 1 (no ReadOne, values wrapped twice).
    explicit FakeDesktopPortal(QDBusConnection bus, bool onlyRead = false);
    ~FakeDesktopPortal() override;

    bool isRegistered() const { return m_registered; }
    void setValue(const QString& group, const QString& key, const QVariant& value);
    // Changes a value and announces it as the portal does.
    void change(const QString& group, const QString& key, const QVariant& value);

public Q_SLOTS:
    QDBusVariant Read(const QString& group, const QString& key);
    QDBusVariant ReadOne(const QString& group, const QString& key);

Q_SIGNALS:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    QDBusConnection m_bus;
    bool m_onlyRead;
    bool m_registered = false;
    QHash<QPair<QString, QString>, QVariant> m_values;
};
