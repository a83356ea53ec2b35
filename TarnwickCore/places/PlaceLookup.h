// Translates between place names and positions through the geocoding service: a forward
// lookup (text to coordinate) and a reverse one (position to a short name and time zone).
#pragma once

#include "places/Geocoder.h"

#include <QtCore/QFuture>
#include <QtCore/QLoggingCategory>
#include <QtCore/QString>
#include <QtCore/QTimeZone>
#include <QtPositioning/QGeoCoordinate>

#include <memory>
#include <optional>
#include <variant>

// The geocoder's log, "tarnwick.geocoder": failures of place lookups that the user is not shown
// with their reason (a reverse lookup that fails only gives no name), each logged once.
Q_DECLARE_LOGGING_CATEGORY(lcGeocoder)

namespace PlaceLookup {

// The result of a reverse lookup.
struct Place {
    std::optional<QString> name;
    std::optional<QTimeZone> timeZone;
    friend bool operator==(const Place&, const Place&) = default;
};

// A coordinate, none when nothing matches, or the service's error.
using CoordinateResult = std::variant<std::optional<QGeoCoordinate>, GeocoderError>;

// The first match's coordinate. The text is sent as given (callers trim it).
QFuture<CoordinateResult> coordinate(const QString& text);
QFuture<CoordinateResult> coordinate(const QString& text, Geocoder& geocoder);

// The first result's city name (its own name when it has none) and time zone; every failure
// gives none.
QFuture<std::optional<Place>> place(const QGeoCoordinate& position);
QFuture<std::optional<Place>> place(const QGeoCoordinate& position, Geocoder& geocoder);

// place() with the service's failure kept (command-line tools report why).
using PlaceResult = std::variant<std::optional<Place>, GeocoderError>;
QFuture<PlaceResult> placeOrFailure(const QGeoCoordinate& position, Geocoder& geocoder);

// The geocoder the one-argument forms use: by default a NominatimGeocoder at the endpoint of
// the standard preferences. Replaceable (tools, tests); lives on the main thread.
Geocoder& geocoder();
void setGeocoder(std::shared_ptr<Geocoder> geocoder);

} // namespace PlaceLookup
