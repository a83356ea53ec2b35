/*
 * Reduces a place lookup to its name, using either the shared geocoder or a given one. A failed
 * lookup, no place and a place without a name all come out as none.
 */
#include "PlaceNaming.h"

#include "PlaceLookup.h"

#include <QtCore/QCoreApplication>

namespace PlaceNaming {

namespace {
QFuture<std::optional<QString>> nameOf(QFuture<std::optional<PlaceLookup::Place>> place)
{
    return place.then(QCoreApplication::instance(), [](const std::optional<PlaceLookup::Place>& found) {
        return found ? found->name : std::nullopt;
    });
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
