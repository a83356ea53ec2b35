// The NTP client against a real server: chronyd on loopback.
#include "ChronyServer.h"
#include "platform/WallClock.h"
#include "timecheck/TimeCheck.h"
#include "timecheck/UDPTimeSource.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Starts a server for each test and points the time source at the port it reports. Skipping or
// failing in SetUp keeps the test body from running, so the bodies can rely on a serving server.
class AgainstChrony : public testing::Test {
protected:
    void SetUp() override
    {
        if (ChronyServer::executable().isEmpty())
            GTEST_SKIP() << "chronyd is not installed (Debian package chrony): no real NTP server to ask";
        server = std::make_unique<ChronyServer>();
        ASSERT_TRUE(server->isServing()) << server->failure().toStdString();
        source.spacing = 0.05;
        source.port = server->port();
    }

    std::unique_ptr<ChronyServer> server;
    UDPTimeSource source;
};

TEST_F(AgainstChrony, aServerOfOurOwnClockMeasuresNearZeroOffset)
{
    const auto result = TestSupport::await(source.sample(server->host()), 10000);
    // The outer optional tells whether the wait ended with a result, the inner one whether the
    // server gave a usable sample. Both have to be checked before the double dereference below.
    ASSERT_TRUE(result.has_value());

    ASSERT_TRUE(result->has_value()) << "chronyd gave no usable reply";
    const TimeSample& sample = **result;
    // Server and client read the same clock, so the true offset is zero and what remains is
    // measurement error over loopback.
    EXPECT_LT(std::abs(sample.offset), 0.005);
    EXPECT_GE(sample.roundTrip, 0);
    EXPECT_LT(sample.roundTrip, 0.05);
    EXPECT_EQ(sample.server, server->host());
}

TEST_F(AgainstChrony, aCheckAgainstItVerifiesTheClock)
{
    const auto state = TestSupport::await(TimeCheck::run({server->host()}, source, WallClock::now), 10000);
    ASSERT_TRUE(state.has_value());

    const auto* verified = state->get<TimeCheckState::Verified>();
    ASSERT_TRUE(verified) << "the check was not verified";
    // The clock is read again after the check has finished, so the tolerance has to cover the time
    // in between.
    EXPECT_NEAR(verified->checkedAt, WallClock::now(), 5);
}

} // namespace
