/*
 * Checks how typed text becomes a host and port, with a table of accepted and refused spellings.
 */
#include "timecheck/ServerAddress.h"

#include <gtest/gtest.h>

TEST(ServerAddress, readsHostsPortsAndBracketedAddressesAndRefusesWhatIsNoServer)
{
    // The default port is passed in as text and is used when the input names none.
    const QString standard = QStringLiteral("123");
    struct Case {
        const char* text;
        std::optional<ServerAddress> expected;
    };
    const auto at = [](const char* host, const char* port) {
        return std::optional(ServerAddress{QString::fromLatin1(host), QString::fromLatin1(port)});
    };
    // Ports must be plain digits from 1 to 65535, so 0, 65536, a sign and an empty port are
    // refused. A closing bracket may be followed by nothing or by a colon and port, which rules
    // out "[::1]4123".
    const Case cases[] = {
        {"time.example.org", at("time.example.org", "123")},
        {"127.0.0.1:12300", at("127.0.0.1", "12300")},
        {"::1", at("::1", "123")}, // a bare IPv6 address has no port
        {"[::1]:4123", at("::1", "4123")},
        {"[::1]", at("::1", "123")},
        {"", std::nullopt},
        {"host:0", std::nullopt},
        {"host:65536", std::nullopt},
        {"host:+12", std::nullopt},
        {"host:", std::nullopt},
        {"[::1]4123", std::nullopt},
        {"[::1", std::nullopt},
        {"two words", std::nullopt},
        {"a/b", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServerAddress::parse(QString::fromLatin1(c.text), standard), c.expected) << c.text;
}
