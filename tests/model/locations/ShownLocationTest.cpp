// The shown place on its own: what a tick writes for it, and that every change of it is shown at once.
#include "locations/ShownLocation.h"
#include "ScriptedLocationManager.h"
#include "VelmoraBuildInfo.h"
#include "preferences/Preferences.h"
#include "readouts/ClockDigits.h"
#include "readouts/ClockReadouts.h"

#include <gtest/gtest.h>

namespace {

class ShownLocationTest : public ::testing::Test {
protected:
    ShownLocation& make()
    {
        place = std::make_unique<ShownLocation>(
            ShownLocation::Parts{preferences, std::make_unique<ScriptedLocationManager>(true), 5, std::nullopt,
                                 [] { return 1700000000.0; }, [this] { ++shown; }});
        return *place;
    }

    Preferences preferences;
    ClockReadouts readouts;
    int shown = 0;
    std::unique_ptr<ShownLocation> place;
};

TEST_F(ShownLocationTest, aTickWritesTheSiderealReadoutAndTitlesOfThePlaceShown)
{
    ShownLocation& location = make();
    location.tick(6.0, 1700000000.0, readouts);
    EXPECT_EQ(readouts.lstString(), ClockDigits::placeholder()); // no device position yet
    EXPECT_FALSE(location.shownPlace());

    location.useEnteredLocation(QStringLiteral("Mauna Kea"), 19.8207, -155.4681);
    location.tick(6.0, 1700000000.0, readouts);
    // 6 h at Greenwich is 6 h − 155.4681° / 15 = 19:38:07.6 local.
    EXPECT_EQ(readouts.lstString(), QStringLiteral("19:38:07"));
    EXPECT_EQ(location.windowTitle(), QStringLiteral("Mauna Kea"));
    EXPECT_EQ(location.shownPlace(), (ShownPlace{QStringLiteral("Mauna Kea"), 19.8207, -155.4681}));

    // A recent removed elsewhere while shown: no readout, and the plain title again.
    location.showRecent(QUuid::createUuid());
    location.tick(6.0, 1700000000.0, readouts);
    EXPECT_EQ(readouts.lstString(), ClockDigits::placeholder());
    EXPECT_EQ(location.windowTitle(), QString::fromLatin1(VelmoraBuildInfo::name));
    EXPECT_EQ(location.windowSubtitle(), QString());
}

TEST_F(ShownLocationTest, everyChangeOfTheShownPlaceIsShownAtOnce)
{
    ShownLocation& location = make();
    location.useEnteredLocation(QStringLiteral("A"), 10, 10);
    location.useEnteredLocation(QStringLiteral("B"), 20, 20);
    const int before = shown;
    EXPECT_EQ(before, 2);
    location.useRecent(location.savedLocations().constLast().id);
    location.clearRecents();
    EXPECT_EQ(shown, before + 2);
    EXPECT_TRUE(location.locationSource().isDevice());
}

} // namespace
