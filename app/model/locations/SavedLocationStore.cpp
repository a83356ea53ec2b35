/*
 * Keeps the recents as one JSON array in the preferences, under the key given at construction.
 * Both directions are all or nothing: one entry that cannot be decoded makes the whole list
 * unreadable, and one that cannot be encoded cancels the save. Loading and the check before
 * overwriting share decode(), so they agree on what counts as readable.
 */
#include "locations/SavedLocationStore.h"

#include "preferences/Preferences.h"
#include "recents/IdentifierCoding.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <cmath>

namespace {

// These names are part of the stored format: changing one would make lists already saved
// unreadable.
const QString idKey = QStringLiteral("id");
const QString nameKey = QStringLiteral("name");
const QString latitudeKey = QStringLiteral("latitude");
const QString longitudeKey = QStringLiteral("longitude");

std::optional<SavedLocation> decodeEntry(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto id = IdentifierCoding<QUuid>::decode(object.value(idKey));
    const QJsonValue name = object.value(nameKey);
    const QJsonValue latitude = object.value(latitudeKey);
    const QJsonValue longitude = object.value(longitudeKey);
    if (!id || !name.isString() || !latitude.isDouble() || !longitude.isDouble())
        return std::nullopt;
    return SavedLocation{*id, name.toString(), latitude.toDouble(), longitude.toDouble()};
}

} // namespace

SavedLocationStore::SavedLocationStore(Preferences& preferences, QString key)
    : m_preferences(&preferences)
    , m_key(std::move(key))
{
}

QList<SavedLocation> SavedLocationStore::load() const
{
    const auto data = m_preferences->data(m_key);
    if (!data)
        return {};
    // An unreadable list comes out empty, just like a missing one, so the caller cannot tell them
    // apart.
    return decode(*data).value_or(QList<SavedLocation>());
}

void SavedLocationStore::save(const QList<SavedLocation>& list) const
{
    // Encoding comes first, so a list that cannot be written leaves the stored one untouched.
    const auto data = encode(list);
    if (!data)
        return;
    // A stored list that cannot be read is still the user's: it is kept aside, not overwritten.
    m_preferences->keepAsideUnlessReadable(m_key, [](const QByteArray& stored) { return decode(stored).has_value(); });
    m_preferences->setData(m_key, *data);
}

std::optional<QByteArray> SavedLocationStore::encode(const QList<SavedLocation>& list)
{
    QJsonArray array;
    for (const SavedLocation& entry : list) {
        // JSON has no infinities or NaN; Qt would write null, and that element would then make
        // the whole list unreadable.
        if (!std::isfinite(entry.latitude) || !std::isfinite(entry.longitude))
            return std::nullopt;
        const auto id = IdentifierCoding<QUuid>::encode(entry.id);
        if (!id)
            return std::nullopt;
        array.append(QJsonObject{
            {idKey, *id},
            {nameKey, entry.name},
            {latitudeKey, entry.latitude},
            {longitudeKey, entry.longitude},
        });
    }
    // Qt writes doubles in their shortest form that reads back to the same value.
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QList<SavedLocation>> SavedLocationStore::decode(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // An empty array passes and gives an empty list, which counts as readable; an object at the
    // top level does not.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    const QJsonArray array = document.array();
    QList<SavedLocation> list;
    list.reserve(array.size());
    for (const QJsonValue& value : array) {
        auto entry = decodeEntry(value);
        if (!entry)
            return std::nullopt;
        list.append(std::move(*entry));
    }
    return list;
}
