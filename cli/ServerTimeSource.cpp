/*
 * Asks one named server for a time sample, taking the clock view model's standard UDP source and
 * replacing its sample count, host and port.
 */
#include "ServerTimeSource.h"

#include "ClockViewModel.h"
#include "ServerAddress.h"

#include <QtCore/QFuture>

ServerTimeSource::ServerTimeSource() : ServerTimeSource(ClockViewModel::standardTimeSource().sampleCount) {}

ServerTimeSource::ServerTimeSource(int sampleCount) : m_sampleCount(sampleCount) {}

QFuture<std::optional<TimeSample>> ServerTimeSource::sample(const QString& server) const
{
    UDPTimeSource source = ClockViewModel::standardTimeSource();
    source.sampleCount = m_sampleCount;
    const auto address = ServerAddress::parse(server, source.port);
    // Unreadable server text gives an already finished future with no sample, so callers need no
    // separate error path.
    if (!address)
        return QtFuture::makeReadyFuture(std::optional<TimeSample>());
    source.port = address->port;
    return source.sample(address->host);
}
