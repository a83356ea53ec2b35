// The hemispheres a DMS angle is written with: north or south for latitudes, east or west for
// longitudes; identified by their letter, shown with a localized symbol.
#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QLocale>
#include <QtCore/QString>

#include <array>
#include <optional>

// One axis's pair of hemispheres. `Axis` names the cases (`Case`, `positive`, `negative`) and
// their letters and string-table keys; the negative one is south or west.
template<typename Axis>
class Hemisphere : public Axis {
public:
    using Case = typename Axis::Case;

    constexpr Hemisphere(Case value = Axis::positive) : m_value(value) {}
    constexpr Case value() const { return m_value; }

    // In their order: the positive hemisphere, then the negative one.
    static constexpr std::array<Hemisphere, 2> allCases() { return {Axis::positive, Axis::negative}; }
    static constexpr Hemisphere forSign(bool negative) { return negative ? Axis::negative : Axis::positive; }
    // The hemisphere whose letter is `rawValue`; none for any other text.
    static std::optional<Hemisphere> fromRawValue(const QString& rawValue)
    {
        for (const Hemisphere hemisphere : allCases()) {
            if (hemisphere.rawValue() == rawValue)
                return hemisphere;
        }
        return std::nullopt;
    }

    constexpr bool isNegative() const { return m_value == Axis::negative; }
    // The letter: "N", "S", "E" or "W".
    QString rawValue() const { return QLatin1StringView(isNegative() ? Axis::negativeLetter : Axis::positiveLetter); }
    QString id() const { return rawValue(); }
    // The text for "location.hemisphere.<name>" in the library's table, in `locale` when given.
    QString localizedSymbol(const std::optional<QLocale>& locale = std::nullopt) const
    {
        return symbol(QLatin1StringView(isNegative() ? Axis::negativeKey : Axis::positiveKey), locale);
    }

    constexpr bool operator==(const Hemisphere& other) const { return m_value == other.m_value; }
    friend size_t qHash(Hemisphere hemisphere, size_t seed = 0) noexcept
    {
        return qHash(int(hemisphere.m_value), seed);
    }

private:
    static QString symbol(QLatin1StringView key, const std::optional<QLocale>& locale);

    Case m_value;
};

struct LatitudeAxis {
    enum class Case { north, south };
    static constexpr Case north = Case::north;
    static constexpr Case south = Case::south;
    static constexpr Case positive = Case::north;
    static constexpr Case negative = Case::south;
    static constexpr const char* positiveLetter = "N";
    static constexpr const char* negativeLetter = "S";
    static constexpr const char* positiveKey = "location.hemisphere.north";
    static constexpr const char* negativeKey = "location.hemisphere.south";
};

struct LongitudeAxis {
    enum class Case { east, west };
    static constexpr Case east = Case::east;
    static constexpr Case west = Case::west;
    static constexpr Case positive = Case::east;
    static constexpr Case negative = Case::west;
    static constexpr const char* positiveLetter = "E";
    static constexpr const char* negativeLetter = "W";
    static constexpr const char* positiveKey = "location.hemisphere.east";
    static constexpr const char* negativeKey = "location.hemisphere.west";
};

using LatitudeHemisphere = Hemisphere<LatitudeAxis>;
using LongitudeHemisphere = Hemisphere<LongitudeAxis>;

extern template class Hemisphere<LatitudeAxis>;
extern template class Hemisphere<LongitudeAxis>;
