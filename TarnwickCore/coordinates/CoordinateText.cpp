/*
 * Formats degrees with fixed decimals, signed for editing and with hemisphere letters for display.
 */
#include "coordinates/CoordinateText.h"

#include "strings/DecimalText.h"

#include <cmath>

namespace CoordinateText {

QString editable(double degrees)
{
    return DecimalText::fixed(degrees, 6);
}

QString format(double latitude, double longitude)
{
    // The letter follows the unrounded value: -0.00001 is written as 0.0000 with S.
    return DecimalText::fixed(std::abs(latitude), 4) + (latitude >= 0 ? u"°N / " : u"°S / ")
        + DecimalText::fixed(std::abs(longitude), 4) + (longitude >= 0 ? u"°E" : u"°W");
}

} // namespace CoordinateText
