/*
 * Fetches a product's version file, reads it and turns the outcome into up to date, an update or a
 * failure. Control runs from check to checkWithReason, which calls the given fetch once, hands the
 * body of a 200 answer to parse, and passes what parse accepts to evaluate. Inside parse the text
 * is split by lines, cut into a table of keys and values, and its link is put through vetted.
 * Failures travel as values with a reason text, which check logs and drops before handing on the
 * bare result.
 */
#include "updates/UpdateCheck.h"

#include "coordinates/CoordinateForm.h"
#include "coordinates/NumberSyntax.h"
#include "network/HttpGet.h"

#include <QtCore/QHash>
#include <QtCore/QLoggingCategory>
#include <QtCore/QStringDecoder>

Q_LOGGING_CATEGORY(lcUpdateCheck, "tarnwick.updatecheck")

namespace {

// Judges a single character, so "\r\n" is two breaks here; lines() joins the pair.
bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x0085) || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

// Keys and values are trimmed of horizontal white space (the tab and every space separator), the
// rule names and search texts follow too.
QString trimmed(QStringView text)
{
    return CoordinateForm::trimmedOfBlanks(text.toString());
}

// The lines of `text`; "\r\n" is one break, and empty lines are dropped.
QList<QStringView> lines(QStringView text)
{
    // These are views into the caller's text, which must outlive the list.
    QList<QStringView> result;
    qsizetype start = 0;
    // Goes one step past the end, so that a last line without a break is closed too. In "a\r\n\nb"
    // the break at 1 gives "a" and skips to 2, the one at 3 finds nothing to add, and the end at 5
    // gives "b".
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineBreak(text.at(i)))
            continue;
        if (i > start)
            result.append(text.mid(start, i - start));
        if (i + 1 < text.size() && text.at(i) == u'\r' && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    return result;
}

// The link when it lies under the site's folder: https (as written), the site's host and port,
// no user information (which would make "https://site@elsewhere/" read as the site), a path below
// the site's path and no ".." in it.
std::optional<QUrl> vetted(const QString& value, const QUrl& siteBase)
{
    const QUrl url(value, QUrl::StrictMode);
    if (!url.isValid() || !value.startsWith(QLatin1String("https:")))
        return std::nullopt;
    // Decoded fully, so that dots written as "%2E%2E" are caught by the ".." test as well.
    const QString path = url.path(QUrl::FullyDecoded);
    // As written, since QUrl drops an empty user ("https://@site/").
    const QString authority = value.mid(qsizetype(qstrlen("https://"))).section(u'/', 0, 0).section(u'?', 0, 0);
    // QUrl lower-cases hosts, so letter case does not matter here. The default of 443 makes a link
    // without a port equal to one that spells it out.
    if (url.host().isEmpty() || url.host() != siteBase.host() || authority.contains(u'@')
        || url.port(443) != siteBase.port(443) || !path.startsWith(siteBase.path(QUrl::FullyDecoded))
        || path.contains(QLatin1String("..")))
        return std::nullopt;
    return url;
}

// The reason should say something: check() logs an outcome only when its reason is not empty.
UpdateCheck::Outcome failed(UpdateCheckFailure failure, const QString& reason)
{
    return {UpdateCheckResult::failed(failure), reason};
}

} // namespace

