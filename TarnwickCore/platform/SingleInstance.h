// One running copy of an application per user: a second launch asks the running one to come
// forward and then ends, over a local socket in the user's private runtime folder.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtNetwork/QLocalServer>

class QLocalSocket;

// The socket is named after the application's identifier and the user's id, lives in
// $XDG_RUNTIME_DIR (mode 0700) and accepts only the user's own connections. A peer may send one
// line, "activate"; anything else, or more than a line, is dropped. A socket file left by a
// crashed copy (nobody answers on it) is removed and taken over.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    static constexpr int answerTimeoutMs = 1000;

    // `socketPath` is where the running copy listens (see socketPath()).
    explicit SingleInstance(const QString& socketPath, QObject* parent = nullptr);

    // "<runtime folder>/<identifier>-<uid>.socket".
    static QString socketPath(const QString& identifier);

    // Asks a running copy to come forward; true when one confirmed it will.
    bool activateRunning(int timeoutMs = answerTimeoutMs);

    // Becomes the running copy: listens for later launches. False when the socket cannot be made
    // (the application then simply runs without the single-instance service).
    bool listen();
    bool isListening() const { return m_server.isListening(); }
    QString errorString() const { return m_server.errorString(); }

Q_SIGNALS:
    // A later launch asked this copy to come forward.
    void activationRequested();

private:
    void accept();
    void read(QLocalSocket* peer);

    QString m_path;
    QLocalServer m_server;
};
