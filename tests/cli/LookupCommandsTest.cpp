// velmora-cli find and name, run as a process against a loopback geocoder.

#include "CliProcess.h"
#include "LoopbackHttpServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QUrlQuery>

namespace {

using namespace testing;

using CommandRun = CliProcessRun;

// Each test gets a new fixture and with it a new server, so lastQuery() and the checks for "no
// request" see only the current test's traffic.
class LookupCommandsTest : public Test {
protected:
    // If the server cannot listen, the fatal failure stops the test before its body runs.
    void SetUp() override { ASSERT_TRUE(server.listen()); }

    // The server answers on this process's event loop, so the command runs without blocking it.
    CommandRun run(const QStringList& arguments, bool withGeocoder = true)
    {
        // The geocoder option goes after the test's own arguments. Tests that pass their own
        // --geocoder set withGeocoder to false, so the option does not appear twice.
        QStringList all = arguments;
        if (withGeocoder)
            all << QStringLiteral("--geocoder") << server.url().toString();
        return runCli(all);
    }

    // Returns an empty query when nothing was requested. Reading a coordinate from that gives 0,
    // so comparisons with other values fail instead of reading past an empty list.
    QUrlQuery lastQuery() const
    {
        return server.requests().isEmpty() ? QUrlQuery() : QUrlQuery(server.requests().last().url());
    }

    LoopbackHttpServer server;
};

TEST_F(LookupCommandsTest, findPrintsTheFirstMatchAndASuggestedName)
{
    // Two matches, the second without a name: the output must come from the first alone.
    server.enqueue({200, R"([{"lat":"48.8566","lon":"2.3522","name":"Paris"},{"lat":"33.66","lon":"-95.55"}])"});
    const CommandRun result = run({QStringLiteral("find"), QStringLiteral("Paris, Île-de-France, France")});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Coordinates are printed with six decimals, so "48.8566" becomes 48.856600. The suggested
    // name is the short one from the reply, not the long text that was searched for.
    EXPECT_EQ(result.out, QStringLiteral("latitude: 48.856600\nlongitude: 2.352200\nname: Paris\n"));
    // Spaces and accented letters are percent-encoded on the way, so the value is fully decoded
    // before it is compared with what was typed.
    EXPECT_EQ(lastQuery().queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
              QStringLiteral("Paris, Île-de-France, France"));
}

TEST_F(LookupCommandsTest, findReportsNothingFoundAndServiceFailures)
{
    server.enqueue({200, "[]"});
    CommandRun result = run({QStringLiteral("find"), QStringLiteral("Xyzzy")});
    // An empty list is a valid answer, so it gives status 1. The service failures below give 3,
    // including a reply with HTTP 200 that is not JSON.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err.toStdString(), HasSubstr("no place matches 'Xyzzy'"));

    server.enqueue({503, "busy"});
    result = run({QStringLiteral("find"), QStringLiteral("Chur")});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.err.toStdString(), HasSubstr("HTTP 503"));

    server.enqueue({200, "<html>"});
    result = run({QStringLiteral("find"), QStringLiteral("Chur")});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.err.toStdString(), HasSubstr("unreadable"));
}

TEST_F(LookupCommandsTest, namePrintsThePlaceAndItsTimeZone)
{
    // The reply names a street but also holds the city in its address. The city has to win, so the
    // output says Chur and not Bahnhofstrasse.
    const QByteArray chur = R"({"lat":"46.85","lon":"9.53","name":"Bahnhofstrasse","address":{"city":"Chur"},
                               "extratags":{"timezone":"Europe/Zurich"}})";
    server.enqueue({200, chur});
    CommandRun result = run({QStringLiteral("name"), QStringLiteral("46.8721"), QStringLiteral("9.5296")});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QStringLiteral("name: Chur\ntime zone: Europe/Zurich\n"));
    // The request must carry the coordinates as typed, 46.8721 and 9.5296, not the rounded
    // position that the service sends back.
    EXPECT_DOUBLE_EQ(lastQuery().queryItemValue(QStringLiteral("lat")).toDouble(), 46.8721);
    EXPECT_DOUBLE_EQ(lastQuery().queryItemValue(QStringLiteral("lon")).toDouble(), 9.5296);

    // Without an address the reply's own name is used, and without a time zone a dash is printed,
    // so the output keeps its two lines. Negative coordinates must not be taken for options.
    server.enqueue({200, R"({"lat":"-33.9","lon":"-70.6","name":"Paine"})"});
    result = run({QStringLiteral("name"), QStringLiteral("-33.9"), QStringLiteral("-70.6")});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QStringLiteral("name: Paine\ntime zone: \u2014\n"));
}

