/*
 * Checks the writing, reading and judging of NTP packets against bytes and exchanges worked out by
 * hand. The first tests take single timestamps, above all where the 32-bit count of seconds wraps.
 * The later ones build a request with NTP::request, turn it into a server's answer with
 * LoopbackNtpResponder::replyTo, change some bytes or the receive time, and hand the result to
 * parseReply, or to judgeReply where the reason for a refusal matters. Instants are doubles in
 * Unix seconds, and they are passed in as arguments, so the expected values do not depend on when
 * the tests run.
 */
#include "timecheck/NTP.h"

#include "LoopbackNtpResponder.h"

#include <QtCore/QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

// Adding 2208988800 turns Unix seconds into NTP's count from 1900: 1704067200 + 2208988800 =
// 3913056000, which is 0xE93C7F00, the four bytes expected in the tests below.
constexpr double newYear2024 = 1704067200; // 2024-01-01 00:00:00 UTC
constexpr double eraStart = -2208988800;   // 1900-01-01 00:00:00 UTC
constexpr double eraEnd = 2085978495;      // 2036-02-07 06:28:15 UTC, the last second of the first era
// Must stay below half an era, 2^31 s or about 68 years, or a timestamp read this far from the
// clock would land in the neighbouring era. Sixty years are 1893456000 s.
constexpr double sixtyYears = 60 * 365.25 * 86400;

// The values are int because a braced list of char would reject 0xE9 as a narrowing conversion
// where char is signed.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(static_cast<char>(value));
    return result;
}

TEST(NTP, aRequestIsAVersion4ClientHeaderCarryingOnlyItsTransmitTime)
{
    const std::optional<QByteArray> request = NTP::request(newYear2024);
    ASSERT_TRUE(request);
    // All 48 bytes are compared, so a stray value in another header field fails too. In bits 0x23
    // is 00 100 011: no leap warning, version 4, mode 3 for a client.
    QByteArray expected(48, '\0');
    expected[0] = 0x23;
    expected.replace(40, 8, bytes({0xE9, 0x3C, 0x7F, 0x00, 0, 0, 0, 0})); // 3913056000, fraction 0
    EXPECT_EQ(*request, expected);
}

TEST(NTP, timestampsSurviveWritingAndReadingToAFractionOfAMicrosecond)
{
    QByteArray field(8, '\0');
    ASSERT_TRUE(NTP::write(newYear2024 + 0.5, field, 0));
    EXPECT_EQ(field, bytes({0xE9, 0x3C, 0x7F, 0x00, 0x80, 0, 0, 0}));
    // One half is exact in binary, so no tolerance is needed here.
    EXPECT_EQ(NTP::timestamp(field, 0, newYear2024), newYear2024 + 0.5);

    // A double near 1.7e9 moves in steps of 2^-22 s, about 0.24 microseconds, hence the tolerance
    // of 5e-7. The 0.75 keeps the field at the era's start from being all zero, which would read
    // as unset, and the 0.999 must not be carried into the next era.
    for (double instant : {newYear2024 + 0.123456789, 0.25, eraStart + 0.75, eraEnd + 0.999}) {
        ASSERT_TRUE(NTP::write(instant, field, 0)) << instant;
        EXPECT_NEAR(NTP::timestamp(field, 0, instant), instant, 5e-7) << instant;
    }
}

