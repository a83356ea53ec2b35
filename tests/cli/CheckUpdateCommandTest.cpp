// velmora-cli check-update, run as a process against a loopback product site.

#include "CliProcess.h"
#include "LoopbackHttpServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace {

using namespace testing;

using CommandRun = CliProcessRun;

// GoogleTest builds a new fixture for each test, so queued answers and recorded requests do not
// carry over from one test to the next.
class CheckUpdateCommandTest : public Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no command is started against
    // a server that does not listen.
    void SetUp() override { ASSERT_TRUE(server.listen()); }

    // Goes through runCli because the server lives in this process: a blocking wait would keep it
    // from answering the child.
    static CommandRun run(const QStringList& arguments)
    {
        return runCli(QStringList{QStringLiteral("check-update")} + arguments);
    }

    // The base ends without a slash on purpose. The command has to join it correctly with the rest
    // of the path, as the request target below shows.
    QString site() const { return server.url(QStringLiteral("/apps")).toString(); }

    LoopbackHttpServer server;
};

TEST_F(CheckUpdateCommandTest, printsTheAlertsWordsAndExitsWithTheOutcome)
{
    struct Case {
        LoopbackHttpServer::Response answer;
        int exitCode;
        const char* out;
    };
    // The exit status tells the outcomes apart: 1 for an available update, 0 for up to date, 3 for
    // a failed check. An unreadable file sent with HTTP 200 is as much a failure as a 404.
    const Case cases[] = {
        {{200, "version: 99.0\nbuild: 1\ndownload: http://127.0.0.1/elsewhere", "text/plain"},
         1,
         "A new version of Velmora is available\nYou have version "},
        {{200, "version: 0.0.1\nbuild: 0", "text/plain"}, 0, "Velmora is up to date\nVersion "},
        {{404, "gone", "text/html"},
         3,
         "Couldn’t check for updates\nThe update server answered with an error (HTTP 404)"},
        {{200, "<html>", "text/html"}, 3, "Couldn’t check for updates\nThe version information could not be read"},
    };
    for (const Case& item : cases) {
        // The answer is queued before the command starts, since the request arrives while run() is
        // still waiting.
        server.enqueue(item.answer);
        const CommandRun result = run({QStringLiteral("--site-base"), site()});
        EXPECT_EQ(result.exitCode, item.exitCode) << result.err.toStdString();
        // Only the beginning is compared, because the installed version that follows changes from
        // build to build.
        EXPECT_THAT(result.out.toStdString(), StartsWith(item.out));
        EXPECT_EQ(server.requests().last().target, "/apps/velmora/version.txt");
    }
    // The link in the file lies outside the site folder, so the download page is offered.
    server.enqueue(cases[0].answer);
    // Uses the "--site-base=VALUE" spelling, so both ways of passing the option are covered.
    const CommandRun update = run({QStringLiteral("--site-base=") + site()});
    EXPECT_THAT(update.out.toStdString(),
                EndsWith("\ndownload: " + site().toStdString() + "/velmora/index.html#download\n"));

    server.enqueue({404, "gone", "text/html"});
    // Standard output carries the wording for users, while standard error adds a technical line
    // with the command's name.
    EXPECT_THAT(run({QStringLiteral("--site-base"), site()}).err.toStdString(),
                HasSubstr("velmora-cli check-update: The product site answered HTTP 404"));
}

TEST_F(CheckUpdateCommandTest, jsonNamesTheResultTheVersionsAndTheFailure)
{
    server.enqueue({200, "version: 99.0\nbuild: 7", "text/plain"});
    CommandRun result = run({QStringLiteral("--json"), QStringLiteral("--site-base"), site()});
    QJsonObject json = QJsonDocument::fromJson(result.out.toUtf8()).object();
    EXPECT_EQ(json.value(QStringLiteral("result")).toString(), QStringLiteral("updateAvailable"));
    // The display text joins both fields of the file: version 99.0 and build 7 give "99.0 (7)".
    EXPECT_EQ(json.value(QStringLiteral("online")).toObject().value(QStringLiteral("display")).toString(),
              QStringLiteral("99.0 (7)"));
    EXPECT_FALSE(json.value(QStringLiteral("installed")).toObject().isEmpty());

    server.enqueue({503, "busy", "text/html"});
    result = run({QStringLiteral("--json"), QStringLiteral("--site-base"), site()});
    json = QJsonDocument::fromJson(result.out.toUtf8()).object();
    EXPECT_EQ(result.exitCode, 3);
    // The kind of failure and the HTTP status are separate fields, so a script need not take the
    // number out of a sentence.
    EXPECT_EQ(json.value(QStringLiteral("failure")).toString(), QStringLiteral("httpStatus"));
    EXPECT_EQ(json.value(QStringLiteral("status")).toInt(), 503);
}

TEST_F(CheckUpdateCommandTest, theSiteBaseIsHttpsOrPlainHttpOnLoopback)
{
    // In order: plain HTTP to a remote host, a wrong scheme, no host, no scheme, a query, and a
    // user name. Each must be refused as a bad argument with status 2, not as a failed check with
    // status 3.
    for (const char* refused : {"http://example.org/apps/", "ftp://127.0.0.1/", "https://", "not a url",
                                "https://example.org/apps/?x=1", "https://user@example.org/apps/"}) {
        const CommandRun result = run({QStringLiteral("--site-base"), QString::fromLatin1(refused)});
        EXPECT_EQ(result.exitCode, 2) << refused;
        EXPECT_THAT(result.err.toStdString(), HasSubstr("--site-base")) << refused;
    }
    EXPECT_EQ(run({QStringLiteral("--site-base")}).exitCode, 2);
    EXPECT_EQ(run({QStringLiteral("--frobnicate")}).exitCode, 2);
    EXPECT_TRUE(server.requests().isEmpty());
    // Accepted, though nothing listens there: the check itself fails.
    EXPECT_EQ(run({QStringLiteral("--site-base"), QStringLiteral("http://localhost:1/")}).exitCode, 3);
}

} // namespace
