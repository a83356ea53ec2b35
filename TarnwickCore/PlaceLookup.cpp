/*
 * Sends text searches and reverse lookups to a geocoder and turns its answers into futures of a
 * coordinate or a place. The overloads without a geocoder use one shared instance, which is built
 * on first use unless setGeocoder() has installed another. Each continuation runs on the
 * application object's thread, so a QCoreApplication must exist before any lookup starts. An
 * error, an empty result and a cancelled lookup stay distinct, except in place(), which folds them
 * all into none.
 */
#include "PlaceLookup.h"

#include "NominatimGeocoder.h"
#include "Preferences.h"

#include <QtCore/QCoreApplication>

namespace PlaceLookup {

namespace {

// Returned by reference so that geocoder() can fill the slot and setGeocoder() can replace it; it
// starts out null.
std::shared_ptr<Geocoder>& current()
{
    static std::shared_ptr<Geocoder> geocoder;
    return geocoder;
}

// What a lookup gives when its geocoder went away before answering.
GeocoderError cancelled()
{
    return GeocoderError{QStringLiteral("The lookup was cancelled")};
}

} // namespace

Geocoder& geocoder()
{
    std::shared_ptr<Geocoder>& geocoder = current();
    if (!geocoder)
        geocoder = std::make_shared<NominatimGeocoder>(
            NominatimGeocoder::standardSettings(NominatimGeocoder::endpoint(Preferences::standard())));
    return *geocoder;
}

// Passing null makes the next geocoder() call build the standard one again. A reference obtained
// earlier from geocoder() stays valid only while something still owns that object.
void setGeocoder(std::shared_ptr<Geocoder> geocoder)
{
    current() = std::move(geocoder);
}

QFuture<CoordinateResult> coordinate(const QString& text)
{
    return coordinate(text, geocoder());
}

QFuture<CoordinateResult> coordinate(const QString& text, Geocoder& geocoder)
{
    QObject* mainThread = QCoreApplication::instance();
    return geocoder.search(text)
        .then(mainThread, [](const GeocoderAnswer& answer) {
        if (const auto* error = std::get_if<GeocoderError>(&answer))
            return CoordinateResult(*error);
        const auto& places = std::get<QList<GeocodedPlace>>(answer);
        // No match is a successful answer holding no coordinate, not an error.
        if (places.isEmpty())
            return CoordinateResult(std::optional<QGeoCoordinate>());
        return CoordinateResult(std::optional<QGeoCoordinate>(places.first().coordinate));
        })
        .onCanceled(mainThread, [] { return CoordinateResult(cancelled()); });
}

QFuture<std::optional<Place>> place(const QGeoCoordinate& position)
{
    return place(position, geocoder());
}

QFuture<std::optional<Place>> place(const QGeoCoordinate& position, Geocoder& geocoder)
{
    // Every failure gives none: callers only learn that no place was found.
    return placeOrFailure(position, geocoder).then(QCoreApplication::instance(), [](const PlaceResult& result) {
        const auto* place = std::get_if<std::optional<Place>>(&result);
        return place ? *place : std::nullopt;
    });
}

QFuture<PlaceResult> placeOrFailure(const QGeoCoordinate& position, Geocoder& geocoder)
{
    QObject* mainThread = QCoreApplication::instance();
    return geocoder.reverse(position)
        .then(mainThread, [](const GeocoderAnswer& answer) {
            if (const auto* error = std::get_if<GeocoderError>(&answer))
                return PlaceResult(*error);
            const auto& places = std::get<QList<GeocodedPlace>>(answer);
            if (places.isEmpty())
                return PlaceResult(std::optional<Place>());
            const GeocodedPlace& first = places.first();
            // A spot in a town is named by the town, not by its street or building.
            return PlaceResult(std::optional<Place>(Place{first.cityName ? first.cityName : first.name, first.timeZone}));
        })
        .onCanceled(mainThread, [] { return PlaceResult(cancelled()); });
}

} // namespace PlaceLookup
