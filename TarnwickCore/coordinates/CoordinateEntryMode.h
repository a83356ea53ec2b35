// The two ways a coordinate form writes a position: decimal degrees, or degrees, minutes and
// seconds with a hemisphere. Stored by its raw value.
#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QLocale>
#include <QtCore/QString>

#include <array>
#include <optional>

// An enumeration with its texts; compare and switch on `value()`.
class CoordinateEntryMode {
public:
    enum class Case { decimal, dms };
    static constexpr Case decimal = Case::decimal;
    static constexpr Case dms = Case::dms;

    constexpr CoordinateEntryMode(Case value = Case::decimal) : m_value(value) {}
    constexpr Case value() const { return m_value; }

    // In their order: decimal, then DMS.
    static constexpr std::array<CoordinateEntryMode, 2> allCases() { return {Case::decimal, Case::dms}; }
    // "Decimal" or "DMS"; none for any other text.
    static std::optional<CoordinateEntryMode> fromRawValue(const QString& rawValue);
    QString rawValue() const;

    // The text for "coordinateFormat.decimal" or "coordinateFormat.dms", in `locale` when given.
    QString title(const std::optional<QLocale>& locale = std::nullopt) const;

    bool operator==(const CoordinateEntryMode&) const = default;
    friend size_t qHash(CoordinateEntryMode mode, size_t seed = 0) noexcept { return qHash(int(mode.m_value), seed); }

private:
    Case m_value;
};
