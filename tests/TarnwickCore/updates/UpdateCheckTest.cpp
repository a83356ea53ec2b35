// The update check's logic: reading the version file, judging it, and how every outcome of the
// fetch ends (with scripted fetches; the real one is tested against a server in UpdateFetchTest).

#include "updates/UpdateCheck.h"
#include "updates/DistributionChannel.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

using TarnwickSite::App;
using UpdateCheck::FetchedFile;
using UpdateCheck::FetchError;
using UpdateCheck::FetchResult;

// The update check's logic runs here without a network. Parsing turns bytes into a
// PublishedVersion or nothing, and evaluation weighs that against the installed version.
// UpdateCheck::check joins the two around a fetch that each test supplies as a lambda. This base
// address is shared by them: it is the folder download links must lie in, and the start of the
// addresses of the version file and the fallback page.
const QUrl site(QStringLiteral("https://tarnwick.net/apps/"));

std::optional<PublishedVersion> parse(const QByteArray& file)
{
    return UpdateCheck::parse(file, site);
}

PublishedVersion published(const char* version, qint64 build, std::optional<QUrl> download = std::nullopt)
{
    return {{QString::fromLatin1(version), build}, std::move(download)};
}

TEST(UpdateCheckParse, aVersionFileIsReadLineByLineAndTheFirstOfAKeyWins)
{
    // The third case reads as 1.0 (8) because "# build" is a different key, "build 7" has no
    // colon, and blanks around key and value are trimmed. Later cases end lines with a lone CR,
    // VT, FF, U+0085, U+2028 or U+2029, pad with Unicode spaces, or start with a byte order mark.
    // Some literals are split in two because a hex escape would otherwise swallow a following "b"
    // or "5".
    const std::pair<QByteArray, PublishedVersion> cases[] = {
        {"version: 1.5\nbuild: 42\n", published("1.5", 42)},
        {"Version: 2.0\nBUILD: 7\nversion: 3.0\nbuild: 8", published("2.0", 7)},
        {"# build: 9\nbuild 7\n\n   \t\n  build  :  8  \nversion:1.0\nnotes: see: the site", published("1.0", 8)},
        {"version: 1.0\rbuild: 5", published("1.0", 5)},
        {"version: 1.0\r\n\r\nbuild: 5\r\n", published("1.0", 5)},
        {"version: 1.0\vbuild: 5\fcomment", published("1.0", 5)},
        {"version: 1.0\xc2\x85"
         "build: 5",
         published("1.0", 5)},
        {"version: 1.0\xe2\x80\xa8"
         "build: 5\xe2\x80\xa9",
         published("1.0", 5)},
        {"\xc2\xa0version\xe3\x80\x80:\t1.0 \nbuild:\xe2\x80\x83"
         "5",
         published("1.0", 5)},
        {"\xef\xbb\xbfversion: 1.0\nbuild: 5", published("1.0", 5)},
        {"+1.2 is not a key\nversion: +1.2\nbuild: +0", published("+1.2", 0)},
        // The dotted capital I lower-cases to "i" and a combining dot: another key.
        {"VERS\xc4\xb0ON: 9.0\nversion: 1.0\nbuild: 1", published("1.0", 1)},
        {"version: 1.0\nbuild: 1\ndownload: https://tarnwick.net/apps/velmora/get.html?from=file#now",
         published("1.0", 1, QUrl(QStringLiteral("https://tarnwick.net/apps/velmora/get.html?from=file#now")))},
    };
    for (const auto& [file, expected] : cases)
        EXPECT_EQ(parse(file), expected) << file.toStdString();
}

TEST(UpdateCheckParse, aFileWithoutAUsableVersionAndBuildIsUnreadable)
{
    // These 23 bytes form a readable file whose last line has no colon. Padding that line with "x"
    // changes nothing but the length, so only the size limit can decide the outcome.
    const QByteArray fits = "version: 1.0\nbuild: 1\n#";
    // 9223372036854775808 is one more than a qint64 can hold, and it must not wrap or be clamped.
    // The cases with broken UTF-8 put the bad bytes after a good version and build, so a bad tail
    // spoils the whole file.
    const QByteArray cases[] = {
        "version: 1.0\nbuild: -1",
        "version: 1.0\nbuild: letters",
        "version: 1.0\nbuild: 9223372036854775808",
        "version: 2.0.\nbuild: 1",
        "version: v2.0\nbuild: 1",
        "version: 1.0",
        "build: 1",
        "version: abc\nversion: 1.0\nbuild: 1", // the first version line counts
        "version 1.0\nbuild 1",
        "",
        "version: 1.0\nbuild: 1\n\xff",
        "version: 1.0\nbuild: 1\n\xed\xa0\x80", // an encoded surrogate
        "version: 1.0\nbuild: 1\n\xe2\x82",     // cut in the middle of a character
        fits + QByteArray(4097 - fits.size(), 'x'),
    };
    for (const QByteArray& file : cases)
        EXPECT_EQ(parse(file), std::nullopt) << file.left(60).toStdString();
    EXPECT_TRUE(parse(fits + QByteArray(4096 - fits.size(), 'x'))) << "4096 bytes are still read";
}

