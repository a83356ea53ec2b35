/*
 * Checks how a clock-check state turns into a displayed-time correction and when two states count
 * as equal. The states are built through their factories from one shared sample and compared
 * directly, so no network or event loop is involved.
 */
#include "timecheck/TimeCheckState.h"

#include <gtest/gtest.h>

namespace {
const TimeSample sample{2.5, 0.08, QStringLiteral("time.example.org")};
} // namespace

TEST(TimeCheckState, onlyACorrectedStateShiftsTheDisplayedTime)
{
    EXPECT_EQ(TimeCheckState::corrected(sample, 100).correction(), 2.5);
    EXPECT_EQ(TimeCheckState::verified(sample, 100).correction(), 0);
    EXPECT_EQ(TimeCheckState::unavailable(TimeCheckFailure::noReply, 100).correction(), 0);
    EXPECT_EQ(TimeCheckState::off().correction(), 0);
    EXPECT_EQ(TimeCheckState().correction(), 0);
    // A default-constructed state is the checking case, which is why it corrects by nothing.
    EXPECT_TRUE(TimeCheckState().is<TimeCheckState::Checking>());
}

TEST(TimeSample, uncertaintyIsHalfTheRoundTripAndNeverNegative)
{
    // Halving a double is exact, so 0.08 gives the very value written as 0.04 and needs no
    // tolerance.
    EXPECT_EQ(sample.uncertainty(), 0.04);
    EXPECT_EQ((TimeSample{0, -1, QString()}).uncertainty(), 0);
}

TEST(TimeCheckState, statesAreEqualOnlyWithTheSameCaseAndPayload)
{
    TimeSample other = sample;
    other.server = QStringLiteral("other.example.org");
    EXPECT_EQ(TimeCheckState::corrected(sample, 100), TimeCheckState::corrected(sample, 100));
    EXPECT_NE(TimeCheckState::corrected(sample, 100), TimeCheckState::verified(sample, 100));
    // The check time counts too: a later check with the same sample is a different state.
    EXPECT_NE(TimeCheckState::corrected(sample, 100), TimeCheckState::corrected(sample, 101));
    EXPECT_NE(TimeCheckState::corrected(sample, 100), TimeCheckState::corrected(other, 100));
    EXPECT_NE(TimeCheckState::unavailable(TimeCheckFailure::noReply, 1),
              TimeCheckState::unavailable(TimeCheckFailure::tooImprecise, 1));
    EXPECT_EQ(TimeCheckState::off(), TimeCheckState::off());
    EXPECT_NE(TimeCheckState::off(), TimeCheckState::checking());
}
