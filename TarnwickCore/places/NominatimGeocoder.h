// The geocoder over HTTP: the Nominatim JSON API (OpenStreetMap's public service by default, any
// compatible endpoint by setting), with the public service's manners built in.
#pragma once

#include "places/Geocoder.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <optional>

class Preferences;
class RequestPacer;

// Every request names the application in its User-Agent, asks in the user's languages, starts at
// most once a second process-wide, and goes through HttpGet: one deadline, a cap on the answer's
// size that bounds memory, redirects only within the service's own host, no cookies and no cache.
class NominatimGeocoder : public QObject, public Geocoder {
    Q_OBJECT

public:
    struct Settings {
        QUrl endpoint = defaultEndpoint();
        // Most preferred first, as BCP 47 tags or Qt locale names ("es_ES" is sent as "es-ES").
        QStringList languages;
        // From the request's start (after pacing) to its end.
        int timeoutMs = 15000;
        qint64 maxAnswerBytes = 1 << 20;
        // Empty: "<application>/<version> (+<site>)".
        QString userAgent;
    };

    // The preferences key of the endpoint (text, an http or https URL).
    static inline const QString endpointKey = QStringLiteral("geocoderURL");
    static QUrl defaultEndpoint();
    // An http(s) URL with a host, as typed on a command line or stored; none otherwise.
    static std::optional<QUrl> endpointFromText(const QString& text);
    // The stored endpoint, or the default when none (or an unusable one) is stored.
    static QUrl endpoint(const Preferences& preferences);

    // Settings with the user's own languages.
    static Settings standardSettings(const QUrl& endpoint = defaultEndpoint());

    explicit NominatimGeocoder(Settings settings = standardSettings(), QObject* parent = nullptr);
    // Paced by `pacer` instead of the process-wide one (tests).
    NominatimGeocoder(Settings settings, RequestPacer& pacer, QObject* parent = nullptr);

    QFuture<GeocoderAnswer> search(const QString& text) override;
    QFuture<GeocoderAnswer> reverse(const QGeoCoordinate& position) override;

    const Settings& settings() const { return m_settings; }

private:
    QFuture<GeocoderAnswer> fetch(const QUrl& url, GeocoderAnswer (*read)(const QByteArray&));
    QUrl url(const QString& operation, const QList<std::pair<QString, QString>>& query) const;
    QByteArray acceptLanguage() const;

    Settings m_settings;
    RequestPacer& m_pacer;
};
