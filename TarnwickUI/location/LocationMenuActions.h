// What the active clock window offers the Location menu; absent while no clock window is active.
#pragma once

#include <functional>

struct LocationMenuActions {
    std::function<void()> useCurrentLocation; // switch the window to the device's location
    bool isLocating = false;                  // the window is waiting for a device position
    std::function<void()> editLocation;       // open the location editor for the window
};
