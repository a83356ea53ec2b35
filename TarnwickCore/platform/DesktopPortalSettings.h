// The desktop's own settings (animations, light or dark preference), read from the XDG desktop
// portal on the session bus and followed as they change.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusVariant>

#include <optional>

// Without a session bus or a portal every setting stays unknown, and nothing is emitted; why is
// logged once. Reads are asynchronous, so a slow or missing portal never blocks the interface.
class DesktopPortalSettings : public QObject {
    Q_OBJECT

public:
    // Talks to the portal on the session bus.
    explicit DesktopPortalSettings(QObject* parent = nullptr);
    // Talks to the portal on `bus` (tests pass a private bus).
    explicit DesktopPortalSettings(const QDBusConnection& bus, QObject* parent = nullptr);

    // Starts following `key` of `group` (for example "org.gnome.desktop.interface",
    // "enable-animations"): reads it now and reports it, and every later change, by valueChanged.
    void watch(const QString& group, const QString& key);

    // The latest known value of a watched key; absent until the portal answered with one.
    std::optional<QVariant> value(const QString& group, const QString& key) const;

Q_SIGNALS:
    void valueChanged(const QString& group, const QString& key, const QVariant& value);

private Q_SLOTS:
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void read(const QString& group, const QString& key, const QString& method);
    void store(const QString& group, const QString& key, const QVariant& value);
    // Logs a failure the first time it happens; the settings it concerns stay unknown.
    void report(const QString& failure, const QString& detail);

    QDBusConnection m_bus;
    QHash<QPair<QString, QString>, std::optional<QVariant>> m_values; // watched keys only
    QSet<QString> m_reported;
};
