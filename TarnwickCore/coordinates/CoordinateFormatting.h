// Coordinates as written in copied text: four decimals, a space and the localized hemisphere
// symbol, e.g. "46.8721° N" or, in Spanish, "96.7898° O".
#pragma once

#include <QtCore/QLocale>
#include <QtCore/QString>

#include <optional>

namespace CoordinateFormatting {

// The absolute latitude with the symbol of south when negative, else of north.
QString formatLatitude(double latitude, const std::optional<QLocale>& locale = std::nullopt);
// The absolute longitude with the symbol of west when negative, else of east.
QString formatLongitude(double longitude, const std::optional<QLocale>& locale = std::nullopt);

} // namespace CoordinateFormatting
