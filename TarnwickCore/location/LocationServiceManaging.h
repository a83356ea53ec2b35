// The part of a location service that both the continuous and the one-shot users need:
// the delegate, the wanted accuracy and the access state.
#pragma once

#include "location/LocationAuthorizationStatus.h"

class LocationManagerDelegate;

class LocationServiceManaging {
public:
    virtual ~LocationServiceManaging() = default;

    // Not owned; the delegate clears itself before it goes away.
    virtual LocationManagerDelegate* delegate() const = 0;
    virtual void setDelegate(LocationManagerDelegate* delegate) = 0;
    // Metres.
    virtual double desiredAccuracy() const = 0;
    virtual void setDesiredAccuracy(double metres) = 0;
    virtual LocationAuthorizationStatus authorizationStatus() const = 0;
    // The answer arrives later as an authorization change.
    virtual void requestWhenInUseAuthorization() = 0;
};
