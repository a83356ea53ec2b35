// The default-location entries of the clock's recents menus (toolbar and menu bar), from the
// clock model's shown location and default.
#pragma once

#include "location/DefaultLocationMenuSection.h"

class ClockViewModel;

namespace DefaultLocationItems {

// The section as it stands now; its actions call the model.
DefaultLocationMenuSection section(ClockViewModel& model);

} // namespace DefaultLocationItems
