/*
 * Builds a recents menu's content as a snapshot of the model's saved locations. The item actions
 * and the extra section refer back to the model, which must outlive the content.
 */
#include "clockwindow/ClockRecentsMenu.h"

#include "ClockViewModel.h"
#include "clockwindow/DefaultLocationItems.h"
#include "locations/RecentIdentifiers.h"

#include <utility>

namespace ClockRecentsMenu {

RecentsMenuContent content(ClockViewModel& model, std::function<void()> manage)
{
    RecentsMenuContent content;
    const std::optional<QUuid> shown = model.locationSource().savedID();
    // The id is captured by copy because the loop variable is gone when the item is chosen. With
    // no saved location shown, the empty optional equals no id and nothing is checked.
    for (const SavedLocation& recent : model.savedLocations())
        content.items.append(RecentsMenuItem{RecentIdentifiers::text(recent.id), recent.name, shown == recent.id,
                                             [&model, id = recent.id] { model.useRecent(id); }});
    content.manage = std::move(manage);
    content.extra = [&model](QMenu* menu) { DefaultLocationItems::section(model).fill(menu); };
    return content;
}

} // namespace ClockRecentsMenu
