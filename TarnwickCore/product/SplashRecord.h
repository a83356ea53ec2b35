// Remembers which application version last showed the splash screen, so that it shows once
// after every install or update and never twice for the same version.
#pragma once

#include <QtCore/QString>

class Preferences;

namespace SplashRecord {

inline const QString defaultsKey = QStringLiteral("splashShownForVersion");

// The version the splash is shown for: short version and build, "1.4 (37)".
QString currentVersion();

// True unless `version` is the text stored under defaultsKey.
bool isDue(const QString& version, const Preferences& preferences);
void markShown(const QString& version, Preferences& preferences);

} // namespace SplashRecord
