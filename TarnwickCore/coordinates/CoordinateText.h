// Coordinates as short texts: the value put into a decimal text field, and the one-line position
// shown under a location's name. Always with "." as decimal separator, whatever the locale.
#pragma once

#include <QtCore/QString>

namespace CoordinateText {

// Six decimals, e.g. "46.872100".
QString editable(double degrees);

// "46.8721°N / 96.7898°W": absolute values to four decimals with N/S and E/W (not localized;
// zero counts as N and E).
QString format(double latitude, double longitude);

} // namespace CoordinateText
