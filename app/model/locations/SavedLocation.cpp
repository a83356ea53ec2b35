/*
 * Creates entries, compares their positions and moves them; a move keeps identifier and name.
 */
#include "locations/SavedLocation.h"

#include <cmath>

SavedLocation SavedLocation::create(const QString& name, double latitude, double longitude)
{
    return {QUuid::createUuid(), name, latitude, longitude};
}

bool SavedLocation::isSameSpot(const SavedLocation& other) const
{
    // Each axis is tested separately, and names and identifiers play no part.
    return std::abs(latitude - other.latitude) < spotTolerance && std::abs(longitude - other.longitude) < spotTolerance;
}

SavedLocation SavedLocation::withCoordinates(const SavedLocation& other) const
{
    return {id, name, other.latitude, other.longitude};
}
