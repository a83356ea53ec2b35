/*
 * Turns a HOST[:PORT] text into one measurement, giving each call its own UDPTimeSource so that
 * servers on different ports can be measured side by side.
 */
#include "timecheck/ServerTimeSource.h"

#include "timecheck/ServerAddress.h"
#include "timecheck/UDPTimeSource.h"

#include <QtCore/QFuture>

ServerTimeSource::ServerTimeSource() : ServerTimeSource(UDPTimeSource().sampleCount) {}

ServerTimeSource::ServerTimeSource(int sampleCount) : m_sampleCount(sampleCount) {}

QFuture<std::optional<TimeSample>> ServerTimeSource::sample(const QString& server) const
{
    // May go before the measurement ends: UDPTimeSource::sample copies its settings into the
    // pool's task.
    UDPTimeSource source;
    source.sampleCount = m_sampleCount;
    // `source.port` still holds its default here, the fallback for a text without a port.
    const auto address = ServerAddress::parse(server, source.port);
    if (!address)
        return QtFuture::makeReadyFuture(std::optional<TimeSample>());
    source.port = address->port;
    // The sample names the server as it was given, port included, as the check's lists do.
    return source.sample(address->host).then([server](std::optional<TimeSample> sample) {
        if (sample)
            sample->server = server;
        return sample;
    });
}
