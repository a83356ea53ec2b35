// One saved location as a line of the recents list: what the owner shows, not what it stores.
#pragma once

#include <QtCore/QString>

// How the second line of a row is set: coordinates in a small monospaced font, or a caption; both in
// the secondary text colour.
enum class RecentsSubtitleStyle {
    coordinates,
    caption,
};

struct RecentsRow {
    QString id;       // the owner's identifier of the saved location
    QString title;    // its name
    QString subtitle; // its coordinates or a caption, set in a RecentsSubtitleStyle
    bool isInUse = false;
    bool isDefault = false;

    friend bool operator==(const RecentsRow&, const RecentsRow&) = default;
};
