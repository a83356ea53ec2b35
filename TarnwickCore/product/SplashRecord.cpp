/*
 * Compares and stores the version as one exact text, so a changed build alone, or a downgrade,
 * makes the splash due again.
 */
#include "product/SplashRecord.h"

#include "preferences/Preferences.h"
#include "product/AppVersion.h"

namespace SplashRecord {

QString currentVersion()
{
    return AppVersion::shortVersion() + QStringLiteral(" (") + AppVersion::build() + QLatin1Char(')');
}

bool isDue(const QString& version, const Preferences& preferences)
{
    // A missing key reads as an empty optional, unequal to any text.
    return preferences.string(defaultsKey) != version;
}

void markShown(const QString& version, Preferences& preferences)
{
    preferences.setString(defaultsKey, version);
}

} // namespace SplashRecord
