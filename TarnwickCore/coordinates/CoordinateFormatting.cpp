/*
 * Writes an angle as its absolute value plus a localized hemisphere symbol, which alone carries
 * the sign.
 */
#include "coordinates/CoordinateFormatting.h"

#include "coordinates/Hemisphere.h"
#include "strings/DecimalText.h"

#include <cmath>

namespace {

QString degreesWithSymbol(double degrees, const QString& symbol)
{
    return DecimalText::fixed(std::abs(degrees), 4) + u"° " + symbol;
}

} // namespace

namespace CoordinateFormatting {

QString formatLatitude(double latitude, const std::optional<QLocale>& locale)
{
    // Only values below zero count as south, so 0 and -0.0 both get the north symbol.
    return degreesWithSymbol(latitude, LatitudeHemisphere::forSign(latitude < 0).localizedSymbol(locale));
}

QString formatLongitude(double longitude, const std::optional<QLocale>& locale)
{
    return degreesWithSymbol(longitude, LongitudeHemisphere::forSign(longitude < 0).localizedSymbol(locale));
}

} // namespace CoordinateFormatting