TEST(UpdateCheckParse, aDownloadLinkOutsideTheSiteFolderIsDroppedAndTheFileStillReads)
{
    // The link has to be judged by its text as written, since QUrl lower-cases a scheme and would
    // hide the "HTTPS" case. Dot segments are refused even where they would stay inside:
    // "velmora/%2e%2e/x.html" would resolve to /apps/x.html. A relative link is dropped, not
    // resolved against the site.
    for (const char* link : {
             "http://tarnwick.net/apps/velmora/get.html",
             "HTTPS://tarnwick.net/apps/velmora/get.html",
             "https://tarnwick.example/apps/velmora/get.html",
             "https://tarnwick.net.evil.example/apps/velmora/get.html",
             "https://tarnwick.net@evil.example/apps/velmora/get.html",
             "https://evil.example@tarnwick.net/apps/velmora/get.html",
             "https://@tarnwick.net/apps/velmora/get.html",
             "https://tarnwick.net:8443/apps/velmora/get.html",
             "https://tarnwick.net/downloads/velmora.html",
             "https://tarnwick.net/apps",
             "https://tarnwick.net/apps/../secrets/velmora.html",
             "https://tarnwick.net/apps/velmora/%2e%2e/x.html",
             "https://tarnwick.net/apps/velmora/get it.html",
             "/apps/velmora/get.html",
             "",
         }) {
        // The second download line holds a link inside the folder. It must not step in for the
        // first, so a dropped link still uses up its key, even when it is empty.
        const std::optional<PublishedVersion> file =
            parse("version: 1.0\nbuild: 1\ndownload: " + QByteArray(link) + "\ndownload: https://tarnwick.net/apps/x");
        // This has to be an ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(file) << link;
        EXPECT_EQ(file->download, std::nullopt) << link;
    }
}

TEST(UpdateCheckEvaluate, aNewerPublishedVersionIsAnUpdateWithItsLinkOrTheDownloadPage)
{
    const VersionNumber installed{QStringLiteral("1.2"), 10};
    const QUrl page(QStringLiteral("https://tarnwick.net/apps/velmora/index.html#download"));
    const QUrl link(QStringLiteral("https://tarnwick.net/apps/velmora/1.3.html"));
    // "1.2" and "1.2.0" count as the same version, so the build decides: 10 against 10 is no
    // update, while 11 in the next check is one. The result carries the published text "1.2.0"
    // unchanged.
    EXPECT_EQ(UpdateCheck::evaluate(installed, published("1.2.0", 10), App::velmora, site),
              UpdateCheckResult::upToDate(installed));
    EXPECT_EQ(UpdateCheck::evaluate(installed, published("1.2.0", 11), App::velmora, site),
              UpdateCheckResult::updateAvailable(installed, {QStringLiteral("1.2.0"), 11}, page));
    // The version outranks the build: 1.3 with build 1 is newer than 1.2 with build 10, and below,
    // 1.1 stays older despite build 99.
    EXPECT_EQ(UpdateCheck::evaluate(installed, published("1.3", 1, link), App::velmora, site),
              UpdateCheckResult::updateAvailable(installed, {QStringLiteral("1.3"), 1}, link));
    EXPECT_EQ(UpdateCheck::evaluate(installed, published("1.1", 99), App::velmora, site),
              UpdateCheckResult::upToDate(installed));
    // Components compare as numbers, not text: 10 is above 9, though "1.10" sorts before "1.9" as
    // a string.
    const VersionNumber tenth{QStringLiteral("1.10"), 1};
    EXPECT_EQ(UpdateCheck::evaluate(tenth, published("1.9", 99), App::velmora, site),
              UpdateCheckResult::upToDate(tenth));
    EXPECT_EQ(UpdateCheck::evaluate(VersionNumber{QStringLiteral("1.x"), 1}, published("2.0", 1), App::velmora, site),
              UpdateCheckResult::upToDate(VersionNumber{QStringLiteral("1.x"), 1}))
        << "a comparison that fails is no update";
}

// One scripted fetch outcome and the result the check must make of it; `what` names the case in a
// failure message.
struct CheckCase {
    const char* what;
    FetchResult fetched;
    UpdateCheckResult expected;
};

