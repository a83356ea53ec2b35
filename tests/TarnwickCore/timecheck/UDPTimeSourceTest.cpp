#include "timecheck/UDPTimeSource.h"

#include "LogCapture.h"
#include "LoopbackNtpResponder.h"
#include "TestSupport.h"
#include "timecheck/NTP.h"

#include <QtCore/QProcess>
#include <QtCore/QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Reply = LoopbackNtpResponder::Reply;

constexpr double clockStart = 1704067200; // 2024-01-01 00:00:00 UTC

// A client clock that steps one second per reading: every exchange then has T4 - T1 = 1 exactly,
// and the responder's relative times give exact round trips and offsets.
std::function<double()> steppingClock(double start = clockStart)
{
    auto readings = std::make_shared<std::atomic<int>>(0);
    return [readings, start] { return start + (*readings)++; };
}

// A well-formed reply that measures as `offset` and `roundTrip` under the stepping clock, when
// the client reads its clock `readings` times after sending (once per datagram it receives).
Reply measuringAs(double offset, double roundTrip, int readings = 1)
{
    Reply reply;
    reply.receiveAfter = offset + roundTrip / 2;
    reply.transmitAfter = offset + readings - roundTrip / 2;
    return reply;
}

UDPTimeSource sourceFor(const LoopbackNtpResponder& server, int sampleCount = 4, int timeoutMilliseconds = 200)
{
    // The short spacing of 0.01 s keeps the tests quick.
    UDPTimeSource source(sampleCount, 0.01, timeoutMilliseconds);
    source.port = server.port();
    source.wallClock = steppingClock();
    return source;
}

// There are two layers of optional: the outer one is empty if the wait ran out, the inner one if
// the source found no sample. A timeout is reported as a failure here and then flattened to "no
// sample".
std::optional<TimeSample> measure(const UDPTimeSource& source, const QString& host = QStringLiteral("127.0.0.1"))
{
    const auto result = TestSupport::await(source.sample(host), 15000);
    EXPECT_TRUE(result.has_value());
    return result.value_or(std::nullopt);
}

void expectMeasured(const std::optional<TimeSample>& sample, double offset, double roundTrip,
                    const QString& server = QStringLiteral("127.0.0.1"))
{
    ASSERT_TRUE(sample.has_value());
    EXPECT_NEAR(sample->offset, offset, 1e-6);
    EXPECT_NEAR(sample->roundTrip, roundTrip, 1e-6);
    EXPECT_EQ(sample->server, server);
}

TEST(UDPTimeSource, defaultsAskFourTimesAQuarterSecondApartOnPort123)
{
    const UDPTimeSource source;
    EXPECT_EQ(source.sampleCount, 4);
    EXPECT_EQ(source.spacing, 0.25);
    EXPECT_EQ(source.replyTimeoutMilliseconds, 1500);
    EXPECT_EQ(source.port, QStringLiteral("123"));
}

TEST(UDPTimeSource, keepsTheShortestRoundTripAndTheEarlierOfEqualOnes)
{
    // The offsets of the tied replies differ by whole seconds, so their round trips are equal to
    // the last bit and only the order decides.
    LoopbackNtpResponder server(
        {measuringAs(0.1, 0.040), measuringAs(0.2, 0.020), measuringAs(1.2, 0.020), measuringAs(0.4, 0.030)});
    // Without a bound socket a test would see only silence and fail for a misleading reason.
    ASSERT_TRUE(server.isListening());

    expectMeasured(measure(sourceFor(server)), 0.2, 0.020);
    EXPECT_EQ(server.requestCount(), 4);
}

TEST(UDPTimeSource, aSilentServerIsAbandonedAfterTwoExchanges)
{
    LoopbackNtpResponder server;
    EXPECT_EQ(measure(sourceFor(server, 4, 100)), std::nullopt);
    // Four exchanges were allowed, but two failures in a row end the run.
    EXPECT_EQ(server.requestCount(), 2);
}