TEST_F(LookupCommandsTest, nothingFromTheServiceOrTheQueryReachesTheTerminalRaw)
{
    // A name that would retitle the terminal, clear it, and forge a "time zone:" line.
    server.enqueue({200, R"({"lat":"46.85","lon":"9.53","name":"Chur\u001b]0;owned\u0007\u001b[2J\ntime zone: UTC"})"});
    CommandRun result = run({QStringLiteral("name"), QStringLiteral("46.85"), QStringLiteral("9.53")});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The escape, bell and line feed characters are dropped and the visible remainder stays. The
    // forged text therefore ends up inside the name line, and the real time zone line still
    // follows.
    EXPECT_EQ(result.out, QStringLiteral("name: Chur]0;owned[2Jtime zone: UTC\ntime zone: \u2014\n"));

    // A \x escape takes all hexadecimal digits that follow; it ends after 1b here because "[" is
    // not one. U+202E reverses the direction of displayed text, so it must be removed as well
    // although it is not a control code.
    const QString hostileQuery = QStringLiteral("Chur\x1b[2J\u202e, Schweiz");
    server.enqueue({200, R"([{"lat":"46.85","lon":"9.53"}])"});
    result = run({QStringLiteral("find"), hostileQuery});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The reply has no name, so the part of the query before the comma is suggested. It goes
    // through the same cleaning and comes out as "Chur[2J".
    EXPECT_EQ(result.out, QStringLiteral("latitude: 46.850000\nlongitude: 9.530000\nname: Chur[2J\n"));
    server.enqueue({200, "[]"});
    result = run({QStringLiteral("find"), hostileQuery});
    EXPECT_EQ(result.exitCode, 1);
    // The error message repeats the query, so standard error needs the same cleaning as standard
    // output.
    EXPECT_THAT(result.err.toStdString(), HasSubstr("no place matches 'Chur[2J, Schweiz'"));
}

TEST_F(LookupCommandsTest, nameTakesDegreesMinutesAndSeconds)
{
    // A handler gives the same answer to any number of requests, so the loop below need not queue
    // one for each case.
    server.setHandler([](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Response{200, R"({"lat":"0","lon":"0","name":"Spot"})"};
    });
    // The first latitude is 46 + 52/60 + 19.56/3600 = 46.8721, and the longitude is 96 + 47/60 +
    // 23.28/3600 = 96.7898, negative because of the W. The other cases cover typographic prime
    // marks, "d" for degrees, a small hemisphere letter, and a pair that mixes both notations.
    const std::pair<QStringList, std::pair<double, double>> cases[] = {
        {{QStringLiteral("46°52'19.56\"N"), QStringLiteral("96°47'23.28\"W")}, {46.8721, -96.7898}},
        {{QStringLiteral("33°54′S"), QStringLiteral("70d36′E")}, {-33.9, 70.6}},
        {{QStringLiteral("46°52'19.56\"n"), QStringLiteral("9.5296")}, {46.8721, 9.5296}},
    };
    for (const auto& [texts, expected] : cases) {
        const CommandRun result = run(QStringList{QStringLiteral("name")} + texts);
        EXPECT_EQ(result.exitCode, 0) << texts.join(' ').toStdString() << ": " << result.err.toStdString();
        // Degrees computed from minutes and seconds are not exact in binary, so the comparison
        // allows a millionth of a degree, about a tenth of a metre in latitude.
        EXPECT_NEAR(lastQuery().queryItemValue(QStringLiteral("lat")).toDouble(), expected.first, 1e-6);
        EXPECT_NEAR(lastQuery().queryItemValue(QStringLiteral("lon")).toDouble(), expected.second, 1e-6);
    }
}

