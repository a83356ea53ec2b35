// The question whether an existing recent should move to a place just entered near it, instead
// of the place being saved as a recent of its own.
#pragma once

#include "locations/Place.h"
#include "locations/SavedLocation.h"

#include <QtCore/QUuid>

struct RefineRequest {
    QUuid id;               // new for every request
    SavedLocation existing; // the recent near the place
    Place place;            // the place just entered
    double distance = 0;    // metres from the place to `existing`

    bool operator==(const RefineRequest&) const = default;
};