// The seconds are written modulo 2^32 and read in the era that puts them within 68 years of the
// computer's clock: instants either side of each era's end, and past the end of 32-bit Unix time.
TEST(NTP, timestampsCountWithinTheirEraAndReadInTheEraNearestTheClock)
{
    struct Case {
        const char* when;
        double instant;
        quint32 seconds; // as written
        quint32 fraction;
    };
    // The row with 16.25 shows the wrap: it lies 2^32 + 0.25 s after 1900, so the seconds start
    // again at 0 and the quarter becomes 0x40000000. The 1968 and 2100 rows have the top bit of
    // the seconds clear although they lie in different eras, so that bit alone cannot tell the
    // era.
    const Case cases[] = {
        {"1968-01-01 00:00:00", -63158400, 0x7FE6C600, 0},
        {"2024-01-01 00:00:00", newYear2024, 3913056000, 0},
        {"2036-02-07 06:28:15", eraEnd, 0xFFFFFFFF, 0},
        {"2036-02-07 06:28:16.25", eraEnd + 1.25, 0, 0x40000000},
        {"2100-01-01 00:00:00", 4102444800, 0x7830D580, 0},
        {"2106-02-07 06:28:16", 4294967296, 0x83AA7E80, 0}, // the same bits as 1970-01-01
    };
    for (const Case& c : cases) {
        QByteArray field(8, '\0');
        ASSERT_TRUE(NTP::write(c.instant, field, 0)) << c.when;
        // The two halves are read straight from the bytes, so an error that write and timestamp
        // had in common would still show.
        EXPECT_EQ(qFromBigEndian<quint32>(field.constData()), c.seconds) << c.when;
        EXPECT_EQ(qFromBigEndian<quint32>(field.constData() + 4), c.fraction) << c.when;
        for (double clock : {c.instant - sixtyYears, c.instant, c.instant + sixtyYears})
            EXPECT_NEAR(NTP::timestamp(field, 0, clock), c.instant, 1e-6) << c.when << " read at " << clock;
        // Seventy years away the nearer era is the other one.
        EXPECT_NEAR(NTP::timestamp(field, 0, c.instant + 70 * 365.25 * 86400), c.instant + 4294967296.0, 1e-6)
            << c.when;
    }
}

// The first instant of the second era has every bit 0, which means "not set": a request at that
// instant is stamped a 2^-32 s later, so its reply is still measured against it.
TEST(NTP, aRequestAtTheFirstInstantOfAnEraIsStillStamped)
{
    const double wrap = eraEnd + 1; // 2036-02-07 06:28:16 UTC
    // Filled with a value other than 0, so that the zeros expected below prove that write stored
    // them.
    QByteArray field(8, '\x5A');
    ASSERT_TRUE(NTP::write(wrap, field, 0));
    EXPECT_EQ(field, QByteArray(8, '\0'));

    const std::optional<QByteArray> request = NTP::request(wrap);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->mid(40), bytes({0, 0, 0, 0, 0, 0, 0, 1}));
    const QByteArray reply = LoopbackNtpResponder::replyTo(*request, wrap + 0.010, wrap + 0.015);
    const auto sample = NTP::parseReply(reply, *request, wrap + 0.025, QStringLiteral("host"));
    ASSERT_TRUE(sample);
    // The extra 2^-32 s is about 0.23 ns, far below the tolerance. The offset is (0.010 + (0.015 -
    // 0.025)) / 2 = 0 and the round trip 0.025 - 0.005 = 0.020.
    EXPECT_NEAR(sample->offset, 0, 1e-6);
    EXPECT_NEAR(sample->roundTrip, 0.020, 1e-6);
}

TEST(NTP, anUnsetTimestampReadsAsZero)
{
    EXPECT_EQ(NTP::timestamp(QByteArray(8, '\0'), 0, newYear2024), 0);
    // One low bit is enough to make it a real instant, read here as just after the wrap in 2036,
    // which is nearer to 2024 than 1900 is.
    EXPECT_NE(NTP::timestamp(bytes({0, 0, 0, 0, 0, 0, 0, 1}), 0, newYear2024), 0);
}

TEST(NTP, aTimestampThatDoesNotFitReadsAsUnset)
{
    // The bytes are 1 rather than 0, so a read that took only part of a field could not pass for
    // an unset one. Offset 41 in 48 bytes also leaves just seven.
    const QByteArray seven(7, '\x01');
    EXPECT_EQ(NTP::timestamp(seven, 0, newYear2024), 0);
    EXPECT_EQ(NTP::timestamp(QByteArray(48, '\x01'), 41, newYear2024), 0);
    EXPECT_EQ(NTP::timestamp(QByteArray(48, '\x01'), -1, newYear2024), 0);
}

