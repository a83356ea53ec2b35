// Keeps the recents in the preferences store under one key: UTF-8 JSON data, an array of
// {"id", "name", "latitude", "longitude"} objects, newest first.
#pragma once

#include "locations/SavedLocation.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

class Preferences;

class SavedLocationStore {
public:
    // The key the application keeps its recents under.
    static QString defaultKey() { return QStringLiteral("savedLocations"); }

    // `preferences` must outlive the store.
    explicit SavedLocationStore(Preferences& preferences, QString key = defaultKey());

    Preferences& preferences() const { return *m_preferences; }
    const QString& key() const { return m_key; }

    // The stored list; empty when nothing is stored, the value is not data, or any element does
    // not decode (all four members are required).
    QList<SavedLocation> load() const;
    // Replaces the stored list; a stored value that does not load is first kept aside in the
    // preferences. A list that cannot be encoded (a coordinate that is not finite) writes nothing.
    void save(const QList<SavedLocation>& list) const;

    static std::optional<QByteArray> encode(const QList<SavedLocation>& list);
    static std::optional<QList<SavedLocation>> decode(const QByteArray& data);

private:
    Preferences* m_preferences;
    QString m_key;
};
