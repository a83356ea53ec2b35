/*
 * Checks how a server typed as text becomes a host and a port, and when two such texts mean the
 * same server. Both tests run tables through ServerAddress::parse with 123 as the port for texts
 * that name none; the second then compares the parsed results with isSameServerAs. Text that is no
 * server gives no value rather than a partly filled address.
 */
#include "timecheck/ServerAddress.h"

#include <gtest/gtest.h>

TEST(ServerAddress, readsHostsPortsAndBracketedAddressesAndRefusesWhatIsNoServer)
{
    const QString standard = QStringLiteral("123");
    struct Case {
        const char* text;
        std::optional<ServerAddress> expected;
    };
    // Builds the expected result with the host as typed and without brackets, the port staying
    // text.
    const auto at = [](const char* host, const char* port) {
        return std::optional(ServerAddress{QString::fromLatin1(host), QString::fromLatin1(port)});
    };
    // Ports must lie between 1 and 65535 and be plain digits, so 0, 65536 and +12 are refused. A
    // colon with nothing after it is refused too instead of falling back to 123.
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
        {"ntp-1.lab.example.", at("ntp-1.lab.example.", "123")},
        {"[2001:db8::12]:123", at("2001:db8::12", "123")},
        {"[::ffff:192.0.2.1]", at("::ffff:192.0.2.1", "123")},
        // Brackets or colons around what is no IPv6 address.
        {"[[5]", std::nullopt},
        {"[time.example.org]:123", std::nullopt},
        {"[127.0.0.1]", std::nullopt},
        {"1:2:3", std::nullopt},
        {"[fe80::1%eth0]:123", std::nullopt},
        // Host names by their rules.
        {"-lead.example", std::nullopt},
        {"trail-.example", std::nullopt},
        {"a..b", std::nullopt},
        {"under_score.example", std::nullopt},
        {"caf\xc3\xa9.example", std::nullopt},
        {"esc\x1b[31m", std::nullopt},
        {"[::1\x1b[31m]", std::nullopt},
        {"[5]", std::nullopt},
    };
    // The texts are read as UTF-8, so the accented letter arrives as one character. They are C
    // strings that end at the first NUL, which is why a NUL inside is tried separately below.
    for (const Case& c : cases)
        EXPECT_EQ(ServerAddress::parse(QString::fromUtf8(c.text), standard), c.expected) << c.text;

    // A NUL inside, and labels of 64 characters or a name of more than 253, are refused too.
    EXPECT_EQ(ServerAddress::parse(QStringLiteral("[::1") + QChar(0) + QStringLiteral("]"), standard), std::nullopt);
    EXPECT_EQ(ServerAddress::parse(QString(64, u'a') + QStringLiteral(".example"), standard), std::nullopt);
    // The longest label allowed, one character shorter than the refused one above.
    EXPECT_TRUE(ServerAddress::parse(QString(63, u'a') + QStringLiteral(".example"), standard));
    // 64 labels of 3 characters and 63 dots make 255. Each label is short enough, so only the
    // total length can be the reason for refusal.
    QStringList labels(64, QStringLiteral("abc"));
    EXPECT_EQ(ServerAddress::parse(labels.join(u'.'), standard), std::nullopt); // 255 characters
}

TEST(ServerAddress, isTheSameServerHoweverItIsWritten)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // Letter case, a final dot, leading zeros in the port and another spelling of an IPv6 address
    // make no difference. parse keeps the final dot in the host, as the first test shows, so the
    // comparison has to disregard it.
    const Case cases[] = {
        {"time.example.org", "TIME.Example.org.:123", true},
        {"time.example.org:0123", "time.example.org", true},
        {"[2001:DB8:0::12]:4123", "[2001:db8::12]:4123", true},
        {"time.example.org:124", "time.example.org", false},
        {"time.example.org", "time.example.net", false},
        {"127.0.0.1", "[::ffff:127.0.0.1]", false}, // another route to it, not the same address
    };
    const QString standard = QStringLiteral("123");
    for (const Case& c : cases) {
        const auto a = ServerAddress::parse(QString::fromLatin1(c.a), standard);
        const auto b = ServerAddress::parse(QString::fromLatin1(c.b), standard);
        // Both texts must parse before they are dereferenced below.
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        EXPECT_EQ(a->isSameServerAs(*b), c.same) << c.a << " " << c.b;
        // Asked the other way round as well, since the answer must not depend on which address
        // comes first.
        EXPECT_EQ(b->isSameServerAs(*a), c.same) << c.b << " " << c.a;
    }
}
