#include "timecheck/NTP.h"

#include <QtCore/QtEndian>

#include <cmath>

namespace NTP {

namespace {

constexpr double secondsPerFraction = 2.3283064365386963e-10; // 2^-32
constexpr double fractionsPerSecond = 4294967296.0;           // 2^32
constexpr double largestWord = 4294967295.0;                  // 2^32 - 1
constexpr double eraLength = fractionsPerSecond;              // 2^32 s, about 136 years
constexpr quint8 serverMode = 4;

bool fits(const QByteArray& bytes, qsizetype index)
{
    return index >= 0 && index <= bytes.size() - Field::timestampLength;
}

quint32 word(const QByteArray& bytes, qsizetype index)
{
    return qFromBigEndian<quint32>(bytes.constData() + index);
}

// The small readers of the header's first bytes.
quint8 flags(const QByteArray& packet)
{
    return static_cast<quint8>(packet[Field::flags]);
}
quint8 leapIndicator(const QByteArray& packet)
{
    return flags(packet) >> 6;
}
quint8 version(const QByteArray& packet)
{
    return (flags(packet) >> 3) & 0x7;
}
quint8 mode(const QByteArray& packet)
{
    return flags(packet) & 0x7;
}
quint8 stratum(const QByteArray& packet)
{
    return static_cast<quint8>(packet[Field::stratum]);
}

QByteArray rawTimestamp(const QByteArray& packet, qsizetype index)
{
    return packet.mid(index, Field::timestampLength);
}

} // namespace

std::optional<QByteArray> request(double transmitTime)
{
    QByteArray packet(packetLength, '\0');
    packet[Field::flags] = static_cast<char>(clientRequestFlags);
    if (!write(transmitTime, packet, Field::transmitTimestamp))
        return std::nullopt;
    // At the very first instant of an era every bit is 0, which reads as "not set": the server
    // would echo it and the reply would be measured against 1970. A 2^-32 s later stamp is as true.
    if (timestamp(packet, Field::transmitTimestamp, transmitTime) == 0)
        packet[Field::transmitTimestamp + Field::timestampLength - 1] = 1;
    return packet;
}

bool write(double timestamp, QByteArray& bytes, qsizetype index)
{
    if (!std::isfinite(timestamp) || !fits(bytes, index))
        return false;
    const double sinceEra0 = timestamp + unixEpochOffset;
    const double wholeSeconds = std::floor(sinceEra0);
    // Seconds within the era: modulo 2^32, non-negative also before 1900.
    double seconds = std::fmod(wholeSeconds, fractionsPerSecond);
    if (seconds < 0)
        seconds += fractionsPerSecond;
    const double fraction = std::min((sinceEra0 - wholeSeconds) * fractionsPerSecond, largestWord);
    qToBigEndian(static_cast<quint32>(seconds), bytes.data() + index);
    qToBigEndian(static_cast<quint32>(fraction), bytes.data() + index + 4);
    return true;
}

double timestamp(const QByteArray& bytes, qsizetype index, double near)
{
    if (!fits(bytes, index))
        return 0;
    const quint32 seconds = word(bytes, index);
    const quint32 fraction = word(bytes, index + 4);
    if (seconds == 0 && fraction == 0)
        return 0;
    const double withinEra = seconds + fraction * secondsPerFraction;
    // The era whose reading lies nearest the computer's clock, so within half an era of it.
    const double era = std::round((near + unixEpochOffset - withinEra) / eraLength);
    return withinEra + era * eraLength - unixEpochOffset;
}

std::variant<TimeSample, ReplyFault> judgeReply(const QByteArray& reply, const QByteArray& request, double receiveTime,
                                                const QString& server)
{
    // Truncated packet: too short to hold the header (checked first, every other test reads it).
    const bool completePackets = reply.size() >= packetLength && request.size() >= packetLength;
    if (!completePackets)
        return ReplyFault::truncated;

    // Bogus packet: not a reply to our last request (a late reply to an earlier one, say).
    const bool answersRequest =
        rawTimestamp(reply, Field::originTimestamp) == rawTimestamp(request, Field::transmitTimestamp);
    // Our own receive time is not a real instant (and could place no timestamp in its era).
    const bool finiteReceiveTime = std::isfinite(receiveTime);
    // Not a server's answer (a client, broadcast or control packet).
    const bool fromServer = mode(reply) == serverMode;
    // Leap indicator 3: the server's own clock is not synchronised.
    const bool synchronised = leapIndicator(reply) != 3;
    // A protocol version we speak.
    const bool knownVersion = version(reply) == 3 || version(reply) == 4;
    // Stratum 0 is a kiss-of-death or unspecified; 16 and above is unsynchronised.
    const bool validStratum = stratum(reply) >= 1 && stratum(reply) <= 15;
    if (!answersRequest)
        return ReplyFault::notOurRequest;
    if (!finiteReceiveTime)
        return ReplyFault::badReceiveTime;
    if (!fromServer)
        return ReplyFault::notFromServer;
    if (!synchronised)
        return ReplyFault::unsynchronised;
    if (!knownVersion)
        return ReplyFault::unknownVersion;
    if (!validStratum)
        return ReplyFault::badStratum;

    // Every timestamp is read in the era nearest our clock at reception.
    const double t4 = receiveTime;
    const double t1 = timestamp(request, Field::transmitTimestamp, t4); // as sent: already rounded to 2^-32 s
    const double t2 = timestamp(reply, Field::receiveTimestamp, t4);
    const double t3 = timestamp(reply, Field::transmitTimestamp, t4);
    const double delay = (t4 - t1) - (t3 - t2);

    // Invalid timestamps: the server sent no transmit time (or one before 1970).
    const bool serverTransmitted = t3 > 0;
    // Impossible round trip: the server claims to have held the request longer than it was away
    // (a zero receive timestamp lands here too); a little is allowed for clock granularity.
    const bool plausibleDelay = delay > -0.001;
    if (!serverTransmitted)
        return ReplyFault::noTransmitTime;
    if (!plausibleDelay)
        return ReplyFault::impossibleDelay;

    const double offset = ((t2 - t1) + (t3 - t4)) / 2;
    return TimeSample{offset, delay >= 0 ? delay : 0, server};
}

std::optional<TimeSample> parseReply(const QByteArray& reply, const QByteArray& request, double receiveTime,
                                     const QString& server)
{
    auto judged = judgeReply(reply, request, receiveTime, server);
    if (auto* sample = std::get_if<TimeSample>(&judged))
        return std::move(*sample);
    return std::nullopt;
}

const char* describe(ReplyFault fault)
{
    switch (fault) {
    case ReplyFault::truncated:
        return "the reply is shorter than an NTP header";
    case ReplyFault::notOurRequest:
        return "the reply does not answer our request (origin timestamp differs)";
    case ReplyFault::badReceiveTime:
        return "our receive time is not a real instant";
    case ReplyFault::notFromServer:
        return "the reply is not in server mode";
    case ReplyFault::unsynchronised:
        return "the server says its clock is not synchronised";
    case ReplyFault::unknownVersion:
        return "the reply is of an NTP version other than 3 or 4";
    case ReplyFault::badStratum:
        return "the reply's stratum is 0 (kiss-of-death) or above 15";
    case ReplyFault::noTransmitTime:
        return "the reply has no transmit timestamp";
    case ReplyFault::impossibleDelay:
        return "the reply's timestamps give a negative round trip";
    }
    return "unknown fault";
}

} // namespace NTP
