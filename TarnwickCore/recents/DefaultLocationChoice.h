// Which location a clock shows when the application starts: the device's own position or one
// recent, by identifier; with its stored JSON form.
#pragma once

#include "preferences/DecodingError.h"
#include "recents/IdentifierCoding.h"

#include <QtCore/QJsonObject>

#include <optional>
#include <variant>

// JSON: {"currentLocation":{}} or {"recent":{"_0":<identifier>}}; exactly one of the two members.
template<CodableIdentifier ID>
class DefaultLocationChoice {
public:
    struct CurrentLocation {
        bool operator==(const CurrentLocation&) const = default;
    };
    struct Recent {
        ID id;
        bool operator==(const Recent&) const = default;
    };
    using Value = std::variant<CurrentLocation, Recent>;
    using Decoded = std::variant<DefaultLocationChoice, DecodingError>;

    DefaultLocationChoice(Value value) : m_value(std::move(value)) {}

    static DefaultLocationChoice currentLocation() { return Value(CurrentLocation{}); }
    static DefaultLocationChoice recent(ID id) { return Value(Recent{std::move(id)}); }

    const Value& value() const { return m_value; }
    bool isCurrentLocation() const { return std::holds_alternative<CurrentLocation>(m_value); }
    // The recent's identifier, or none for the current location.
    std::optional<ID> recentID() const
    {
        if (const auto* recent = std::get_if<Recent>(&m_value))
            return recent->id;
        return std::nullopt;
    }

    bool operator==(const DefaultLocationChoice&) const = default;

    // None when the identifier cannot be encoded.
    std::optional<QJsonObject> toJson() const
    {
        if (isCurrentLocation())
            return QJsonObject{{QStringLiteral("currentLocation"), QJsonObject()}};
        const auto id = IdentifierCoding<ID>::encode(std::get<Recent>(m_value).id);
        if (!id)
            return std::nullopt;
        return QJsonObject{{QStringLiteral("recent"), QJsonObject{{QStringLiteral("_0"), *id}}}};
    }

    // Members other than "currentLocation" and "recent" are ignored; exactly one of those two
    // must be present.
    static Decoded fromJson(const QJsonValue& json)
    {
        using Kind = DecodingError::Kind;
        if (!json.isObject())
            return DecodingError{Kind::typeMismatch, QStringLiteral("Expected an object.")};
        const QJsonObject object = json.toObject();
        const QString currentKey = QStringLiteral("currentLocation");
        const QString recentKey = QStringLiteral("recent");
        if (object.contains(currentKey) == object.contains(recentKey))
            return DecodingError{Kind::typeMismatch, QStringLiteral("Invalid number of keys found, expected one.")};
        if (object.contains(currentKey)) {
            if (!object.value(currentKey).isObject())
                return DecodingError{Kind::typeMismatch, QStringLiteral("Expected an object for \"currentLocation\".")};
            return currentLocation();
        }
        const QJsonValue recentValue = object.value(recentKey);
        if (!recentValue.isObject())
            return DecodingError{Kind::typeMismatch, QStringLiteral("Expected an object for \"recent\".")};
        const QJsonObject payload = recentValue.toObject();
        const QString idKey = QStringLiteral("_0");
        if (!payload.contains(idKey))
            return DecodingError{Kind::keyNotFound, QStringLiteral("No value for \"_0\" in \"recent\".")};
        auto id = IdentifierCoding<ID>::decode(payload.value(idKey));
        if (!id)
            return DecodingError{Kind::valueInvalid, QStringLiteral("The identifier in \"recent\" cannot be read.")};
        return recent(std::move(*id));
    }

private:
    Value m_value;
};
