// A small HTTP/1.1 server on 127.0.0.1 for tests: answers with scripted responses (statuses,
// bodies, delays, and the hostile kinds: endless bodies, dripped headers, non-HTTP bytes) and
// records every request it received.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QQueue>
#include <QtCore/QUrl>
#include <QtNetwork/QTcpServer>

#include <functional>

class LoopbackHttpServer : public QObject {
    Q_OBJECT

public:
    struct Response {
        int status = 200;
        QByteArray body = {};
        QByteArray contentType = "application/json";
        // Waits this long before answering (a slow service).
        int delayMs = 0;
        // Further header lines, e.g. "Set-Cookie: id=1".
        QList<QByteArray> headerLines = {};
        // Sends the body one byte at a time, this far apart (a trickling service); 0 sends it at once.
        int bodyByteIntervalMs = 0;
        // Instead of the body: chunks of it (or of "x" when empty) without end, as fast as they are read.
        bool endlessChunked = false;
        // Instead of an answer: the status line, then one header byte this far apart, without end.
        int dripHeadersMs = 0;
        // Instead of an answer: the status line, then one header line that never ends, as fast as
        // it is read.
        bool endlessHeader = false;
        // Instead of an answer: these bytes as they are, then the connection closes (a non-HTTP peer).
        QByteArray raw = {};
    };

    struct Request {
        QByteArray method;
        // Path and query as sent.
        QByteArray target;
        // Header names in lower case.
        QMap<QByteArray, QByteArray> headers;
        // Milliseconds since the server started listening.
        qint64 receivedAtMs = 0;

        QUrl url() const { return QUrl::fromEncoded(target); }
    };

    LoopbackHttpServer();

    // Listens on a free loopback port; false when it cannot.
    bool listen();
    void close() { m_server.close(); }
    quint16 port() const { return m_server.serverPort(); }
    // http://127.0.0.1:<port><path>
    QUrl url(const QString& path = QStringLiteral("/")) const;

    // Responses are used in order; when none is queued, the handler answers (by default 404).
    void enqueue(const Response& response) { m_queued.enqueue(response); }
    void setHandler(std::function<Response(const Request&)> handler) { m_handler = std::move(handler); }

    const QList<Request>& requests() const { return m_requests; }
    // Connections accepted and not yet closed, by either side.
    int openConnections() const { return m_open; }

private:
    void accept();

    QTcpServer m_server;
    QElapsedTimer m_clock;
    QQueue<Response> m_queued;
    std::function<Response(const Request&)> m_handler;
    QList<Request> m_requests;
    int m_open = 0;
};
