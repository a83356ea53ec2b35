// The bounded GET against hostile servers on loopback: what each kind of answer ends as, which
// redirects are followed, and that a hostile head ends at its cap or the deadline with its
// connection closed.

#include "network/HttpGet.h"
#include "network/HttpTransfer.h"

#include "LoopbackHttpServer.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>

namespace {

using namespace testing;
using Kind = HttpGet::Failure::Kind;

// Each test gets its own fixture, so the server's handler and its log of requests start afresh. A
// test sets what the server answers, takes a request from request(), changes the fields it is
// about, and passes it to fetch(), which turns the asynchronous result into a plain value to
// compare.
class HttpGetTest : public Test {
protected:
    // A fatal assertion here keeps the test body from running, so no test goes on with a server
    // that has no port.
    void SetUp() override { ASSERT_TRUE(server.listen()); }

    // The limits are small so that a case can pass them quickly: 64 * 1024 is the 65536 bytes
    // named in the expected reasons. The server name also appears in those reasons, with a capital
    // when it opens the sentence, so changing it here breaks the texts compared below.
    HttpGet::Request request(const QString& path = QStringLiteral("/"))
    {
        HttpGet::Request request;
        request.url = server.url(path);
        request.timeoutMs = 2000;
        request.maxBodyBytes = 64 * 1024;
        request.serverName = QStringLiteral("the test server");
        return request;
    }

    // Waits at most 15 s, so a request that never ends fails the test instead of hanging it. The
    // expectation is not fatal and the caller still needs a value, hence the stand-by transport
    // failure. A request with a longer timeout than 15 s has to end for some other reason than its
    // deadline.
    HttpGet::Result fetch(const HttpGet::Request& request)
    {
        const std::optional<HttpGet::Result> result = TestSupport::await(HttpGet::get(request), 15000);
        EXPECT_TRUE(result.has_value()) << "the request never ended";
        return result.value_or(HttpGet::Failure{Kind::transport, QStringLiteral("never ended")});
    }

