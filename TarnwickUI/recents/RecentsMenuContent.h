// Fills a menu with the recents: one item per saved location (a check mark on the one in use),
// or a "none" line; then a divider, the item that opens the recents window, and the owner's extras.
#pragma once

#include "recents/RecentsMenuItem.h"

#include <QtCore/QList>
#include <QtCore/QLocale>

#include <functional>
#include <optional>

class QMenu;

struct RecentsMenuContent {
    // Names longer than about this many characters are elided in the menu.
    static constexpr int longestMenuTitle = 40;

    QList<RecentsMenuItem> items;
    std::optional<QLocale> locale;
    std::function<void()> manage;
    // Appends more entries at the end (for example the default-location section); may be empty.
    std::function<void(QMenu*)> extra;

    // Appends the content to `menu`.
    void fill(QMenu* menu) const;

    // Makes `menu` show the content `provider` gives at the moment it opens, so it is always current.
    static void attach(QMenu* menu, std::function<RecentsMenuContent()> provider);
};
