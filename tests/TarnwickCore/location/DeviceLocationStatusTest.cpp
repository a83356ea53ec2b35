// What the clock shows while it waits for the device position.

#include "location/DeviceLocationStatus.h"

#include <gtest/gtest.h>

namespace {

// One row of inputs for evaluate(); waited is the time in seconds between the start and the moment
// of asking.
struct EvaluateCase {
    bool hasLocation;
    bool accessDenied;
    double waited;
    DeviceLocationStatus expected;
};

TEST(DeviceLocationStatus, evaluatePrefersAPositionThenADenialThenThePatience)
{
    // 14.9 and 15.0 sit on either side of the limit: at exactly 15 seconds the patience is over. A
    // denial counts at once and does not change with time, and a position wins even when access is
    // denied.
    const EvaluateCase cases[] = {
        {false, false, 0.0, DeviceLocationStatus::acquiring}, {false, false, 14.9, DeviceLocationStatus::acquiring},
        {false, false, 15.0, DeviceLocationStatus::noFixYet}, {false, true, 0.0, DeviceLocationStatus::denied},
        {false, true, 60.0, DeviceLocationStatus::denied},    {true, true, 60.0, DeviceLocationStatus::found},
        {true, false, 0.0, DeviceLocationStatus::found},
    };
    // A start as large as a real clock value shows that only the difference counts. Adding 15.0 to
    // it is exact in a double, so the boundary row does not depend on rounding.
    const double start = 1'700'000'000.0;
    for (const EvaluateCase& item : cases) {
        EXPECT_EQ(DeviceLocationStatus::evaluate(item.hasLocation, item.accessDenied, start, start + item.waited),
                  item.expected)
            << item.hasLocation << item.accessDenied << ' ' << item.waited;
    }
}

TEST(DeviceLocationStatus, textsComeFromTheCoreTableInTheForcedLanguage)
{
    const QLocale english(QLocale::English);
    const QLocale spanish(QLocale::Spanish);
    // A found position shows no text at all, while acquiring has a subtitle but no notice.
    EXPECT_EQ(DeviceLocationStatus(DeviceLocationStatus::found).subtitle(english), std::nullopt);
    EXPECT_EQ(DeviceLocationStatus(DeviceLocationStatus::found).notice(english), std::nullopt);
    EXPECT_EQ(DeviceLocationStatus(DeviceLocationStatus::acquiring).notice(english), std::nullopt);
    EXPECT_EQ(DeviceLocationStatus(DeviceLocationStatus::acquiring).subtitle(english),
              QStringLiteral("Finding your location…"));
    EXPECT_EQ(DeviceLocationStatus(DeviceLocationStatus::noFixYet).subtitle(spanish),
              QStringLiteral("Aún no hay posición"));

    for (DeviceLocationStatus status : {DeviceLocationStatus::noFixYet, DeviceLocationStatus::denied}) {
        for (const QLocale& locale : {english, spanish}) {
            const std::optional<QString> subtitle = status.subtitle(locale);
            const std::optional<QString> notice = status.notice(locale);
            // Both are dereferenced below, so a missing one has to end the test here.
            ASSERT_TRUE(subtitle && notice);
            EXPECT_FALSE(subtitle->startsWith(QLatin1String("locationStatus."))) << "a missing key shows itself";
            EXPECT_FALSE(notice->startsWith(QLatin1String("locationStatus.")));
        }
        // Differing texts show that Spanish has its own entry and does not fall back to English.
        EXPECT_NE(status.notice(english), status.notice(spanish));
    }
}

} // namespace
