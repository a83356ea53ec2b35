// velmora-cli target and tonight, run as processes: their JSON against ERFA's one-call observed
// place and a transit found by bisection on it, their exit statuses, and the name lookup through a
// fake resolver on loopback.

#include "CliProcess.h"
#include "LoopbackHttpServer.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <erfa.h>
#include <erfam.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace testing;

// Radians in one degree: multiply to enter ERFA, divide to come back.
constexpr double degree = ERFA_DD2R;
// In degrees, as the tolerances below compare degrees.
constexpr double arcsecond = 1.0 / 3600.0;

// Degrees, with east longitude positive, and metres.
struct Place {
    double latitude, longitude, elevation;
};

// One position twice: the text handed to the command and the numbers handed to ERFA. Change both
// together, or the comparison fails for no fault of the command.
struct Star {
    const char* ra;
    const char* dec;
    double raDegrees, decDegrees;
};

// Unix seconds, to the millisecond.
double seconds(const QString& iso)
{
    return static_cast<double>(QDateTime::fromString(iso, Qt::ISODate).toMSecsSinceEpoch()) / 1000.0;
}

// ERFA's observed place in one call, for a star without motion: azimuth, zenith distance, hour angle.
struct Observed {
    // In radians; the hour angle lies within half a turn of zero, negative before the transit.
    double azimuth, zenith, hourAngle;
};
Observed observed(const Star& star, const Place& place, double instant)
{
    // ERFA takes the Julian date in two parts; whole days and the fraction stay apart to keep
    // precision. 1705356000 gives day 19737 and 0.91667, which is 22:00. 2440587.5 is the Julian
    // date of 1970-01-01.
    const double days = std::floor(instant / 86400.0);
    double aob, zob, hob, dob, rob, eo;
    // The zeros stand for proper motion, parallax, radial velocity, UT1-UTC, polar motion and
    // weather. Zero pressure switches refraction off, so the zenith distance is the airless one.
    eraAtco13(star.raDegrees * degree, star.decDegrees * degree, 0, 0, 0, 0, 2440587.5 + days,
              (instant - days * 86400.0) / 86400.0, 0, place.longitude * degree, place.latitude * degree,
              place.elevation, 0, 0, 0, 0, 0, 0, &aob, &zob, &hob, &dob, &rob, &eo);
    return {aob, zob, eraAnpm(hob)};
}