    LoopbackHttpServer server;
};

// A deflate stream (the HTTP "deflate" coding is zlib's format, which qCompress writes after its
// own four-byte length).
QByteArray deflated(const QByteArray& data)
{
    return qCompress(data, 9).mid(4);
}

// The expected side is either a whole response, compared field for field, or a failure kind with a
// fragment of its reason. A fragment is enough where the rest of the text comes from the network
// layer and may vary.
struct AnswerCase {
    const char* what;
    LoopbackHttpServer::Response answer;
    std::variant<HttpGet::Response, std::pair<Kind, const char*>> expected;
};

TEST_F(HttpGetTest, eachKindOfAnswerEndsAsAResponseOrAFailureWithItsReason)
{
    // 16 MiB of zeros. Deflate shrinks such data about a thousandfold, to roughly 16 KiB, so the
    // body as sent stays below the 64 KiB cap and only counting the decompressed bytes can refuse
    // it.
    const QByteArray bomb = deflated(QByteArray(16 << 20, '\0'));
    // The sizes sit close to the limits on purpose: the plain oversized body is one byte over the
    // cap, and the one that breaks off promises 100 bytes but sends 11. An HTTP error status such
    // as 404 or 401 is still a response, not a failure, and its body is expected empty even when
    // the server sent one.
    const AnswerCase cases[] = {
        {"a plain answer", {200, "hello", "text/plain"}, HttpGet::Response{200, "hello"}},
        {"a compressed answer",
         {200, deflated("hello"), "text/plain", 0, {"Content-Encoding: deflate"}},
         HttpGet::Response{200, "hello"}},
        {"not found, body unread", {404, "a long apology"}, HttpGet::Response{404, {}}},
        {"an authentication challenge",
         {401, "", "text/plain", 0, {"WWW-Authenticate: Basic realm=\"site\""}},
         HttpGet::Response{401, {}}},
        {"a body over the cap",
         {200, QByteArray(64 * 1024 + 1, 'x')},
         std::pair{Kind::tooLarge, "The test server's answer is larger than 65536 bytes"}},
        {"an endless body", {.endlessChunked = true}, std::pair{Kind::tooLarge, "larger than 65536 bytes"}},
        {"a decompression bomb",
         {200, bomb, "text/plain", 0, {"Content-Encoding: deflate"}},
         std::pair{Kind::tooLarge, "larger than 65536 bytes once decompressed"}},
        {"damaged compressed data",
         {200, "this is not deflate", "text/plain", 0, {"Content-Encoding: deflate"}},
         std::pair{Kind::undecodable, "compressed answer is damaged"}},
        {"a body that breaks off",
         {.raw = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly a part"},
         std::pair{Kind::transport, "Could not reach the test server: "}},
        {"a peer that does not speak HTTP",
         {.raw = "SSH-2.0-OpenSSH_9.2\r\n"},
         std::pair{Kind::transport, "Could not reach the test server"}},
        {"a silent server",
         {200, "late", "text/plain", 10000},
         std::pair{Kind::timedOut, "The test server did not answer within 0.5 s"}},
    };
    for (const AnswerCase& item : cases) {
        SCOPED_TRACE(item.what);
        // Every request gets the case's answer: Qt asks again once when a connection breaks off.
        server.setHandler([&item](const LoopbackHttpServer::Request&) { return item.answer; });
        // The 500 ms become the "0.5 s" in the time-out reason, so the two change together.
        HttpGet::Request shortWait = request();
        shortWait.timeoutMs = 500;
        const HttpGet::Result result = fetch(shortWait);
        if (const auto* response = std::get_if<HttpGet::Response>(&item.expected)) {
            EXPECT_EQ(result, HttpGet::Result(*response));
        } else {
            const auto& [kind, reason] = std::get<std::pair<Kind, const char*>>(item.expected);
            const auto* failure = std::get_if<HttpGet::Failure>(&result);
            // Fatal, because the lines below dereference the pointer. It leaves the whole test, so
            // the cases after a wrong kind of result do not run.
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->kind, kind);
            EXPECT_THAT(failure->reason.toStdString(), HasSubstr(reason));
        }
    }
}

// The first answer offers both things that could leak into the next request: a cookie for the
// whole site and permission to cache for an hour. The second request is the one examined, since
// only there would a stored cookie or a cached answer show.
TEST_F(HttpGetTest, aRequestSendsItsHeadersAndNoCookieAndNeverAsksACache)
{
    server.setHandler([](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Response{
            200, "ok", "text/plain", 0, {"Set-Cookie: id=tracked; Path=/", "Cache-Control: max-age=3600"}};
    });
    HttpGet::Request get = request(QStringLiteral("/file.txt"));
    get.headers = {{"User-Agent", "Test agent"}, {"Accept-Language", "en"}};
    fetch(get);
    fetch(get);
    // Must hold before the log is indexed at 1 below.
    ASSERT_EQ(server.requests().size(), 2) << "the second request is not answered from a cache";
    const LoopbackHttpServer::Request& second = server.requests()[1];
    EXPECT_EQ(second.method, "GET");
    EXPECT_EQ(second.target, "/file.txt");
    EXPECT_EQ(second.headers.value("user-agent"), "Test agent");
    EXPECT_EQ(second.headers.value("accept-language"), "en");
    EXPECT_EQ(second.headers.value("cache-control"), "no-cache");
    EXPECT_FALSE(second.headers.contains("cookie"));
    EXPECT_FALSE(second.headers.contains("authorization"));
}

// Failures are matched by kind alone here; the reason is printed only to explain a mismatch.
struct RedirectCase {
    const char* what;
    HttpGet::Redirects rule;
    const char* path;
    std::variant<HttpGet::Response, Kind> expected;
};

TEST_F(HttpGetTest, redirectsAreFollowedOnlyWhereTheRuleAllowsAndALoopIsNamed)
{
    const QString port = QString::number(server.port());
    // One handler serves all the redirect cases by path, and a path it does not know ends the
    // journey with "arrived".
    server.setHandler([port](const LoopbackHttpServer::Request& request) {
        const QByteArray target = request.target;
        auto redirect = [](const QByteArray& location) {
            return LoopbackHttpServer::Response{302, "", "text/plain", 0, {"Location: " + location}};
        };
        if (target == "/hop")
            return redirect("/final");
        if (target == "/absolute-hop")
            return redirect("http://127.0.0.1:" + port.toLatin1() + "/final");
        // A different host name for the same machine and port: the rule compares names, not where
        // they lead.
        if (target == "/elsewhere")
            return redirect("http://localhost:" + port.toLatin1() + "/final");
        if (target == "/other-port")
            return redirect("http://127.0.0.1:1/final");
        if (target == "/loop-a")
            return redirect("/loop-b");
        // The relative form resolves against /loop-b to /loop-a, so the loop shows only once
        // targets are compared as resolved addresses.
        if (target == "/loop-b")
            return redirect("./loop-a");
        // "/chain/" is seven characters, so mid(7) is the number: /chain/0 leads to /chain/1 and
        // so on. No address repeats, which leaves the redirect count as the only thing that can
        // stop it.
        if (target.startsWith("/chain/"))
            return redirect("/chain/" + QByteArray::number(target.mid(7).toInt() + 1));
        return LoopbackHttpServer::Response{200, "arrived", "text/plain"};
    });
    // The endless chain must stay last, because the check after the loop reads the final entry of
    // the server's log.
    const RedirectCase cases[] = {
        {"a relative hop", HttpGet::Redirects::keepOrigin, "/hop", HttpGet::Response{200, "arrived"}},
        {"an absolute hop", HttpGet::Redirects::keepOrigin, "/absolute-hop", HttpGet::Response{200, "arrived"}},
        {"another host", HttpGet::Redirects::keepOrigin, "/elsewhere", Kind::redirectRefused},
        {"another port", HttpGet::Redirects::keepOrigin, "/other-port", Kind::redirectRefused},
        {"plain http where https is kept", HttpGet::Redirects::keepHttpsOrigin, "/hop", Kind::redirectRefused},
        {"no redirects at all", HttpGet::Redirects::none, "/hop", Kind::redirectRefused},
        {"a loop", HttpGet::Redirects::keepOrigin, "/loop-a", Kind::redirectLoop},
        {"an endless chain", HttpGet::Redirects::keepOrigin, "/chain/0", Kind::tooManyRedirects},
    };
    for (const RedirectCase& item : cases) {
        SCOPED_TRACE(item.what);
        HttpGet::Request get = request(QString::fromLatin1(item.path));
        get.redirects = item.rule;
        // The log grows across the cases, so a refused redirect is judged by the difference: one
        // more request for the first address and none for its target.
        const qsizetype before = server.requests().size();
        const HttpGet::Result result = fetch(get);
        if (const auto* response = std::get_if<HttpGet::Response>(&item.expected)) {
            EXPECT_EQ(result, HttpGet::Result(*response));
        } else {
            const auto* failure = std::get_if<HttpGet::Failure>(&result);
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->kind, std::get<Kind>(item.expected)) << failure->reason.toStdString();
            if (failure->kind == Kind::redirectRefused) {
                EXPECT_EQ(server.requests().size(), before + 1) << "a refused target is never asked";
            }
        }
    }
    // The chain asks for /chain/0 to /chain/5, six requests joined by five redirects.
    ASSERT_FALSE(server.requests().isEmpty());
    EXPECT_EQ(server.requests().last().target, "/chain/5") << "five redirects, then no more";
}

