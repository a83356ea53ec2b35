// A location service asked for one position at a time: CurrentLocationFinder's view of it.
#pragma once

#include "location/LocationServiceManaging.h"

class OneShotLocationManaging : public virtual LocationServiceManaging {
public:
    // Delivers one position (or a failure) to the delegate.
    virtual void requestLocation() = 0;
};