// The exit status is checked here without stopping the test. Output that is not a JSON object
// becomes an empty object, whose missing values read as null, zero or an empty string.
QJsonObject targetJson(const Place& place, const QString& at, const QStringList& target, int expectedExit = 0)
{
    const CliProcessRun run =
        runCli(QStringList{QStringLiteral("target"), QStringLiteral("--latitude"),
                           QString::number(place.latitude, 'f', 6), QStringLiteral("--longitude"),
                           QString::number(place.longitude, 'f', 6), QStringLiteral("--elevation"),
                           QString::number(place.elevation), QStringLiteral("--at"), at, QStringLiteral("--json")}
               + target);
    EXPECT_EQ(run.exitCode, expectedExit) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

// A dozen places and instants: both hemispheres, high and low, both sides of the date line, stars
// that rise, that never set and that never rise. The transit is rounded to the second in the JSON.
TEST(TargetCommand, agreesWithErfasObservedPlaceAndTheMeridianCrossing)
{
    struct Case {
        Place place;
        const char* at;
        Star star;
    };
    // The three stars also cover the accepted notations: spaced sexagesimal, unit marks and plain
    // decimals. A sexagesimal right ascension counts hours, hence the factor 15 (18.61565 h is
    // 279.2347°), while a plain decimal is already degrees.
    const Star vega{"18 36 56.336", "+38 47 01.28", (18 + 36 / 60.0 + 56.336 / 3600.0) * 15,
                    38 + 47 / 60.0 + 1.28 / 3600.0};
    // The minus stands outside the sum so that minutes and seconds count southwards too:
    // -52.6957°, not -51.3043°.
    const Star canopus{"6h23m57.11s", "-52°41′44.4″", (6 + 23 / 60.0 + 57.11 / 3600.0) * 15,
                       -(52 + 41 / 60.0 + 44.4 / 3600.0)};
    const Star m31{"10.6847", "41.2688", 10.6847, 41.2688};
    const std::vector<Case> cases{
        {{51.4769, -0.0005, 46}, "2024-01-15T22:00:00Z", vega},
        {{19.8207, -155.4681, 4205}, "2025-06-01T10:00:00Z", vega},
        {{-24.6272, -70.4042, 2635}, "2024-03-01T01:00:00Z", canopus},
        {{-33.8688, 151.2093, 58}, "2023-12-24T12:00:00Z", canopus},
        {{69.6492, 18.9553, 10}, "2024-12-21T12:00:00Z", m31},
        {{35.6762, 139.6503, 40}, "2026-10-10T15:30:00Z", m31},
        {{-77.85, 166.67, 20}, "2024-07-01T00:00:00Z", canopus},
        {{64.1466, -21.9426, 30}, "2025-02-02T02:02:02Z", canopus},
        {{0.0, 179.99, 0}, "2024-09-22T06:00:00Z", m31},
        {{-45.0, -179.99, 0}, "2030-01-01T00:00:00Z", canopus},
        {{28.7606, -17.8816, 2396}, "2024-05-31T02:15:03Z", vega},
        {{-31.2754, 149.0672, 1165}, "2027-04-04T18:45:00Z", m31},
    };
    for (const Case& c : cases) {
        // Names the instant in failure messages, as the cases share the same checks.
        SCOPED_TRACE(c.at);
        const QJsonObject json = targetJson(c.place, QString::fromLatin1(c.at),
                                            {QStringLiteral("--ra"), QString::fromUtf8(c.star.ra),
                                             QStringLiteral("--dec"), QString::fromUtf8(c.star.dec)});
        const double instant = seconds(QString::fromLatin1(c.at));
        const Observed reference = observed(c.star, c.place, instant);
        EXPECT_NEAR(json.value(QStringLiteral("hourAngleHours")).toDouble() * 15.0, reference.hourAngle / degree,
                    arcsecond);
        // Compared with the airless reference; the refracted value is a separate key,
        // apparentAltitudeDegrees.
        EXPECT_NEAR(json.value(QStringLiteral("altitudeDegrees")).toDouble(), 90.0 - reference.zenith / degree,
                    arcsecond);
        const double altitude = json.value(QStringLiteral("altitudeDegrees")).toDouble();
        // The remainder takes the short way round north: 359.9999 against 0.0001 differs by
        // -0.0002, not by 360. The cosine turns the azimuth difference into distance on the sky,
        // since near the zenith a large change of azimuth is a small shift.
        EXPECT_NEAR(
            std::remainder(json.value(QStringLiteral("azimuthDegrees")).toDouble() - reference.azimuth / degree, 360.0)
                * std::cos(altitude * degree),
            0.0, arcsecond);
        // Airmass is null exactly when the refracted altitude is not above the horizon.
        EXPECT_EQ(json.value(QStringLiteral("airmass")).isNull(),
                  json.value(QStringLiteral("apparentAltitudeDegrees")).toDouble() <= 0);

        // The transit ERFA puts where the hour angle crosses zero from below, by bisection.
        const QString transitText = json.value(QStringLiteral("nextTransitUTC")).toString();
        ASSERT_TRUE(transitText.endsWith(QLatin1Char('Z'))) << transitText.toStdString();
        // Sidereal hours until the hour angle is next zero, turned into clock seconds. At +3 h, 21
        // sidereal hours remain, about 75394 s. Adding 24 keeps fmod's argument positive. The
        // estimate sits in the middle of a 20-minute bracket.
        double low = instant + std::fmod(-reference.hourAngle / degree / 15.0 + 24.0, 24.0) * 3600.0 / 1.0027379 - 600;
        double high = low + 1200;
        // Keeps the crossing between the ends: a negative hour angle at the middle raises `low`,
        // otherwise `high` comes down. 1200 s needs 17 halvings to fall below 0.01 s.
        while (high - low > 0.01) {
            const double middle = (low + high) / 2;
            (observed(c.star, c.place, middle).hourAngle < 0 ? low : high) = middle;
        }
        EXPECT_NEAR(seconds(transitText), low, 1.0);

        // Whether it rises: a star crosses -34' when its declination lets it.
        const double latitude = c.place.latitude * degree;
        const double declination = c.star.decDegrees * degree;
        // Altitude at the lower and upper meridian crossing. M31 from latitude 69.65 sinks to
        // about 20.9° and does not set; Canopus from 64.15 climbs to about -26.8° and does not
        // rise.
        const double lowest = std::asin(-std::cos(latitude + declination)) / degree;
        const double highest = std::asin(std::cos(latitude - declination)) / degree;
        // 34' is the usual refraction at the horizon. The 0.01° margins mean a star grazing that
        // limit would not suit this table.
        EXPECT_EQ(json.value(QStringLiteral("circumpolar")).toBool(), lowest > -34.0 / 60.0 + 0.01);
        EXPECT_EQ(json.value(QStringLiteral("neverRises")).toBool(), highest < -34.0 / 60.0 - 0.01);
        EXPECT_EQ(json.value(QStringLiteral("nextRiseUTC")).isNull(),
                  json.value(QStringLiteral("circumpolar")).toBool()
                      || json.value(QStringLiteral("neverRises")).toBool());
    }
}

TEST(TargetCommand, refusesBadArgumentsWithStatusTwo)
{
    // A valid place, so that a case built on it is refused for what follows it.
    const QStringList place{QStringLiteral("--latitude"), QStringLiteral("46.85"), QStringLiteral("--longitude"),
                            QStringLiteral("9.53")};
    // After the missing place and the missing target come values out of range or unreadable, half
    // a coordinate pair, two targets at once, and a resolver address that is not a web one. 1e12
    // is a readable number of seconds, but lies over 31,000 years ahead.
    const std::vector<QStringList> cases{
        {QStringLiteral("--body"), QStringLiteral("sun")},
        place,
        place + QStringList{QStringLiteral("--body"), QStringLiteral("pluto")},
        place
            + QStringList{QStringLiteral("--ra"), QStringLiteral("25h"), QStringLiteral("--dec"), QStringLiteral("0")},
        place
            + QStringList{QStringLiteral("--ra"), QStringLiteral("10"), QStringLiteral("--dec"), QStringLiteral("91")},
        place + QStringList{QStringLiteral("--ra"), QStringLiteral("10")},
        place
            + QStringList{QStringLiteral("--body"), QStringLiteral("sun"), QStringLiteral("--name"),
                          QStringLiteral("Vega")},
        place
            + QStringList{QStringLiteral("--body"), QStringLiteral("sun"), QStringLiteral("--at"),
                          QStringLiteral("yesterday")},
        place
            + QStringList{QStringLiteral("--body"), QStringLiteral("sun"), QStringLiteral("--at"),
                          QStringLiteral("1e12")},
        place
            + QStringList{QStringLiteral("--body"), QStringLiteral("sun"), QStringLiteral("--elevation"),
                          QStringLiteral("high")},
        place
            + QStringList{QStringLiteral("--name"), QStringLiteral("Vega"), QStringLiteral("--resolver"),
                          QStringLiteral("ftp://x/")},
    };
    for (const QStringList& arguments : cases) {
        const CliProcessRun run = runCli(QStringList{QStringLiteral("target")} + arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_THAT(run.err.toStdString(), HasSubstr("velmora-cli target: "));
    }
}

TEST(TargetCommand, looksANameUpAndAFailedLookupIsStatusThree)
{
    // Lives in this process and can answer because runCli keeps the event loop turning; a blocking
    // wait would leave the command without a reply.
    LoopbackHttpServer resolver;
    ASSERT_TRUE(resolver.listen());
    const Place greenwich{51.4769, -0.0005, 46};
    const QStringList byName{QStringLiteral("--name"), QStringLiteral("alf Lyr"), QStringLiteral("--resolver"),
                             resolver.url(QStringLiteral("/sesame")).toString()};

    // The sexagesimal half of the line is rounded and would give 279.234708, so the near-exact
    // comparison below shows that the decimal degrees were used.
    resolver.enqueue({200, "#=S=Simbad:    1\n%J 279.23473479 +38.78368896 = 18:36:56.33 +38:47:01.2\n", "text/plain"});
    const QJsonObject found = targetJson(greenwich, QStringLiteral("2024-01-15T22:00:00Z"), byName);
    EXPECT_DOUBLE_EQ(found.value(QStringLiteral("rightAscensionDegrees")).toDouble(), 279.23473479);
    EXPECT_EQ(found.value(QStringLiteral("name")).toString(), QStringLiteral("alf Lyr"));
    // The space must travel as %20.
    EXPECT_EQ(resolver.requests().last().url().query(QUrl::FullyEncoded), QStringLiteral("alf%20Lyr"));

    // A reply of 200 that holds no position fails just like a server error, so the HTTP status
    // alone does not decide the result.
    for (const LoopbackHttpServer::Response& answer :
         {LoopbackHttpServer::Response{200, "#! *** Nothing found ***\n", "text/plain"},
          LoopbackHttpServer::Response{503, "busy", "text/plain"}}) {
        resolver.enqueue(answer);
        const CliProcessRun run =
            runCli(QStringList{QStringLiteral("target"), QStringLiteral("--latitude"), QStringLiteral("51.5"),
                               QStringLiteral("--longitude"), QStringLiteral("0")}
                   + byName);
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_FALSE(run.err.isEmpty());
    }
}

TEST(TonightCommand, givesEveryEventOfTheNightInUtcOrNull)
{
    // At the equinox the Sun sinks to about 20° below the horizon at this latitude, past the 18°
    // of astronomical twilight, so all eight Sun events exist.
    const CliProcessRun run =
        runCli({QStringLiteral("tonight"), QStringLiteral("--latitude"), QStringLiteral("69.6492"),
                QStringLiteral("--longitude"), QStringLiteral("18.9553"), QStringLiteral("--at"),
                QStringLiteral("2024-03-20T15:00:00Z"), QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    // Noon before the night. Full dates are compared, so the strict order holds across midnight.
    double previous = seconds(QStringLiteral("2024-03-20T12:00:00Z"));
    for (const char* key : {"sunsetUTC", "civilDuskUTC", "nauticalDuskUTC", "astronomicalDuskUTC",
                            "astronomicalDawnUTC", "nauticalDawnUTC", "civilDawnUTC", "sunriseUTC"}) {
        // A null event reads as an empty string and stops the test here.
        const QString text = json.value(QString::fromLatin1(key)).toString();
        ASSERT_TRUE(text.endsWith(QLatin1Char('Z'))) << key;
        EXPECT_GT(seconds(text), previous) << key;
        previous = seconds(text);
    }
    // Moon events may be null on a given night, so just the presence of the key is checked.
    for (const char* key : {"moonriseUTC", "moonsetUTC", "moonTransitUTC"})
        EXPECT_TRUE(json.contains(QString::fromLatin1(key))) << key;
    // Full Moon came on 25 March 2024, between four and five days later.
    EXPECT_GT(json.value(QStringLiteral("moonIlluminatedFraction")).toDouble(), 0.7);
    EXPECT_LT(json.value(QStringLiteral("moonIlluminatedFraction")).toDouble(), 0.9);
}

} // namespace
