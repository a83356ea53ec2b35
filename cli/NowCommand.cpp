// velmora-cli now: the four readouts of the clock window for a longitude and an instant, as text
// or JSON, built by the same engine and readout formatter as the window's tick.

#include "CliCommand.h"
#include "InstantArgument.h"
#include "readouts/ReadoutFormatter.h"
#include "readouts/ReadoutLabels.h"
#include "sidereal/SiderealMath.h"
#include "sidereal/SiderealTimeKind.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QDateTime>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <optional>
#include <variant>

namespace {

// `run` prints this text unchanged, so the wording for --at is written out here and not taken from
// InstantArgument::syntax. A change to the accepted time formats has to be made in both places.
const char* const helpText = R"(usage: velmora-cli now --longitude DEGREES [--at TIME] [--apparent] [--json]

Prints what the clock window shows for a place at one instant: the local time with the time
zone's abbreviation and date, the local sidereal time, UTC with its date, and the Julian date.
Local time is in the computer's time zone (the TZ environment variable is honoured).

options:
  --longitude DEGREES  east longitude in decimal degrees, west negative (required); any finite
                       value, beyond +-180 it wraps around the globe
  --at TIME            the instant to show instead of now: Unix seconds, optionally with a
                       fraction (1717121703.25), or an ISO-8601 time with an optional fraction
                       of the second and Z or an offset from UTC (2024-05-31T02:15:03Z,
                       2024-05-31T02:15:03.250Z, 2024-05-31T04:15:03+02:00)
  --apparent           apparent instead of mean sidereal time
  --json               one JSON object: the same texts plus the raw numbers (julianDate,
                       greenwichSiderealHours, localSiderealHours, equationOfEquinoxesSeconds)
  --help               this text

exit status: 0 printed, 2 bad arguments, 3 the output could not be written
)";

// What a valid command line comes to. `parse` hands one out only after its checks have passed, so
// `run` reads the fields without testing them again. The longitude is finite but may lie beyond
// +-180, and the instant is in Unix seconds with a fraction.
struct Request {
    double longitude = 0;
    double instant = 0;
    SiderealTimeKind kind = SiderealTimeKind::mean;
    bool json = false;
};

// An empty tag that gives --help its own alternative in Parsed, so that it is neither an error nor
// a request with missing values.
struct Help {};
using Parsed = std::variant<Request, Help, QString>; // a QString is the error message

// Turns the arguments into a request, or stops at the first thing wrong and returns the message
// for it. Help is looked at before the required options, so `now --help` works without a
// longitude.
Parsed parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption longitude(QStringLiteral("longitude"), QString(), QStringLiteral("degrees"));
    const QCommandLineOption at(QStringLiteral("at"), QString(), QStringLiteral("time"));
    const QCommandLineOption apparent(QStringLiteral("apparent"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption help(QStringLiteral("help"));
    // QCommandLineParser recognises just the options it was given beforehand, so this has to come
    // before the arguments are parsed.
    parser.addOptions({longitude, at, apparent, json, help});
    if (const auto refusal = CliCommands::parse(parser, QStringLiteral("now"), arguments, help))
        return *refusal;
    if (parser.isSet(help))
        return Help{};
    // QCommandLineParser::value() returns the last of several values, so without this check
    // `--longitude 10 --longitude 20` would quietly show the place at 20 degrees. --apparent and
    // --json carry no value, and repeating them changes nothing.
    for (const QCommandLineOption& option : {longitude, at}) {
        if (parser.values(option).size() > 1)
            return QStringLiteral("--%1 is given more than once").arg(option.names().constFirst());
    }

    Request request;
    if (!parser.isSet(longitude))
        return QStringLiteral("--longitude is required (east positive, west negative, in degrees)");
    // The decimal separator is "." whatever the user's locale. Infinities and NaN give none here,
    // which keeps them out of the sidereal time and out of the JSON numbers.
    const auto degrees = InstantArgument::finiteNumber(parser.value(longitude));
    if (!degrees)
        return QStringLiteral("the longitude '%1' is not a finite number of degrees").arg(parser.value(longitude));
    request.longitude = *degrees;

    if (parser.isSet(at)) {
        const auto instant = InstantArgument::instant(parser.value(at));
        if (!instant)
            return InstantArgument::unreadable(parser.value(at));
        request.instant = *instant;
    } else {
        // Dividing by 1000.0 rather than 1000 keeps the fraction of the second: 1717121703250 ms
        // becomes 1717121703.25, the same form that --at yields.
        request.instant = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    }
    request.kind = parser.isSet(apparent) ? SiderealTimeKind::apparent : SiderealTimeKind::mean;
    request.json = parser.isSet(json);
    return request;
}

// The date as "month day year". Without a stamp the text is empty, and the readout line then ends
// after the time and its two spaces.
QString stampText(const std::optional<DateStamp>& stamp)
{
    return stamp ? stamp->month + QLatin1Char(' ') + stamp->day + QLatin1Char(' ') + stamp->year : QString();
}

// The date as an object of its parts. Without a stamp the value is null, so the key stays in the
// output and a script can tell "no date" from a misspelt key.
QJsonValue stampJson(const std::optional<DateStamp>& stamp)
{
    if (!stamp)
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("month"), stamp->month},
                       {QStringLiteral("day"), stamp->day},
                       {QStringLiteral("year"), stamp->year},
                       {QStringLiteral("monthName"), stamp->monthName}};
}

