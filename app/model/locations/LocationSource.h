// Which location the clock shows: one of the saved recents (by identifier) or the computer's own
// position. A plain value, compared case and identifier.
#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QUuid>

#include <optional>
#include <variant>

class LocationSource {
public:
    // A recent, by its identifier.
    struct Saved {
        QUuid id;
        bool operator==(const Saved&) const = default;
    };
    // The device's own position.
    struct Device {
        bool operator==(const Device&) const = default;
    };
    using Value = std::variant<Saved, Device>;

    LocationSource() : m_value(Device{}) {}
    LocationSource(Value value) : m_value(std::move(value)) {}

    static LocationSource saved(const QUuid& id) { return LocationSource(Saved{id}); }
    static LocationSource device() { return LocationSource(Device{}); }

    const Value& value() const { return m_value; }
    bool isDevice() const { return std::holds_alternative<Device>(m_value); }
    // The recent's identifier when a recent is shown, otherwise none.
    std::optional<QUuid> savedID() const
    {
        const auto* saved = std::get_if<Saved>(&m_value);
        return saved ? std::optional<QUuid>(saved->id) : std::nullopt;
    }

    bool operator==(const LocationSource&) const = default;

private:
    Value m_value;
};

Q_DECLARE_METATYPE(LocationSource)
