// How an identifier of saved locations is written to and read from JSON: one specialisation per
// identifier type. UUIDs are their canonical 36-character hyphenated text.
#pragma once

#include <QtCore/QJsonValue>
#include <QtCore/QUuid>

#include <concepts>
#include <optional>

template<typename ID>
struct IdentifierCoding; // specialise with encode(const ID&) and decode(const QJsonValue&)

// An identifier type whose JSON coding is known; encoding may fail (no value).
template<typename ID>
concept CodableIdentifier = std::equality_comparable<ID> && requires(const ID& id, const QJsonValue& json)
{
    {
        IdentifierCoding<ID>::encode(id)
        } -> std::same_as<std::optional<QJsonValue>>;
    {
        IdentifierCoding<ID>::decode(json)
        } -> std::same_as<std::optional<ID>>;
};

template<>
struct IdentifierCoding<QUuid> {
    // Upper-case hex digits, the form the stored recents have always used.
    static std::optional<QJsonValue> encode(const QUuid& id);
    // Only the 36-character hyphenated form, in either case (no braces, no other layout).
    static std::optional<QUuid> decode(const QJsonValue& json);
};
