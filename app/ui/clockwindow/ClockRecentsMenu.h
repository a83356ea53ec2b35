// The content of the clock's recents menus (the toolbar's and the menu bar's): one item per
// recent, checked when shown, using it when chosen; manage opens the recents window; then the
// default-location entries.
#pragma once

#include "recents/RecentsMenuContent.h"

#include <functional>

class ClockViewModel;

namespace ClockRecentsMenu {

RecentsMenuContent content(ClockViewModel& model, std::function<void()> manage);

} // namespace ClockRecentsMenu
