// The readouts that need no place: the correction of a clock check shifts everything shown alike,
// and the sidereal kind follows its setting.
#include "readouts/TickingReadouts.h"
#include "preferences/Preferences.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

namespace {

constexpr double instant = 1700000000.25; // 2023-11-14 22:13:20.25 UTC

TEST(TickingReadouts, aCorrectionShiftsTheInstantTheJulianDateAndTheSiderealTimeAlike)
{
    Preferences preferences;
    TickingReadouts readouts(preferences);
    const auto corrected = readouts.shownInstant(instant, 2.5);
    const auto later = readouts.shownInstant(instant + 2.5, 0);
    EXPECT_EQ(corrected.instant, later.instant);
    EXPECT_EQ(corrected.julianDate, later.julianDate);
    EXPECT_EQ(corrected.greenwichHours, later.greenwichHours);

    readouts.tick(instant, 2.5);
    EXPECT_EQ(readouts.readouts()->greenwichTimeString(), QStringLiteral("22:13:22"));
}

TEST(TickingReadouts, theSiderealKindFollowsItsSettingFromTheNextTick)
{
    Preferences preferences;
    TickingReadouts readouts(preferences);
    QSignalSpy kindChanged(&readouts, &TickingReadouts::siderealKindChanged);
    const double mean = readouts.tick(instant, 0).greenwichHours;
    EXPECT_EQ(readouts.siderealKind(), SiderealTimeKind::mean);

    preferences.setBoolean(TickingReadouts::useApparentSiderealTimeKey, true);
    EXPECT_EQ(kindChanged.count(), 0); // published by the tick, with the readouts it changes
    const double apparent = readouts.tick(instant, 0).greenwichHours;
    EXPECT_EQ(readouts.siderealKind(), SiderealTimeKind::apparent);
    EXPECT_EQ(kindChanged.count(), 1);
    // The equation of the equinoxes is about a second of time, never zero in 2023.
    EXPECT_NE(apparent, mean);
    EXPECT_LT(std::abs(apparent - mean) * 3600, 1.2);
}

} // namespace
