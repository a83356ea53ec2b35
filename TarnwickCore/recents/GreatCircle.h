// Ground distance between two positions on the Earth, as a great circle on a sphere of the mean
// Earth radius: close enough (well under a metre at a few kilometres) for the recents' neighbourhood.
#pragma once

namespace GreatCircle {

// The IUGG mean Earth radius, metres.
inline constexpr double meanEarthRadiusMeters = 6371008.8;

// Metres along the Earth's surface between two positions given in degrees (latitude north-positive,
// longitude east-positive), by the haversine formula, which stays accurate at short range.
double distance(double latitude1, double longitude1, double latitude2, double longitude2);

} // namespace GreatCircle