// To the socket a zero timeout means "wait for ever": that must not hold a worker for good.
TEST(UDPTimeSource, aZeroReplyTimeoutStillGivesUp)
{
    LoopbackNtpResponder server;
    EXPECT_EQ(measure(sourceFor(server, 4, 0)), std::nullopt);
    // The client may give up before the responder has read the second request.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return server.requestCount() >= 2; }, 1000));
    // Gives a stray third request time to show up before the exact count is checked.
    TestSupport::spinEventLoop(50);
    EXPECT_EQ(server.requestCount(), 2);
}

TEST(UDPTimeSource, oneFailedExchangeDoesNotEndTheRun)
{
    Reply silent;
    silent.silent = true;
    // The failures are second and fourth, never two in a row, so the run goes through all four
    // exchanges and the third reply wins with 0.010.
    LoopbackNtpResponder server({measuringAs(0.5, 0.030), silent, measuringAs(0.6, 0.010), silent});

    expectMeasured(measure(sourceFor(server, 4, 100)), 0.6, 0.010);
    EXPECT_EQ(server.requestCount(), 4);
}

// The second reply comes only with the third request, after its exchange gave up. It is skipped,
// not taken (its tiny round trip would have won) and not counted as the third exchange's failure
// (with the time-out before it, that would have ended the run): the third exchange reads on to
// its own reply and the run goes on.
TEST(UDPTimeSource, aLateReplyToAnEarlierExchangeIsSkippedAndReadingGoesOn)
{
    Reply late = measuringAs(5.0, 0.001);
    late.late = true;
    // The third exchange reads the clock twice: once for the skipped datagram, once for its own.
    LoopbackNtpResponder server({measuringAs(0.1, 0.030), late, measuringAs(0.3, 0.020, 2), measuringAs(0.4, 0.025)});

    expectMeasured(measure(sourceFor(server, 4, 100)), 0.3, 0.020);
    EXPECT_EQ(server.requestCount(), 4);
}

// A bound socket that reads requests and never answers; invalid where the address cannot be bound
// (no IPv6, or a loopback network of one address).
class SilentListener {
public:
    SilentListener(const QString& address, quint16 port)
    {
        sockaddr_storage storage{};
        socklen_t length = 0;
        if (address.contains(u':')) {
            auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
            v6->sin6_family = AF_INET6;
            v6->sin6_port = htons(port);
            inet_pton(AF_INET6, address.toLatin1().constData(), &v6->sin6_addr);
            length = sizeof *v6;
        } else {
            auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
            v4->sin_family = AF_INET;
            v4->sin_port = htons(port);
            inet_pton(AF_INET, address.toLatin1().constData(), &v4->sin_addr);
            length = sizeof *v4;
        }
        m_socket = socket(storage.ss_family, SOCK_DGRAM, 0);
        if (m_socket >= 0 && bind(m_socket, reinterpret_cast<sockaddr*>(&storage), length) != 0) {
            close(m_socket);
            m_socket = -1;
        }
    }
    ~SilentListener()
    {
        if (m_socket >= 0)
            close(m_socket);
    }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    bool isValid() const { return m_socket >= 0; }
    int requestsRead() const
    {
        int count = 0;
        char request[NTP::packetLength];
        while (recv(m_socket, request, sizeof request, MSG_DONTWAIT) == NTP::packetLength)
            ++count;
        return count;
    }

private:
    int m_socket = -1;
};

