// Measures a time server over NTP on UDP: a few request/reply exchanges, keeping the one with the
// shortest round trip. Of a name with several addresses (IPv6 and IPv4, say), each is tried in
// the resolver's order until one answers.
#pragma once

#include "platform/WallClock.h"
#include "timecheck/TimeSource.h"

#include <QtCore/QStringList>

#include <functional>

class UDPTimeSource : public TimeSource {
public:
    int sampleCount = 4;                  // request/reply exchanges per host (0 or more)
    double spacing = 0.25;                // seconds of pause before every exchange but the first
    int replyTimeoutMilliseconds = 1500;  // how long one receive waits for a reply
    QString port = QStringLiteral("123"); // the NTP service; tests point it at a loopback server
    // Where T1 and T4 come from; tests script it to make round trips exact.
    std::function<double()> wallClock = WallClock::now;
    // The addresses a host stands for, in the order to try them; unset, the system resolver
    // decides. Tests list loopback addresses to give a name both families.
    std::function<QStringList(const QString& host)> addressesOf;

    UDPTimeSource() = default;
    UDPTimeSource(int sampleCount, double spacing, int replyTimeoutMilliseconds)
        : sampleCount(sampleCount)
        , spacing(spacing)
        , replyTimeoutMilliseconds(replyTimeoutMilliseconds)
    {
    }

    // The blocking socket work runs on a pool of its own, so a silent server holding a worker for
    // seconds never starves other users of the global pool. The future may finish on any thread.
    // A program that ends while a server is being waited for ends at once (a name lookup under
    // way is waited for), and the measurement gives no sample.
    QFuture<std::optional<TimeSample>> sample(const QString& host) const override;
};
