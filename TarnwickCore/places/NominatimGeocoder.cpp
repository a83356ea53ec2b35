#include "places/NominatimGeocoder.h"

#include "TarnwickBuildSettings.h"
#include "places/NominatimResponse.h"
#include "places/RequestPacer.h"
#include "preferences/Preferences.h"
#include "strings/LibraryLanguage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QPromise>
#include <QtCore/QTimer>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include <memory>

namespace {

constexpr int maxRedirects = 3;

// What one request gathers while it runs.
struct Transfer {
    QPromise<GeocoderAnswer> promise;
    QByteArray body;
    bool tooLarge = false;
};

void finish(Transfer& transfer, const GeocoderAnswer& answer)
{
    transfer.promise.addResult(answer);
    transfer.promise.finish();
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

NominatimGeocoder::NominatimGeocoder(Settings settings, RequestPacer& pacer, QObject* parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_pacer(pacer)
{
    if (m_settings.userAgent.isEmpty()) {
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
        language.replace(QLatin1Char('_'), QLatin1Char('-'));
        if (language.isEmpty() || language == QLatin1String("C") || tags.contains(language))
            continue;
        tags.append(language);
    }
    QStringList weighted;
    for (qsizetype i = 0; i < tags.size() && i < 9; ++i)
        weighted.append(i == 0 ? tags[i] : QStringLiteral("%1;q=0.%2").arg(tags[i]).arg(10 - i));
    return weighted.join(QStringLiteral(", ")).toLatin1();
}

QFuture<GeocoderAnswer> NominatimGeocoder::fetch(const QUrl& url, GeocoderAnswer (*read)(const QByteArray&))
{
    auto transfer = std::make_shared<Transfer>();
    transfer->promise.start();
    QFuture<GeocoderAnswer> future = transfer->promise.future();

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, m_settings.userAgent);
    request.setRawHeader("Accept", "application/json");
    const QByteArray languages = acceptLanguage();
    if (!languages.isEmpty())
        request.setRawHeader("Accept-Language", languages);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setMaximumRedirectsAllowed(maxRedirects);
    request.setTransferTimeout(m_settings.timeoutMs);

    const qint64 cap = m_settings.maxAnswerBytes;
    const int timeoutMs = m_settings.timeoutMs;
    QPointer<NominatimGeocoder> weak(this);
    m_pacer.enqueue([weak, transfer, request, cap, timeoutMs, read] {
        if (!weak) {
            finish(*transfer, GeocoderError::cancelled());
            return;
        }
        // One network manager per request, gone with it: nothing is shared between lookups.
        auto* network = new QNetworkAccessManager(weak.data());
        network->setCookieJar(nullptr);
        QNetworkReply* reply = network->get(request);
        // The transfer time-out starts again with every byte received, so a service that
        // trickles its answer is also given up on after the same time in all.
        QTimer::singleShot(timeoutMs, Qt::PreciseTimer, reply, [reply] { reply->abort(); });
        auto takeBody = [transfer, reply, cap] {
            transfer->body += reply->readAll();
            if (transfer->body.size() > cap) {
                transfer->tooLarge = true;
                reply->abort();
            }
        };
        QObject::connect(reply, &QNetworkReply::readyRead, reply, takeBody);
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [transfer, reply, cap](qint64, qint64 total) {
            if (total > cap && !transfer->tooLarge) {
                transfer->tooLarge = true;
                reply->abort();
            }
        });
        QObject::connect(
            reply, &QNetworkReply::finished, network, [transfer, reply, network, cap, timeoutMs, read, takeBody] {
                if (!transfer->tooLarge && reply->error() == QNetworkReply::NoError)
                    takeBody();
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                if (transfer->tooLarge) {
                    finish(*transfer,
                           GeocoderError{
                               QStringLiteral("The geocoding service's answer is larger than %1 bytes").arg(cap)});
                } else if (reply->error() == QNetworkReply::OperationCanceledError) {
                    finish(*transfer,
                           GeocoderError{QStringLiteral("The geocoding service did not answer within %1 s")
                                             .arg(timeoutMs / 1000.0)});
                } else if (status != 0 && (status < 200 || status > 299)) {
                    finish(*transfer,
                           GeocoderError{QStringLiteral("The geocoding service answered HTTP %1").arg(status)});
                } else if (reply->error() != QNetworkReply::NoError) {
                    finish(*transfer,
                           GeocoderError{
                               QStringLiteral("Could not reach the geocoding service: %1").arg(reply->errorString())});
                } else {
                    finish(*transfer, read(transfer->body));
                }
                reply->deleteLater();
                network->deleteLater();
            });
    });
    return future;
}
