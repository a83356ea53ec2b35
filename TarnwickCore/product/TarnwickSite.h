// The family's web site: which of the family's applications this is, and the addresses of its
// pages on the site (home, download, version file, privacy policy).
#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <array>
#include <optional>

namespace TarnwickSite {

// The family's applications; the raw value is also the application's folder on the site.
enum class App {
    quenfield,
    brisolet,
    velmora,
};

inline constexpr std::array<App, 3> allApps{App::quenfield, App::brisolet, App::velmora};

QString rawValue(App app);
// Exactly the three raw values ("velmora", never "Velmora"); none for any other text.
std::optional<App> fromRaw(const QString& raw);
// The key of the application's short privacy summary in TarnwickUI's table.
QString privacyKey(App app);

// The family's site folder: an https URL ending with "/" (a build setting).
QUrl baseURL();

QUrl group();                // the family's home page
QUrl homepage(App app);      // the application's page
QUrl downloadPage(App app);  // its download section
QUrl versionFile(App app);   // the text file the update check reads
QUrl privacyPolicy(App app); // its section of the family's privacy policy

// The same two addresses under another site folder (a staging site), given as baseURL() is.
QUrl downloadPage(App app, const QUrl& base);
QUrl versionFile(App app, const QUrl& base);

} // namespace TarnwickSite
