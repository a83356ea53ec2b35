// A refine question waiting for the user's answer, with what each answer does to the clock: move
// the nearby recent to the new place, or save the place as a recent of its own.
#pragma once

#include "locations/RefineRequest.h"
#include "locations/SavedLocation.h"

#include <QtCore/QUuid>

class ClockViewModel;

struct PendingRefine {
    QUuid id;              // new for every question
    RefineRequest request; // the nearby recent, the new place, their distance
    bool show = false;     // after the answer, show the resulting recent (else leave the clock alone)

    // A new question about `request`.
    static PendingRefine asking(const RefineRequest& request, bool show);

    // The recent moved to the place (same identifier and name); shown when `show`.
    SavedLocation refine(ClockViewModel& model) const;
    // The place stored as a recent of its own; shown when `show`.
    SavedLocation saveSeparately(ClockViewModel& model) const;

    bool operator==(const PendingRefine&) const = default;
};
