// The geocoding service's JSON answers, forward and reverse. Whatever the service sends, reading
// it gives an error with a reason, or places that lie on the globe, with names safe to print and
// time zones the system knows.

#include "FuzzSupport.h"

#include "places/NominatimResponse.h"
#include "strings/PrintableText.h"

namespace {

void checkName(const std::optional<QString>& name)
{
    if (name)
        Fuzz::require(!name->isEmpty() && PrintableText::from(*name) == *name, "a name is printable and not empty");
}

void check(const GeocoderAnswer& answer)
{
    if (const auto* error = std::get_if<GeocoderError>(&answer)) {
        Fuzz::require(!error->reason.isEmpty(), "an unreadable answer says why");
        return;
    }
    for (const GeocodedPlace& place : std::get<QList<GeocodedPlace>>(answer)) {
        const QGeoCoordinate& position = place.coordinate;
        Fuzz::require(position.isValid(), "a place has a valid position");
        Fuzz::require(std::abs(position.latitude()) <= 90 && std::abs(position.longitude()) <= 180,
                      "a place lies on the globe");
        if (place.timeZone)
            Fuzz::require(place.timeZone->isValid(), "a place's time zone is a real one");
        checkName(place.name);
        checkName(place.cityName);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body = Fuzz::bytes(data, size);
    const GeocoderAnswer found = NominatimResponse::search(body);
    check(found);
    if (const auto* places = std::get_if<QList<GeocodedPlace>>(&found))
        Fuzz::require(places->size() <= 1, "a search gives its first result only");
    check(NominatimResponse::reverse(body));
    return 0;
}
