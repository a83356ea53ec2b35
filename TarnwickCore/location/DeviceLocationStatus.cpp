/*
 * Picks a status by testing position, denial and waiting time in that order, and looks up its
 * texts by key, giving std::nullopt where there is nothing to show.
 */
#include "location/DeviceLocationStatus.h"

#include "strings/LibraryStrings.h"

DeviceLocationStatus DeviceLocationStatus::evaluate(bool hasLocation, bool accessDenied, double waitingSince,
                                                    double now)
{
    if (hasLocation)
        return found;
    if (accessDenied)
        return denied;
    // Reaching the limit is enough: with waitingSince at 100, a now of 114.9 still gives acquiring
    // and 115 gives noFixYet.
    if (now - waitingSince >= patience)
        return noFixYet;
    return acquiring;
}

std::optional<QString> DeviceLocationStatus::subtitle(const std::optional<QLocale>& locale) const
{
    switch (m_value) {
    case found:
        return std::nullopt;
    case acquiring:
        return CoreStrings::text(QStringLiteral("locationStatus.acquiring"), locale);
    case noFixYet:
        return CoreStrings::text(QStringLiteral("locationStatus.noFixYet"), locale);
    case denied:
        return CoreStrings::text(QStringLiteral("locationStatus.denied"), locale);
    case unavailable:
        return CoreStrings::text(QStringLiteral("locationStatus.unavailable"), locale);
    }
    // Reached only if m_value holds none of the enumerators. With no default in the switch,
    // compilers can warn about a status left out.
    return std::nullopt;
}

std::optional<QString> DeviceLocationStatus::notice(const std::optional<QLocale>& locale) const
{
    switch (m_value) {
    case found:
    // Acquiring has a subtitle but no notice.
    case acquiring:
        return std::nullopt;
    case noFixYet:
        return CoreStrings::text(QStringLiteral("locationStatus.noFixYet.notice"), locale);
    case denied:
        return CoreStrings::text(QStringLiteral("locationStatus.denied.notice"), locale);
    case unavailable:
        return CoreStrings::text(QStringLiteral("locationStatus.unavailable.notice"), locale);
    }
    return std::nullopt;
}
