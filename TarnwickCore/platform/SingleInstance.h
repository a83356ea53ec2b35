// One running copy of an application per user: the first start owns the application's name on
// the session bus and answers org.freedesktop.Application; a later start asks it to come forward.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusContext>

// The name is the application's identifier (its desktop entry's id) and the object sits on the
// path derived from it ("net.example.clock" → "/net/example/clock"), so desktops and launchers can
// activate the running copy themselves (DBusActivatable). Owning a name is one step on the bus, so of starts at
// the same moment exactly one becomes the running copy. The running copy also holds a lock of its
// own in a folder of the user's alone, which is all a start without a session bus can see: such
// starts learn that a copy runs but cannot reach it.
class SingleInstance : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    enum class Start {
        running,        // this start owns the name; later starts reach it (activationRequested)
        runningAlone,   // no session bus: this start holds the lock; later starts cannot reach it
        activated,      // the running copy was asked to come forward and answered
        alreadyRunning, // another copy holds the lock, and one of the two has no session bus
        unanswered,     // the name's owner did not answer in time (logged)
        unavailable,    // neither the bus nor the lock could be used (logged): runs on its own
    };

    // A running copy answers from its event loop, which a copy that is itself starting may not
    // have reached yet.
    static constexpr int answerTimeoutMs = 10000;

    // `bus` is the session bus (tests pass a private one); a bus that is not connected means
    // there is none.
    SingleInstance(const QString& identifier, const QDBusConnection& bus, QObject* parent = nullptr);
    // A running copy gives its name or lock back.
    ~SingleInstance() override;

    // The startup token a launcher gave this process (DESKTOP_STARTUP_ID on X11,
    // XDG_ACTIVATION_TOKEN on Wayland), as org.freedesktop.Application's platform data. Read it
    // before the GUI application object exists: Qt's X11 plugin takes its variable away.
    static QVariantMap platformDataFromEnvironment();
    // The bus object path for an application identifier, as desktops derive it.
    static QString objectPath(const QString& identifier);
    // $XDG_RUNTIME_DIR when it is the user's own and closed to others, else
    // "<cache folder>/<identifier>-runtime", made with mode 0700; empty (logged) when neither.
    static QString privateRuntimeFolder(const QString& identifier);

    // Becomes the running copy, or asks the running one to come forward with `platformData`.
    Start start(const QVariantMap& platformData = {}, int answerTimeout = answerTimeoutMs);

public Q_SLOTS:
    // org.freedesktop.Application, as the running copy answers it.
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    Q_SCRIPTABLE void ActivateAction(const QString& action, const QVariantList& parameter,
                                     const QVariantMap& platformData);
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData);

Q_SIGNALS:
    // A later start, a launcher or the desktop asked this copy to come forward; `startupId` is
    // the launcher's X11 startup id, whose feedback the copy then ends, and `activationToken` its
    // Wayland activation token (each empty when none).
    void activationRequested(const QString& startupId, const QString& activationToken);

private:
    enum class Claim { owned, taken, failed };
    enum class Lock { held, heldByAnother, failed };
    Claim claimName();
    void releaseName();
    Lock takeLock();
    Start runAlone();

    QString m_identifier;
    QDBusConnection m_bus;
    bool m_ownsName = false;
    int m_lock = -1; // the lock file while this copy holds it
};