namespace UpdateCheck {

QFuture<FetchResult> NetworkFetch::operator()(const QUrl& url) const
{
    HttpGet::Request request;
    request.url = url;
    request.headers = {{"User-Agent", "Tarnwick update check"}, {"Accept-Language", "en"}};
    request.timeoutMs = timeoutMs;
    // One byte more than a version file may have, so that a longer one is seen to be too long.
    request.maxBodyBytes = largestFile + 1;
    // A file of 10000 bytes thus arrives as 4097, which parse() refuses by its size, and the check
    // ends as unreadable.
    request.cutOffLongBodies = true;
    request.redirects = HttpGet::Redirects::keepHttpsOrigin;
    request.serverName = QStringLiteral("the product site");
    // The status is passed on unjudged, so a 404 is a fetched file here and checkWithReason()
    // decides. The lambda captures nothing and so does not need this object to live on.
    return HttpGet::get(request).then([](const HttpGet::Result& result) {
        if (const auto* failure = std::get_if<HttpGet::Failure>(&result))
            return FetchResult(FetchError{failure->reason});
        const auto& response = std::get<HttpGet::Response>(result);
        return FetchResult(FetchedFile{response.body, response.status});
    });
}

std::optional<PublishedVersion> parse(const QByteArray& data, const QUrl& siteBase)
{
    if (data.size() > largestFile)
        return std::nullopt;
    // Stateless makes a character cut short at the end of the data an error, instead of a state
    // kept for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder returns a lazy object, and the conversion to QString does the decoding. With
    // auto here, hasError() would be asked before any byte was read.
    const QString text = decoder(data);
    if (decoder.hasError())
        return std::nullopt;

    QHash<QString, QString> values;
    for (const QStringView line : lines(text)) {
        const QString content = trimmed(line);
        // The first colon divides the line, so the colons inside a link stay in its value. "Build
        // : 37" gives the key "build" and the value "37".
        const qsizetype colon = content.indexOf(u':');
        if (content.isEmpty() || content.startsWith(u'#') || colon < 0)
            continue;
        const QString key = trimmed(QStringView(content).left(colon)).toLower();
        if (!values.contains(key))
            values.insert(key, trimmed(QStringView(content).mid(colon + 1)));
    }

    const QString version = values.value(QStringLiteral("version"));
    const std::optional<qint64> build = NumberSyntax::integer(values.value(QStringLiteral("build")));
    if (!VersionNumber::components(version) || !build || *build < 0)
        return std::nullopt;
    // A missing or refused link does not spoil the file; evaluate() then puts the download page in
    // its place.
    const auto download = values.constFind(QStringLiteral("download"));
    return PublishedVersion{VersionNumber{version, *build},
                            download == values.constEnd() ? std::nullopt : vetted(*download, siteBase)};
}

UpdateCheckResult evaluate(const VersionNumber& installed, const PublishedVersion& published, TarnwickSite::App app,
                           const QUrl& siteBase)
{
    // With 1.4.2 (37) installed, 1.4.2 (38) is an update, but 1.4 (50) is not: it compares as
    // 1.4.0, and builds count only between equal versions.
    if (!published.number.isNewer(installed))
        return UpdateCheckResult::upToDate(installed);
    return UpdateCheckResult::updateAvailable(installed, published.number,
                                              published.download.value_or(TarnwickSite::downloadPage(app, siteBase)));
}

QFuture<Outcome> checkWithReason(TarnwickSite::App app, const std::optional<VersionNumber>& installed,
                                 const Fetch& fetch, const QUrl& siteBase)
{
    if (!installed)
        return QtFuture::makeReadyFuture(
            failed(UpdateCheckFailure::unreadable(), QStringLiteral("The installed version and build cannot be read")));
    const QUrl url = TarnwickSite::versionFile(app, siteBase);
    // The continuation may run after the caller's references are gone, so it captures copies. A
    // cancelled fetch skips it and reaches onCanceled(), which makes an ordinary network failure
    // of it.
    return fetch(url)
        .then([installed = *installed, app, siteBase, url](const FetchResult& fetched) {
            if (const auto* error = std::get_if<FetchError>(&fetched))
                return failed(UpdateCheckFailure::network(), error->reason);
            const auto& file = std::get<FetchedFile>(fetched);
            // Tested before the comparison with 200, which would otherwise report an HTTP status
            // of 0.
            if (file.status == 0)
                return failed(UpdateCheckFailure::network(), QStringLiteral("The answer is not an HTTP answer"));
            if (file.status != 200)
                return failed(UpdateCheckFailure::httpStatus(file.status),
                              QStringLiteral("The product site answered HTTP %1").arg(file.status));
            const std::optional<PublishedVersion> published = parse(file.data, siteBase);
            // parse() does not say why it refused, so the size is tested again to choose the
            // message.
            if (!published)
                return failed(UpdateCheckFailure::unreadable(),
                              file.data.size() > largestFile
                                  ? QStringLiteral("%1 is longer than %2 bytes").arg(url.toString()).arg(largestFile)
                                  : QStringLiteral("%1 has no readable version and build").arg(url.toString()));
            return Outcome{evaluate(installed, *published, app, siteBase), QString()};
        })
        .onCanceled([] { return failed(UpdateCheckFailure::network(), QStringLiteral("The fetch was cancelled")); });
}

QFuture<UpdateCheckResult> check(TarnwickSite::App app, const std::optional<VersionNumber>& installed,
                                 const Fetch& fetch, const QUrl& siteBase)
{
    return checkWithReason(app, installed, fetch, siteBase).then([](const Outcome& outcome) {
        if (!outcome.failureReason.isEmpty())
            qCInfo(lcUpdateCheck).noquote() << QStringLiteral("The update check failed:") << outcome.failureReason;
        return outcome.result;
    });
}

} // namespace UpdateCheck
