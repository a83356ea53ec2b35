#include "coordinates/CoordinateText.h"

#include <cmath>

namespace CoordinateText {

// QString::asprintf formats numbers in the C locale.
QString editable(double degrees)
{
    return QString::asprintf("%.6f", degrees);
}

QString format(double latitude, double longitude)
{
    return QString::asprintf("%.4f°%s / %.4f°%s", std::abs(latitude), latitude >= 0 ? "N" : "S", std::abs(longitude),
                             longitude >= 0 ? "E" : "W");
}

} // namespace CoordinateText
