// One bounded GET carried out on the calling thread; HttpTransport gives each transfer a thread of
// its own, so that it never waits on the caller's event loop.
#pragma once

#include "network/HttpGet.h"

#include <atomic>

namespace HttpGet {

// Whether `rule` lets a request at `from` follow a redirect to `to`.
bool allowsRedirect(Redirects rule, const QUrl& from, const QUrl& to);

} // namespace HttpGet

// Built on libcurl rather than Qt's network manager: Qt 6.4 reads an answer's header without any
// limit, and while a server streams one its HTTP thread never returns to its event loop, so neither
// an abort nor the manager's end stops it (measured: after the abort it went on reading at 2 MB/s,
// and the manager's end waited 5 s for it in vain).
//
// Whatever the server sends, the memory stays bounded (the header by its size and number of lines,
// the body one byte past its cap) and the deadline ends the request: its connection is closed
// before the result is given.
class HttpTransfer {
public:
    // Header lines (the status line and the blank end included) and their bytes beyond which an
    // answer fails as tooLarge.
    static constexpr int largestHeaderLineCount = 100;
    static constexpr qint64 largestHeaderBytes = 64 * 1024;

    explicit HttpTransfer(HttpGet::Request request);

    // Carries the request out, following redirects where its rule allows, and gives its result.
    HttpGet::Result run();
    // From any thread: a running request ends within about a second as a transport failure.
    void stop() { m_stopped = true; }

private:
    struct Redirect {
        QUrl target;
    };
    using Hop = std::variant<HttpGet::Response, HttpGet::Failure, Redirect>;

    Hop fetch(const QUrl& url, int remainingMs);
    HttpGet::Failure timedOut() const;
    QString server() const;

    HttpGet::Request m_request;
    std::atomic<bool> m_stopped = false;
};
