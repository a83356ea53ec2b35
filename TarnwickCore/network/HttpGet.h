// One bounded HTTP GET: a fresh connection for the one request (no cookies, cache or stored
// credentials), a deadline, a cap on the bytes read, and redirects only where the rule allows.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <utility>
#include <variant>

namespace HttpGet {

// Which redirects a request follows. Every rule refuses a redirect to a place visited before in
// the same request (a loop) and more than Request::maxRedirects of them.
enum class Redirects {
    none,
    // The same scheme, host and port, or the upgrade from http to https on the same host (port 443).
    keepOrigin,
    // As keepOrigin, and the target is https.
    keepHttpsOrigin,
};

struct Request {
    QUrl url;
    // Raw header lines beyond Qt's own (User-Agent, Accept-Language, ...).
    QList<std::pair<QByteArray, QByteArray>> headers;
    // From the start of the request to its end, whatever the server sends meanwhile.
    int timeoutMs = 10000;
    // The most body bytes read, counted after decompression; a longer answer fails as tooLarge.
    qint64 maxBodyBytes = 1 << 20;
    // Instead of failing, a longer answer ends one byte past the cap (so the caller sees it was
    // longer and can say why it is of no use).
    bool cutOffLongBodies = false;
    Redirects redirects = Redirects::none;
    int maxRedirects = 5;
    // Who answers, in the failure reasons: "the geocoding service".
    QString serverName = QStringLiteral("the server");
};

// The server answered over HTTP, with any status.
struct Response {
    int status = 0;
    QByteArray body;

    friend bool operator==(const Response&, const Response&) = default;
};

struct Failure {
    enum class Kind {
        timedOut,
        tooLarge,
        redirectRefused,
        redirectLoop,
        tooManyRedirects,
        // The compressed answer cannot be decompressed (a bomb ends as tooLarge: the cap counts
        // decompressed bytes).
        undecodable,
        // No connection, a refused or reset one, a TLS failure, an answer that is not HTTP.
        transport,
    };
    Kind kind;
    // One English sentence naming the server and what went wrong, for logs and the command line.
    QString reason;

    friend bool operator==(const Failure&, const Failure&) = default;
};

using Result = std::variant<Response, Failure>;

// Starts the request on a thread of its own and returns at once. The future always ends with a
// result; it finishes on that thread, so continue on yours through a watcher. Nothing of the
// request ever waits on the caller's event loop, and ending it never blocks the caller.
QFuture<Result> get(const Request& request);

} // namespace HttpGet
