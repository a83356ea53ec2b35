#include "places/PlaceNaming.h"

#include "places/PlaceLookup.h"

namespace PlaceNaming {

namespace {
QFuture<std::optional<QString>> nameOf(QFuture<std::optional<PlaceLookup::Place>> place)
{
    // No context object, as in PlaceLookup: a plain value map, run where the lookup finishes.
    return place.then(
        [](const std::optional<PlaceLookup::Place>& found) { return found ? found->name : std::nullopt; });
}
} // namespace

QFuture<std::optional<QString>> geocoderName(const QGeoCoordinate& position)
{
    return nameOf(PlaceLookup::place(position));
}

QFuture<std::optional<QString>> geocoderName(const QGeoCoordinate& position, Geocoder& geocoder)
{
    return nameOf(PlaceLookup::place(position, geocoder));
}

} // namespace PlaceNaming
