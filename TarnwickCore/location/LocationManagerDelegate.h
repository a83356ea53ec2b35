// What a location service calls back: access changes, new positions and failures. Calls arrive
// on the thread that owns the service (the main thread).
#pragma once

#include "location/LocationServiceError.h"

#include <QtCore/QList>
#include <QtPositioning/QGeoCoordinate>

class LocationServiceManaging;

class LocationManagerDelegate {
public:
    virtual ~LocationManagerDelegate() = default;

    // The service's authorizationStatus() changed (or was first determined).
    virtual void locationManagerDidChangeAuthorization(LocationServiceManaging& manager) = 0;
    // New positions, oldest first; the list may be empty.
    virtual void locationManagerDidUpdateLocations(LocationServiceManaging& manager,
                                                   const QList<QGeoCoordinate>& locations) = 0;
    virtual void locationManagerDidFailWithError(LocationServiceManaging& manager,
                                                 const LocationServiceError& error) = 0;
};
