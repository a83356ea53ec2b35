// One saved location as a line of the recents list: what the owner shows, not what it stores.
#pragma once

#include <QtCore/QString>

struct RecentsRow {
    QString id;       // the owner's identifier of the saved location
    QString title;    // its name
    QString subtitle; // its coordinates or a caption (see RecentsSubtitleStyle)
    bool isInUse = false;
    bool isDefault = false;

    friend bool operator==(const RecentsRow&, const RecentsRow&) = default;
};
