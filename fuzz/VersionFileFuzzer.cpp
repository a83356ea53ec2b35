// The update check's version file from the product site. Whatever the site (or whoever answers in
// its place) sends, reading it gives nothing, or a version that compares and a build of zero or
// more, with a download link only under the site's own folder; judging it never sends the user
// anywhere else.

#include "FuzzSupport.h"

#include "updates/UpdateCheck.h"

#include <limits>

namespace {

bool liesUnderSite(const QUrl& url, const QUrl& site)
{
    const QString path = url.path(QUrl::FullyDecoded);
    return url.scheme() == QLatin1String("https") && url.host() == site.host() && url.userInfo().isEmpty()
        && url.port(443) == site.port(443) && path.startsWith(site.path(QUrl::FullyDecoded))
        && !path.contains(QLatin1String(".."));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray file = Fuzz::bytes(data, size);
    const QUrl site = TarnwickSite::baseURL();
    const std::optional<PublishedVersion> published = UpdateCheck::parse(file, site);
    if (!published)
        return 0;
    Fuzz::require(file.size() <= UpdateCheck::largestFile, "a file longer than the limit is unreadable");
    Fuzz::require(VersionNumber::components(published->number.version).has_value(), "the version has numbers");
    Fuzz::require(published->number.build >= 0, "the build is zero or more");
    if (published->download)
        Fuzz::require(liesUnderSite(*published->download, site), "a download link lies under the site");

    // Judged against an older and a newer installed version: an update's link stays on the site.
    for (const qint64 build : {qint64(0), std::numeric_limits<qint64>::max()}) {
        const VersionNumber installed{QStringLiteral("1.0"), build};
        const UpdateCheckResult result = UpdateCheck::evaluate(installed, *published, TarnwickSite::App::velmora, site);
        if (const auto* update = result.get<UpdateCheckResult::UpdateAvailable>()) {
            Fuzz::require(published->number.isNewer(installed), "an update is newer than what is installed");
            Fuzz::require(liesUnderSite(update->download, site), "an update's link lies under the site");
        }
    }
    return 0;
}
