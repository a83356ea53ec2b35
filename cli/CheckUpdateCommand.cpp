// velmora-cli check-update: asks the product site whether a newer version is published, as Help ›
// Check for Updates… does, and prints the alert's words.

#include "CliCommand.h"
#include "CliFuture.h"
#include "updates/DistributionChannel.h"
#include "updates/UpdateCheck.h"
#include "updates/UpdateCheckAlertContent.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtNetwork/QHostAddress>

namespace {

// Lets a script tell an available update from "up to date" (0) and from a failed check (3) without
// reading the output.
constexpr int updateAvailableExit = 1;

const char* const usage =
    "usage: velmora-cli check-update [--site-base URL] [--json]\n"
    "\n"
    "Asks the product site whether a newer version of Velmora is published and prints the answer as\n"
    "the application's alert words it (title, message, and the download link when there is one).\n"
    "\n"
    "  --site-base URL  the site folder to ask instead of the built-in one (a staging site): https,\n"
    "                   or plain http for a loopback host only\n"
    "  --json           print the result as JSON\n"
    "\n"
    "Exit status: 0 up to date, 1 an update is available, 2 bad arguments, 3 the check failed.\n";

bool isLoopback(const QString& host)
{
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

// The site folder, always ending with "/" so the application's folder lands inside it.
std::optional<QUrl> siteBaseFrom(const QString& text)
{
    // Strict mode makes a malformed URL invalid where the default mode would try to repair it.
    QUrl url(text, QUrl::StrictMode);
    const bool https = url.scheme() == QLatin1String("https");
    const bool loopbackHttp = url.scheme() == QLatin1String("http") && isLoopback(url.host());
    // A query or fragment would stand behind the path that the application's folder is added to,
    // so a base with either is refused, as is one with a user name or password.
    if (!url.isValid() || url.host().isEmpty() || !(https || loopbackHttp) || url.hasQuery() || url.hasFragment()
        || !url.userInfo().isEmpty())
        return std::nullopt;
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    return url;
}

QString resultName(const UpdateCheckResult& result)
{
    if (result.get<UpdateCheckResult::UpToDate>())
        return QStringLiteral("upToDate");
    if (result.get<UpdateCheckResult::UpdateAvailable>())
        return QStringLiteral("updateAvailable");
    return QStringLiteral("failed");
}

QString failureName(UpdateCheckFailure::Kind kind)
{
    switch (kind) {
    case UpdateCheckFailure::Kind::httpStatus:
        return QStringLiteral("httpStatus");
    case UpdateCheckFailure::Kind::network:
        return QStringLiteral("network");
    case UpdateCheckFailure::Kind::unreadable:
        return QStringLiteral("unreadable");
    }
    return {};
}

// The build goes out as a JSON string, not a number; readers of the output depend on that type.
QJsonObject versionJSON(const VersionNumber& number)
{
    return {{QStringLiteral("version"), number.version},
            {QStringLiteral("build"), QString::number(number.build)},
            {QStringLiteral("display"), number.display()}};
}

// The keys vary with the result: "result", "title" and "message" are always there, "installed"
// comes with both successful answers, "online" and "download" only with an update, "failure" and
// "reason" only with a failed check.
QJsonObject json(const UpdateCheck::Outcome& outcome, const UpdateCheckAlertContent& alert)
{
    QJsonObject object{{QStringLiteral("result"), resultName(outcome.result)},
                       {QStringLiteral("title"), alert.title},
                       {QStringLiteral("message"), alert.message}};
    if (const auto* current = outcome.result.get<UpdateCheckResult::UpToDate>())
        object.insert(QStringLiteral("installed"), versionJSON(current->installed));
    if (const auto* update = outcome.result.get<UpdateCheckResult::UpdateAvailable>()) {
        object.insert(QStringLiteral("installed"), versionJSON(update->installed));
        object.insert(QStringLiteral("online"), versionJSON(update->online));
        // Fully encoded, so the link can be used as printed: a space stays %20.
        object.insert(QStringLiteral("download"), update->download.toString(QUrl::FullyEncoded));
    }
    if (const auto* failed = outcome.result.get<UpdateCheckResult::Failed>()) {
        object.insert(QStringLiteral("failure"), failureName(failed->failure.kind));
        // Only this kind carries a "status" key; a network failure, for one, has none.
        if (failed->failure.kind == UpdateCheckFailure::Kind::httpStatus)
            object.insert(QStringLiteral("status"), failed->failure.status);
        object.insert(QStringLiteral("reason"), outcome.failureReason);
    }
    return object;
}

// Checks the arguments before anything else, so a bad --site-base gives status 2 even in a build
// that does not check for updates. The network is asked only after both tests.
int checkUpdate(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const QString command = QStringLiteral("check-update");
    QCommandLineParser parser;
    const QCommandLineOption siteBaseOption(QStringLiteral("site-base"), QString(), QStringLiteral("url"));
    const QCommandLineOption jsonOption(QStringLiteral("json"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOptions({siteBaseOption, jsonOption, helpOption});
    if (const auto refusal = CliCommands::parse(parser, command, arguments, helpOption))
        return CliCommands::refuse(err, command, *refusal);
    if (parser.isSet(helpOption)) {
        out << usage;
        return CliExit::ok;
    }
    // QCommandLineParser::value would quietly take the last of several values, so a repeat is
    // refused here.
    if (parser.values(siteBaseOption).size() > 1)
        return CliCommands::refuse(err, command, QStringLiteral("--site-base is given more than once"));
    QUrl siteBase = TarnwickSite::baseURL();
    if (parser.isSet(siteBaseOption)) {
        const std::optional<QUrl> base = siteBaseFrom(parser.value(siteBaseOption));
        if (!base)
            return CliCommands::refuse(err, command,
                                       QStringLiteral("--site-base: '%1' is not an https URL (or an http one on a "
                                                      "loopback host such as http://127.0.0.1:8080/)")
                                           .arg(parser.value(siteBaseOption)));
        siteBase = *base;
    }
    // Status 3 and not 0, since no answer was obtained and a script must not read this as "up to
    // date".
    if (!DistributionChannel::updateChecksBuiltIn()) {
        err << "velmora-cli check-update: this build leaves updates to the package manager and does not check "
               "the product site\n";
        return CliExit::serviceFailure;
    }

    // Runs an event loop until the outcome is there; a failed check comes back as a result,
    // handled below.
    const UpdateCheck::Outcome outcome = CliFuture::await(UpdateCheck::checkWithReason(
        TarnwickSite::App::velmora, VersionNumber::installed(), UpdateCheck::fetchOverTheNetwork, siteBase));
    const UpdateCheckAlertContent alert(outcome.result, QCoreApplication::applicationName());
    if (parser.isSet(jsonOption)) {
        out << QJsonDocument(json(outcome, alert)).toJson(QJsonDocument::Indented);
    } else {
        out << alert.title << '\n' << alert.message << '\n';
        if (alert.downloadURL)
            out << "download: " << alert.downloadURL->toString(QUrl::FullyEncoded) << '\n';
    }
    // Goes to the error stream, so the JSON on the standard output stays readable by a parser.
    if (!outcome.failureReason.isEmpty())
        err << "velmora-cli check-update: " << outcome.failureReason << '\n';
    // An answer that never reached its reader is no success.
    out.flush();
    // Reliable only after the flush, since the stream buffers what is written. This test comes
    // before the result is looked at, so a lost "update available" gives 3, not 1.
    // CliCommands::run passes a 3 through, so the message is not printed twice.
    if (out.status() != QTextStream::Ok) {
        err << "velmora-cli check-update: cannot write to the standard output\n";
        return CliExit::serviceFailure;
    }
    if (outcome.result.get<UpdateCheckResult::Failed>())
        return CliExit::serviceFailure;
    return outcome.result.get<UpdateCheckResult::UpdateAvailable>() ? updateAvailableExit : CliExit::ok;
}

// The summary is the command's one-line description; the name must match the one checkUpdate uses
// in its messages.
const CliCommands::Registration registration{{
    QStringLiteral("check-update"),
    QStringLiteral("ask the product site whether a newer version is published"),
    checkUpdate,
}};

} // namespace