TEST_F(LookupCommandsTest, badInputIsRefusedWithTheFormsMessagesBeforeAnyRequest)
{
    // Includes values just outside the range, such as 90.0000001, which must not be rounded to 90,
    // and a decimal comma. The longitude "9°31'N" is well formed but has a latitude's letter, so
    // the message must blame the longitude.
    const std::pair<QStringList, const char*> cases[] = {
        {{QStringLiteral("name"), QStringLiteral("45,5"), QStringLiteral("9")}, "latitude"},
        {{QStringLiteral("name"), QStringLiteral("90.0000001"), QStringLiteral("9")}, "latitude"},
        {{QStringLiteral("name"), QStringLiteral("46"), QStringLiteral("181")}, "longitude"},
        {{QStringLiteral("name"), QStringLiteral("46°52'N"), QStringLiteral("9°31'N")}, "longitude"},
        {{QStringLiteral("name"), QStringLiteral("46")}, "give a latitude and a longitude"},
        {{QStringLiteral("find")}, "give one place name"},
        {{QStringLiteral("find"), QStringLiteral("Chur"), QStringLiteral("--radius")}, "unknown option '--radius'"},
        // Stray white space is a slip, not part of the value.
        {{QStringLiteral("name"), QStringLiteral("46°52'N\n"), QStringLiteral("9°31'E")}, "latitude"},
        {{QStringLiteral("name"), QStringLiteral("46.5"), QStringLiteral(" 9.5")}, "longitude"},
    };
    for (const auto& [arguments, message] : cases) {
        const CommandRun result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_THAT(result.err.toStdString(), HasSubstr(message)) << arguments.join(' ').toStdString();
    }
    const CommandRun badEndpoint = run({QStringLiteral("find"), QStringLiteral("Chur"), QStringLiteral("--geocoder"),
                                        QStringLiteral("file:///etc/passwd")},
                                       false);
    EXPECT_EQ(badEndpoint.exitCode, 2);
    EXPECT_THAT(badEndpoint.err.toStdString(), HasSubstr("not an http or https URL"));
    // The address itself is the working server, so only the line feed at its end can cause the
    // refusal.
    const CommandRun strayLineBreak = run({QStringLiteral("find"), QStringLiteral("Chur"), QStringLiteral("--geocoder"),
                                           server.url().toString() + QLatin1Char('\n')},
                                          false);
    EXPECT_EQ(strayLineBreak.exitCode, 2);
    EXPECT_THAT(strayLineBreak.err.toStdString(), HasSubstr("not an http or https URL"));
    // Comes last so that it covers all the runs above: each input was rejected before anything was
    // sent.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(LookupCommandsTest, nameReportsNothingFoundAndAnUnreachableService)
{
    // The service reports an unknown place with HTTP 200 and an error field. That counts as
    // "nothing found" with status 1, not as a failure of the service.
    server.enqueue({200, R"({"error":"Unable to geocode"})"});
    CommandRun result = run({QStringLiteral("name"), QStringLiteral("0"), QStringLiteral("-150")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err.toStdString(), HasSubstr("no place is known"));

    // The address is saved while the server still listens. After close() the same port has no
    // listener, so the connection fails without leaving this computer.
    const QUrl offline = server.url();
    server.close();
    result = run({QStringLiteral("name"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("--geocoder"),
                  offline.toString()},
                 false);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.err.toStdString(), HasSubstr("Could not reach"));
}

} // namespace
