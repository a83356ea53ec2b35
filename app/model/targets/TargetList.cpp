/*
 * Reads and writes the list as one JSON value, whole or not at all: encode and decode give none as
 * soon as one entry is unfit. save encodes before it touches the preferences, so a refused list
 * leaves the stored value as it was. Both directions share the keys below and validPlace, so
 * coordinates that encode accepts pass decode as well. The object holds no copy of the list: load
 * parses the stored bytes on every call.
 */
#include "targets/TargetList.h"

#include "preferences/Preferences.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <cmath>

namespace {

const QString versionKey = QStringLiteral("version");
const QString targetsKey = QStringLiteral("targets");
const QString nameKey = QStringLiteral("name");
const QString bodyKey = QStringLiteral("body");
const QString raKey = QStringLiteral("rightAscensionDegrees");
const QString decKey = QStringLiteral("declinationDegrees");
const QString pmRaKey = QStringLiteral("properMotionRaMasPerYear");
const QString pmDecKey = QStringLiteral("properMotionDecMasPerYear");
const QString parallaxKey = QStringLiteral("parallaxMas");

// Right ascension is half open: 360 is refused and has to be given as 0, while a declination of
// exactly 90 or -90 passes. Proper motions need only be finite.
bool validPlace(const Sky::CatalogueCoordinates& c)
{
    return std::isfinite(c.rightAscensionDegrees) && c.rightAscensionDegrees >= 0 && c.rightAscensionDegrees < 360
        && std::isfinite(c.declinationDegrees) && std::fabs(c.declinationDegrees) <= 90
        && std::isfinite(c.properMotionRaMasPerYear) && std::isfinite(c.properMotionDecMasPerYear)
        && std::isfinite(c.parallaxMas) && c.parallaxMas >= 0;
}

std::optional<NamedTarget> decodeEntry(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const QJsonValue name = object.value(nameKey);
    // Trimming serves the test alone: a name is kept with its surrounding spaces.
    if (!value.isObject() || !name.isString() || name.toString().trimmed().isEmpty())
        return std::nullopt;
    // A body member decides the kind: coordinates beside it are ignored, and an unknown body
    // refuses the entry instead of falling back to them.
    if (object.contains(bodyKey)) {
        const auto body = Sky::bodyFromKey(object.value(bodyKey).toString());
        if (!body)
            return std::nullopt;
        return NamedTarget{name.toString(), *body};
    }
    // Optional members must be numbers when present.
    for (const QString& key : {pmRaKey, pmDecKey, parallaxKey}) {
        if (object.contains(key) && !object.value(key).isDouble())
            return std::nullopt;
    }
    if (!object.value(raKey).isDouble() || !object.value(decKey).isDouble())
        return std::nullopt;
    // Absent motions and parallax become 0, the value for which encode leaves them out.
    const Sky::CatalogueCoordinates place{object.value(raKey).toDouble(), object.value(decKey).toDouble(),
                                          object.value(pmRaKey).toDouble(0), object.value(pmDecKey).toDouble(0),
                                          object.value(parallaxKey).toDouble(0)};
    if (!validPlace(place))
        return std::nullopt;
    return NamedTarget{name.toString(), place};
}

} // namespace

TargetList::TargetList(Preferences& preferences, QString key) : m_preferences(&preferences), m_key(std::move(key)) {}

QList<NamedTarget> TargetList::load() const
{
    const auto data = m_preferences->data(m_key);
    if (!data)
        return {};
    return decode(*data).value_or(QList<NamedTarget>());
}

bool TargetList::save(const QList<NamedTarget>& list) const
{
    const auto data = encode(list);
    if (!data)
        return false;
    // Has to run before setData, while the old value is still there. The test is decode itself, so
    // a stored empty list counts as readable.
    m_preferences->keepAsideUnlessReadable(m_key, [](const QByteArray& stored) { return decode(stored).has_value(); });
    m_preferences->setData(m_key, *data);
    return true;
}

std::optional<QByteArray> TargetList::encode(const QList<NamedTarget>& list)
{
    QJsonArray array;
    for (const NamedTarget& entry : list) {
        if (entry.name.trimmed().isEmpty())
            return std::nullopt;
        QJsonObject object{{nameKey, entry.name}};
        if (const auto* body = std::get_if<Sky::Body>(&entry.target)) {
            object.insert(bodyKey, Sky::bodyKey(*body));
        } else {
            // std::get throws for any other kind of target, so an alternative added to Sky::Target
            // needs a branch here and in decodeEntry.
            const auto& place = std::get<Sky::CatalogueCoordinates>(entry.target);
            // JSON has no infinities or NaN: Qt would write null, and the list would not read.
            if (!validPlace(place))
                return std::nullopt;
            object.insert(raKey, place.rightAscensionDegrees);
            object.insert(decKey, place.declinationDegrees);
            if (place.properMotionRaMasPerYear != 0)
                object.insert(pmRaKey, place.properMotionRaMasPerYear);
            if (place.properMotionDecMasPerYear != 0)
                object.insert(pmDecKey, place.properMotionDecMasPerYear);
            if (place.parallaxMas != 0)
                object.insert(parallaxKey, place.parallaxMas);
        }
        array.append(object);
    }
    return QJsonDocument(QJsonObject{{versionKey, formatVersion}, {targetsKey, array}}).toJson(QJsonDocument::Compact);
}

std::optional<QList<NamedTarget>> TargetList::decode(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    // A version that is missing or not a number reads as -1, which never equals formatVersion.
    if (root.value(versionKey).toInt(-1) != formatVersion || !root.value(targetsKey).isArray())
        return std::nullopt;
    QList<NamedTarget> list;
    for (const QJsonValue& value : root.value(targetsKey).toArray()) {
        auto entry = decodeEntry(value);
        // One bad entry refuses the list. If it were skipped, the value would count as readable,
        // and the next save would lose that entry without keeping the old value aside.
        if (!entry)
            return std::nullopt;
        list.append(std::move(*entry));
    }
    return list;
}
