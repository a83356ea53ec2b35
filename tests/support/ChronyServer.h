// A real NTP server for the tests: Debian's chronyd, serving its own clock on a free loopback
// port, with every file in a temporary folder. It never adjusts the system clock.
#pragma once

#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <memory>

class ChronyServer {
public:
    // Starts chronyd and waits (a few seconds at most) until it answers as a synchronised server.
    ChronyServer();
    // Stops it and removes its folder.
    ~ChronyServer();
    ChronyServer(const ChronyServer&) = delete;
    ChronyServer& operator=(const ChronyServer&) = delete;

    // Where chronyd is installed; empty when it is not (tests skip then).
    static QString executable();

    // Whether the server answers; if not, `failure()` says why.
    bool isServing() const { return m_serving; }
    QString failure() const { return m_failure; }
    QString host() const { return QStringLiteral("127.0.0.1"); }
    QString port() const { return QString::number(m_port); }

private:
    bool answers() const;

    QTemporaryDir m_folder;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    bool m_serving = false;
    QString m_failure;
};
