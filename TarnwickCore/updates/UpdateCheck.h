// Whether the product site publishes a newer version: reading its version file, judging it
// against the installed version, and the one request that fetches it.
#pragma once

#include "product/TarnwickSite.h"
#include "updates/PublishedVersion.h"
#include "updates/UpdateCheckResult.h"

#include <QtCore/QByteArray>
#include <QtCore/QFuture>
#include <QtCore/QLoggingCategory>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <functional>
#include <optional>
#include <variant>

// The update check's log: every failure with its reason.
Q_DECLARE_LOGGING_CATEGORY(lcUpdateCheck)

namespace UpdateCheck {

// What a fetch brings back: the body and the HTTP status (0 for an answer that is not HTTP), or
// why it failed.
struct FetchedFile {
    QByteArray data;
    int status = 0;
    bool operator==(const FetchedFile&) const = default;
};
struct FetchError {
    QString reason;
    bool operator==(const FetchError&) const = default;
};
using FetchResult = std::variant<FetchedFile, FetchError>;
using Fetch = std::function<QFuture<FetchResult>(const QUrl&)>;

// The longest version file read; a longer one is unreadable.
inline constexpr qsizetype largestFile = 4096;

// The real fetch: one GET with the update check's two headers ("User-Agent: Tarnwick update
// check", "Accept-Language: en"), a fresh connection (no cookies, cache or credentials), no
// cache on the way, the body cut off just past largestFile, and redirects only to https on the
// same host. The time-out is a setting so that tests need not wait for it.
struct NetworkFetch {
    int timeoutMs = 10000;
    QFuture<FetchResult> operator()(const QUrl& url) const;
};

// The fetch the Check for Updates action uses; tests put another in its place.
inline Fetch fetchOverTheNetwork = NetworkFetch{};

// The version file, a pure function of its bytes: at most largestFile bytes of UTF-8, one
// "key: value" per line (any line break; blank lines, "#" comments and lines without ":" skipped;
// keys trimmed and lower-cased, the first of a key wins). "version" and "build" are required and
// must read as a version and a build of zero or more; "download" is kept only when it is an https
// URL on the host of `siteBase` with a path under its path and without "..". None when unusable.
std::optional<PublishedVersion> parse(const QByteArray& data, const QUrl& siteBase = TarnwickSite::baseURL());

// An update when the published version is newer than the installed one (its link, else the
// application's download page under `siteBase`); up to date otherwise.
UpdateCheckResult evaluate(const VersionNumber& installed, const PublishedVersion& published, TarnwickSite::App app,
                           const QUrl& siteBase = TarnwickSite::baseURL());

// A check's result and, when it failed, why (one English sentence).
struct Outcome {
    UpdateCheckResult result;
    QString failureReason;
};

// Fetches the application's version file under `siteBase` and judges it. Never fails: no
// installed version gives unreadable without a request, a failed fetch or a status of 0 gives
// network, another status than 200 gives that status, an unusable file gives unreadable. The
// future finishes on the fetch's thread.
QFuture<Outcome> checkWithReason(TarnwickSite::App app, const std::optional<VersionNumber>& installed,
                                 const Fetch& fetch, const QUrl& siteBase = TarnwickSite::baseURL());

// The same, with each failure's reason logged (category tarnwick.updatecheck) for the alert,
// which only tells its kind.
QFuture<UpdateCheckResult> check(TarnwickSite::App app, const std::optional<VersionNumber>& installed,
                                 const Fetch& fetch, const QUrl& siteBase = TarnwickSite::baseURL());

} // namespace UpdateCheck