// A name whose addresses come before the responder's (127.0.0.1, always last). Where nothing
// listens the network says so at once, and the same exchange goes on to the next address; an
// address that reads but stays silent costs its exchange, the next exchange goes to the next
// address, and only the last address's silence counts toward giving up.
TEST(UDPTimeSource, triesTheAddressesOfANameInTurn)
{
    struct Case {
        const char* what;
        QStringList unreachable; // nothing listens on them
        QStringList silent;      // a socket reads and never answers
        int sampleCount;
        int timeoutMilliseconds;
    };
    const Case cases[] = {
        {"an unreachable IPv6 address", {QStringLiteral("::1")}, {}, 1, 5000},
        {"a silent IPv6 address", {}, {QStringLiteral("::1")}, 2, 100},
        {"two silent addresses", {}, {QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")}, 3, 100},
    };
    QStringList notRun;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackNtpResponder server({measuringAs(0.25, 0.015)});
        std::vector<std::unique_ptr<SilentListener>> listeners;
        for (const QString& address : c.silent)
            listeners.push_back(std::make_unique<SilentListener>(address, server.port().toUShort()));
        if (!std::all_of(listeners.cbegin(), listeners.cend(), [](const auto& l) { return l->isValid(); })) {
            notRun.append(QString::fromLatin1(c.what));
            continue;
        }
        UDPTimeSource source = sourceFor(server, c.sampleCount, c.timeoutMilliseconds);
        const QStringList addresses = c.unreachable + c.silent + QStringList{QStringLiteral("127.0.0.1")};
        source.addressesOf = [addresses](const QString&) { return addresses; };

        const QString name = QStringLiteral("time.example");
        expectMeasured(measure(source, name), 0.25, 0.015, name);
        EXPECT_EQ(server.requestCount(), 1);
        for (qsizetype i = 0; i < c.silent.size(); ++i)
            EXPECT_EQ(listeners[i]->requestsRead(), 1) << c.silent[i].toStdString() << " is asked once, before";
    }
    if (!notRun.isEmpty())
        GTEST_SKIP() << "cannot listen for: " << notRun.join(QStringLiteral(", ")).toStdString();
}

// The unreachable address's refusal comes only as its exchange runs out of time (the clock read
// after the refusal holds the exchange past its time-out). The next address is then asked in the
// next exchange, with a whole time-out to answer, and not written off as silent in this one.
TEST(UDPTimeSource, anAddressFoundUnreachableLateLeavesTheNextItsOwnExchange)
{
    constexpr int timeoutMilliseconds = 100;
    LoopbackNtpResponder server({measuringAs(0.25, 0.015)});
    SilentListener last(QStringLiteral("127.0.0.2"), server.port().toUShort());
    if (!last.isValid())
        GTEST_SKIP() << "cannot listen on 127.0.0.2";
    UDPTimeSource source = sourceFor(server, 2, timeoutMilliseconds);
    // The second reading follows the refused receive (the first stamps the request).
    source.wallClock = [readings = std::make_shared<std::atomic<int>>(0)] {
        const int reading = (*readings)++;
        if (reading == 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMilliseconds + 1));
        return clockStart + reading;
    };
    source.addressesOf = [](const QString&) {
        return QStringList{QStringLiteral("127.0.0.3"), QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2")};
    };

    const QString name = QStringLiteral("time.example");
    expectMeasured(measure(source, name), 0.25, 0.015, name);
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_EQ(last.requestsRead(), 0);
}

// One exchange per case: what the server sends decides whether the host is measured.
struct ExchangeCase {
    const char* name;
    // Empty when the proper reply is sent as it is; calling an empty std::function would throw,
    // hence the test before the call.
    std::function<void(Reply&)> change;
    std::optional<double> roundTrip; // absent: no sample
};

void PrintTo(const ExchangeCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class UDPTimeSourceExchange : public testing::TestWithParam<ExchangeCase> {};

TEST_P(UDPTimeSourceExchange, measuresOnlyAProperReply)
{
    Reply reply = measuringAs(0.25, 0.015);
    if (GetParam().change)
        GetParam().change(reply);
    LoopbackNtpResponder server({reply});

    const std::optional<TimeSample> sample = measure(sourceFor(server, 1));

    if (GetParam().roundTrip)
        expectMeasured(sample, 0.25, *GetParam().roundTrip);
    else
        EXPECT_EQ(sample, std::nullopt);
    // Holds for rejected replies too: a bad answer does not earn another request.
    EXPECT_EQ(server.requestCount(), 1);
}

// The flags byte holds the leap indicator in two bits, the version in three and the mode in three:
// 0x1C is 0, 3, 4 (a server reply) and 0xE4 is 3, 4, 4. A reply of 47 bytes is one short of the
// 48-byte NTP header, while extra bytes after it do no harm. A round trip of -0.0005 s is raised
// to zero, but -0.002 s is rejected.
INSTANTIATE_TEST_SUITE_P(
    Cases, UDPTimeSourceExchange,
    testing::Values(ExchangeCase{"aProperReply", nullptr, 0.015},
                    ExchangeCase{"version3", [](Reply& r) { r.flags = 0x1C; }, 0.015},
                    ExchangeCase{"version2", [](Reply& r) { r.flags = 0x14; }, std::nullopt},
                    ExchangeCase{"clientMode", [](Reply& r) { r.flags = 0x23; }, std::nullopt},
                    ExchangeCase{"symmetricActiveMode", [](Reply& r) { r.flags = 0x21; }, std::nullopt},
                    ExchangeCase{"leapIndicator3", [](Reply& r) { r.flags = 0xE4; }, std::nullopt},
                    ExchangeCase{"kissOfDeath", [](Reply& r) { r.stratum = 0; }, std::nullopt},
                    ExchangeCase{"stratum16", [](Reply& r) { r.stratum = 16; }, std::nullopt},
                    ExchangeCase{
                        "wrongOrigin",
                        [](Reply& r) { r.mangle = [](QByteArray& bytes) { bytes[NTP::Field::originTimestamp] ^= 1; }; },
                        std::nullopt},
                    ExchangeCase{"shortReply", [](Reply& r) { r.length = 47; }, std::nullopt},
                    ExchangeCase{"longReply", [](Reply& r) { r.length = 200; }, 0.015},
                    ExchangeCase{"zeroReceiveTimestamp",
                                 [](Reply& r) {
                                     r.mangle = [](QByteArray& bytes) {
                                         bytes.replace(NTP::Field::receiveTimestamp, 8, QByteArray(8, '\0'));
                                     };
                                 },
                                 std::nullopt},
                    ExchangeCase{"slightlyNegativeDelay", [](Reply& r) { r = measuringAs(0.25, -0.0005); }, 0.0},
                    ExchangeCase{"clearlyNegativeDelay", [](Reply& r) { r = measuringAs(0.25, -0.002); }, std::nullopt},
                    ExchangeCase{"noReply", [](Reply& r) { r.silent = true; }, std::nullopt}),
    [](const testing::TestParamInfo<ExchangeCase>& info) { return std::string(info.param.name); });

TEST(UDPTimeSource, noExchangesMeansNoSampleAndNothingSent)
{
    // A good reply is ready, so a missing sample can only mean that nobody asked.
    LoopbackNtpResponder server({measuringAs(0, 0.01)});
    EXPECT_EQ(measure(sourceFor(server, 0)), std::nullopt);
    TestSupport::spinEventLoop(50);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST(UDPTimeSource, aClosedPortOrAnUnknownServiceGivesNoSample)
{
    QString closedPort;
    {
        // Borrows a free port number and releases it at the end of the block, so that nothing
        // should be listening there.
        LoopbackNtpResponder gone;
        closedPort = gone.port();
    }
    UDPTimeSource source(4, 0.01, 200);
    source.port = closedPort;
    EXPECT_EQ(measure(source), std::nullopt);

    // Port is text and may be a service name, so this fails while resolving, before any exchange.
    source.port = QStringLiteral("no-such-service");
    EXPECT_EQ(measure(source), std::nullopt);
}

TEST(UDPTimeSource, eachFailedMeasurementIsLoggedOnceWithItsReason)
{
    QString closedPort;
    {
        LoopbackNtpResponder gone;
        closedPort = gone.port();
    }
    Reply kissOfDeath = measuringAs(0, 0.01);
    kissOfDeath.stratum = 0;
    struct Case {
        const char* what;
        QList<Reply> script;
        std::optional<QString> port; // none: the responder's
        const char* reason;          // none expected when empty
    };
    // The bogus reply is scripted twice because it takes two failures in a row to end a run; even
    // so, one warning is expected for the whole measurement.
    const Case cases[] = {
        {"a good reply", {measuringAs(0, 0.01)}, std::nullopt, ""},
        {"a bogus reply", {kissOfDeath, kissOfDeath}, std::nullopt, "stratum is 0"},
        {"a silent server", {}, std::nullopt, "no reply within 100 ms"},
        {"a closed port", {}, closedPort, "cannot receive"},
        {"an unknown service", {}, QStringLiteral("no-such-service"), "cannot resolve the name"},
    };
    for (const Case& c : cases) {
        LoopbackNtpResponder server(c.script);
        UDPTimeSource source = sourceFor(server, 4, 100);
        if (c.port)
            source.port = *c.port;
        // Has to exist before the measurement starts in order to catch its warnings.
        const LogCapture log("tarnwick.ntp");
        measure(source);
        const QStringList warnings = log.warnings();
        if (*c.reason == '\0') {
            EXPECT_TRUE(warnings.isEmpty()) << c.what << ": " << warnings.join(u'|').toStdString();
            continue;
        }
        // Stops here on a wrong count, since first() below needs an entry.
        ASSERT_EQ(warnings.size(), 1) << c.what << ": " << warnings.join(u'|').toStdString();
        EXPECT_TRUE(warnings.first().contains(QStringLiteral("127.0.0.1"))) << c.what;
        EXPECT_TRUE(warnings.first().contains(QString::fromLatin1(c.reason)))
            << c.what << ": " << warnings.first().toStdString();
    }
}

// The 32-bit seconds wrap at the end of each NTP era; a measurement across the wrap, or in the
// next era, comes out as it does today.
TEST(UDPTimeSource, measuresAcrossAndBeyondTheEndOfTheFirstEra)
{
    const double instants[] = {
        2085978495.5, // 2036-02-07 06:28:15.5 UTC: sent in the first era, answered in the second
        4102444800,   // 2100-01-01 00:00:00 UTC
    };
    for (double instant : instants) {
        LoopbackNtpResponder server({measuringAs(0.25, 0.015)});
        UDPTimeSource source = sourceFor(server, 1);
        source.wallClock = steppingClock(instant);
        expectMeasured(measure(source), 0.25, 0.015);
    }
}

// A program that ends while its measurement waits for a reply, or pauses between exchanges, ends
// then, not after the measurement's ten-minute waits.
TEST(UDPTimeSource, aProgramThatEndsMidMeasurementDoesNotWaitForIt)
{
    struct Case {
        const char* what;
        QList<Reply> script;
        const char* spacing;
    };
    const Case cases[] = {
        {"waiting for a reply", {}, "0.01"},
        {"pausing between exchanges", {measuringAs(0, 0.01)}, "600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackNtpResponder server(c.script);
        QProcess program;
        program.start(QStringLiteral(ENDING_MID_MEASUREMENT_PATH), {server.port(), QString::fromLatin1(c.spacing)});
        ASSERT_TRUE(TestSupport::waitUntil([&] { return server.requestCount() >= 1; }, 30000));
        program.closeWriteChannel();
        // A tenth of one reply time-out: only a stalled machine comes near it.
        EXPECT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << "the measurement had ended before the program";
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }
}

TEST(UDPTimeSource, waitingForSilentServersNeitherBlocksTheCallerNorHoldsTheGlobalPool)
{
    LoopbackNtpResponder server;
    UDPTimeSource source = sourceFor(server, 2, 400);
    QList<QFuture<std::optional<TimeSample>>> pending;
    for (int check = 0; check < 6; ++check)
        pending.append(source.sample(QStringLiteral("127.0.0.1")));
    // Each check faces a silent server and a 400 ms timeout, so a finished future here would mean
    // that sample() had blocked.
    for (const auto& future : pending)
        EXPECT_FALSE(future.isFinished());

    ASSERT_TRUE(TestSupport::waitUntil([&] { return server.requestCount() >= 6; }));
    // Requests are out and replies are being waited for, yet the global pool is idle, which leaves
    // it free for other work.
    EXPECT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0);
    // The responder and the source stay alive until the last measurement has ended.
    for (auto& future : pending)
        future.waitForFinished();
}

} // namespace
