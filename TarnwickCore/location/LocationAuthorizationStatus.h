// Whether the user lets the application read the device position; the numeric values are the
// ones the location logic compares against, whatever service reports them.
#pragma once

enum class LocationAuthorizationStatus {
    notDetermined = 0,
    restricted = 1,
    denied = 2,
    authorizedAlways = 3,
    authorizedWhenInUse = 4,
};
