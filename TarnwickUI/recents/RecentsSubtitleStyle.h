// How the second line of a recents row is set: coordinates in a small monospaced font, or a caption.
#pragma once

#include <QtGui/QFont>

enum class RecentsSubtitleStyle {
    coordinates,
    caption,
};

// The font of the subtitle line; both styles use the secondary text colour.
QFont subtitleFont(RecentsSubtitleStyle style);
