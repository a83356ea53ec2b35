// The location service as the clock follows it: continuous updates on top of the shared
// delegate, accuracy and access members.
#pragma once

#include "location/LocationServiceManaging.h"

// The shared members are a virtual base, so one service (QtPositioningLocationManager) can be
// both this and a OneShotLocationManaging.
class LocationManaging : public virtual LocationServiceManaging {
public:
    virtual void startUpdatingLocation() = 0;
    virtual void stopUpdatingLocation() = 0;
};
