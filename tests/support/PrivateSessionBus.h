// A private D-Bus session daemon for tests that need a bus, and a fake desktop portal to serve
// on it. The daemon lives as long as the object.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusContext>
#include <QtDBus/QDBusVariant>

#include <optional>

class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool isRunning() const { return m_pid > 0; }
    QString address() const { return m_address; }
    // A new connection to the daemon under `name` (one per role: the server and the client).
    QDBusConnection connect(const QString& name) const;

private:
    QString m_address;
    qint64 m_pid = 0;
    mutable QStringList m_names;
};

// The settings interface of the XDG desktop portal with scripted values.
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
