/*
 * Compares the great-circle distance with a table of reference values, from a zero distance up to
 * half the circumference.
 */
#include "recents/GreatCircle.h"

#include <gtest/gtest.h>

#include <numbers>

// Expected values from the vector (atan2 of cross and dot product) form on the same sphere, an
// independent way to the same great-circle distance.
TEST(GreatCircle, agreesWithKnownDistancesToWithinAMetre)
{
    // One degree on the equator is pi / 180 times the mean radius, about 111195 m. Across the date
    // line the longitudes differ by 359.999 numerically but by only 0.001 degrees on the ground:
    // 111.195 m times cos 10° is about 109.5 m.
    const struct {
        const char* what;
        double latitude1, longitude1, latitude2, longitude2, meters;
    } cases[] = {
        {"one degree along the equator", 0, 0, 0, 1, 111195.0802},
        {"Paris to London", 48.8566, 2.3522, 51.5074, -0.1278, 343556.5349},
        {"along a parallel in the Midwest", 46.8721, -96.7898, 46.8721, -93.265, 267919.4225},
        {"New York to Sydney", 40.7128, -74.0060, -33.8688, 151.2093, 15988777.5916},
        {"pole to pole", 90, 0, -90, 0, std::numbers::pi * GreatCircle::meanEarthRadiusMeters},
        {"antipodes on the equator", 0, 0, 0, 180, std::numbers::pi * GreatCircle::meanEarthRadiusMeters},
        {"across the date line", 10, 179.9995, 10, -179.9995, 109.5058},
        {"the same point", 46.8721, -96.7898, 46.8721, -96.7898, 0},
    };
    for (const auto& c : cases) {
        // Each pair is also measured with its ends swapped, since the distance must not depend on
        // direction.
        EXPECT_NEAR(GreatCircle::distance(c.latitude1, c.longitude1, c.latitude2, c.longitude2), c.meters, 1.0)
            << c.what;
        EXPECT_NEAR(GreatCircle::distance(c.latitude2, c.longitude2, c.latitude1, c.longitude1), c.meters, 1.0)
            << c.what;
    }
}
