/*
 * Turns place names into positions and positions into place names by asking a Nominatim service
 * over HTTP. A search or reverse lookup builds its address under the configured endpoint and
 * passes it to a common fetch together with the function that reads that kind of answer. Fetch
 * prepares the whole request at once but leaves its start to the pacer, and the caller holds a
 * future meanwhile. When the request ends, the result becomes either places or an error, so
 * failures arrive as values of the future.
 */
#include "places/NominatimGeocoder.h"

#include "TarnwickBuildSettings.h"
#include "async/FutureCallbacks.h"
#include "network/HttpGet.h"
#include "places/NominatimResponse.h"
#include "places/RequestPacer.h"
#include "preferences/Preferences.h"
#include "strings/LibraryLanguage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QPromise>
#include <QtCore/QUrlQuery>

#include <memory>

namespace {

void finish(QPromise<GeocoderAnswer>& promise, const GeocoderAnswer& answer)
{
    // The result goes in before the finish, since a finished promise accepts no more results.
    promise.addResult(answer);
    promise.finish();
}

// The service's answer read by `read`, or why there is none (PlaceLookup logs the reverse
// lookups' failures, which the user is not shown).
GeocoderAnswer answer(const HttpGet::Result& result, GeocoderAnswer (*read)(const QByteArray&))
{
    if (const auto* failure = std::get_if<HttpGet::Failure>(&result))
        return GeocoderError{failure->reason};
    const auto& response = std::get<HttpGet::Response>(result);
    // The status is checked before any reading: HttpTransfer gives an unsuccessful answer an empty
    // body, so a 404 must be reported by its number and not as unreadable JSON.
    if (response.status >= 200 && response.status <= 299)
        return read(response.body);
    return GeocoderError{QStringLiteral("The geocoding service answered HTTP %1").arg(response.status),
                         GeocoderError::Kind::serviceFailed};
}

} // namespace

QUrl NominatimGeocoder::defaultEndpoint()
{
    return QUrl(QStringLiteral("https://nominatim.openstreetmap.org/"));
}

std::optional<QUrl> NominatimGeocoder::endpointFromText(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Text without a scheme fails here too: "localhost:8080" parses with "localhost" as its
    // scheme. A query or fragment is refused because url() puts its own query on the address.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty()
        || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    return url;
}

QUrl NominatimGeocoder::endpoint(const Preferences& preferences)
{
    const std::optional<QString> stored = preferences.string(endpointKey);
    const std::optional<QUrl> url = stored ? endpointFromText(*stored) : std::nullopt;
    return url.value_or(defaultEndpoint());
}

NominatimGeocoder::Settings NominatimGeocoder::standardSettings(const QUrl& endpoint)
{
    Settings settings;
    settings.endpoint = endpoint;
    settings.languages = LibraryLanguage::hostLocalizations();
    return settings;
}

NominatimGeocoder::NominatimGeocoder(Settings settings, QObject* parent)
    : NominatimGeocoder(std::move(settings), RequestPacer::geocoding(), parent)
{
}

