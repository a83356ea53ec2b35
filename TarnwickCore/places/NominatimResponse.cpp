#include "places/NominatimResponse.h"

#include "coordinates/NumberSyntax.h"
#include "places/PlaceLookup.h"
#include "platform/ZoneDatabase.h"
#include "strings/PrintableText.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <cmath>

namespace NominatimResponse {

namespace {

GeocoderError unreadable(const QString& why)
{
    return GeocoderError{QStringLiteral("The geocoding service sent an unreadable answer (%1)").arg(why),
                         GeocoderError::Kind::serviceFailed};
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

// A name as it may be shown and printed: the service's text is outside input, and a control or
// bidirectional-override character in it could retitle a terminal or disguise the name.
std::optional<QString> nameText(const QJsonValue& value)
{
    const std::optional<QString> text = nonEmptyText(value);
    if (!text)
        return std::nullopt;
    QString printable = PrintableText::from(*text);
    if (printable.isEmpty())
        return std::nullopt;
    return printable;
}

// The settlement the spot belongs to, from the largest kind down.
std::optional<QString> cityName(const QJsonObject& address)
{
    for (const char* key : {"city", "town", "village", "hamlet", "municipality"}) {
        if (std::optional<QString> name = nameText(address.value(QLatin1String(key))))
            return name;
    }
    return std::nullopt;
}

// The zone an answer names ("Europe/Zurich", "Asia/Calcutta"), only when it is one of the system's
// zones. Qt reads any other word as a POSIX rule ("Paris" becomes UTC, "ABCDEFG-25" 25 hours ahead)
// and opens the zone file of whatever path it is given, so nothing else is handed to QTimeZone.
std::optional<QTimeZone> timeZone(const QString& id)
{
    const QByteArray name = id.toUtf8();
    if (!ZoneDatabase::holds(id)) {
        qCInfo(lcGeocoder).noquote() << QStringLiteral("Ignoring the time zone \"%1\" of a geocoder answer: not a "
                                                       "zone this system knows")
                                            .arg(PrintableText::from(id));
        return std::nullopt;
    }
    QTimeZone zone(name);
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
    result.name = nameText(object.value(QLatin1String("name")));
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
    // Only the first result is used, so only it is read: an endpoint that ignores limit=1 may
    // send more, and a malformed later one says nothing about the first.
    const QJsonArray results = parsed->array();
    if (results.isEmpty())
        return QList<GeocodedPlace>{};
    std::optional<GeocodedPlace> first = place(results.first());
    if (!first)
        return unreadable(QStringLiteral("a place without a valid position"));
    return QList<GeocodedPlace>{*first};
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
