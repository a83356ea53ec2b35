#include "places/NominatimResponse.h"

#include "coordinates/NumberSyntax.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>

#include <cmath>

namespace NominatimResponse {

namespace {

GeocoderError unreadable(const QString& why)
{
    return GeocoderError{QStringLiteral("The geocoding service sent an unreadable answer (%1)").arg(why)};
}

// Nominatim sends degrees as JSON strings, read like every other number text here (C locale, the
// whole text, no padding); JSON numbers are accepted too.
std::optional<double> degrees(const QJsonValue& value)
{
    std::optional<double> number;
    if (value.isDouble())
        number = value.toDouble();
    else if (value.isString())
        number = NumberSyntax::decimal(value.toString());
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return number;
}

std::optional<QString> nonEmptyText(const QJsonValue& value)
{
    if (!value.isString() || value.toString().isEmpty())
        return std::nullopt;
    return value.toString();
}

// The settlement the spot belongs to, from the largest kind down.
std::optional<QString> cityName(const QJsonObject& address)
{
    for (const char* key : {"city", "town", "village", "hamlet", "municipality"}) {
        if (std::optional<QString> name = nonEmptyText(address.value(QLatin1String(key))))
            return name;
    }
    return std::nullopt;
}

// The zone an answer names ("Europe/Zurich"). Qt opens the zone database file of that name, so
// only names shaped like the database's own (each part a letter, then letters, digits, "_", "-",
// "+" or ".") are looked up: "../" in an answer must not lead to any other file.
std::optional<QTimeZone> timeZone(const QString& id)
{
    static const QRegularExpression zoneName(
        QStringLiteral(R"(^[A-Za-z][A-Za-z0-9_+.-]*(/[A-Za-z][A-Za-z0-9_+.-]*)*$)"));
    if (!zoneName.match(id).hasMatch())
        return std::nullopt;
    QTimeZone zone(id.toLatin1());
    if (!zone.isValid())
        return std::nullopt;
    return zone;
}

std::optional<GeocodedPlace> place(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<double> latitude = degrees(object.value(QLatin1String("lat")));
    const std::optional<double> longitude = degrees(object.value(QLatin1String("lon")));
    if (!latitude || !longitude)
        return std::nullopt;
    const QGeoCoordinate coordinate(*latitude, *longitude);
    if (!coordinate.isValid())
        return std::nullopt;

    GeocodedPlace result{coordinate, std::nullopt, std::nullopt, std::nullopt};
    result.name = nonEmptyText(object.value(QLatin1String("name")));
    result.cityName = cityName(object.value(QLatin1String("address")).toObject());
    if (const std::optional<QString> zone =
            nonEmptyText(object.value(QLatin1String("extratags")).toObject().value(QLatin1String("timezone"))))
        result.timeZone = timeZone(*zone);
    return result;
}

std::optional<QJsonDocument> document(const QByteArray& body)
{
    QJsonParseError error{};
    QJsonDocument parsed = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return parsed;
}

} // namespace

GeocoderAnswer search(const QByteArray& body)
{
    const std::optional<QJsonDocument> parsed = document(body);
    if (!parsed)
        return unreadable(QStringLiteral("not JSON"));
    if (!parsed->isArray())
        return unreadable(QStringLiteral("not a list of places"));
    QList<GeocodedPlace> places;
    for (const QJsonValue& item : parsed->array()) {
        std::optional<GeocodedPlace> found = place(item);
        if (!found)
            return unreadable(QStringLiteral("a place without a valid position"));
        places.append(*found);
    }
    return places;
}

GeocoderAnswer reverse(const QByteArray& body)
{
    const std::optional<QJsonDocument> parsed = document(body);
    if (!parsed)
        return unreadable(QStringLiteral("not JSON"));
    if (!parsed->isObject())
        return unreadable(QStringLiteral("not a place"));
    const QJsonObject object = parsed->object();
    if (object.contains(QLatin1String("error")))
        return QList<GeocodedPlace>{};
    std::optional<GeocodedPlace> found = place(object);
    if (!found)
        return unreadable(QStringLiteral("a place without a valid position"));
    return QList<GeocodedPlace>{*found};
}

} // namespace NominatimResponse
