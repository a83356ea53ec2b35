// Place lookup through the Nominatim geocoder against a loopback HTTP server: what is sent, what
// is read from the answers, and how every kind of failure ends.

#include "places/NominatimGeocoder.h"
#include "places/PlaceLookup.h"
#include "places/PlaceNaming.h"
#include "places/RequestPacer.h"

#include "LoopbackHttpServer.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QUrlQuery>

namespace {

using namespace testing;

// A search answer is an array, and its positions are quoted strings. The two entries differ in
// name and position, so a test that expects 46.8499, 9.5329 also shows that the second entry was
// not taken.
const QByteArray twoPlaces =
    R"([{"place_id":1,"lat":"46.8499","lon":"9.5329","name":"Chur","display_name":"Chur, Graubünden, Schweiz"},
        {"place_id":2,"lat":"47.3769","lon":"8.5417","name":"Zürich"}])";
// A reverse answer is a single object. Its own name is the street, while the town stands only in
// the address, so a result of "Chur" can only have come from address.city.
const QByteArray streetInTown =
    R"({"place_id":3,"lat":"46.8507","lon":"9.5320","name":"Bahnhofstrasse 3",
        "address":{"road":"Bahnhofstrasse","city":"Chur","country":"Schweiz"},
        "extratags":{"timezone":"Europe/Zurich"}})";
// The address has no town in it and there are no extratags, which leaves the top-level name as the
// fallback.
const QByteArray spotOutsideTowns =
    R"({"place_id":4,"lat":"46.5","lon":"9.9","name":"Piz Nair","address":{"peak":"Piz Nair"}})";

class NominatimGeocoderTest : public Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no lookup is tried against a
    // server that is not there.
    void SetUp() override { ASSERT_TRUE(server.listen()); }

    // The endpoint is the fixture server's address, so this is called while the server listens.
    // The offline test therefore takes its settings before it closes the server.
    NominatimGeocoder::Settings settings()
    {
        NominatimGeocoder::Settings settings;
        // The operation is appended to this base path, giving /nominatim/search and
        // /nominatim/reverse in the requests.
        settings.endpoint = server.url(QStringLiteral("/nominatim/"));
        // These are locale names, not language tags. The header expected from them is "es-ES,
        // en;q=0.9": the underscore becomes a hyphen, the second language gets a lower weight, and
        // "C" names no language and is left out.
        settings.languages = {QStringLiteral("es_ES"), QStringLiteral("en"), QStringLiteral("C")};
        // Short enough that the failure cases end quickly, and far below the 3000 given to the
        // slow answer. The error text shows it as 0.3 s.
        settings.timeoutMs = 300;
        // This is 65536 bytes, the figure quoted in the decompression error. The oversized case
        // sends 200 * 1024 + 2 = 204802 bytes.
        settings.maxAnswerBytes = 64 * 1024;
        return settings;
    }

    LoopbackHttpServer server;
    // An interval of zero removes the wait between lookups. The pacing test leaves this argument
    // out to get the real delay. As a fixture member it outlives the geocoders local to the test
    // bodies.
    RequestPacer unpaced{0};
};

