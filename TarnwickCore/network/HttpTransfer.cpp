#include "network/HttpTransfer.h"

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include <algorithm>

namespace {

using Kind = HttpGet::Failure::Kind;

// How far Qt's HTTP thread may read ahead of the body taken so far.
constexpr qint64 largestReadAhead = 64 * 1024;

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

bool isRedirect(int status)
{
    return status >= 300 && status <= 399;
}

bool isChallenge(int status)
{
    return status == 401 || status == 407;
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

} // namespace

HttpTransfer::HttpTransfer(HttpGet::Request request, QObject* parent) : QObject(parent), m_request(std::move(request))
{
    m_promise.start();
    m_deadline.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the time-out must be the one its message names.
    m_deadline.setTimerType(Qt::PreciseTimer);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        fail(Kind::timedOut,
             QStringLiteral("%1 did not answer within %2 s")
                 .arg(capitalised(server()), QString::number(m_request.timeoutMs / 1000.0)));
    });
}

HttpTransfer::~HttpTransfer()
{
    settle(HttpGet::Failure{Kind::transport,
                            QStringLiteral("The request to %1 was stopped before it ended").arg(server())});
    // The reply first: that releases anything Qt's HTTP thread waits to tell it, so the manager's
    // own end (which waits for that thread) is quick.
    delete m_reply;
    delete m_network;
}

QString HttpTransfer::server() const
{
    return m_request.serverName;
}

void HttpTransfer::start()
{
    const QString scheme = m_request.url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        fail(Kind::transport, QStringLiteral("%1 is not an http or https address").arg(printable(m_request.url)));
        return;
    }
    m_network = new QNetworkAccessManager(this);
    // Redirects are followed here, one new request per hop: the rule sees every target first, a
    // loop is told apart from a long chain, and Qt 6.4's own following loses its way after two hops.
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_visited.insert(m_request.url.adjusted(QUrl::NormalizePathSegments));
    send(m_request.url);
    m_deadline.start(m_request.timeoutMs);
}

void HttpTransfer::send(const QUrl& url)
{
    QNetworkRequest request(url);
    for (const auto& [name, value] : m_request.headers)
        request.setRawHeader(name, value);
    // Neither a local cache nor one on the way answers, and nothing is kept.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // No stored credentials: an authentication challenge ends the request with its status.
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    // HTTP/1.1 only: its read buffer is what keeps the memory bound; these answers are tiny.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // The cap applies to the decompressed body, which bounds a decompression bomb more tightly than
    // Qt's ratio check (whose failure, in Qt 6.4, carries no reason).
    request.setDecompressedSafetyCheckThreshold(-1);

    m_current = url;
    m_body.clear();
    m_reply = m_network->get(request);
    m_reply->setReadBufferSize(std::min(m_request.maxBodyBytes + 1, largestReadAhead));
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpTransfer::checkHead);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpTransfer::takeBody);
    connect(m_reply, &QNetworkReply::finished, this, &HttpTransfer::finished);
}

void HttpTransfer::checkHead()
{
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return;
    const QUrl target = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (isRedirect(status.toInt()) && target.isValid()) {
        followOrRefuse(target);
        return;
    }
    // An unsuccessful answer is known by its status alone; its body is never read. Qt ends an
    // authentication challenge itself, as no credentials are given.
    if (!isSuccess(status.toInt()) && !isChallenge(status.toInt())) {
        succeed({status.toInt(), {}});
        return;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_request.maxBodyBytes && !m_request.cutOffLongBodies)
        capPassed();
}

void HttpTransfer::takeBody()
{
    while (!m_done && m_reply->bytesAvailable() > 0) {
        const qint64 room = m_request.maxBodyBytes + 1 - m_body.size();
        m_body += m_reply->read(std::min(m_reply->bytesAvailable(), room));
        if (m_body.size() > m_request.maxBodyBytes)
            capPassed();
    }
}

void HttpTransfer::capPassed()
{
    if (m_request.cutOffLongBodies) {
        succeed({m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), m_body});
        return;
    }
    const bool compressed = !m_reply->rawHeader("Content-Encoding").isEmpty();
    fail(Kind::tooLarge,
         QStringLiteral("%1's answer is larger than %2 bytes%3")
             .arg(capitalised(server()), QString::number(m_request.maxBodyBytes),
                  compressed ? QStringLiteral(" once decompressed") : QString()));
}

void HttpTransfer::followOrRefuse(const QUrl& target)
{
    const QUrl next = m_current.resolved(target);
    const QUrl seen = next.adjusted(QUrl::NormalizePathSegments);
    if (m_visited.contains(seen)) {
        fail(Kind::redirectLoop,
             QStringLiteral("%1's redirects go round in a loop (back to %2)")
                 .arg(capitalised(server()), printable(next)));
    } else if (++m_redirects > m_request.maxRedirects) {
        fail(Kind::tooManyRedirects,
             QStringLiteral("%1 redirected more than %2 times")
                 .arg(capitalised(server()), QString::number(m_request.maxRedirects)));
    } else if (!HttpGet::allowsRedirect(m_request.redirects, m_current, next)) {
        fail(Kind::redirectRefused,
             QStringLiteral("%1 redirected to %2, which this request does not follow")
                 .arg(capitalised(server()), printable(next)));
    } else {
        m_visited.insert(seen);
        stopReply();
        m_reply->deleteLater();
        send(next);
    }
}

void HttpTransfer::finished()
{
    if (m_done)
        return;
    takeBody();
    if (m_done)
        return;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = m_reply->error();
    if (status.isValid() && !isSuccess(status.toInt())) {
        succeed({status.toInt(), {}});
    } else if (status.isValid() && error == QNetworkReply::NoError) {
        succeed({status.toInt(), m_body});
    } else if (error == QNetworkReply::UnknownContentError) {
        fail(Kind::undecodable,
             QStringLiteral("%1's compressed answer is damaged and cannot be decompressed").arg(capitalised(server())));
    } else {
        // Also a successful status whose body broke off: a part of an answer is no answer.
        fail(Kind::transport, QStringLiteral("Could not reach %1: %2").arg(server(), m_reply->errorString()));
    }
}

void HttpTransfer::succeed(HttpGet::Response response)
{
    if (settle(std::move(response)))
        Q_EMIT ended();
}

void HttpTransfer::fail(HttpGet::Failure::Kind kind, const QString& reason)
{
    if (settle(HttpGet::Failure{kind, reason}))
        Q_EMIT ended();
}

bool HttpTransfer::settle(HttpGet::Result result)
{
    if (m_done)
        return false;
    m_done = true;
    m_deadline.stop();
    m_promise.addResult(std::move(result));
    m_promise.finish();
    stopReply();
    return true;
}

void HttpTransfer::stopReply()
{
    if (!m_reply)
        return;
    // Nothing the reply still says matters now, and abort() itself reports finished().
    m_reply->disconnect(this);
    if (m_reply->isRunning())
        m_reply->abort();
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
