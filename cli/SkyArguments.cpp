/*
 * Reads the observer and the instant for the sky commands. The constructor registers the options
 * with the command's parser, the command then parses its arguments, and `read` afterwards turns
 * the values into numbers and checks their ranges. The parser is shared but not kept, so `read`
 * has to be given the same one. The first problem found ends the reading with a message for the
 * user.
 */
#include "SkyArguments.h"

#include "CoordinateArguments.h"
#include "InstantArgument.h"
#include "preferences/Preferences.h"

#include <QtCore/QDateTime>

#include <cmath>

namespace {

// The ephemerides hold from 1000 to 3000 (eraPlan94's span; eraMoon98 is good for centuries).
constexpr double earliestInstant = -30610224000.0; // 1000-01-01
// The first instant that is refused: `read` accepts from `earliestInstant` up to but not including
// this one, so the last moment of 2999 still passes.
constexpr double latestInstant = 32503680000.0;    // 3000-01-01
// Both elevation limits are themselves allowed. The message in `read` spells them out as text, so
// a change here needs one there too.
constexpr double lowestElevation = -500.0;
constexpr double highestElevation = 10000.0;

} // namespace

const char* const SkyArguments::optionsHelp =
    "  --latitude DEG       north positive, decimal (46.8721) or degrees, minutes and seconds with a\n"
    "                       hemisphere (46°52'19.56\"N) (required)\n"
    "  --longitude DEG      east positive, written as the latitude (required)\n"
    "  --elevation M        metres above sea level (default 0)\n"
    "  --at TIME            the instant instead of now: Unix seconds (1717121703.25) or ISO 8601 with Z\n"
    "                       or an offset (2024-05-31T02:15:03Z, 2024-05-31T04:15:03+02:00); years\n"
    "                       1000 to 3000\n";

// The options join the parser here, so the object has to exist before the arguments are parsed.
SkyArguments::SkyArguments(QCommandLineParser& parser)
    : m_latitude(QStringLiteral("latitude"), QString(), QStringLiteral("degrees"))
    , m_longitude(QStringLiteral("longitude"), QString(), QStringLiteral("degrees"))
    , m_elevation(QStringLiteral("elevation"), QString(), QStringLiteral("metres"))
    , m_at(QStringLiteral("at"), QString(), QStringLiteral("time"))
{
    parser.addOptions({m_latitude, m_longitude, m_elevation, m_at});
}

std::variant<SkyArguments::Read, QString> SkyArguments::read(const QCommandLineParser& parser) const
{
    // The parser would otherwise quietly use the last of several values.
    for (const QCommandLineOption& option : {m_latitude, m_longitude, m_elevation, m_at}) {
        if (parser.values(option).size() > 1)
            return QStringLiteral("--%1 is given more than once").arg(option.names().constFirst());
    }
    if (!parser.isSet(m_latitude) || !parser.isSet(m_longitude))
        return QStringLiteral("--latitude and --longitude are required (north and east positive, in degrees)");
    // The two are read together and yield either a coordinate or one message that covers both.
    const auto position = CoordinateArguments::parse(parser.value(m_latitude), parser.value(m_longitude));
    if (const auto* message = std::get_if<QString>(&position))
        return *message;
    Read read;
    read.observer.latitudeDegrees = std::get<QGeoCoordinate>(position).latitude();
    read.observer.eastLongitudeDegrees = std::get<QGeoCoordinate>(position).longitude();
    if (parser.isSet(m_elevation)) {
        const auto metres = InstantArgument::finiteNumber(parser.value(m_elevation));
        // The test for no number comes first, because the comparisons read the value. Without
        // --elevation the observer keeps its default height.
        if (!metres || *metres < lowestElevation || *metres > highestElevation)
            return QStringLiteral("the elevation '%1' is not a number of metres from -500 to 10000")
                .arg(parser.value(m_elevation));
        read.observer.elevationMetres = *metres;
    }
    // This correction comes from the user's stored preferences, as no option sets it, so the same
    // arguments can give slightly different results for two users.
    read.observer.ut1MinusUtcSeconds = Sky::ut1MinusUtcSeconds(Preferences::standard());
    if (parser.isSet(m_at)) {
        const auto instant = InstantArgument::instant(parser.value(m_at));
        if (!instant)
            return InstantArgument::unreadable(parser.value(m_at));
        // Half open: 32503679999.5 is accepted and 32503680000 is refused.
        if (*instant < earliestInstant || *instant >= latestInstant)
            return QStringLiteral("the instant '%1' is outside the years 1000 to 3000 that the ephemerides cover")
                .arg(parser.value(m_at));
        read.instant = *instant;
    } else {
        read.instant = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    }
    return read;
}
