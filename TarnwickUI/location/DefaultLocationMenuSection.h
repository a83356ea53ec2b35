// The default-location entries appended to a recents menu: make the location in use the default,
// a toggle for "the device's location is the default", and clear the default.
#pragma once

#include <QtCore/QLocale>

#include <functional>
#include <optional>

class QMenu;

struct DefaultLocationMenuSection {
    bool canMakeInUseDefault = false;
    bool isCurrentLocationDefault = false;
    bool hasDefault = false;
    std::optional<QLocale> locale;
    std::function<void()> makeInUseDefault;
    std::function<void()> makeCurrentLocationDefault;
    std::function<void()> clearDefault;

    // Appends a divider and the section's entries to `menu`.
    void fill(QMenu* menu) const;
};
