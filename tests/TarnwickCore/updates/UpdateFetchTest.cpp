// The update check's real fetch against an HTTP server on loopback: what it sends, that nothing
// is kept between checks, and how each hostile or failed answer ends.

#include "updates/UpdateCheck.h"

#include "LoopbackHttpServer.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

using TarnwickSite::App;

// Runs the real network fetch against a loopback server that belongs to the fixture. A test
// scripts the server's answer first, then calls check(), which blocks until the update check ends,
// and finally compares the result with what the server recorded. GoogleTest builds a new fixture
// for each test, so the request log starts empty there but grows across the checks within one
// test.
class UpdateFetchTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.listen()); }

    // `timeoutMs` limits the fetch itself, while the 15000 ms below limits only the test's wait.
    // The gap lets the fetch's own time-out show before the test gives up.
    UpdateCheckResult check(int timeoutMs = 2000)
    {
        const auto result =
            TestSupport::await(UpdateCheck::check(App::velmora, installed, UpdateCheck::NetworkFetch{timeoutMs},
                                                  server.url(QStringLiteral("/apps/"))),
                               15000);
        // The fallback returned below equals the network failure that several tests expect, so
        // without this line a check that hangs could pass as a correct one.
        EXPECT_TRUE(result) << "the check never ended";
        return result.value_or(UpdateCheckResult::failed(UpdateCheckFailure::network()));
    }

    LoopbackHttpServer server;
    const VersionNumber installed{QStringLiteral("1.2"), 10};
};

TEST_F(UpdateFetchTest, aCheckAsksForTheVersionFileWithItsTwoHeadersAndKeepsNothing)
{
    // The answer invites the client to keep things: it sets a cookie for the whole site and allows
    // caching for 86400 seconds, a full day.
    server.setHandler([](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Response{200,
                                            "version: 1.3\nbuild: 12\n",
                                            "text/plain",
                                            0,
                                            {"Set-Cookie: visitor=1; Path=/", "Cache-Control: max-age=86400"}};
    });
    const UpdateCheckResult first = check();
    const UpdateCheckResult second = check();
    EXPECT_TRUE(first.get<UpdateCheckResult::UpdateAvailable>());
    EXPECT_EQ(second, first);

    // An ASSERT, because requests()[1] is indexed below.
    ASSERT_EQ(server.requests().size(), 2) << "the second check asks the site again";
    for (const LoopbackHttpServer::Request& request : server.requests()) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.target, "/apps/velmora/version.txt");
        EXPECT_EQ(request.headers.value("user-agent"), "Tarnwick update check");
        EXPECT_EQ(request.headers.value("accept-language"), "en");
        EXPECT_EQ(request.headers.value("cache-control"), "no-cache");
    }
    EXPECT_FALSE(server.requests()[1].headers.contains("cookie")) << "the cookie the site set is not sent back";
}

TEST_F(UpdateFetchTest, failedAndHostileAnswersEndAsTheRightFailure)
{
    const QByteArray port = QByteArray::number(server.port());
    // The endless body must end as unreadable. Running into the time-out would give a network
    // failure instead, so this result shows that the size limit stops the download. The redirects
    // end as network failures, not as HTTP status 302.
    const std::pair<LoopbackHttpServer::Response, UpdateCheckResult> cases[] = {
        {{404, "no such file", "text/html"}, UpdateCheckResult::failed(UpdateCheckFailure::httpStatus(404))},
        {{503, "busy", "text/html"}, UpdateCheckResult::failed(UpdateCheckFailure::httpStatus(503))},
        {{.raw = "SSH-2.0-OpenSSH_9.2\r\n"}, UpdateCheckResult::failed(UpdateCheckFailure::network())},
        {{200, "version: 1.3\nbuild: 12\n" + QByteArray(8000, '#'), "text/plain"},
         UpdateCheckResult::failed(UpdateCheckFailure::unreadable())},
        {{.endlessChunked = true}, UpdateCheckResult::failed(UpdateCheckFailure::unreadable())},
        {{302, "", "text/plain", 0, {"Location: http://localhost:" + port + "/apps/velmora/version.txt"}},
         UpdateCheckResult::failed(UpdateCheckFailure::network())},
        {{302, "", "text/plain", 0, {"Location: /apps/velmora/moved.txt"}},
         UpdateCheckResult::failed(UpdateCheckFailure::network())},
    };
    for (const auto& [answer, expected] : cases) {
        // The handler refers to the answer inside `cases`, which outlives the loop.
        server.setHandler([&served = answer](const LoopbackHttpServer::Request&) { return served; });
        // The log keeps the requests of earlier cases, so only the difference counts. Both
        // redirect targets lead back to this server, so a followed redirect would appear as a
        // second request.
        const qsizetype before = server.requests().size();
        EXPECT_EQ(check(), expected) << answer.status << " " << answer.body.left(40).toStdString();
        if (answer.status == 302) {
            EXPECT_EQ(server.requests().size() - before, 1) << "no redirect is followed off https";
        }
    }
}

TEST_F(UpdateFetchTest, aSiteThatNeverAnswersFailsAtTheTimeOut)
{
    // The first answer is held back far beyond the 300 ms limit. The second keeps sending header
    // bytes every 5 ms, so a time-out that restarts whenever data arrives would never fire; the
    // limit has to cover the whole fetch.
    const std::pair<const char*, LoopbackHttpServer::Response> cases[] = {
        {"a silent site", {200, "version: 1.3\nbuild: 12", "text/plain", 60000}},
        {"a header dribbled without end", {.dripHeadersMs = 5}},
    };
    for (const auto& [what, answer] : cases) {
        SCOPED_TRACE(what);
        server.enqueue(answer);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(check(300), UpdateCheckResult::failed(UpdateCheckFailure::network()));
        // The lower bound shows that the time-out ended the check and not an early error. The
        // upper bound stays well below the silent site's 60000 ms.
        EXPECT_GE(clock.elapsed(), 300);
        EXPECT_LT(clock.elapsed(), 5000);
        // The server may notice the closed connection a little later, hence the wait. It also
        // keeps one case's connection from being counted in the next.
        EXPECT_TRUE(TestSupport::waitUntil([this] { return server.openConnections() == 0; }, 10000))
            << "the connection outlives the check";
    }
}

} // namespace
