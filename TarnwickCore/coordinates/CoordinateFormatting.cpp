#include "coordinates/CoordinateFormatting.h"

#include "coordinates/Hemisphere.h"

#include <cmath>

namespace {

// QString::asprintf formats numbers in the C locale: "." whatever the user's locale.
QString degreesWithSymbol(double degrees, const QString& symbol)
{
    return QString::asprintf("%.4f° %s", std::abs(degrees), symbol.toUtf8().constData());
}

} // namespace

namespace CoordinateFormatting {

QString formatLatitude(double latitude, const std::optional<QLocale>& locale)
{
    return degreesWithSymbol(latitude, LatitudeHemisphere::forSign(latitude < 0).localizedSymbol(locale));
}

QString formatLongitude(double longitude, const std::optional<QLocale>& locale)
{
    return degreesWithSymbol(longitude, LongitudeHemisphere::forSign(longitude < 0).localizedSymbol(locale));
}

} // namespace CoordinateFormatting
