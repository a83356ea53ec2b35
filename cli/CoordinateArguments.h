// A latitude and a longitude typed on the command line, decimal (46.8721) or degrees, minutes
// and seconds with a hemisphere (46°52'19.56"N), checked like the location form checks them.
#pragma once

#include <QtCore/QString>
#include <QtPositioning/QGeoCoordinate>

#include <variant>

namespace CoordinateArguments {

// The position, or the form's own message for the first text it refuses.
std::variant<QGeoCoordinate, QString> parse(const QString& latitudeText, const QString& longitudeText);

} // namespace CoordinateArguments
