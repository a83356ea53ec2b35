// Reads the geocoding service's JSON answers (Nominatim, format jsonv2) into geocoder results.
// Outside input: anything unexpected gives an error value, never a crash.
#pragma once

#include "places/Geocoder.h"

#include <QtCore/QByteArray>

namespace NominatimResponse {

// A forward search: a JSON array of places.
GeocoderAnswer search(const QByteArray& body);

// A reverse lookup: one place object; {"error": ...} (nothing at that spot) gives no results.
GeocoderAnswer reverse(const QByteArray& body);

} // namespace NominatimResponse