TEST_F(NominatimGeocoderTest, aForwardLookupSendsTheTextIntactAndTakesTheFirstMatch)
{
    NominatimGeocoder geocoder(settings(), unpaced);
    server.enqueue({200, twoPlaces});
    // Each special character would change the request if it were sent raw: "&" ends the value, "#"
    // starts a fragment, "%" starts an escape, and "&limit=9" would add a second limit.
    const QString text = QStringLiteral("Chur & Co + 50% #1 =?/ä&limit=9");

    const PlaceLookup::CoordinateResult result =
        TestSupport::await(PlaceLookup::coordinate(text, geocoder), 10000).value();
    ASSERT_EQ(server.requests().size(), 1);
    const LoopbackHttpServer::Request& request = server.requests().first();
    EXPECT_EQ(request.url().path(), QStringLiteral("/nominatim/search"));
    const QUrlQuery query(request.url());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), text);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("format")), QStringLiteral("jsonv2"));
    // Asking for all values of limit shows that the "&limit=9" in the text stayed inside q: a leak
    // would give two entries here.
    EXPECT_EQ(query.allQueryItemValues(QStringLiteral("limit")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(request.headers.value("accept-language"), "es-ES, en;q=0.9");
    EXPECT_THAT(request.headers.value("user-agent").toStdString(), StartsWith("VelmoraTests/"));
    EXPECT_FALSE(request.headers.contains("cookie"));

    // Two things can be absent: the pointer is null when the result holds an error, and the
    // optional is empty when nothing matched. Both are checked before the double dereference
    // below.
    const auto* coordinate = std::get_if<std::optional<QGeoCoordinate>>(&result);
    ASSERT_TRUE(coordinate && *coordinate);
    EXPECT_EQ(**coordinate, QGeoCoordinate(46.8499, 9.5329));
}

TEST_F(NominatimGeocoderTest, everyLookupReachesTheServiceWithoutCookies)
{
    // The answer invites the client to keep state: a cookie valid for every path and an hour of
    // caching. A cookie store would show as a header on the second request, and a cache would keep
    // that request from arriving at all.
    server.setHandler([](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Response{200,
                                            twoPlaces,
                                            "application/json",
                                            0,
                                            {"Set-Cookie: session=tracked; Path=/", "Cache-Control: max-age=3600"}};
    });
    NominatimGeocoder geocoder(settings(), unpaced);
    TestSupport::await(PlaceLookup::coordinate(QStringLiteral("Chur"), geocoder), 10000).value();
    TestSupport::await(PlaceLookup::coordinate(QStringLiteral("Chur"), geocoder), 10000).value();
    ASSERT_EQ(server.requests().size(), 2) << "nothing is answered from a cache";
    EXPECT_FALSE(server.requests()[1].headers.contains("cookie"));
}

TEST_F(NominatimGeocoderTest, aForwardLookupWithoutMatchesGivesNoCoordinate)
{
    NominatimGeocoder geocoder(settings(), unpaced);
    server.enqueue({200, "[]"});
    const PlaceLookup::CoordinateResult result =
        TestSupport::await(PlaceLookup::coordinate(QStringLiteral("Xyzzy"), geocoder), 10000).value();
    // No match is a successful answer. Comparing the whole variant checks that it holds an empty
    // optional and not a GeocoderError.
    EXPECT_EQ(result, PlaceLookup::CoordinateResult(std::optional<QGeoCoordinate>()));
}

TEST_F(NominatimGeocoderTest, aReverseLookupNamesTheTownRatherThanTheStreetAndGivesItsTimeZone)
{
    NominatimGeocoder geocoder(settings(), unpaced);
    server.enqueue({200, streetInTown});
    const std::optional<PlaceLookup::Place> place =
        TestSupport::await(PlaceLookup::place(QGeoCoordinate(46.8507, 9.532), geocoder), 10000).value();
    ASSERT_EQ(server.requests().size(), 1);
    const QUrl url = server.requests().first().url();
    EXPECT_EQ(url.path(), QStringLiteral("/nominatim/reverse"));
    const QUrlQuery query(url);
    // The comparison is exact, so the decimal text in the URL must parse back to the same double.
    // Rounding to fewer digits, such as 46.851, would fail.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("lat")).toDouble(), 46.8507);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("lon")).toDouble(), 9.532);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("format")), QStringLiteral("jsonv2"));

    EXPECT_EQ(place, (PlaceLookup::Place{QStringLiteral("Chur"), QTimeZone("Europe/Zurich")}));
}

TEST_F(NominatimGeocoderTest, aSpotOutsideAnyTownIsNamedByItsOwnName)
{
    NominatimGeocoder geocoder(settings(), unpaced);
    server.enqueue({200, spotOutsideTowns});
    EXPECT_EQ(TestSupport::await(PlaceNaming::geocoderName(QGeoCoordinate(46.5, 9.9), geocoder), 10000).value(),
              QStringLiteral("Piz Nair"));

    // The service reports a spot it cannot name with status 200 and an "error" member, so the
    // status alone does not tell success. The outcome is no name.
    server.enqueue({200, R"({"error":"Unable to geocode"})"});
    EXPECT_EQ(TestSupport::await(PlaceNaming::geocoderName(QGeoCoordinate(0, -150), geocoder), 10000).value(),
              std::nullopt);

    // A position without name, address or zone is still a place. Its two fields are empty, which
    // differs from the nullopt that a failed lookup gives.
    server.enqueue({200, R"({"lat":"1","lon":"2","address":{}})"});
    EXPECT_EQ(TestSupport::await(PlaceLookup::place(QGeoCoordinate(1, 2), geocoder), 10000).value(),
              (PlaceLookup::Place{std::nullopt, std::nullopt}));
}

TEST_F(NominatimGeocoderTest, aZoneNameOnlyNamesAZoneAndNeverAnotherFile)
{
    NominatimGeocoder geocoder(settings(), unpaced);
    // The first would open a real zone file through "../"; the second would read this process's
    // standard input and wait on it.
    for (const char* zone :
         {"../zoneinfo/Europe/Zurich", "../../../proc/self/fd/0", "/etc/localtime", "Europe//Zurich"}) {
        SCOPED_TRACE(zone);
        server.enqueue(
            {200, R"({"lat":"1","lon":"2","name":"Spot","extratags":{"timezone":")" + QByteArray(zone) + R"("}})"});
        // Refusing the zone costs only the zone: the place and its name are still returned.
        EXPECT_EQ(TestSupport::await(PlaceLookup::place(QGeoCoordinate(1, 2), geocoder), 10000).value(),
                  (PlaceLookup::Place{QStringLiteral("Spot"), std::nullopt}));
    }
    // A genuine identifier with two slashes and an underscore must still pass, so the refusals
    // above cannot rest on a simple ban on slashes.
    server.enqueue(
        {200, R"({"lat":"1","lon":"2","name":"Spot","extratags":{"timezone":"America/Argentina/Buenos_Aires"}})"});
    EXPECT_EQ(TestSupport::await(PlaceLookup::place(QGeoCoordinate(1, 2), geocoder), 10000).value(),
              (PlaceLookup::Place{QStringLiteral("Spot"), QTimeZone("America/Argentina/Buenos_Aires")}));
}

// One row serves both directions: the response is sent to a forward lookup and then, reshaped if
// needed, to a reverse one. The reason is only a part of the expected error text, and it is
// checked for the forward lookup alone.
struct FailureCase {
    const char* what;
    LoopbackHttpServer::Response response;
    const char* reason;
};

TEST_F(NominatimGeocoderTest, failuresFailAForwardLookupAndGiveNoPlaceInReverse)
{
    // Some rows need their numbers: latitude 123 lies beyond 90, and 1e999 overflows a double to
    // infinity. For the decompression case, qCompress puts a four-byte length before the zlib
    // stream; mid(4) drops it, leaving what HTTP calls deflate. Its 4 MiB of spaces shrink to a
    // few kilobytes, so only the decompressed size can pass the limit. In the dribbled header data
    // keeps arriving, so a limit on silence alone would not end the request.
    const FailureCase cases[] = {
        {"service unavailable", {503, "busy"}, "HTTP 503"},
        {"rate limited", {429, "slow down"}, "HTTP 429"},
        {"not JSON", {200, "<html>hello</html>", "text/html"}, "not JSON"},
        {"wrong shape", {200, R"({"lat":true})"}, "unreadable"},
        {"wrong types", {200, R"([{"lat":[],"lon":{}}])"}, "unreadable"},
        {"out of range", {200, R"([{"lat":"123","lon":"9"}])"}, "unreadable"},
        {"padded degrees", {200, R"([{"lat":" 46.85","lon":"9.53"}])"}, "unreadable"},
        {"decimal comma", {200, R"([{"lat":"46,85","lon":"9.53"}])"}, "unreadable"},
        {"infinite degrees", {200, R"([{"lat":"46.85","lon":"1e999"}])"}, "unreadable"},
        {"not a number", {200, R"([{"lat":"nan","lon":"9.53"}])"}, "unreadable"},
        {"oversized", {200, QByteArray(200 * 1024, ' ') + "[]"}, "larger than"},
        {"a decompression bomb",
         {200, qCompress(QByteArray(4 << 20, ' '), 9).mid(4), "application/json", 0, {"Content-Encoding: deflate"}},
         "answer is larger than 65536 bytes once decompressed"},
        {"slow", {200, twoPlaces, "application/json", 3000}, "did not answer"},
        {"trickling", {200, twoPlaces, "application/json", 0, {}, 50}, "did not answer"},
        {"a header dribbled without end", {.dripHeadersMs = 5}, "did not answer within 0.3 s"},
        {"a header streamed without end", {.endlessHeader = true}, "answer has a header of more than"},
    };
    // One geocoder goes through all the cases, so a failure must also leave it fit for the next
    // lookup.
    NominatimGeocoder geocoder(settings(), unpaced);
    for (const FailureCase& item : cases) {
        SCOPED_TRACE(item.what);
        server.enqueue(item.response);
        const PlaceLookup::CoordinateResult forward =
            TestSupport::await(PlaceLookup::coordinate(QStringLiteral("Chur"), geocoder), 10000).value();
        const auto* error = std::get_if<GeocoderError>(&forward);
        // Stops the whole test, not just this case, because the next line dereferences the
        // pointer.
        ASSERT_TRUE(error);
        EXPECT_THAT(error->reason.toStdString(), HasSubstr(item.reason));

        // Reverse answers are objects: give it the object form of the broken answers where it matters.
        LoopbackHttpServer::Response reverse = item.response;
        // Removes the outer brackets: [{"lat":[],"lon":{}}] has 21 characters, and the 19 from
        // index 1 are {"lat":[],"lon":{}}. Without this, reverse would be refused for being an
        // array and the bad values would go untested. Other bodies are sent unchanged.
        if (reverse.body.startsWith("[{"))
            reverse.body = reverse.body.mid(1, reverse.body.size() - 2);
        server.enqueue(reverse);
        EXPECT_EQ(TestSupport::await(PlaceLookup::place(QGeoCoordinate(46.85, 9.53), geocoder), 10000).value(),
                  std::nullopt);
    }
}

TEST_F(NominatimGeocoderTest, aQueryFollowsRedirectsOnlyWithinTheServicesHost)
{
    const QByteArray port = QByteArray::number(server.port());
    // The handler chooses by path and by the q value. A redirect that keeps the query still
    // carries q=moved, but its new path matches no rule, so it ends at the final 200.
    server.setHandler([port](const LoopbackHttpServer::Request& request) {
        const QString path = request.url().path();
        const QByteArray query = request.url().query(QUrl::FullyEncoded).toLatin1();
        auto redirect = [](const QByteArray& location) {
            return LoopbackHttpServer::Response{302, "", "text/plain", 0, {"Location: " + location}};
        };
        const QString q = QUrlQuery(request.url()).queryItemValue(QStringLiteral("q"));
        if (path == QLatin1String("/nominatim/search") && q == QLatin1String("moved"))
            return redirect("/nominatim/v2/search?" + query);
        // The same port under the name localhost leads back to this server. A redirect that was
        // wrongly followed would therefore be recorded here and raise the request count.
        if (path == QLatin1String("/nominatim/search") && q == QLatin1String("elsewhere"))
            return redirect("http://localhost:" + port + "/nominatim/search?" + query);
        if (path == QLatin1String("/nominatim/search") && q == QLatin1String("round"))
            return redirect("/nominatim/round");
        // This path redirects to itself for ever, so only the client can end the chain.
        if (path == QLatin1String("/nominatim/round"))
            return redirect("/nominatim/round");
        return LoopbackHttpServer::Response{200, twoPlaces};
    });
    NominatimGeocoder geocoder(settings(), unpaced);
    // Reduces a result to one string: the error's reason, or "found" for anything that is not an
    // error.
    auto reason = [&](const char* text) {
        const PlaceLookup::CoordinateResult result =
            TestSupport::await(PlaceLookup::coordinate(QString::fromLatin1(text), geocoder), 10000).value();
        const auto* error = std::get_if<GeocoderError>(&result);
        return error ? error->reason.toStdString() : std::string("found");
    };

    EXPECT_EQ(reason("moved"), "found");
    EXPECT_EQ(server.requests().last().url().path(), QStringLiteral("/nominatim/v2/search"));

    // The one extra request allowed below is the original search, which was answered with the
    // redirect. Following it would make two.
    const qsizetype before = server.requests().size();
    EXPECT_THAT(reason("elsewhere"), HasSubstr("redirected to http://localhost:"));
    EXPECT_EQ(server.requests().size(), before + 1) << "the query never reaches the other host";

    EXPECT_THAT(reason("round"), HasSubstr("redirects go round in a loop"));
}

TEST_F(NominatimGeocoderTest, offlineAForwardLookupFailsAndAReverseOneGivesNone)
{
    NominatimGeocoder::Settings offline = settings();
    // The port was valid when the settings were taken and now has no listener, so the expected
    // error is a failed connection and not the timeout.
    server.close();
    NominatimGeocoder geocoder(offline, unpaced);
    const PlaceLookup::CoordinateResult forward =
        TestSupport::await(PlaceLookup::coordinate(QStringLiteral("Chur"), geocoder), 10000).value();
    ASSERT_TRUE(std::holds_alternative<GeocoderError>(forward));
    EXPECT_THAT(std::get<GeocoderError>(forward).reason.toStdString(), HasSubstr("Could not reach"));
    EXPECT_EQ(TestSupport::await(PlaceLookup::place(QGeoCoordinate(46.85, 9.53), geocoder), 10000).value(),
              std::nullopt);
}

TEST_F(NominatimGeocoderTest, lookupsStartAtMostOnceASecondAcrossGeocoders)
{
    server.setHandler([](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Response{200, twoPlaces}; });
    // Neither geocoder is given a pacer, so the delay measured below must come from one that they
    // share by default.
    NominatimGeocoder first(settings());
    NominatimGeocoder second(settings());
    // All three lookups start before any is awaited, so they compete for the pacer. Alternating
    // the geocoders puts a change of geocoder into both measured gaps.
    const auto a = PlaceLookup::coordinate(QStringLiteral("one"), first);
    const auto b = PlaceLookup::coordinate(QStringLiteral("two"), second);
    const auto c = PlaceLookup::coordinate(QStringLiteral("three"), first);
    TestSupport::await(a, 10000).value();
    TestSupport::await(b, 10000).value();
    TestSupport::await(c, 10000).value();
    ASSERT_EQ(server.requests().size(), 3);
    QStringList order;
    for (const LoopbackHttpServer::Request& request : server.requests())
        order.append(QUrlQuery(request.url()).queryItemValue(QStringLiteral("q")));
    // The order is checked first because the gaps below are taken between neighbouring requests.
    EXPECT_EQ(order, (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
    // Loose bounds: the pacer waits a second; the machine may be slow, never faster.
    EXPECT_GE(server.requests()[1].receivedAtMs - server.requests()[0].receivedAtMs, 900);
    EXPECT_GE(server.requests()[2].receivedAtMs - server.requests()[1].receivedAtMs, 900);
}

TEST(NominatimGeocoderEndpoint, onlyHttpUrlsWithAHostAreAccepted)
{
    EXPECT_EQ(NominatimGeocoder::endpointFromText(QStringLiteral("http://127.0.0.1:8080/")),
              QUrl(QStringLiteral("http://127.0.0.1:8080/")));
    // Only acceptance is checked here. The path has no trailing slash, unlike the endpoint in the
    // fixture's settings.
    EXPECT_TRUE(NominatimGeocoder::endpointFromText(QStringLiteral("https://geo.example.org/nominatim")));
    // The less obvious refusals are a URL that already has a query, which is where the lookup's
    // own parameters go, and a bare host name, which without a scheme parses as a relative path.
    for (const char* text : {"", "ftp://example.org/", "file:///etc/passwd", "http://", "not a url",
                             "https://example.org/?q=x", "nominatim.openstreetmap.org"})
        EXPECT_EQ(NominatimGeocoder::endpointFromText(QString::fromLatin1(text)), std::nullopt) << text;
}

} // namespace
