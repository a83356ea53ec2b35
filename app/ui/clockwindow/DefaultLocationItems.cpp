/*
 * Reads the model once for the entries' states and gives each entry an action that calls back into
 * it.
 */
#include "clockwindow/DefaultLocationItems.h"

#include "ClockViewModel.h"

namespace DefaultLocationItems {

DefaultLocationMenuSection section(ClockViewModel& model)
{
    const std::optional<QUuid> shown = model.locationSource().savedID();
    const auto choice = model.defaultChoice();
    DefaultLocationMenuSection section;
    // Offered only when a saved location is shown and it isn't the default already.
    section.canMakeInUseDefault = shown && !(choice && choice->recentID() == shown);
    section.isCurrentLocationDefault = model.isDeviceDefault();
    section.hasDefault = choice.has_value();
    section.makeInUseDefault = [&model] {
        // The id is read again on use, since the shown location may have changed after the section
        // was made.
        if (const std::optional<QUuid> id = model.locationSource().savedID())
            model.makeDefault(*id);
    };
    section.makeCurrentLocationDefault = [&model] { model.makeDeviceDefault(); };
    section.clearDefault = [&model] { model.clearDefault(); };
    return section;
}

} // namespace DefaultLocationItems
