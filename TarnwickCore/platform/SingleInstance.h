// One running copy of an application per user: a second launch asks the running one to come
// forward and then ends, over a local socket in a folder only the user can enter.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

// The socket is named after the application's identifier and the user's id, and lives in
// $XDG_RUNTIME_DIR when that is a folder of the user's alone, else in a private folder in the
// user's cache folder (mode 0700, made when missing); never in a folder other users share. A
// socket another user owns, or served by another user's process, is never asked and is replaced.
// A peer may send one line, "activate"; anything else, or more than a line, is dropped.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Start {
        running,     // this launch is the running copy and listens for later ones
        activated,   // a running copy was asked to come forward and confirmed it
        unanswered,  // a running copy holds the socket but did not answer in time
        unavailable, // no socket can be made here (logged): the launch runs on its own
    };

    static constexpr int lockWaitMs = 5000;
    // A running copy answers from its event loop, which a copy that is itself starting may not
    // have reached yet.
    static constexpr int answerTimeoutMs = 10000;

    // `socketPath` is where the running copy listens (see socketPath()); the lock that makes
    // asking and listening one step is "<socketPath>.lock".
    explicit SingleInstance(const QString& socketPath, QObject* parent = nullptr);
    // A running copy stops listening and removes its socket.
    ~SingleInstance() override;

    // "<private runtime folder>/<identifier>-<uid>.socket", or empty (logged) when the user has
    // no private folder for it.
    static QString socketPath(const QString& identifier);
    // $XDG_RUNTIME_DIR when it is the user's own and closed to others, else
    // "<cache folder>/<identifier>-runtime", made with mode 0700; empty (logged) when neither.
    static QString privateRuntimeFolder(const QString& identifier);

    // Under the lock: asks a running copy to come forward, or else becomes the running copy.
    Start start(int answerTimeout = answerTimeoutMs, int lockWait = lockWaitMs);
    bool isListening() const { return m_server != nullptr; }

Q_SIGNALS:
    // A later launch asked this copy to come forward.
    void activationRequested();

private:
    struct Peer;
    struct Server;

    Start listen();
    Start activate(int socket, int answerTimeout);
    void accept();
    void read(Peer* peer);
    void drop(const Peer* peer);

    QString m_path;
    // Only while this copy is the running one.
    std::unique_ptr<Server> m_server;
};
