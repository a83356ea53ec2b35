/*
 * Builds the site's addresses by joining a base, an app's raw name and a fixed tail as text, then
 * parsing the result strictly. The raw names thus serve as folder names, page anchors and key
 * suffixes, and changing one changes them all.
 */
#include "product/TarnwickSite.h"

#include "TarnwickBuildSettings.h"

#include <string_view>

namespace TarnwickSite {

namespace {

constexpr std::string_view base{TarnwickBuildSettings::siteBaseURL};
// Every address below is the base plus a relative tail, so a base without its "/" would silently
// drop the family folder; catch a mistyped build setting when building, not on the user's screen.
static_assert(base.starts_with("https://") && base.size() > 8 && base.ends_with('/'),
              "TARNWICK_SITE_BASE_URL must be an https URL ending with /");

QUrl under(const QString& tail)
{
    return QUrl(QString::fromUtf8(base.data(), qsizetype(base.size())) + tail, QUrl::StrictMode);
}

QUrl under(const QUrl& folder, const QString& tail)
{
    // The folder must end with "/", which is not checked here: one ending in "/dir" would give
    // "/dirvelmora/version.txt".
    return QUrl(folder.toString(QUrl::FullyEncoded) + tail, QUrl::StrictMode);
}

} // namespace

QString rawValue(App app)
{
    switch (app) {
    case App::quenfield:
        return QStringLiteral("quenfield");
    case App::brisolet:
        return QStringLiteral("brisolet");
    case App::velmora:
        return QStringLiteral("velmora");
    }
    return {};
}

std::optional<App> fromRaw(const QString& raw)
{
    // The match is exact, so "Velmora" finds nothing; an app absent from allApps is not found
    // either.
    for (const App app : allApps) {
        if (rawValue(app) == raw)
            return app;
    }
    return std::nullopt;
}

QString privacyKey(App app)
{
    return QStringLiteral("privacy.short.") + rawValue(app);
}

QUrl baseURL()
{
    return under(QString());
}

QUrl group()
{
    return under(QStringLiteral("index.html"));
}

QUrl homepage(App app)
{
    return under(rawValue(app) + QStringLiteral("/index.html"));
}

QUrl downloadPage(App app)
{
    return downloadPage(app, baseURL());
}

QUrl versionFile(App app)
{
    return versionFile(app, baseURL());
}

QUrl downloadPage(App app, const QUrl& base)
{
    // The tail is joined before parsing, so "#download" becomes the fragment rather than part of
    // the path.
    return under(base, rawValue(app) + QStringLiteral("/index.html#download"));
}

QUrl versionFile(App app, const QUrl& base)
{
    return under(base, rawValue(app) + QStringLiteral("/version.txt"));
}

QUrl privacyPolicy(App app)
{
    return under(QStringLiteral("privacy.html#") + rawValue(app));
}

} // namespace TarnwickSite