// Needs no server, as the rule is asked directly about pairs of addresses.
TEST(HttpGetRedirects, theRulesKeepTheHostAndAllowOnlyTheUpgradeToHttps)
{
    struct Case {
        HttpGet::Redirects rule;
        const char* from;
        const char* to;
        bool allowed;
    };
    // Host names compare without regard to case, and an unwritten port equals the scheme's
    // default, so GEO.example:80 is the same origin over http. Moving from http to https is
    // allowed from port 8080 too, but only onto https's default port. The host
    // geo.example.evil.example would pass a mere prefix comparison. keepHttpsOrigin looks at the
    // target's scheme: it may start from http but must arrive at https.
    const Case cases[] = {
        {HttpGet::Redirects::keepOrigin, "http://geo.example/a", "http://geo.example/b", true},
        {HttpGet::Redirects::keepOrigin, "http://geo.example/a", "http://GEO.example:80/b", true},
        {HttpGet::Redirects::keepOrigin, "http://geo.example/a", "https://geo.example/b", true},
        {HttpGet::Redirects::keepOrigin, "http://geo.example:8080/a", "https://geo.example/b", true},
        {HttpGet::Redirects::keepOrigin, "http://geo.example/a", "https://geo.example:8443/b", false},
        {HttpGet::Redirects::keepOrigin, "https://geo.example/a", "http://geo.example/b", false},
        {HttpGet::Redirects::keepOrigin, "https://geo.example/a", "https://geo.example:444/b", false},
        {HttpGet::Redirects::keepOrigin, "https://geo.example/a", "https://evil.example/b", false},
        {HttpGet::Redirects::keepOrigin, "https://geo.example/a", "https://geo.example.evil.example/b", false},
        {HttpGet::Redirects::keepOrigin, "https://geo.example/a", "ftp://geo.example/b", false},
        {HttpGet::Redirects::keepHttpsOrigin, "https://site.example/v.txt", "https://site.example/w.txt", true},
        {HttpGet::Redirects::keepHttpsOrigin, "http://site.example/v.txt", "https://site.example/w.txt", true},
        {HttpGet::Redirects::keepHttpsOrigin, "http://site.example/v.txt", "http://site.example/w.txt", false},
        {HttpGet::Redirects::keepHttpsOrigin, "https://site.example/v.txt", "https://cdn.example/v.txt", false},
        {HttpGet::Redirects::none, "https://site.example/a", "https://site.example/b", false},
    };
    for (const Case& item : cases)
        EXPECT_EQ(HttpGet::allowsRedirect(item.rule, QUrl(QString::fromLatin1(item.from)),
                                          QUrl(QString::fromLatin1(item.to))),
                  item.allowed)
            << item.from << " -> " << item.to;
}

