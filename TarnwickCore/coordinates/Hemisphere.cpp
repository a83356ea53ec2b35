/*
 * Looks up hemisphere symbols, keeping the string table out of the template's header.
 */
#include "coordinates/Hemisphere.h"

#include "strings/LibraryStrings.h"

template<typename Axis>
QString Hemisphere<Axis>::symbol(QLatin1StringView key, const std::optional<QLocale>& locale)
{
    return CoreStrings::text(QString(key), locale);
}

// The header declares both instantiations extern, so they must be provided here.
template class Hemisphere<LatitudeAxis>;
template class Hemisphere<LongitudeAxis>;
