#include "recents/GreatCircle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace GreatCircle {

double distance(double latitude1, double longitude1, double latitude2, double longitude2)
{
    constexpr double radiansPerDegree = std::numbers::pi / 180.0;
    const double phi1 = latitude1 * radiansPerDegree;
    const double phi2 = latitude2 * radiansPerDegree;
    const double halfDeltaPhi = (phi2 - phi1) / 2.0;
    const double halfDeltaLambda = (longitude2 - longitude1) * radiansPerDegree / 2.0;
    const double sinHalfPhi = std::sin(halfDeltaPhi);
    const double sinHalfLambda = std::sin(halfDeltaLambda);
    // Rounding can push the haversine a hair past 1 for antipodal points; sqrt(1 - h) must stay real.
    const double h =
        std::clamp(sinHalfPhi * sinHalfPhi + std::cos(phi1) * std::cos(phi2) * sinHalfLambda * sinHalfLambda, 0.0, 1.0);
    return 2.0 * meanEarthRadiusMeters * std::atan2(std::sqrt(h), std::sqrt(1.0 - h));
}

} // namespace GreatCircle
