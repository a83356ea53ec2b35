// Time servers named as HOST[:PORT] (on a command line, say): each is measured with the clock's
// usual exchange over UDP on its own port (123 when none is given).
#pragma once

#include "timecheck/TimeSource.h"

class ServerTimeSource final : public TimeSource {
public:
    // `sampleCount` exchanges per server; without it the clock's own number.
    ServerTimeSource();
    explicit ServerTimeSource(int sampleCount);

    // Measures `server`, a text that ServerAddress::parse accepts; a malformed one gives no sample.
    // The sample's server is `server` itself.
    QFuture<std::optional<TimeSample>> sample(const QString& server) const override;

private:
    int m_sampleCount;
};
