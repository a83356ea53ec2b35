// Names a device position for the clock: the short name of its reverse lookup.
#pragma once

#include "places/Geocoder.h"

#include <QtCore/QFuture>
#include <QtCore/QString>
#include <QtPositioning/QGeoCoordinate>

#include <optional>

namespace PlaceNaming {

// The `name` of PlaceLookup::place(position); none when that gives no place or no name.
QFuture<std::optional<QString>> geocoderName(const QGeoCoordinate& position);
QFuture<std::optional<QString>> geocoderName(const QGeoCoordinate& position, Geocoder& geocoder);

} // namespace PlaceNaming
