// A time server as a person writes it on a command line: HOST, HOST:PORT, [IPV6] or
// [IPV6]:PORT (port 123 when none is given).
#pragma once

#include <QtCore/QString>

#include <optional>

struct ServerAddress {
    QString host;
    QString port;
    bool operator==(const ServerAddress&) const = default;

    // A bare IPv6 address (two colons or more) has no port; none for a malformed text: a port
    // outside 1 to 65535, brackets or colons around what is no IPv6 address, or a host that is
    // not a DNS name or an address.
    static std::optional<ServerAddress> parse(const QString& text, const QString& defaultPort);

    // Whether both name one server however they are written: host names alike but for case and a
    // final dot, IPv6 addresses equal as addresses, ports equal as numbers.
    bool isSameServerAs(const ServerAddress& other) const;
};
