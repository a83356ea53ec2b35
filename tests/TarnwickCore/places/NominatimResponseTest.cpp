// Reading the geocoding service's answers as hostile input: only the first search result counts,
// names lose what could steer a terminal or disguise text, and only known time zones are taken.

#include "places/NominatimResponse.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace testing;

const QByteArray chur = R"({"lat":"46.8499","lon":"9.5329","name":"Chur"})";

std::optional<GeocodedPlace> onlyPlace(const GeocoderAnswer& answer)
{
    const auto* places = std::get_if<QList<GeocodedPlace>>(&answer);
    if (!places || places->size() != 1)
        return std::nullopt;
    return places->first();
}

// A reverse answer naming `name`, with `city` in its address when given, in `zone`.
QByteArray reverseAnswer(const QByteArray& name, const QByteArray& city = {}, const QByteArray& zone = {})
{
    QByteArray body = R"({"lat":"1","lon":"2","name":")" + name + R"(")";
    if (!city.isEmpty())
        body += R"(,"address":{"city":")" + city + R"("})";
    if (!zone.isEmpty())
        body += R"(,"extratags":{"timezone":")" + zone + R"("})";
    return body + "}";
}

} // namespace

TEST(NominatimResponse, aMalformedLaterSearchResultDoesNotSpoilAGoodFirstOne)
{
    const char* laterResults[] = {
        R"({"lat":"junk","lon":"9"})", R"({"lat":"999","lon":"0"})", "42", "null", R"({"name":"no position"})",
    };
    for (const char* later : laterResults) {
        SCOPED_TRACE(later);
        const auto first = onlyPlace(NominatimResponse::search("[" + chur + "," + later + "]"));
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(first->coordinate, QGeoCoordinate(46.8499, 9.5329));
    }

    // The first result decides: without a usable position there is no coordinate, however good
    // the ones after it.
    EXPECT_TRUE(
        std::holds_alternative<GeocoderError>(NominatimResponse::search(R"([{"lat":"999","lon":"0"},)" + chur + "]")));
    EXPECT_THAT(std::get<QList<GeocodedPlace>>(NominatimResponse::search("[]")), IsEmpty());
}

TEST(NominatimResponse, namesLoseControlAndDirectionOverrideCharactersAndKeepOrdinaryText)
{
    const struct {
        const char* what;
        QByteArray json;
        std::optional<QString> name;
    } cases[] = {
        {"terminal title and screen clear", R"(Chur\u001b]0;owned\u0007\u001b[2J)", QStringLiteral("Chur]0;owned[2J")},
        {"forged output line", R"(Chur\ntime zone: Europe/Paris)", QStringLiteral("Churtime zone: Europe/Paris")},
        {"C1 control sequence introducer", R"(Chur\u009b31m)", QStringLiteral("Chur31m")},
        {"right-to-left override", R"(\u202egnp.exe)", QStringLiteral("gnp.exe")},
        {"isolates and embeddings", R"(\u2066A\u2069\u202aB\u202c)", QStringLiteral("AB")},
        {"nothing but controls", R"(\u0007\u001b)", std::nullopt},
        {"accents, scripts and an emoji", "Z\xC3\xBCrich \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x8C\x8C",
         QString::fromUtf8("Z\xC3\xBCrich \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x8C\x8C")},
        {"a right-to-left mark", R"(\u200f\u0627\u0644\u0642\u0627\u0647\u0631\u0629)",
         QString::fromUtf16(u"\u200f\u0627\u0644\u0642\u0627\u0647\u0631\u0629")},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        const auto named = onlyPlace(NominatimResponse::reverse(reverseAnswer(item.json)));
        ASSERT_TRUE(named.has_value());
        EXPECT_EQ(named->name, item.name);
        // City names are the service's names too.
        const auto city = onlyPlace(NominatimResponse::reverse(reverseAnswer("Spot", item.json)));
        ASSERT_TRUE(city.has_value());
        EXPECT_EQ(city->cityName, item.name);
    }
}

TEST(NominatimResponse, aTimeZoneIsTakenOnlyWhenTheSystemKnowsItsIdentifier)
{
    // Qt would read the first three as POSIX rules: UTC, UTC+25 h, and an offset of 3 h; the
    // database's own files that are no zones are refused too.
    for (const char* word : {"Paris", "ABCDEFG-25", "XYZ-3", "Europe//Zurich", "../zoneinfo/Europe/Zurich", " ",
                             "/usr/share/zoneinfo/UTC", "./UTC", "zone.tab", "tzdata.zi", "Europe", "-UTC"}) {
        SCOPED_TRACE(word);
        const auto place = onlyPlace(NominatimResponse::reverse(reverseAnswer("Spot", {}, word)));
        ASSERT_TRUE(place.has_value());
        EXPECT_EQ(place->timeZone, std::nullopt);
    }
    // Every name the system's database holds, its aliases included, as TZ takes them.
    for (const char* zone : {"Europe/Zurich", "EST5EDT", "Asia/Calcutta", "Etc/UTC", "GMT", "US/Eastern"}) {
        SCOPED_TRACE(zone);
        const auto known = onlyPlace(NominatimResponse::reverse(reverseAnswer("Spot", {}, zone)));
        ASSERT_TRUE(known.has_value());
        EXPECT_EQ(known->timeZone, QTimeZone(zone));
    }
}