// The pacer is kept by reference and not owned, so it must outlive every lookup started through
// this object.
NominatimGeocoder::NominatimGeocoder(Settings settings, RequestPacer& pacer, QObject* parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_pacer(pacer)
{
    if (m_settings.userAgent.isEmpty()) {
        // An application without a version is sent as "0", which keeps the name/version form of
        // the header.
        const QString version = QCoreApplication::applicationVersion();
        m_settings.userAgent =
            QStringLiteral("%1/%2 (+%3)")
                .arg(QCoreApplication::applicationName(), version.isEmpty() ? QStringLiteral("0") : version,
                     QString::fromUtf8(TarnwickBuildSettings::siteBaseURL));
    }
    // A relative operation name must land inside the endpoint's folder.
    if (!m_settings.endpoint.path().endsWith(QLatin1Char('/')))
        m_settings.endpoint.setPath(m_settings.endpoint.path() + QLatin1Char('/'));
}

QFuture<GeocoderAnswer> NominatimGeocoder::search(const QString& text)
{
    return fetch(url(QStringLiteral("search"),
                     {{QStringLiteral("q"), text},
                      {QStringLiteral("format"), QStringLiteral("jsonv2")},
                      {QStringLiteral("limit"), QStringLiteral("1")}}),
                 &NominatimResponse::search);
}

QFuture<GeocoderAnswer> NominatimGeocoder::reverse(const QGeoCoordinate& position)
{
    // Fixed notation with seven decimals keeps small values out of exponent form: 0.00001234 is
    // sent as 0.0000123. The address and extra tags are asked for because the reader takes the
    // city and the time zone from them.
    return fetch(url(QStringLiteral("reverse"),
                     {{QStringLiteral("lat"), QString::number(position.latitude(), 'f', 7)},
                      {QStringLiteral("lon"), QString::number(position.longitude(), 'f', 7)},
                      {QStringLiteral("format"), QStringLiteral("jsonv2")},
                      {QStringLiteral("addressdetails"), QStringLiteral("1")},
                      {QStringLiteral("extratags"), QStringLiteral("1")}}),
                 &NominatimResponse::reverse);
}

QUrl NominatimGeocoder::url(const QString& operation, const QList<std::pair<QString, QString>>& query) const
{
    QUrlQuery items;
    // Values are fully percent-encoded first: QUrlQuery leaves '+' alone, which servers read as a
    // space, and user text must never add parameters or change the path.
    for (const auto& [key, value] : query)
        items.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    QUrl url = m_settings.endpoint.resolved(QUrl(operation));
    url.setQuery(items);
    return url;
}

QByteArray NominatimGeocoder::acceptLanguage() const
{
    QStringList tags;
    for (QString language : m_settings.languages) {
        // Done before the duplicate check, so "es_ES" and "es-ES" count as one language.
        language.replace(QLatin1Char('_'), QLatin1Char('-'));
        if (language.isEmpty() || language == QLatin1String("C") || tags.contains(language))
            continue;
        tags.append(language);
    }
    QStringList weighted;
    // At most nine languages are sent, in falling weight: the first has none written, the second
    // gets q=0.9 and the ninth q=0.2.
    for (qsizetype i = 0; i < tags.size() && i < 9; ++i)
        weighted.append(i == 0 ? tags[i] : QStringLiteral("%1;q=0.%2").arg(tags[i]).arg(10 - i));
    return weighted.join(QStringLiteral(", ")).toLatin1();
}

QFuture<GeocoderAnswer> NominatimGeocoder::fetch(const QUrl& url, GeocoderAnswer (*read)(const QByteArray&))
{
    // Shared because the promise must outlive this call: the queued step holds it first, then the
    // callback that receives the result.
    auto promise = std::make_shared<QPromise<GeocoderAnswer>>();
    promise->start();
    QFuture<GeocoderAnswer> future = promise->future();

    HttpGet::Request request;
    request.url = url;
    request.headers = {{"User-Agent", m_settings.userAgent.toUtf8()}, {"Accept", "application/json"}};
    const QByteArray languages = acceptLanguage();
    // The list is empty when the settings name no language or only "C"; the header is then left
    // out.
    if (!languages.isEmpty())
        request.headers.append({"Accept-Language", languages});
    request.timeoutMs = m_settings.timeoutMs;
    request.maxBodyBytes = m_settings.maxAnswerBytes;
    // The query names the place or position: it goes to the service's own host and nowhere else.
    request.redirects = HttpGet::Redirects::keepOrigin;
    // Lower case suits the middle of a sentence; HttpTransfer capitalises it at the start of one,
    // as in "The geocoding service did not answer within 15 s".
    request.serverName = QStringLiteral("the geocoding service");

    // The geocoder may be deleted while its request waits its turn, so the queued step holds a
    // guarded pointer and its own copy of the request.
    QPointer<NominatimGeocoder> weak(this);
    m_pacer.enqueue([weak, promise, request, read] {
        // Nothing is sent for a geocoder that is gone, but the promise is still finished, so
        // whoever waits on the future gets an answer.
        if (!weak) {
            finish(*promise, GeocoderError::cancelled());
            return;
        }
        FutureCallbacks::whenFinished(HttpGet::get(request), weak.data(),
                                      [promise, read](const QFuture<HttpGet::Result>& done) {
                                          const HttpGet::Result result = done.result();
                                          finish(*promise, answer(result, read));
                                      });
    });
    return future;
}