// Computes every value once, before the choice between JSON and text, so both forms show the same
// numbers for the same instant. Errors go through CliCommands::refuse, and nothing has been
// written to `out` by then.
int run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const Parsed parsed = parse(arguments);
    if (std::holds_alternative<Help>(parsed)) {
        out << helpText;
        return CliExit::ok;
    }
    if (const auto* error = std::get_if<QString>(&parsed))
        return CliCommands::refuse(err, QStringLiteral("now"), *error);
    // The two returns above have dealt with Help and the error text, so Request is the alternative
    // left and std::get cannot throw.
    const Request& request = std::get<Request>(parsed);

    // Each step feeds the next: the instant gives the Julian date, that gives the sidereal time at
    // Greenwich, and the longitude shifts it to the place. The unrounded doubles are passed along,
    // and rounding to text comes last. The kind is applied at the Greenwich step, so the local
    // value inherits it.
    const double julianDate = SiderealMath::julianDate(request.instant);
    const double greenwich = SiderealMath::greenwichSiderealHours(julianDate, request.kind);
    const double local = SiderealMath::localSiderealHours(greenwich, request.longitude);
    // Both readings are taken from the one stored instant and not from a fresh look at the clock,
    // so local time and UTC cannot fall in different seconds.
    ReadoutFormatter formatter;
    const ReadoutFormatter::Reading localReading = formatter.local(request.instant);
    const ReadoutFormatter::Reading utcReading = formatter.utc(request.instant);
    const QString siderealLabel = SiderealTimeKinds::readoutLabel(request.kind);
    const QString siderealText = SiderealMath::clockText(local);
    const QString julianDateText = ReadoutFormatter::julianDateText(julianDate);

    if (request.json) {
        // QJsonObject keeps its keys sorted, so the printed order is alphabetical and not the
        // order written here. The equation of the equinoxes is included for mean time too, where
        // the sidereal hours do not contain it.
        const QJsonObject object{
            {QStringLiteral("instant"), request.instant},
            {QStringLiteral("longitude"), request.longitude},
            {QStringLiteral("localTime"), localReading.time},
            {QStringLiteral("localZone"), localReading.zoneAbbreviation},
            {QStringLiteral("localDate"), stampJson(localReading.date)},
            {QStringLiteral("siderealKind"),
             request.kind == SiderealTimeKind::apparent ? QStringLiteral("apparent") : QStringLiteral("mean")},
            {QStringLiteral("siderealLabel"), siderealLabel},
            {QStringLiteral("localSiderealTime"), siderealText},
            {QStringLiteral("utcTime"), utcReading.time},
            {QStringLiteral("utcDate"), stampJson(utcReading.date)},
            {QStringLiteral("julianDateText"), julianDateText},
            {QStringLiteral("julianDate"), julianDate},
            {QStringLiteral("greenwichSiderealHours"), greenwich},
            {QStringLiteral("localSiderealHours"), local},
            {QStringLiteral("equationOfEquinoxesSeconds"), SiderealMath::equationOfEquinoxes(julianDate)},
        };
        // Indented JSON already ends with a line feed, so none is added.
        out << QJsonDocument(object).toJson(QJsonDocument::Indented);
        return CliExit::ok;
    }

    const QList<std::pair<QString, QString>> lines{
        {ReadoutLabels::localTime(localReading.zoneAbbreviation),
         localReading.time + QStringLiteral("  ") + stampText(localReading.date)},
        {siderealLabel, siderealText},
        {ReadoutLabels::utc(), utcReading.time + QStringLiteral("  ") + stampText(utcReading.date)},
        {ReadoutLabels::julianDate(), julianDateText},
    };
    // The column is as wide as the longest label, because the zone abbreviation makes the first
    // label's length vary. With a longest label of 11 characters each label is padded to 13, which
    // leaves at least two spaces before the value.
    qsizetype width = 0;
    for (const auto& line : lines)
        width = std::max(width, line.first.size());
    for (const auto& line : lines)
        out << line.first.leftJustified(width + 2) << line.second << '\n';
    return CliExit::ok;
}

// Constructing this constant while the program starts is what hands `run` over under the name
// "now"; nothing else in the file refers to the function.
const CliCommands::Registration registration{
    {QStringLiteral("now"), QStringLiteral("the clock's readouts for a longitude and an instant"), run}};

} // namespace