// A wrong timestamp is never sent: what is no instant writes nothing.
TEST(NTP, whatIsNoInstantIsNeverWritten)
{
    const double refused[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    for (double instant : refused) {
        // The filling makes a partial write visible: a refusal has to leave the caller's bytes as
        // they were.
        QByteArray field(8, '\x5A');
        EXPECT_FALSE(NTP::write(instant, field, 0)) << instant;
        EXPECT_EQ(field, QByteArray(8, '\x5A')) << "bytes changed for " << instant;
        EXPECT_EQ(NTP::request(instant), std::nullopt) << instant;
    }
}

TEST(NTP, aTimestampIsNeverWrittenPastTheEndOfItsBytes)
{
    QByteArray packet(48, '\0');
    // A timestamp takes eight bytes, so 41 would end at 49 of 48, while 40 is the last offset that
    // fits.
    EXPECT_FALSE(NTP::write(newYear2024, packet, 41));
    EXPECT_FALSE(NTP::write(newYear2024, packet, -1));
    EXPECT_EQ(packet, QByteArray(48, '\0'));
    EXPECT_TRUE(NTP::write(newYear2024, packet, 40));
}

// ---- parseReply -----------------------------------------------------------------------------

// The exchange every case starts from: the server is 1 s ahead, the round trip 20 ms, and it
// held the request 5 ms.
constexpr double t1 = newYear2024;
// With these four times the offset is ((t2 - t1) + (t3 - t4)) / 2 = (1.010 + 0.990) / 2 = 1.0, and
// the round trip is (t4 - t1) - (t3 - t2) = 0.025 - 0.005 = 0.020. Changing one of them changes
// the expected values of the cases below.
constexpr double t2 = t1 + 1.010;
constexpr double t3 = t2 + 0.005;
constexpr double t4 = t1 + 0.025;

struct ReplyCase {
    const char* name;
    // Applied to a good reply just before it is parsed. A null function leaves the exchange as it
    // is.
    std::function<void(QByteArray& reply, double& receiveTime)> change;
    // No value means that the reply has to be refused.
    std::optional<TimeSample> expected; // server "host"
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const ReplyCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

TimeSample measured(double offset, double roundTrip)
{
    return TimeSample{offset, roundTrip, QStringLiteral("host")};
}

// Overwrites only the transmit field, so the origin timestamp still matches the request and the
// case fails or passes on its times.
void setT3(QByteArray& reply, double t)
{
    NTP::write(t, reply, NTP::Field::transmitTimestamp);
}
// A server transmit time that gives the exchange `delay`, its receive time unchanged.
void setDelay(QByteArray& reply, double delay)
{
    // The delay formula solved for t3. For a delay of -0.0005 this gives t3 = t2 + 0.0255: the
    // server claims to have held the request longer than the whole exchange took.
    setT3(reply, t2 + ((t4 - t1) - delay));
}

class NTPParseReply : public testing::TestWithParam<ReplyCase> {};

TEST_P(NTPParseReply, checksTheReplyAgainstItsRequest)
{
    const QByteArray request = *NTP::request(t1);
    QByteArray reply = LoopbackNtpResponder::replyTo(request, t2, t3);
    double receiveTime = t4;
    // An empty std::function converts to false, and calling it would throw.
    if (GetParam().change)
        GetParam().change(reply, receiveTime);

    const std::optional<TimeSample> sample = NTP::parseReply(reply, request, receiveTime, QStringLiteral("host"));

    // An ASSERT, because the lines below dereference the expected value whenever there is a
    // sample.
    ASSERT_EQ(sample.has_value(), GetParam().expected.has_value());
    if (sample) {
        EXPECT_NEAR(sample->offset, GetParam().expected->offset, 1e-6);
        EXPECT_NEAR(sample->roundTrip, GetParam().expected->roundTrip, 1e-6);
        // The tolerance above would let a round trip slightly below zero pass, so the sign is
        // checked separately.
        EXPECT_GE(sample->roundTrip, 0);
        EXPECT_EQ(sample->server, QStringLiteral("host"));
    }
}

// The first header byte holds the leap indicator in its top two bits, the version in the next
// three and the mode in the lowest three. 0x64 is 01 100 100: leap warning 1, version 4, mode 4
// for a server.
auto flags(int value)
{
    return [value](QByteArray& reply, double&) { reply[0] = char(value); };
}
auto stratum(int value)
{
    return [value](QByteArray& reply, double&) { reply[1] = char(value); };
}

// Of the first bytes used here, 0x1C, 0x14 and 0x2C are server packets of versions 3, 2 and 5,
// 0x25 has the broadcast mode 5, and 0xE4 has leap indicator 3, a clock not synchronised. The two
// negative delays enclose the tolerance: -0.5 ms counts as 0 with offset (1.010 + 1.0105) / 2 =
// 1.01025, while -2 ms is refused. The names become test names, so they must be unique and consist
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, NTPParseReply,
    testing::Values(
        ReplyCase{"aGoodReplyMeasuresTheServer", nullptr, measured(1.0, 0.020)},
        ReplyCase{"theServerBehindGivesANegativeOffset",
                  [](QByteArray& reply, double&) {
                      // Both server times move, which keeps the 5 ms hold: the offset is (-0.990 +
                      // (-0.985 - 0.025)) / 2 = -1.0 and the round trip stays 0.020.
                      NTP::write(t1 - 0.990, reply, NTP::Field::receiveTimestamp);
                      setT3(reply, t1 - 0.985);
                  },
                  measured(-1.0, 0.020)},
        ReplyCase{"version3IsAccepted", flags(0x1C), measured(1.0, 0.020)},
        ReplyCase{"aLeapSecondWarningIsAccepted", flags(0x64), measured(1.0, 0.020)},
        ReplyCase{"version2IsRefused", flags(0x14), std::nullopt},
        ReplyCase{"version5IsRefused", flags(0x2C), std::nullopt},
        ReplyCase{"aClientPacketIsRefused", flags(0x23), std::nullopt},
        ReplyCase{"aBroadcastPacketIsRefused", flags(0x25), std::nullopt},
        ReplyCase{"anUnsynchronisedServerIsRefused", flags(0xE4), std::nullopt},
        ReplyCase{"kissOfDeathIsRefused", stratum(0), std::nullopt},
        ReplyCase{"stratum1IsAccepted", stratum(1), measured(1.0, 0.020)},
        ReplyCase{"stratum15IsAccepted", stratum(15), measured(1.0, 0.020)},
        ReplyCase{"stratum16IsRefused", stratum(16), std::nullopt},
        ReplyCase{"aReplyToAnotherRequestIsRefused",
                  [](QByteArray& reply, double&) { reply[NTP::Field::originTimestamp + 7] = 1; }, std::nullopt},
        ReplyCase{"aShortReplyIsRefused", [](QByteArray& reply, double&) { reply.chop(1); }, std::nullopt},
        ReplyCase{"aLongerReplyIsCheckedOnItsHeader",
                  [](QByteArray& reply, double&) { reply.append(QByteArray(80, '\x7F')); }, measured(1.0, 0.020)},
        ReplyCase{
            "aZeroReceiveTimestampIsRefused",
            [](QByteArray& reply, double&) { reply.replace(NTP::Field::receiveTimestamp, 8, QByteArray(8, '\0')); },
            std::nullopt},
        ReplyCase{
            "aZeroTransmitTimestampIsRefused",
            [](QByteArray& reply, double&) { reply.replace(NTP::Field::transmitTimestamp, 8, QByteArray(8, '\0')); },
            std::nullopt},
        ReplyCase{"aTransmitTimeBefore1970IsRefused", [](QByteArray& reply, double&) { setT3(reply, -5.0); },
                  std::nullopt},
        ReplyCase{"aSlightlyNegativeDelayCountsAsNoRoundTrip",
                  [](QByteArray& reply, double&) { setDelay(reply, -0.0005); }, measured(1.01025, 0)},
        ReplyCase{"aClearlyNegativeDelayIsRefused", [](QByteArray& reply, double&) { setDelay(reply, -0.002); },
                  std::nullopt},
        ReplyCase{"aReceiveTimeThatIsNoInstantIsRefused",
                  [](QByteArray&, double& receiveTime) { receiveTime = std::numeric_limits<double>::quiet_NaN(); },
                  std::nullopt},
        ReplyCase{"anInfiniteReceiveTimeIsRefused",
                  [](QByteArray&, double& receiveTime) { receiveTime = std::numeric_limits<double>::infinity(); },
                  std::nullopt}),
    [](const testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

// parseReply tells only that a reply was refused. judgeReply gives either a sample or a fault, so
// this pins down which check refused it and, for replies with two faults, which check comes first.
TEST(NTP, aRefusedReplyNamesTheFirstCheckItFails)
{
    const QByteArray request = *NTP::request(t1);
    const QByteArray good = LoopbackNtpResponder::replyTo(request, t2, t3);
    struct Case {
        std::function<void(QByteArray&)> change;
        NTP::ReplyFault fault;
    };
    const Case cases[] = {
        {[](QByteArray& r) { r.chop(1); }, NTP::ReplyFault::truncated},
        {[](QByteArray& r) { r[0] = char(0x23); }, NTP::ReplyFault::notFromServer},
        {[](QByteArray& r) { r[0] = char(0xE4); }, NTP::ReplyFault::unsynchronised},
        {[](QByteArray& r) { r[0] = char(0x14); }, NTP::ReplyFault::unknownVersion},
        {[](QByteArray& r) { r[1] = 0; }, NTP::ReplyFault::badStratum},
        // Two faults at once: the one checked first is named. A reply to another request is
        // recognised before anything in it is judged.
        {[](QByteArray& r) { r[0] = char(0x14), r[1] = 0; }, NTP::ReplyFault::unknownVersion},
        {[](QByteArray& r) { r[1] = 0, r[NTP::Field::originTimestamp] ^= 1; }, NTP::ReplyFault::notOurRequest},
        {[](QByteArray& r) { r.replace(NTP::Field::transmitTimestamp, 8, QByteArray(8, '\0')); },
         NTP::ReplyFault::noTransmitTime},
        {[](QByteArray& r) { setDelay(r, -0.002); }, NTP::ReplyFault::impossibleDelay},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one case's damage does not reach the next.
        QByteArray reply = good;
        c.change(reply);
        const auto judged = NTP::judgeReply(reply, request, t4, QStringLiteral("host"));
        // Asserted before std::get, which throws when the variant holds a sample instead.
        ASSERT_TRUE(std::holds_alternative<NTP::ReplyFault>(judged)) << NTP::describe(c.fault);
        EXPECT_EQ(std::get<NTP::ReplyFault>(judged), c.fault) << NTP::describe(c.fault);
    }
    // The reply itself is good, so only the receive time can be the reason.
    EXPECT_EQ(std::get<NTP::ReplyFault>(NTP::judgeReply(good, request, std::nan(""), QStringLiteral("host"))),
              NTP::ReplyFault::badReceiveTime);
}

// Whatever a socket delivers, parsing never crashes and a sample it gives is a real measurement.
TEST(NTP, arbitraryRepliesGiveNoSampleOrAFiniteOne)
{
    // The seed is fixed and the standard defines this generator's output, so the index printed by
    // a failure leads back to the same reply.
    std::mt19937 random(20240101);
    auto byte = [&] { return static_cast<char>(random() & 0xFF); };
    const QByteArray request = *NTP::request(t1);
    const QByteArray good = LoopbackNtpResponder::replyTo(request, t2, t3);
    int samples = 0;
    for (int i = 0; i < 5000; ++i) {
        QByteArray reply;
        if (i % 2 == 0) {
            // Lengths run from 0 to 128, on both sides of the 48 bytes of a header.
            reply.resize(static_cast<qsizetype>(random() % 129));
            for (char& c : reply)
                c = byte();
        } else {
            // A good reply with a few bytes changed gets past the early checks far more often.
            reply = good;
            // One to four changes. A position may come up twice and a new byte may equal the old
            // one, so some replies stay good.
            for (int changes = 1 + int(random() % 4); changes > 0; --changes)
                reply[qsizetype(random() % NTP::packetLength)] = byte();
        }
        // Up to 1000 s either side of t4 in steps of a millisecond. Early times make the delay
        // negative, late ones make it large.
        const double receiveTime = t4 + (static_cast<double>(random() % 2000001) - 1000000.0) * 1e-3;
        const auto sample = NTP::parseReply(reply, request, receiveTime, QStringLiteral("host"));
        if (!sample)
            continue;
        ++samples;
        ASSERT_TRUE(std::isfinite(sample->offset)) << i;
        ASSERT_TRUE(std::isfinite(sample->roundTrip)) << i;
        ASSERT_GE(sample->roundTrip, 0) << i;
        // A sample may come only from a reply that repeats this request's transmit time.
        ASSERT_EQ(reply.mid(NTP::Field::originTimestamp, 8), request.mid(NTP::Field::transmitTimestamp, 8)) << i;
    }
    EXPECT_GT(samples, 0); // the walk did reach the arithmetic
}

TEST(NTP, aShortRequestMatchesNoReply)
{
    const QByteArray request = *NTP::request(t1);
    const QByteArray reply = LoopbackNtpResponder::replyTo(request, t2, t3);
    EXPECT_TRUE(NTP::parseReply(reply, request, t4, QStringLiteral("host")));
    // The transmit time fills bytes 40 to 47, so cutting the request to 47 bytes takes away its
    // last byte. The line above shows that the same reply is accepted with the whole request.
    EXPECT_FALSE(NTP::parseReply(reply, request.left(47), t4, QStringLiteral("host")));
}

} // namespace
