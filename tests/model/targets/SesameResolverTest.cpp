// The name resolver against a fake one on loopback: what is asked, what is read, how it fails.

#include "targets/SesameResolver.h"

#include "places/RequestPacer.h"
#include "preferences/Preferences.h"

#include "LoopbackHttpServer.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Two catalogues answer with different %J places, so the test can tell whether the first is kept.
// The %J.E line starts with the same letters but carries other numbers, and must not be taken for
// a place.
const QByteArray betelgeuseAnswer = "# Betelgeuse\t#Q22766245\n"
                                    "#=S=Simbad (via url):    1\n"
                                    "%@ 5018\n"
                                    "%I.0 * alf Ori\n"
                                    "%C.0 *\n"
                                    "%J 088.79293899 +07.40706399 = 05:55:10.30 +07:24:25.4\n"
                                    "%J.E [0.20 0.17 90] A 2007A&A...474..653V\n"
                                    "%P +27.54 +11.30 [ 0.82 0.83 0] A 2007A&A...474..653V\n"
                                    "%X 6.55 [0.83] A 2007A&A...474..653V\n"
                                    "#=V=VizieR (local):    1\n"
                                    "%J 088.80000000 +07.40000000 = 05:55:12.00 +07:24:00.0\n"
                                    "#====Done (2024-May-31,02:15:03z)====\n";

// GoogleTest builds a new fixture for each test, so queued responses and recorded requests do not
// leak from one test to the next.
class SesameResolverTest : public testing::Test {
protected:
    // A fatal failure here skips the test body, so no test runs against a server that is not
    // listening.
    void SetUp() override { ASSERT_TRUE(server.listen()); }

    SesameResolver::Answer resolve(const QString& name)
    {
        // The resolver is local to the call, so it has to stay alive until await() has returned
        // the answer.
        SesameResolver resolver(server.url(QStringLiteral("/cgi-bin/nph-sesame/-oI/SNV")), unpaced);
        return TestSupport::await(resolver.resolve(name), 10000).value();
    }

    LoopbackHttpServer server;
    RequestPacer unpaced{0};
};

TEST_F(SesameResolverTest, aNameIsSentIntactAndTheFirstPlaceIsRead)
{
    server.enqueue({200, betelgeuseAnswer, "text/plain"});
    // Unencoded, the # would start a fragment and cut the name short, while & and = would look
    // like query syntax.
    const QString name = QStringLiteral("alf Ori & x=1/#?");
    const SesameResolver::Answer answer = resolve(name);
    ASSERT_EQ(server.requests().size(), 1);
    const QUrl asked = server.requests().first().url();
    EXPECT_EQ(asked.path(), QStringLiteral("/cgi-bin/nph-sesame/-oI/SNV"));
    // The query is taken still encoded and decoded once here. This decoding leaves a plus sign as
    // it is, so a space sent as "+" would not compare equal.
    EXPECT_EQ(QUrl::fromPercentEncoding(asked.query(QUrl::FullyEncoded).toLatin1()), name);
    // The numbers come from three lines: the place from the first %J, the two motions from %P and
    // the parallax from %X.
    EXPECT_EQ(answer, SesameResolver::Answer(SesameResolver::Found{{88.79293899, 7.40706399, 27.54, 11.30, 6.55}}));
}

TEST_F(SesameResolverTest, everyFailureIsAnAnswerWithItsReason)
{
    struct Case {
        LoopbackHttpServer::Response response;
        bool notFound;
    };
    // A chunked body without an end never completes by itself, so the resolver has to give up on
    // it and report Failed.
    LoopbackHttpServer::Response endless{200, QByteArray(), "text/plain"};
    endless.endlessChunked = true;
    LoopbackHttpServer::Response notHttp;
    notHttp.raw = "garbage\r\n\r\n";
    // Status 200 does not settle the outcome: the "Nothing found" text gives NotFound, while a
    // place out of range, 400 and +95, gives Failed.
    const std::vector<Case> cases{
        {{200, "# nothing\n#! *** Nothing found *** \n#====Done====\n", "text/plain"}, true},
        {{500, "oops", "text/plain"}, false},
        {{200, "%J 400.0 +95.0 = x\n", "text/plain"}, false},
        {endless, false},
        {notHttp, false},
    };
    for (const Case& c : cases) {
        // The response must be queued before resolve() sends its request, since the server is
        // shared by the cases.
        server.enqueue(c.response);
        const SesameResolver::Answer answer = resolve(QStringLiteral("nonesuch"));
        if (c.notFound) {
            EXPECT_TRUE(std::holds_alternative<SesameResolver::NotFound>(answer));
        } else {
            ASSERT_TRUE(std::holds_alternative<SesameResolver::Failed>(answer)) << c.response.body.constData();
            EXPECT_FALSE(std::get<SesameResolver::Failed>(answer).reason.isEmpty());
        }
    }
}

TEST(SesameResolver, theEndpointIsASettingWithTheServiceAsDefault)
{
    Preferences preferences;
    EXPECT_EQ(SesameResolver::endpoint(preferences), SesameResolver::defaultEndpoint());
    preferences.setString(SesameResolver::endpointKey, QStringLiteral("http://127.0.0.1:8080/sesame"));
    EXPECT_EQ(SesameResolver::endpoint(preferences), QUrl(QStringLiteral("http://127.0.0.1:8080/sesame")));
    // A URL that is no web address is not used; the setting falls back to the default endpoint.
    preferences.setString(SesameResolver::endpointKey, QStringLiteral("file:///etc/passwd"));
    EXPECT_EQ(SesameResolver::endpoint(preferences), SesameResolver::defaultEndpoint());
}

} // namespace
