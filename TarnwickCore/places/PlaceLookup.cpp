#include "places/PlaceLookup.h"

#include "places/NominatimGeocoder.h"
#include "preferences/Preferences.h"

Q_LOGGING_CATEGORY(lcGeocoder, "tarnwick.geocoder")

namespace PlaceLookup {

namespace {

std::shared_ptr<Geocoder>& current()
{
    static std::shared_ptr<Geocoder> geocoder;
    return geocoder;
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

void setGeocoder(std::shared_ptr<Geocoder> geocoder)
{
    current() = std::move(geocoder);
}

QFuture<CoordinateResult> coordinate(const QString& text)
{
    return coordinate(text, geocoder());
}

// The continuations below only turn one value into another, so they run without a context
// object, where the geocoder finishes (the main thread, by its contract). With the application
// object as context, a lookup still pending when the application ends would continue on a
// context that is gone, which Qt 6.4 asserts on.

QFuture<CoordinateResult> coordinate(const QString& text, Geocoder& geocoder)
{
    return geocoder.search(text)
        .then([](const GeocoderAnswer& answer) {
            if (const auto* error = std::get_if<GeocoderError>(&answer))
                return CoordinateResult(*error);
            const auto& places = std::get<QList<GeocodedPlace>>(answer);
            if (places.isEmpty())
                return CoordinateResult(std::optional<QGeoCoordinate>());
            return CoordinateResult(std::optional<QGeoCoordinate>(places.first().coordinate));
        })
        .onCanceled([] { return CoordinateResult(GeocoderError::cancelled()); });
}

QFuture<std::optional<Place>> place(const QGeoCoordinate& position)
{
    return place(position, geocoder());
}

QFuture<std::optional<Place>> place(const QGeoCoordinate& position, Geocoder& geocoder)
{
    // Every failure gives none: callers only learn that no place was found, so the reason is logged.
    return placeOrFailure(position, geocoder).then([](const PlaceResult& result) {
        if (const auto* error = std::get_if<GeocoderError>(&result)) {
            qCWarning(lcGeocoder).noquote() << QStringLiteral("Reverse lookup failed: %1").arg(error->reason);
            return std::optional<Place>();
        }
        return std::get<std::optional<Place>>(result);
    });
}

QFuture<PlaceResult> placeOrFailure(const QGeoCoordinate& position, Geocoder& geocoder)
{
    return geocoder.reverse(position)
        .then([](const GeocoderAnswer& answer) {
            if (const auto* error = std::get_if<GeocoderError>(&answer))
                return PlaceResult(*error);
            const auto& places = std::get<QList<GeocodedPlace>>(answer);
            if (places.isEmpty())
                return PlaceResult(std::optional<Place>());
            const GeocodedPlace& first = places.first();
            // A spot in a town is named by the town, not by its street or building.
            return PlaceResult(
                std::optional<Place>(Place{first.cityName ? first.cityName : first.name, first.timeZone}));
        })
        .onCanceled([] { return PlaceResult(GeocoderError::cancelled()); });
}

} // namespace PlaceLookup
