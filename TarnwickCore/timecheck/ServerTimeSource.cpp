/*
 * Parses the server text and hands the host to a UDP source set up for that one call, so servers
 * with different ports never share settings.
 */
#include "timecheck/ServerTimeSource.h"

#include "timecheck/ServerAddress.h"
#include "timecheck/UDPTimeSource.h"

#include <QtCore/QFuture>

ServerTimeSource::ServerTimeSource() : ServerTimeSource(UDPTimeSource().sampleCount) {}

ServerTimeSource::ServerTimeSource(int sampleCount) : m_sampleCount(sampleCount) {}

QFuture<std::optional<TimeSample>> ServerTimeSource::sample(const QString& server) const
{
    UDPTimeSource source;
    source.sampleCount = m_sampleCount;
    const auto address = ServerAddress::parse(server, source.port);
    // A malformed text gives a finished future holding an absent sample.
    if (!address)
        return QtFuture::makeReadyFuture(std::optional<TimeSample>());
    source.port = address->port;
    return source.sample(address->host);
}
