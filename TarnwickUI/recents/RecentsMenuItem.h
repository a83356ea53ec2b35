// One saved location as an item of a recents menu, with what choosing it does.
#pragma once

#include <QtCore/QString>

#include <functional>

struct RecentsMenuItem {
    QString id;
    QString title;
    bool isInUse = false;
    std::function<void()> action;
};
