// A forward and reverse geocoding service: place names to positions and back. PlaceLookup
// speaks through one; NominatimGeocoder is the real one.
#pragma once

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QTimeZone>
#include <QtPositioning/QGeoCoordinate>

#include <optional>
#include <variant>

// One result of a lookup, as the service gives it.
struct GeocodedPlace {
    QGeoCoordinate coordinate;
    std::optional<QString> cityName;
    std::optional<QString> name;
    std::optional<QTimeZone> timeZone;
};

// The service could not answer (offline, time-out, HTTP error, unreadable answer).
struct GeocoderError {
    // Whether the service could not be reached at all or was reached and failed to answer: the
    // user is told which, since only the first is about their network.
    enum class Kind { unreachable, serviceFailed };

    QString reason;
    Kind kind = Kind::unreachable;

    // A lookup whose geocoder went away before answering.
    static GeocoderError cancelled() { return {QStringLiteral("The lookup was cancelled")}; }

    friend bool operator==(const GeocoderError&, const GeocoderError&) = default;
};

// The service's results, best first (possibly none), or why there are none.
using GeocoderAnswer = std::variant<QList<GeocodedPlace>, GeocoderError>;

class Geocoder {
public:
    virtual ~Geocoder() = default;

    // Both finish on the calling (main) thread and never throw.
    virtual QFuture<GeocoderAnswer> search(const QString& text) = 0;
    virtual QFuture<GeocoderAnswer> reverse(const QGeoCoordinate& position) = 0;
};
