// The clock-check policy on its own: what it publishes, when the shown times must follow, and which
// changes of the preferences start a new check.
#include "clockcheck/ClockCheckPolicy.h"
#include "ClockModelHarness.h"
#include "timecheck/TimeCheck.h"

#include <gtest/gtest.h>

namespace {

class ClockCheckPolicyTest : public ::testing::Test {
protected:
    // Replies are held back from the outset, so a check begun by start() stays running until a
    // test calls release().
    ClockCheckPolicyTest() { source->hold(true); }

    ClockCheckPolicy& start()
    {
        // The callbacks capture the fixture: one reads its clock, the other counts how often the
        // policy asks for the shown times to be refreshed.
        policy = std::make_unique<ClockCheckPolicy>(
            preferences, source, [this] { return clock; }, waits, [this] { ++shown; });
        policy->start(&events);
        return *policy;
    }

    double clock = ClockModelHarness::startInstant;
    int shown = 0;
    Preferences preferences;
    std::shared_ptr<ScriptedTimeSource> source = std::make_shared<ScriptedTimeSource>();
    ManualWaitScheduler waits;
    SystemEvents events;
    // Declared last and so destroyed first, while the preferences, waits, events and counter it
    // uses still exist.
    std::unique_ptr<ClockCheckPolicy> policy;
};

TEST_F(ClockCheckPolicyTest, everyPublishedResultIsShownAtOnceWithItsCorrection)
{
    ClockCheckPolicy& checks = start();
    EXPECT_EQ(shown, 0); // a running check changes nothing shown
    // The answers are prepared while the source still holds them. Releasing lets them out, and
    // settle() lets the policy take them in before anything is read.
    source->answerAll(2.5, 0.02);
    source->release();
    ClockModelHarness::settle();
    EXPECT_TRUE(checks.timeCheck().is<TimeCheckState::Corrected>());
    EXPECT_DOUBLE_EQ(checks.correction(), 2.5);
    EXPECT_EQ(shown, 1);

    // Switching the check off takes effect inside this call, with no settling: the 2.5 s
    // correction falls to zero and the times are refreshed a second time.
    preferences.setBoolean(ClockCheckPolicy::checkTimeServerKey, false);
    EXPECT_TRUE(checks.timeCheck().is<TimeCheckState::Off>());
    EXPECT_EQ(checks.correction(), 0);
    EXPECT_EQ(shown, 2);
}

TEST_F(ClockCheckPolicyTest, onlyAChangedServerChoiceStartsANewCheck)
{
    ClockCheckPolicy& checks = start();
    EXPECT_EQ(checks.timeServersAsked(), TimeCheck::servers);
    // Marks where the first check's requests end, so mid(asked) below yields just the requests of
    // a later check.
    const qsizetype asked = source->asked().size();

    preferences.setBoolean(QStringLiteral("unrelated"), true);
    EXPECT_EQ(source->asked().size(), asked);

    preferences.setBoolean(TimeCheck::serverKey(TimeCheck::servers.constFirst()), false);
    // With the first server switched off, the new check must ask the remaining ones in their
    // listed order.
    EXPECT_EQ(checks.timeServersAsked(), TimeCheck::servers.mid(1));
    EXPECT_EQ(source->asked().mid(asked), TimeCheck::servers.mid(1));
}

} // namespace