// The timeout belongs to the case because it decides which limit can end the request, the size cap
// or the deadline.
struct HostileHeadCase {
    const char* what;
    LoopbackHttpServer::Response answer;
    int timeoutMs;
    Kind expected;
};

// Whatever the head does, the request ends as a failure with its connection already closed, so
// nothing more is read or held after the result (what it costs while it runs is measured in
// bench/HttpHostileBenchmark).
TEST_F(HttpGetTest, aHostileHeadEndsTheRequestAndItsConnectionAtTheCapOrTheDeadline)
{
    // Built from the transfer's own constant, so the head keeps reaching the limit if that number
    // changes. The lines are short, which makes their count matter rather than their length.
    QByteArray manyLines = "HTTP/1.1 200 OK\r\n";
    for (int line = 0; line < HttpTransfer::largestHeaderLineCount; ++line)
        manyLines += "X-Line: " + QByteArray::number(line) + "\r\n";
    // The 60000 ms cases outlast the 15 s that fetch() waits, so they pass only if the cap ends
    // them. The dribbled header is the reverse: 300 ms is short enough for the deadline to come
    // first.
    const HostileHeadCase cases[] = {
        {"a header line streamed without end", {.endlessHeader = true}, 60000, Kind::tooLarge},
        {"more header lines than the cap", {.raw = manyLines + "\r\nbody"}, 60000, Kind::tooLarge},
        {"a header dribbled without end", {.dripHeadersMs = 5}, 300, Kind::timedOut},
    };
    for (const HostileHeadCase& item : cases) {
        SCOPED_TRACE(item.what);
        server.setHandler([&item](const LoopbackHttpServer::Request&) { return item.answer; });
        HttpGet::Request get = request();
        get.timeoutMs = item.timeoutMs;
        // Started before the request, so the measured time includes all of its wait and can be
        // held against the timeout as a lower bound.
        QElapsedTimer clock;
        clock.start();
        const HttpGet::Result result = fetch(get);
        const auto* failure = std::get_if<HttpGet::Failure>(&result);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind, item.expected) << failure->reason.toStdString();
        if (item.expected == Kind::timedOut) {
            EXPECT_THAT(failure->reason.toStdString(), HasSubstr("within 0.3 s"));
            EXPECT_GE(clock.elapsed(), item.timeoutMs) << "a time-out comes no earlier than it says";
        }
        // The server learns of the close at its next look; a connection the client keeps reading
        // would stay open as long as the server sends.
        EXPECT_TRUE(TestSupport::waitUntil([this] { return server.openConnections() == 0; }, 10000))
            << "the connection is still open after the result";
    }
}

// Runs the transfer directly on the test's thread instead of through HttpGet::get.
TEST_F(HttpGetTest, aStoppedTransferEndsAsATransportFailure)
{
    server.enqueue({.dripHeadersMs = 5});
    HttpGet::Request get = request();
    get.timeoutMs = 60000;
    HttpTransfer transfer(get);
    // Stopping comes before run(), so the request to stop has to be remembered until the transfer
    // starts. With a header that keeps dribbling and a 60 s timeout, a forgotten stop would show
    // as a long wait and another failure kind.
    transfer.stop();
    const HttpGet::Result result = transfer.run();
    const auto* failure = std::get_if<HttpGet::Failure>(&result);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, Kind::transport);
    EXPECT_THAT(failure->reason.toStdString(), HasSubstr("was stopped before it ended"));
}

} // namespace
