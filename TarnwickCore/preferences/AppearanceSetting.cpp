/*
 * Translates the appearance choice between its enumerator and the text kept in the preferences.
 * The texts of rawValue() also serve fromRawValue() and titleKey(), so changing one there makes
 * values already stored unreadable and renames a title key.
 */
#include "preferences/AppearanceSetting.h"

#include "preferences/Preferences.h"

namespace AppearanceSettings {

QString rawValue(AppearanceSetting setting)
{
    switch (setting) {
    case AppearanceSetting::system:
        return QStringLiteral("system");
    case AppearanceSetting::light:
        return QStringLiteral("light");
    case AppearanceSetting::dark:
        return QStringLiteral("dark");
    }
    return {};
}

std::optional<AppearanceSetting> fromRawValue(const QString& raw)
{
    // A setting missing from allCases could be stored but not read back.
    for (const AppearanceSetting setting : allCases) {
        if (rawValue(setting) == raw)
            return setting;
    }
    return std::nullopt;
}

QString titleKey(AppearanceSetting setting)
{
    return QStringLiteral("appearance.") + rawValue(setting);
}

QString symbol(AppearanceSetting setting)
{
    switch (setting) {
    case AppearanceSetting::system:
        return QStringLiteral("appearance-auto");
    case AppearanceSetting::light:
        return QStringLiteral("appearance-light");
    case AppearanceSetting::dark:
        return QStringLiteral("appearance-dark");
    }
    return {};
}

AppearanceSetting stored(const Preferences& preferences)
{
    const std::optional<QString> raw = preferences.string(storageKey);
    // Text must match exactly: "Dark" gives no setting and so falls back to system.
    return raw ? fromRawValue(*raw).value_or(AppearanceSetting::system) : AppearanceSetting::system;
}

void store(AppearanceSetting setting, Preferences& preferences)
{
    preferences.setString(storageKey, rawValue(setting));
}

void migrateLegacyDarkMode(Preferences& preferences)
{
    // object() also finds a value that is not text, so a Boolean stored here stops the migration
    // too.
    if (preferences.object(storageKey))
        return;
    const std::optional<bool> darkMode = preferences.boolean(legacyDarkModeKey);
    // A legacy false becomes light, not system.
    if (darkMode)
        store(*darkMode ? AppearanceSetting::dark : AppearanceSetting::light, preferences);
}

} // namespace AppearanceSettings
