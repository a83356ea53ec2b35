// What the clock shows while it waits for the device position (found, acquiring, no fix yet,
// denied, or no source to wait on), with its subtitle and notice texts.
#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QLocale>
#include <QtCore/QString>

#include <optional>

class DeviceLocationStatus {
public:
    // `unavailable`: there is no location source at all (the one chosen cannot be opened); the
    // owner knows it, so `evaluate` never gives it.
    enum Value { found, acquiring, noFixYet, denied, unavailable };

    // Seconds of waiting for a first position before `noFixYet`.
    static constexpr double patience = 15.0;

    constexpr DeviceLocationStatus(Value value) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    // `waitingSince` and `now` are instants in seconds on one clock. A position already received
    // wins over a denial.
    static DeviceLocationStatus evaluate(bool hasLocation, bool accessDenied, double waitingSince, double now);

    // Texts from the TarnwickCore table, in `locale`'s language when given; absent for a status
    // that shows none.
    std::optional<QString> subtitle(const std::optional<QLocale>& locale = std::nullopt) const;
    std::optional<QString> notice(const std::optional<QLocale>& locale = std::nullopt) const;

private:
    Value m_value;
};

inline size_t qHash(DeviceLocationStatus status, size_t seed = 0)
{
    return ::qHash(static_cast<int>(DeviceLocationStatus::Value(status)), seed);
}
