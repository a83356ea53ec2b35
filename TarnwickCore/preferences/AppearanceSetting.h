// The user's choice between following the system's light or dark look and forcing one, as it is
// stored in the preferences; the windows apply it (TarnwickUI), this is only the stored value.
#pragma once

#include <QtCore/QString>

#include <array>
#include <optional>

class Preferences;

enum class AppearanceSetting {
    system,
    light,
    dark,
};

namespace AppearanceSettings {

// The order of every list and menu of appearances.
inline constexpr std::array<AppearanceSetting, 3> allCases{AppearanceSetting::system, AppearanceSetting::light,
                                                           AppearanceSetting::dark};

inline const QString storageKey = QStringLiteral("appearance");
// Older versions stored only a Boolean under this key; it is read once, by the migration.
inline const QString legacyDarkModeKey = QStringLiteral("darkMode");

QString rawValue(AppearanceSetting setting);
// The setting stored as `raw`; none for any text but the three raw values.
std::optional<AppearanceSetting> fromRawValue(const QString& raw);
// The key of the option's title in TarnwickUI's table ("appearance.dark").
QString titleKey(AppearanceSetting setting);
// The name of the option's symbol ("appearance-dark").
QString symbol(AppearanceSetting setting);

// The stored setting; system when nothing, or anything but a raw value, is stored.
AppearanceSetting stored(const Preferences& preferences);
void store(AppearanceSetting setting, Preferences& preferences);

// Run once at every start before any window exists: when no appearance is stored but the legacy
// Boolean is, store dark or light from it. The legacy key stays; later changes to it are ignored.
void migrateLegacyDarkMode(Preferences& preferences);

} // namespace AppearanceSettings
