// The location service as the clock follows it: continuous updates on top of the shared
// delegate, accuracy and access members.
#pragma once

#include "location/LocationServiceManaging.h"

class LocationManaging : public LocationServiceManaging {
public:
    virtual void startUpdatingLocation() = 0;
    virtual void stopUpdatingLocation() = 0;
};
