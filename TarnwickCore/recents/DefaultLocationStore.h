// Keeps the default-location choice in the preferences store under one key, as UTF-8 JSON data,
// and keeps it in step with the recents that exist.
#pragma once

#include "preferences/Preferences.h"
#include "recents/DefaultLocationChoice.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QList>

// Every read goes to the preferences store afresh: the store keeps no copy of the choice.
template<CodableIdentifier ID>
class DefaultLocationStore {
public:
    using Choice = DefaultLocationChoice<ID>;

    // Keeps both; reads nothing yet. `preferences` must outlive the store.
    DefaultLocationStore(Preferences& preferences, QString key) : m_preferences(&preferences), m_key(std::move(key)) {}

    Preferences& preferences() const { return *m_preferences; }
    const QString& key() const { return m_key; }

    // None when nothing is stored, the value is not data, or it does not decode.
    std::optional<Choice> choice() const
    {
        const auto data = m_preferences->data(m_key);
        return data ? decode(*data) : std::nullopt;
    }

    // None removes the key; so does a choice that cannot be encoded, so no stale choice stays. A
    // stored value that does not decode is first kept aside in the preferences.
    void setChoice(const std::optional<Choice>& choice)
    {
        m_preferences->keepAsideUnlessReadable(m_key,
                                               [](const QByteArray& stored) { return decode(stored).has_value(); });
        const auto json = choice ? choice->toJson() : std::nullopt;
        if (!json) {
            m_preferences->remove(m_key);
            return;
        }
        m_preferences->setData(m_key, QJsonDocument(*json).toJson(QJsonDocument::Compact));
    }

    // The choice stored as `data`, or none when it does not decode.
    static std::optional<Choice> decode(const QByteArray& data)
    {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(data, &error);
        if (error.error != QJsonParseError::NoError)
            return std::nullopt;
        // A top-level array is no choice either; it is handed on as "not an object".
        auto decoded = Choice::fromJson(document.isObject() ? QJsonValue(document.object()) : QJsonValue());
        if (auto* choice = std::get_if<Choice>(&decoded))
            return std::move(*choice);
        return std::nullopt;
    }

    bool isCurrentLocation() const
    {
        const auto stored = choice();
        return stored && stored->isCurrentLocation();
    }
    std::optional<ID> recentID() const
    {
        const auto stored = choice();
        return stored ? stored->recentID() : std::nullopt;
    }
    bool isDefault(const ID& id) const { return recentID() == id; }

    void setCurrentLocation() { setChoice(Choice::currentLocation()); }
    void setRecent(const ID& id) { setChoice(Choice::recent(id)); }
    void clear() { setChoice(std::nullopt); }

    // Follows a recent whose identity changed; nothing when `from` is not the default.
    void moveDefault(const ID& from, const ID& to)
    {
        if (recentID() == from)
            setRecent(to);
    }

    // Drops (and returns true for) a default naming a recent that is not in `existing`; it does
    // not fall back to the current location. False when nothing changed.
    bool reconcile(const QList<ID>& existing)
    {
        const auto id = recentID();
        if (!id || existing.contains(*id))
            return false;
        clear();
        return true;
    }

private:
    Preferences* m_preferences;
    QString m_key;
};
