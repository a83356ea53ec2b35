/*
 * Carries out the user's answer by handing the place to the model, either against the existing
 * recent or as a new entry. The identifier to show is taken from the entry the model returns,
 * since a Place has none.
 */
#include "locations/PendingRefine.h"

#include "ClockViewModel.h"

PendingRefine PendingRefine::asking(const RefineRequest& request, bool show)
{
    return PendingRefine{QUuid::createUuid(), request, show};
}

SavedLocation PendingRefine::refine(ClockViewModel& model) const
{
    const Place& place = request.place;
    const SavedLocation refined = model.refineRecent(request.existing, place.name, place.latitude, place.longitude);
    if (show)
        model.showRecent(refined.id);
    return refined;
}

SavedLocation PendingRefine::saveSeparately(ClockViewModel& model) const
{
    const Place& place = request.place;
    const SavedLocation stored = model.addRecent(place.name, place.latitude, place.longitude);
    if (show)
        model.showRecent(stored.id);
    return stored;
}