TEST(UpdateCheckCheck, everyOutcomeOfTheFetchEndsAsAResult)
{
    const VersionNumber installed{QStringLiteral("1.2"), 10};
    // Only status 200 gets its body read here: 204 ends as an HTTP failure although it is a
    // success code, and status 0 counts as a network failure. The oversized file begins with a
    // newer version, so reading just its first 4096 bytes would wrongly report an update.
    const CheckCase cases[] = {
        {"a newer version", FetchedFile{"version: 1.3\nbuild: 11", 200},
         UpdateCheckResult::updateAvailable(
             installed, {QStringLiteral("1.3"), 11},
             QUrl(QStringLiteral("https://tarnwick.net/apps/velmora/index.html#download")))},
        {"the same version", FetchedFile{"version: 1.2\nbuild: 10", 200}, UpdateCheckResult::upToDate(installed)},
        {"a failed request", FetchError{QStringLiteral("no route")},
         UpdateCheckResult::failed(UpdateCheckFailure::network())},
        {"not an HTTP answer", FetchedFile{"SSH-2.0", 0}, UpdateCheckResult::failed(UpdateCheckFailure::network())},
        {"not found", FetchedFile{"", 404}, UpdateCheckResult::failed(UpdateCheckFailure::httpStatus(404))},
        {"no content", FetchedFile{"", 204}, UpdateCheckResult::failed(UpdateCheckFailure::httpStatus(204))},
        {"an unusable file", FetchedFile{"<html>", 200}, UpdateCheckResult::failed(UpdateCheckFailure::unreadable())},
        {"an oversized file", FetchedFile{"version: 1.3\nbuild: 11\n" + QByteArray(5000, '#'), 200},
         UpdateCheckResult::failed(UpdateCheckFailure::unreadable())},
    };
    for (const CheckCase& item : cases) {
        SCOPED_TRACE(item.what);
        QList<QUrl> asked;
        // The lambda holds `asked` and `item` by reference, so the check has to finish within this
        // pass of the loop.
        const UpdateCheck::Fetch fetch = [&](const QUrl& url) {
            asked.append(url);
            return QtFuture::makeReadyFuture(item.fetched);
        };
        EXPECT_EQ(TestSupport::await(UpdateCheck::check(App::velmora, installed, fetch, site)), item.expected);
        // Exactly one request is expected for each outcome, so a failure is not retried.
        EXPECT_EQ(asked, QList<QUrl>{QUrl(QStringLiteral("https://tarnwick.net/apps/velmora/version.txt"))});
    }
}

TEST(UpdateCheckCheck, withoutAnInstalledVersionNothingIsAskedAndACancelledFetchIsANetworkFailure)
{
    int asked = 0;
    const UpdateCheck::Fetch counting = [&](const QUrl&) {
        ++asked;
        // The explicit FetchResult makes this a future of the variant type; a bare FetchedFile
        // would give a future of another type.
        return QtFuture::makeReadyFuture(FetchResult(FetchedFile{"version: 9\nbuild: 9", 200}));
    };
    // "?" is no build number, so there is no installed version to compare with. The canned file
    // offers version 9, so a check that went ahead would report something other than this failure.
    EXPECT_EQ(TestSupport::await(UpdateCheck::check(
                  App::velmora, VersionNumber::fromTexts(QStringLiteral("1.0"), QStringLiteral("?")), counting, site)),
              UpdateCheckResult::failed(UpdateCheckFailure::unreadable()));
    EXPECT_EQ(asked, 0);

    // Destroying a started QPromise that was never finished cancels its future and ends it without
    // a result. The check must turn that into a failure itself, as there is no FetchResult to
    // read.
    const UpdateCheck::Fetch abandoned = [](const QUrl&) {
        QPromise<FetchResult> promise;
        promise.start();
        return promise.future(); // the promise goes without a result
    };
    EXPECT_EQ(
        TestSupport::await(UpdateCheck::check(App::velmora, VersionNumber{QStringLiteral("1.0"), 1}, abandoned, site)),
        UpdateCheckResult::failed(UpdateCheckFailure::network()));
}

TEST(DistributionChannel, aStoreReceiptOrAPackagedBuildTakesTheUpdateCheckAway)
{
    // Only this combination allows the check. Each line below flips one of the three flags,
    // showing that every one of them can forbid it alone.
    EXPECT_TRUE(DistributionChannel::allowsUpdateChecks(true, false, true));
    EXPECT_FALSE(DistributionChannel::allowsUpdateChecks(false, false, true));
    EXPECT_FALSE(DistributionChannel::allowsUpdateChecks(true, true, true));
    EXPECT_FALSE(DistributionChannel::allowsUpdateChecks(true, false, false));
#ifndef Q_OS_MACOS
    // On macOS the answer depends on how the running program was installed, so it is asserted only
    // elsewhere.
    EXPECT_FALSE(DistributionChannel::hasAppStoreReceipt());
#endif
}

} // namespace
