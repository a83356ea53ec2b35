// Which sidereal time the clock shows, mean or apparent, and the label of its readout.
#pragma once

#include <QtCore/QString>

enum class SiderealTimeKind {
    mean,
    apparent,
};

namespace SiderealTimeKinds {

// The readout's label in the application's language ("MEAN LOCAL SIDEREAL TIME" in English).
QString readoutLabel(SiderealTimeKind kind);

// The longer of the two translated labels by character count, the mean one on a tie: the window
// reserves its width so that switching kinds never moves the layout.
QString longestReadoutLabel();

} // namespace SiderealTimeKinds
