/*
 * Splits a server text into host and port by its brackets and number of colons, then checks the
 * host the same way for every form.
 */
#include "timecheck/ServerAddress.h"

#include <algorithm>

namespace {

bool isPort(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    // toInt accepts a leading plus sign, so that is refused separately; a minus sign already fails
    // the range.
    return ok && number >= 1 && number <= 65535 && !text.startsWith(u'+');
}

} // namespace

std::optional<ServerAddress> ServerAddress::parse(const QString& text, const QString& defaultPort)
{
    // This stands as it is for a text without a colon and for a bare IPv6 address.
    ServerAddress address{text, defaultPort};
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        // For "[::1]:1123" close is 4, so the host is "::1" and the rest is ":1123".
        address.host = text.mid(1, close - 1);
        const QString rest = text.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(u':') || !isPort(rest.mid(1)))
                return std::nullopt;
            address.port = rest.mid(1);
        }
    } else if (text.count(u':') == 1) {
        const qsizetype colon = text.indexOf(u':');
        address.host = text.left(colon);
        if (!isPort(text.mid(colon + 1)))
            return std::nullopt;
        address.port = text.mid(colon + 1);
    }
    const bool hostIsPlain = !address.host.isEmpty()
        && std::none_of(address.host.cbegin(), address.host.cend(), [](QChar c) { return c.isSpace() || c == u'/'; });
    if (!hostIsPlain)
        return std::nullopt;
    return address;
}
