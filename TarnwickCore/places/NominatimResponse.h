// Reads the geocoding service's JSON answers (Nominatim, format jsonv2) into geocoder results.
// Outside input: anything unexpected gives an error value, never a crash.
#pragma once

#include "places/Geocoder.h"

#include <QtCore/QByteArray>

// Names come back printable (see PrintableText; a name left empty counts as none), and a time
// zone only when it is one the system knows by that identifier.
namespace NominatimResponse {

// A forward search: a JSON array of places, of which only the first is read (and returned).
GeocoderAnswer search(const QByteArray& body);

// A reverse lookup: one place object; {"error": ...} (nothing at that spot) gives no results.
GeocoderAnswer reverse(const QByteArray& body);

} // namespace NominatimResponse
