// The NTP reply a server (or anyone who can reach the socket) sends back. Whatever arrives,
// parsing gives no sample or a real measurement of a reply to our own request.
//
// Input: one byte of choices, then the reply. When the first byte is odd, the reply's origin
// field is set to the request's transmit time first, so the later checks are reached as often as
// a reply to our request would reach them.

#include "FuzzSupport.h"

#include "timecheck/NTP.h"

#include <cmath>

namespace {

// 2023-11-14 22:13:20 UTC, as the unit tests use.
constexpr double requestTime = 1700000000.0;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray request = *NTP::request(requestTime);
    QByteArray reply = Fuzz::bytes(data + 1, size - 1);
    const bool echoes = data[0] % 2 == 1;
    if (echoes && reply.size() >= NTP::Field::originTimestamp + 8)
        reply.replace(NTP::Field::originTimestamp, 8, request.mid(NTP::Field::transmitTimestamp, 8));
    // The reply comes back between no time and a few seconds later.
    const double receiveTime = requestTime + double(data[0] >> 1) / 16.0;

    const auto sample = NTP::parseReply(reply, request, receiveTime, QStringLiteral("server"));
    if (!sample)
        return 0;
    Fuzz::require(std::isfinite(sample->offset), "a sample's offset is finite");
    Fuzz::require(std::isfinite(sample->roundTrip) && sample->roundTrip >= 0,
                  "a sample's round trip is finite and not negative");
    Fuzz::require(reply.size() >= NTP::packetLength, "a sample comes from a whole packet");
    Fuzz::require(reply.mid(NTP::Field::originTimestamp, 8) == request.mid(NTP::Field::transmitTimestamp, 8),
                  "a sample answers our own request");
    return 0;
}
