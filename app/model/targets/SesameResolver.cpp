/*
 * Looks up an object's name at a web service and turns the plain-text answer into catalogue
 * coordinates. resolve() builds the request and returns a future at once; the request waits its
 * turn in the pacer, and the reply goes through read(), which yields Found, NotFound or Failed.
 * Failures along the way are delivered as Failed through the same promise, so callers handle a
 * single kind of result.
 */
#include "targets/SesameResolver.h"

#include "async/FutureCallbacks.h"
#include "network/HttpGet.h"
#include "places/NominatimGeocoder.h"
#include "places/RequestPacer.h"
#include "preferences/Preferences.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QPromise>
#include <QtCore/QRegularExpression>

#include <cmath>
#include <memory>

namespace {

constexpr int requestIntervalMs = 1000;
constexpr int timeoutMs = 15000;
// An answer for one name is a few hundred bytes; anything near this is not one.
constexpr qint64 maxAnswerBytes = 64 * 1024;

// One pacer, created on first use, serves every resolver built without its own, so their requests
// share one queue.
RequestPacer& processPacer()
{
    static RequestPacer pacer(requestIntervalMs);
    return pacer;
}

// The result must go in before finish(), because a finished promise accepts no more results.
void finish(QPromise<SesameResolver::Answer>& promise, SesameResolver::Answer answer)
{
    promise.addResult(std::move(answer));
    promise.finish();
}

std::optional<QList<double>> numbersAfter(const QString& line, qsizetype count)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The first word is the line's tag, so count numbers need count + 1 words. Further words are
    // ignored.
    if (words.size() < count + 1)
        return std::nullopt;
    QList<double> numbers;
    for (qsizetype i = 1; i <= count; ++i) {
        bool ok = false;
        const double value = words[i].toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        numbers.append(value);
    }
    return numbers;
}

} // namespace

QUrl SesameResolver::defaultEndpoint()
{
    return QUrl(QStringLiteral("https://cds.unistra.fr/cgi-bin/nph-sesame/-oI/SNV"));
}

QUrl SesameResolver::endpoint(const Preferences& preferences)
{
    const auto stored = preferences.string(endpointKey);
    if (stored) {
        // A stored text that gives no endpoint falls through to the default instead of failing the
        // lookup.
        if (const auto url = NominatimGeocoder::endpointFromText(*stored))
            return *url;
    }
    return defaultEndpoint();
}

SesameResolver::Answer SesameResolver::read(const QByteArray& body)
{
    std::optional<Sky::CatalogueCoordinates> place;
    for (const QString& line : QString::fromUtf8(body).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        // The first position wins. The other tags count only once it is known, so lines ahead of
        // it are skipped.
        if (!place && trimmed.startsWith(QLatin1String("%J "))) {
            const auto numbers = numbersAfter(trimmed, 2);
            // An unusable position fails the whole answer, while unusable motion or parallax below
            // merely leaves that value unset.
            if (!numbers || (*numbers)[0] < 0 || (*numbers)[0] >= 360 || std::fabs((*numbers)[1]) > 90)
                return Failed{QStringLiteral("the name resolver's answer has no usable position")};
            place = Sky::CatalogueCoordinates{(*numbers)[0], (*numbers)[1]};
        } else if (place && trimmed.startsWith(QLatin1String("%P "))) {
            if (const auto numbers = numbersAfter(trimmed, 2)) {
                place->properMotionRaMasPerYear = (*numbers)[0];
                place->properMotionDecMasPerYear = (*numbers)[1];
            }
        } else if (place && trimmed.startsWith(QLatin1String("%X "))) {
            // Measured parallaxes can be zero or negative, which give no distance, so only
            // positive ones are kept.
            if (const auto numbers = numbersAfter(trimmed, 1); numbers && (*numbers)[0] > 0)
                place->parallaxMas = (*numbers)[0];
        } else if (place && trimmed.startsWith(QLatin1String("#="))) {
            // Without this stop, the next database's motion and parallax would overwrite those
            // belonging to the position already taken. A separator before any position does not
            // stop the search.
            break; // the next database's answer for the same name
        }
    }
    if (place)
        return Found{*place};
    // An answer without a position line, even an empty one, means that the name is unknown, not
    // that the lookup failed.
    return NotFound{};
}

SesameResolver::SesameResolver(QUrl endpoint, QObject* parent)
    : SesameResolver(std::move(endpoint), processPacer(), parent)
{
}

SesameResolver::SesameResolver(QUrl endpoint, RequestPacer& pacer, QObject* parent)
    : QObject(parent)
    , m_endpoint(std::move(endpoint))
    , m_pacer(pacer)
{
}

QFuture<SesameResolver::Answer> SesameResolver::resolve(const QString& name)
{
    // A QPromise cannot be copied, so the queued call and the reply's callback share this one.
    auto promise = std::make_shared<QPromise<Answer>>();
    promise->start();
    QFuture<Answer> future = promise->future();

    HttpGet::Request request;
    // Assigned before setQuery(), which replaces any query the endpoint carries. The name "M 42"
    // is sent as "M%2042".
    request.url = m_endpoint;
    // The name is the whole query, fully percent-encoded so it can add no parameter.
    request.url.setQuery(QString::fromLatin1(QUrl::toPercentEncoding(name.trimmed())), QUrl::StrictMode);
    // An unset version is sent as "0", so the header keeps its name/version form.
    const QString version = QCoreApplication::applicationVersion();
    request.headers = {
        {"User-Agent",
         (QCoreApplication::applicationName() + QLatin1Char('/') + (version.isEmpty() ? QStringLiteral("0") : version))
             .toUtf8()},
        {"Accept", "text/plain"}};
    request.timeoutMs = timeoutMs;
    request.maxBodyBytes = maxAnswerBytes;
    request.redirects = HttpGet::Redirects::keepOrigin;
    request.serverName = QStringLiteral("the name resolver");

    QPointer<SesameResolver> weak(this);
    m_pacer.enqueue([weak, promise, request] {
        // The resolver may be destroyed while the request is queued. The promise is still
        // finished, so whoever holds the future gets an answer.
        if (!weak) {
            finish(*promise, Failed{QStringLiteral("the lookup was cancelled")});
            return;
        }
        FutureCallbacks::whenFinished(
            HttpGet::get(request), weak.data(), [promise](const QFuture<HttpGet::Result>& done) {
                const HttpGet::Result result = done.result();
                // A Failure carries no response to examine; a reply with another status than 200
                // arrives as a Response and is refused separately below.
                if (const auto* failure = std::get_if<HttpGet::Failure>(&result)) {
                    finish(*promise, Failed{failure->reason});
                    return;
                }
                const auto& response = std::get<HttpGet::Response>(result);
                if (response.status != 200) {
                    finish(
                        *promise,
                        Failed{QStringLiteral("the name resolver answered with HTTP status %1").arg(response.status)});
                    return;
                }
                finish(*promise, read(response.body));
            });
    });
    return future;
}
