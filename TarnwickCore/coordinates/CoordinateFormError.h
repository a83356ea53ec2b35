// Why a coordinate form does not validate, with the message shown to the user.
#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QLocale>
#include <QtCore/QString>

#include <optional>

// An enumeration with its text; compare and switch on `value()`.
class CoordinateFormError {
public:
    enum class Case { missingName, badLatitude, badLongitude, badElevation };
    static constexpr Case missingName = Case::missingName;
    static constexpr Case badLatitude = Case::badLatitude;
    static constexpr Case badLongitude = Case::badLongitude;
    static constexpr Case badElevation = Case::badElevation;

    constexpr CoordinateFormError(Case value) : m_value(value) {}
    constexpr Case value() const { return m_value; }

    // The text for "form.error.<case>" in the library's table, in `locale` when given.
    QString message(const std::optional<QLocale>& locale = std::nullopt) const;

    bool operator==(const CoordinateFormError&) const = default;
    friend size_t qHash(CoordinateFormError error, size_t seed = 0) noexcept { return qHash(int(error.m_value), seed); }

private:
    Case m_value;
};
