#include "platform/SingleInstance.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtNetwork/QLocalSocket>

#include <unistd.h>

namespace {

const QByteArray activateLine = QByteArrayLiteral("activate\n");
const QByteArray acceptedLine = QByteArrayLiteral("ok\n");
// Longer than any request; a peer that sends more is not one of ours.
constexpr qint64 requestLimit = 64;

} // namespace

SingleInstance::SingleInstance(const QString& socketPath, QObject* parent) : QObject(parent), m_path(socketPath)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

QString SingleInstance::socketPath(const QString& identifier)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("%1-%2.socket").arg(identifier).arg(getuid()));
}

bool SingleInstance::activateRunning(int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(activateLine);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readLine(requestLimit) == acceptedLine;
}

bool SingleInstance::listen()
{
    // Listening with access options replaces whatever file holds the name, so first make sure
    // no other copy answers there; a file nobody answers on is a crashed copy's and is replaced.
    QLocalSocket probe;
    probe.connectToServer(m_path);
    if (probe.waitForConnected(answerTimeoutMs))
        return false;
    QLocalServer::removeServer(m_path);
    return m_server.listen(m_path);
}

void SingleInstance::accept()
{
    while (QLocalSocket* peer = m_server.nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { read(peer); });
        if (peer->bytesAvailable() > 0)
            read(peer);
    }
}

void SingleInstance::read(QLocalSocket* peer)
{
    if (!peer->canReadLine()) {
        if (peer->bytesAvailable() > requestLimit)
            peer->abort();
        return;
    }
    const QByteArray line = peer->readLine(requestLimit);
    if (line != activateLine) {
        peer->abort();
        return;
    }
    peer->write(acceptedLine);
    peer->flush();
    peer->disconnectFromServer();
    Q_EMIT activationRequested();
}
