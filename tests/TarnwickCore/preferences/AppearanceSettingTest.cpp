/*
 * Checks that the appearance choice is stored as plain text in a Preferences store and read back,
 * and that an older dark-mode Boolean is carried over into it. The first test pins the texts on
 * which the other two depend. Each test builds its own store without a file path, so no values
 * pass from one to the next.
 */
#include "preferences/AppearanceSetting.h"
#include "preferences/Preferences.h"

#include <gtest/gtest.h>

namespace {
const QString appearance = QStringLiteral("appearance");
const QString darkMode = QStringLiteral("darkMode");
} // namespace

TEST(AppearanceSetting, casesRawValuesKeysAndSymbols)
{
    using AppearanceSettings::allCases;
    // The loop below indexes two three-element arrays by this size, so a different count has to
    // stop the test here.
    ASSERT_EQ(allCases.size(), 3u);
    const char* raws[] = {"system", "light", "dark"};
    const char* symbols[] = {"appearance-auto", "appearance-light", "appearance-dark"};
    for (std::size_t i = 0; i < allCases.size(); ++i) {
        EXPECT_EQ(AppearanceSettings::rawValue(allCases[i]), QString::fromLatin1(raws[i]));
        EXPECT_EQ(AppearanceSettings::fromRawValue(QString::fromLatin1(raws[i])), allCases[i]);
        EXPECT_EQ(AppearanceSettings::titleKey(allCases[i]),
                  QStringLiteral("appearance.") + QString::fromLatin1(raws[i]));
        EXPECT_EQ(AppearanceSettings::symbol(allCases[i]), QString::fromLatin1(symbols[i]));
    }
    // Matching is case-sensitive: "dark" is a raw value, "Dark" is not.
    EXPECT_EQ(AppearanceSettings::fromRawValue(QStringLiteral("Dark")), std::nullopt);
    EXPECT_EQ(AppearanceSettings::storageKey, appearance);
}

TEST(AppearanceSetting, anythingButARawValueReadsAsSystem)
{
    Preferences preferences;
    EXPECT_EQ(AppearanceSettings::stored(preferences), AppearanceSetting::system);
    AppearanceSettings::store(AppearanceSetting::dark, preferences);
    EXPECT_EQ(preferences.string(appearance), QStringLiteral("dark"));
    EXPECT_EQ(AppearanceSettings::stored(preferences), AppearanceSetting::dark);
    // An unknown text and, further down, a value of the wrong type must both fall back to system,
    // replacing the dark that was read just before.
    preferences.setString(appearance, QStringLiteral("sepia"));
    EXPECT_EQ(AppearanceSettings::stored(preferences), AppearanceSetting::system);
    preferences.setBoolean(appearance, true);
    EXPECT_EQ(AppearanceSettings::stored(preferences), AppearanceSetting::system);
}

TEST(AppearanceSetting, legacyDarkModeIsMigratedOnceAndOnlyIntoAnEmptySetting)
{
    Preferences preferences;
    preferences.setBoolean(darkMode, true);
    AppearanceSettings::migrateLegacyDarkMode(preferences);
    EXPECT_EQ(preferences.string(appearance), QStringLiteral("dark"));
    EXPECT_EQ(preferences.boolean(darkMode), true); // the old key stays
    preferences.setBoolean(darkMode, false);        // a later change has no effect
    AppearanceSettings::migrateLegacyDarkMode(preferences);
    EXPECT_EQ(preferences.string(appearance), QStringLiteral("dark"));

    Preferences light;
    light.setBoolean(darkMode, false);
    AppearanceSettings::migrateLegacyDarkMode(light);
    EXPECT_EQ(light.string(appearance), QStringLiteral("light"));

    Preferences untouched;
    // The text "true" must not count as the Boolean true, so the migration leaves the appearance
    // key absent rather than writing "dark".
    untouched.setString(darkMode, QStringLiteral("true")); // not a Boolean
    AppearanceSettings::migrateLegacyDarkMode(untouched);
    EXPECT_EQ(untouched.object(appearance), std::nullopt);
    untouched.setString(appearance, QStringLiteral("sepia")); // any stored value blocks the migration
    untouched.setBoolean(darkMode, true);
    AppearanceSettings::migrateLegacyDarkMode(untouched);
    EXPECT_EQ(untouched.string(appearance), QStringLiteral("sepia"));
}
