// A private D-Bus daemon for one test: tests that need a bus (logind's signals, portals) talk to
// it instead of the machine's buses, which may not exist and must not be touched.
#pragma once

#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>

class PrivateSessionBus {
public:
    // Starts `dbus-daemon --session --fork`; isRunning() tells whether that worked. The daemon finds
    // service files under the environment's XDG_DATA_HOME and passes the environment on to the
    // programs it starts for them.
    explicit PrivateSessionBus(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~PrivateSessionBus(); // stops the daemon it started
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool isRunning() const { return m_pid > 0 && !m_address.isEmpty(); }
    QString address() const { return m_address; }

private:
    QString m_address;
    qint64 m_pid = 0;
};
