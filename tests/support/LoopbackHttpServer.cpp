/*
 * Parses each request's head by hand and answers it with one scripted response, over plain sockets
 * driven by the Qt event loop. accept() wires up every connection; once a blank line ends the
 * head, the request is recorded and a response is taken from the queue, or from the handler when
 * the queue is empty. A timer then sends it, either as a normal answer that closes the connection
 * or as one of the misbehaving kinds. Nothing is served unless the event loop of the server's
 * thread runs.
 */
#include "LoopbackHttpServer.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtNetwork/QTcpSocket>

#include <memory>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// "HTTP/1.1 200 OK", then a header line that never ends, one byte at a time.
void dripHeaders(const QPointer<QTcpSocket>& target, int intervalMs)
{
    target->write("HTTP/1.1 200 OK\r\nX-Drip: ");
    // The timer is a child of the socket, so dripping ends when the socket is deleted.
    auto* drip = new QTimer(target);
    QObject::connect(drip, &QTimer::timeout, target, [target] { target->write("x"); });
    drip->start(intervalMs);
}

// After `head`, `piece` again and again, topped up whenever the socket has sent what it holds.
void streamEndlessly(const QPointer<QTcpSocket>& target, const QByteArray& head, const QByteArray& piece)
{
    target->write(head);
    auto topUp = [target, framed = piece] {
        // Refills stop once 1 MiB is waiting, so a client that reads slowly holds the stream back
        // instead of growing memory without end. The state check ends the loop when the peer has
        // gone.
        while (target && target->state() == QAbstractSocket::ConnectedState && target->bytesToWrite() < 1 << 20)
            target->write(framed);
    };
    QObject::connect(target, &QTcpSocket::bytesWritten, target, topUp);
    topUp();
}

// Takes the head without its closing blank line. Splitting on the line feed leaves a carriage
// return on each line, which trimmed() removes.
std::optional<LoopbackHttpServer::Request> parseHead(const QByteArray& head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    // Exactly three parts are accepted, as in "GET /a?b=1 HTTP/1.1"; otherwise the caller drops
    // the connection without recording a request.
    if (requestLine.size() != 3)
        return std::nullopt;
    LoopbackHttpServer::Request request;
    request.method = requestLine[0];
    request.target = requestLine[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    return request;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer()
    : m_handler([](const Request&) {
        return Response{404, "not found", "text/plain", 0};
    })
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::accept);
}

bool LoopbackHttpServer::listen()
{
    m_clock.start();
    // Port 0 lets the system choose a free port, so port() and url() are meaningful only after
    // this succeeds.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl LoopbackHttpServer::url(const QString& path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port());
    url.setPath(path);
    return url;
}

void LoopbackHttpServer::accept()
{
    // One signal may stand for several waiting connections, so all of them are taken.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        ++m_open;
        connect(socket, &QTcpSocket::disconnected, this, [this] { --m_open; });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Shared with the readyRead lambda, so a head that arrives in pieces is gathered across
        // calls, separately for each connection.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            std::optional<Request> request = parseHead(buffer->left(end));
            // Bytes after the blank line are discarded with the head; request bodies are not kept.
            buffer->clear();
            if (!request) {
                socket->disconnectFromHost();
                return;
            }
            request->receivedAtMs = m_clock.elapsed();
            m_requests.append(*request);
            // The request is already in the list here, so a handler that looks at requests() sees
            // the current one too.
            const Response response = m_queued.isEmpty() ? m_handler(*request) : m_queued.dequeue();
            QPointer<QTcpSocket> target(socket);
            // Even a zero delay goes through the event loop. The client may hang up and the socket
            // be deleted meanwhile, hence the guarded pointer and the copied response.
            QTimer::singleShot(response.delayMs, this, [target, response] {
                if (!target)
                    return;
                // The special kinds are tested in a fixed order and the first match wins: raw,
                // dripped headers, endless chunks, endless header.
                if (!response.raw.isEmpty()) {
                    target->write(response.raw);
                    // Closing waits until the pending bytes are written, so the data still goes
                    // out.
                    target->disconnectFromHost();
                    return;
                }
                if (response.dripHeadersMs > 0) {
                    dripHeaders(target, response.dripHeadersMs);
                    return;
                }
                if (response.endlessChunked) {
                    const QByteArray chunk = response.body.isEmpty() ? QByteArray(64 * 1024, 'x') : response.body;
                    // A chunk is its size in hexadecimal, a line break, the data and another line
                    // break: "abc" becomes "3", "abc", and the default 65536 bytes are announced
                    // as "10000". The terminating zero-sized chunk is never sent.
                    streamEndlessly(target,
                                    "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n",
                                    QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
                    return;
                }
                if (response.endlessHeader) {
                    streamEndlessly(target, "HTTP/1.1 200 OK\r\nX-A: ", QByteArray(64 * 1024, 'x'));
                    return;
                }
                QByteArray answer =
                    "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
                answer += "Content-Type: " + response.contentType + "\r\n";
                answer += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
                for (const QByteArray& line : response.headerLines)
                    answer += line + "\r\n";
                answer += "Connection: close\r\n\r\n";
                if (response.bodyByteIntervalMs <= 0) {
                    target->write(answer + response.body);
                    target->disconnectFromHost();
                    return;
                }
                target->write(answer);
                auto* trickle = new QTimer(target);
                auto sent = std::make_shared<qsizetype>(0);
                // With body "abc" and an interval of 50 ms, the bytes leave at about 50, 100 and
                // 150 ms, and the connection closes at about 200 ms. The counter is shared because
                // it must survive between ticks.
                QObject::connect(trickle, &QTimer::timeout, target, [target, trickle, sent, body = response.body] {
                    if (*sent >= body.size()) {
                        trickle->stop();
                        target->disconnectFromHost();
                        return;
                    }
                    target->write(body.mid((*sent)++, 1));
                });
                trickle->start(response.bodyByteIntervalMs);
            });
        });
    }
}
