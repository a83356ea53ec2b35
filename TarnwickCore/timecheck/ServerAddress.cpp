#include "timecheck/ServerAddress.h"

#include "coordinates/NumberSyntax.h"

#include <algorithm>

#include <arpa/inet.h>
#include <netinet/in.h>

namespace {

// Plain decimal digits only: no sign, and no white space (QString::toInt would skip it).
bool isPort(const QString& text)
{
    const auto number = NumberSyntax::integer(text);
    return number && *number >= 1 && *number <= 65535 && !text.startsWith(u'+') && !text.startsWith(u'-');
}

// A real IPv6 literal, without a zone (an interface name is no part of a server's address).
bool isIPv6(const QString& text)
{
    // toLatin1 would turn what is not Latin-1 into '?': refuse it first.
    const bool ascii =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0 && c.unicode() < 128; });
    in6_addr parsed{};
    return ascii && inet_pton(AF_INET6, text.toLatin1().constData(), &parsed) == 1;
}

// A host name by the rules of DNS (letters, digits and hyphens, labels of 1 to 63 characters that
// neither start nor end with a hyphen, 253 characters in all, one final dot allowed); an IPv4
// address is such a name too.
bool isHostName(const QString& text)
{
    const QString name = text.endsWith(u'.') ? text.chopped(1) : text;
    if (name.isEmpty() || name.size() > 253)
        return false;
    const auto isLetterOrDigit = [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); };
    for (const QStringView label : QStringView(name).split(u'.')) {
        const bool shapely = !label.isEmpty() && label.size() <= 63 && isLetterOrDigit(label.front())
            && isLetterOrDigit(label.back())
            && std::all_of(label.begin(), label.end(), [&](QChar c) { return isLetterOrDigit(c) || c == u'-'; });
        if (!shapely)
            return false;
    }
    return true;
}

// The host as one server is named whatever the spelling: an IPv6 address as its 16 bytes, a
// name in lower case without a final dot.
QByteArray canonicalHost(const QString& host)
{
    in6_addr parsed{};
    if (host.contains(u':') && inet_pton(AF_INET6, host.toLatin1().constData(), &parsed) == 1)
        return QByteArray(reinterpret_cast<const char*>(&parsed), sizeof parsed);
    return (host.endsWith(u'.') ? host.chopped(1) : host).toLower().toUtf8();
}

} // namespace

std::optional<ServerAddress> ServerAddress::parse(const QString& text, const QString& defaultPort)
{
    ServerAddress address{text, defaultPort};
    bool bracketed = false;
    if (text.startsWith(u'[')) {
        bracketed = true;
        const qsizetype close = text.indexOf(u']');
        if (close < 0)
            return std::nullopt;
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
    // Brackets and a bare text of colons hold an IPv6 address; anything else names a host.
    const bool hostIsValid = bracketed || address.host.contains(u':') ? isIPv6(address.host) : isHostName(address.host);
    if (!hostIsValid)
        return std::nullopt;
    return address;
}

bool ServerAddress::isSameServerAs(const ServerAddress& other) const
{
    return port.toInt() == other.port.toInt() && canonicalHost(host) == canonicalHost(other.host);
}
