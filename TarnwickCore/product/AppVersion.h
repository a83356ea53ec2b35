// The running application's version and build texts and its localized version line. They come
// from the Qt application object (ApplicationIdentity sets both), "?" when either is unknown.
#pragma once

#include <QtCore/QLocale>
#include <QtCore/QString>

#include <optional>

namespace AppVersion {

// QCoreApplication::applicationVersion(), or "?" when it is empty.
QString shortVersion();
// The application object's "applicationBuild" property when it is a non-empty text, else "?".
QString build();

// "about.versionLine" of TarnwickCore's table (for example "Version 1.4 (37)") filled with the
// given short version and build, or the application's own where not given.
QString display(const std::optional<QLocale>& locale = std::nullopt,
                const std::optional<QString>& shortVersion = std::nullopt,
                const std::optional<QString>& build = std::nullopt);

} // namespace AppVersion
