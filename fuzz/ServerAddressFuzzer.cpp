// Time server addresses as people type them (--server, the panel's servers). Whatever is typed, an
// accepted address has a host without control characters, white space or signs a resolver or a
// log would misread, a port from 1 to 65535, and reads back the same from its canonical form.

#include "FuzzSupport.h"

#include "timecheck/ServerAddress.h"

#include <algorithm>

namespace {

bool isPlainHostCharacter(QChar c)
{
    return c.unicode() > 0x20 && c.unicode() != 0x7f && !(c.unicode() >= 0x80 && c.unicode() <= 0x9f) && c != u'/'
        && c != u'[' && c != u']' && c != u'@';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = Fuzz::text(data, size);
    const std::optional<ServerAddress> address = ServerAddress::parse(text, QStringLiteral("123"));
    if (!address)
        return 0;
    Fuzz::require(!address->host.isEmpty(), "an accepted address has a host");
    Fuzz::require(std::all_of(address->host.cbegin(), address->host.cend(), isPlainHostCharacter),
                  "a host holds no control character, space, slash, bracket or @");
    bool isNumber = false;
    const int port = address->port.toInt(&isNumber);
    Fuzz::require(isNumber && port >= 1 && port <= 65535, "the port lies from 1 to 65535");

    const bool isIpv6 = address->host.contains(u':');
    const QString canonical = (isIpv6 ? u'[' + address->host + u']' : address->host) + u':' + address->port;
    Fuzz::require(ServerAddress::parse(canonical, QStringLiteral("9")) == address,
                  "the canonical form reads back as the same address");
    return 0;
}
