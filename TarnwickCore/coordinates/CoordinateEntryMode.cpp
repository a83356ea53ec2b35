/*
 * Maps the two entry modes to fixed raw values for storage and to localized titles for display.
 * Only the titles depend on the locale, so a stored mode reads back in any language.
 */
#include "coordinates/CoordinateEntryMode.h"

#include "strings/LibraryStrings.h"

std::optional<CoordinateEntryMode> CoordinateEntryMode::fromRawValue(const QString& rawValue)
{
    // The comparison is exact and case-sensitive: "decimal" gives none.
    for (const CoordinateEntryMode mode : allCases()) {
        if (mode.rawValue() == rawValue)
            return mode;
    }
    return std::nullopt;
}

QString CoordinateEntryMode::rawValue() const
{
    return m_value == Case::decimal ? QStringLiteral("Decimal") : QStringLiteral("DMS");
}

QString CoordinateEntryMode::title(const std::optional<QLocale>& locale) const
{
    return CoreStrings::text(m_value == Case::decimal ? QStringLiteral("coordinateFormat.decimal")
                                                      : QStringLiteral("coordinateFormat.dms"),
                             locale);
}
