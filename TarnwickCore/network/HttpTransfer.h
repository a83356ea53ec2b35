// One bounded GET run on the thread the object lives on; HttpTransport gives each transfer a thread
// of its own, so that its end never waits on the caller's event loop.
#pragma once

#include "network/HttpGet.h"

#include <QtCore/QObject>
#include <QtCore/QPromise>
#include <QtCore/QSet>
#include <QtCore/QTimer>

namespace HttpGet {

// Whether `rule` lets a request at `from` follow a redirect to `to`.
bool allowsRedirect(Redirects rule, const QUrl& from, const QUrl& to);

} // namespace HttpGet

class QNetworkAccessManager;
class QNetworkReply;

// The network manager and its reply live and die on this object's thread: the manager's own HTTP
// thread reports some events to the reply's thread and waits for them, so destroying the manager
// on a thread that also serves a window could stall that window for seconds.
//
// Memory stays bounded whatever the server sends: the reply's read buffer stops Qt's HTTP thread
// from reading ahead of this object, and the body is cut off one byte past the cap.
class HttpTransfer : public QObject {
    Q_OBJECT

public:
    explicit HttpTransfer(HttpGet::Request request, QObject* parent = nullptr);
    // Aborts a request still running (its future then reports a transport failure).
    ~HttpTransfer() override;

    QFuture<HttpGet::Result> future() { return m_promise.future(); }

    // Sends the request; call it on this object's thread, once.
    void start();

Q_SIGNALS:
    // The future has its result; the object may go.
    void ended();

private:
    void send(const QUrl& url);
    void checkHead();
    void takeBody();
    void followOrRefuse(const QUrl& target);
    void finished();
    void succeed(HttpGet::Response response);
    void fail(HttpGet::Failure::Kind kind, const QString& reason);
    // The body grew past the cap: cut off or failed, as the request asks.
    void capPassed();
    // Gives the future its result and stops the reply; false when it already had one.
    bool settle(HttpGet::Result result);
    void stopReply();
    QString server() const;

    HttpGet::Request m_request;
    QPromise<HttpGet::Result> m_promise;
    QNetworkAccessManager* m_network = nullptr;
    QNetworkReply* m_reply = nullptr;
    // A child, so that it moves to the transfer's thread with it.
    QTimer m_deadline{this};
    QByteArray m_body;
    QUrl m_current;
    QSet<QUrl> m_visited;
    int m_redirects = 0;
    bool m_done = false;
};
