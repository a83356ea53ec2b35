#include "network/HttpTransfer.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QSet>
#include <QtCore/QThread>

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using Kind = HttpGet::Failure::Kind;

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

bool isRedirect(int status)
{
    return status >= 300 && status <= 399;
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

// A URL as it may be printed: percent-encoded, so no byte a server chose can reach a terminal raw.
QString printable(const QUrl& url)
{
    return QString::fromLatin1(url.toEncoded(QUrl::RemoveUserInfo));
}

int port(const QUrl& url)
{
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}

bool hasHeader(const HttpGet::Request& request, const QByteArray& name)
{
    return std::any_of(request.headers.begin(), request.headers.end(),
                       [&name](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
}

struct CurlCleanup {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListCleanup {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// What one hop has seen of its answer so far, filled in by libcurl's callbacks on this thread.
struct Answer {
    const HttpGet::Request& request;
    const std::atomic<bool>& stopped;
    QString server;
    int status = 0;
    int headerLines = 0;
    qint64 headerBytes = 0;
    bool compressed = false;
    qint64 announcedLength = -1;
    QByteArray location = {};
    QByteArray body = {};
    // Set when a callback has decided the hop's outcome and ended the transfer.
    std::optional<std::variant<HttpGet::Response, HttpGet::Failure, QByteArray>> decided = {};

    bool headDone = false;

    void fail(Kind kind, const QString& reason) { decided = HttpGet::Failure{kind, reason}; }

    HttpGet::Failure headTooLarge() const
    {
        return {Kind::tooLarge,
                QStringLiteral("%1's answer has a header of more than %2 lines or %3 bytes")
                    .arg(capitalised(server), QString::number(HttpTransfer::largestHeaderLineCount),
                         QString::number(HttpTransfer::largestHeaderBytes))};
    }

    // The head is complete: an unsuccessful answer is known by its status alone, and an announced
    // length over the cap needs no reading.
    bool headEnded()
    {
        if (isRedirect(status) && !location.isEmpty()) {
            decided = location;
            return false;
        }
        if (!isSuccess(status)) {
            decided = HttpGet::Response{status, {}};
            return false;
        }
        if (announcedLength > request.maxBodyBytes && !request.cutOffLongBodies) {
            capPassed();
            return false;
        }
        return true;
    }

    void capPassed()
    {
        if (request.cutOffLongBodies) {
            decided = HttpGet::Response{status, body};
            return;
        }
        fail(Kind::tooLarge,
             QStringLiteral("%1's answer is larger than %2 bytes%3")
                 .arg(capitalised(server), QString::number(request.maxBodyBytes),
                      compressed ? QStringLiteral(" once decompressed") : QString()));
    }
};

// Each header line as it arrives, the status line first; returning less than `size` ends the hop.
size_t takeHeaderLine(char* data, size_t itemSize, size_t count, void* context)
{
    auto& answer = *static_cast<Answer*>(context);
    const size_t size = itemSize * count;
    const QByteArray line = QByteArray(data, qsizetype(size)).trimmed();
    answer.headerBytes += qint64(size);
    if (++answer.headerLines > HttpTransfer::largestHeaderLineCount
        || answer.headerBytes > HttpTransfer::largestHeaderBytes) {
        answer.decided = answer.headTooLarge();
        return 0;
    }
    if (line.startsWith("HTTP/")) {
        // A new head (after an interim 1xx answer, say) starts over.
        answer.status = line.split(' ').value(1).toInt();
        answer.location.clear();
        answer.compressed = false;
        answer.announcedLength = -1;
        return size;
    }
    const qsizetype colon = line.indexOf(':');
    if (colon > 0) {
        const QByteArray name = line.left(colon).trimmed().toLower();
        if (name == "location")
            answer.location = line.mid(colon + 1).trimmed();
        else if (name == "content-encoding")
            answer.compressed = !line.mid(colon + 1).trimmed().isEmpty();
        else if (name == "content-length")
            answer.announcedLength = line.mid(colon + 1).trimmed().toLongLong();
        return size;
    }
    if (line.isEmpty() && answer.status >= 200) {
        answer.headDone = true;
        return answer.headEnded() ? size : 0;
    }
    return size;
}

// Body bytes, decompressed; returning less than `size` ends the hop.
size_t takeBody(char* data, size_t itemSize, size_t count, void* context)
{
    auto& answer = *static_cast<Answer*>(context);
    const size_t size = itemSize * count;
    const qint64 room = answer.request.maxBodyBytes + 1 - answer.body.size();
    answer.body.append(data, qsizetype(std::min<qint64>(qint64(size), room)));
    if (answer.body.size() > answer.request.maxBodyBytes) {
        answer.capPassed();
        return 0;
    }
    return size;
}

int checkStopped(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Answer*>(context)->stopped ? 1 : 0;
}

} // namespace

HttpTransfer::HttpTransfer(HttpGet::Request request) : m_request(std::move(request)) {}

QString HttpTransfer::server() const
{
    return m_request.serverName;
}

HttpGet::Failure HttpTransfer::timedOut() const
{
    return {Kind::timedOut,
            QStringLiteral("%1 did not answer within %2 s")
                .arg(capitalised(server()), QString::number(m_request.timeoutMs / 1000.0))};
}

HttpGet::Result HttpTransfer::run()
{
    const QString scheme = m_request.url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return HttpGet::Failure{Kind::transport,
                                QStringLiteral("%1 is not an http or https address").arg(printable(m_request.url))};
    const QDeadlineTimer deadline(m_request.timeoutMs, Qt::PreciseTimer);
    QSet<QUrl> visited{m_request.url.adjusted(QUrl::NormalizePathSegments)};
    QUrl current = m_request.url;
    for (int redirects = 0;; ++redirects) {
        const qint64 remainingMs = deadline.remainingTime();
        if (remainingMs == 0)
            return timedOut();
        Hop hop = fetch(current, int(remainingMs));
        if (auto* response = std::get_if<HttpGet::Response>(&hop))
            return std::move(*response);
        if (auto* failure = std::get_if<HttpGet::Failure>(&hop)) {
            // libcurl's clock may end a transfer a millisecond early; the time-out must be the one
            // its message names (the connection is closed already).
            if (failure->kind == Kind::timedOut && !deadline.hasExpired())
                QThread::usleep(quint64(deadline.remainingTimeNSecs() + 999) / 1000);
            return std::move(*failure);
        }
        const QUrl next = current.resolved(std::get<Redirect>(hop).target);
        const QUrl seen = next.adjusted(QUrl::NormalizePathSegments);
        if (visited.contains(seen))
            return HttpGet::Failure{Kind::redirectLoop,
                                    QStringLiteral("%1's redirects go round in a loop (back to %2)")
                                        .arg(capitalised(server()), printable(next))};
        if (redirects + 1 > m_request.maxRedirects)
            return HttpGet::Failure{Kind::tooManyRedirects,
                                    QStringLiteral("%1 redirected more than %2 times")
                                        .arg(capitalised(server()), QString::number(m_request.maxRedirects))};
        if (!HttpGet::allowsRedirect(m_request.redirects, current, next))
            return HttpGet::Failure{Kind::redirectRefused,
                                    QStringLiteral("%1 redirected to %2, which this request does not follow")
                                        .arg(capitalised(server()), printable(next))};
        visited.insert(seen);
        current = next;
    }
}

HttpTransfer::Hop HttpTransfer::fetch(const QUrl& url, int remainingMs)
{
    const std::unique_ptr<CURL, CurlCleanup> curl(curl_easy_init());
    if (!curl)
        return HttpGet::Failure{Kind::transport, QStringLiteral("Could not reach %1: out of memory").arg(server())};
    Answer answer{m_request, m_stopped, server()};
    std::unique_ptr<curl_slist, ListCleanup> headers;
    auto addHeader = [&headers](const QByteArray& line) {
        headers.reset(curl_slist_append(headers.release(), line.constData()));
    };
    for (const auto& [name, value] : m_request.headers)
        addHeader(name + ": " + value);
    // Nor does a cache on the way answer.
    if (!hasHeader(m_request, "Cache-Control"))
        addHeader("Cache-Control: no-cache");
    char error[CURL_ERROR_SIZE] = {};
    const QByteArray address = url.toEncoded();

    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, address.constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // HTTP/1.1 only: these answers are tiny, and its reading is what the caps bound.
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // No proxy from the environment, no cookies, no stored credentials, no redirects of its own:
    // they are followed by run(), so the rule sees every target first.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_NETRC, long(CURL_NETRC_IGNORED));
    // The request's own thread: no signals for the resolver's time-out.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(remainingMs));
    // Every coding libcurl decodes; the cap counts decompressed bytes, which bounds a bomb.
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, takeHeaderLine);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &answer);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, takeBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &answer);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, checkStopped);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &answer);
    const CURLcode code = curl_easy_perform(handle);

    if (answer.decided) {
        if (auto* target = std::get_if<QByteArray>(&*answer.decided))
            return Redirect{QUrl::fromEncoded(*target)};
        if (auto* response = std::get_if<HttpGet::Response>(&*answer.decided))
            return std::move(*response);
        return std::get<HttpGet::Failure>(*answer.decided);
    }
    switch (code) {
    case CURLE_OK:
        return HttpGet::Response{answer.status, answer.body};
    case CURLE_OPERATION_TIMEDOUT:
        return timedOut();
    case CURLE_BAD_CONTENT_ENCODING:
        return HttpGet::Failure{Kind::undecodable,
                                QStringLiteral("%1's compressed answer is damaged and cannot be "
                                               "decompressed")
                                    .arg(capitalised(server()))};
    case CURLE_OUT_OF_MEMORY:
        // libcurl's own refusal of a header line longer than it holds (100 KiB).
        if (!answer.headDone)
            return answer.headTooLarge();
        break;
    case CURLE_ABORTED_BY_CALLBACK:
        return HttpGet::Failure{Kind::transport,
                                QStringLiteral("The request to %1 was stopped before it ended").arg(server())};
    default:
        break;
    }
    // Also a successful status whose body broke off: a part of an answer is no answer.
    return HttpGet::Failure{Kind::transport,
                            QStringLiteral("Could not reach %1: %2")
                                .arg(server(), QString::fromUtf8(*error ? error : curl_easy_strerror(code)))};
}

namespace HttpGet {

bool allowsRedirect(Redirects rule, const QUrl& from, const QUrl& to)
{
    if (rule == Redirects::none)
        return false;
    const bool sameHost = !to.host().isEmpty() && to.host().compare(from.host(), Qt::CaseInsensitive) == 0;
    const bool sameOrigin = to.scheme() == from.scheme() && port(to) == port(from);
    const bool upgrade =
        from.scheme() == QLatin1String("http") && to.scheme() == QLatin1String("https") && port(to) == 443;
    const bool keepsOrigin = sameHost && (sameOrigin || upgrade);
    if (rule == Redirects::keepHttpsOrigin)
        return keepsOrigin && to.scheme() == QLatin1String("https");
    return keepsOrigin;
}

} // namespace HttpGet
