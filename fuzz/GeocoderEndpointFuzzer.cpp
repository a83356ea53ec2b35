// The geocoder's address as a person types it (--geocoder) or the preferences store it. Whatever
// is given, an accepted address is an http or https URL with a host and neither query nor
// fragment (the requests add their own), and it is sent and logged without a raw control byte.

#include "FuzzSupport.h"

#include "places/NominatimGeocoder.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = Fuzz::text(data, size);
    const std::optional<QUrl> endpoint = NominatimGeocoder::endpointFromText(text);
    if (!endpoint)
        return 0;
    const QString scheme = endpoint->scheme().toLower();
    Fuzz::require(scheme == QLatin1String("http") || scheme == QLatin1String("https"), "the scheme is http(s)");
    Fuzz::require(!endpoint->host().isEmpty(), "the address has a host");
    Fuzz::require(!endpoint->hasQuery() && !endpoint->hasFragment(), "the address has no query or fragment");
    const QByteArray encoded = endpoint->toEncoded();
    Fuzz::require(
        std::none_of(encoded.cbegin(), encoded.cend(), [](char c) { return uchar(c) <= 0x20 || uchar(c) >= 0x7f; }),
        "the address is sent as printable ASCII");
    return 0;
}
