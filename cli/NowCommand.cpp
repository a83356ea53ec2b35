// velmora-cli now: the four readouts of the clock window for a longitude and an instant, as text
// or JSON, built by the same engine and readout formatter as the window's tick.

#include "CliCommand.h"
#include "ReadoutFormatter.h"
#include "SiderealMath.h"
#include "SiderealTimeKind.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimeZone>

#include <cmath>
#include <optional>
#include <variant>

namespace {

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

exit status: 0 printed, 2 bad arguments
)";

struct Request {
    double longitude = 0;
    double instant = 0;
    SiderealTimeKind kind = SiderealTimeKind::mean;
    bool json = false;
};

struct Help {};
using Parsed = std::variant<Request, Help, QString>; // a QString is the error message

std::optional<double> finiteNumber(const QString& text)
{
    // The C locale alone would read "1,000" as a thousand: a comma is never a digit group here.
    static const QLocale numbers = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        return c;
    }();
    bool ok = false;
    const double value = numbers.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Unix seconds, or an ISO-8601 time "YYYY-MM-DDTHH:MM:SS[.fraction]" followed by Z (UTC) or by
// its offset from UTC, +HH:MM or -HH:MM. A time without either names no instant and is refused.
std::optional<double> instantFromText(const QString& text)
{
    if (const auto seconds = finiteNumber(text))
        return std::abs(*seconds) < DateStamp::instantLimit ? seconds : std::nullopt;
    static const QRegularExpression iso(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(\.\d{1,9})?(?:Z|([+-])(\d{2}):(\d{2}))$)"));
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    auto field = [&](int index) { return match.captured(index).toInt(); };
    const QDate date(field(1), field(2), field(3));
    const QTime time(field(4), field(5), field(6));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    int offsetSeconds = 0;
    if (match.hasCaptured(8)) {
        if (field(9) > 23 || field(10) > 59)
            return std::nullopt;
        offsetSeconds = (match.captured(8) == QLatin1String("-") ? -1 : 1) * (field(9) * 3600 + field(10) * 60);
    }
    const double fraction = match.hasCaptured(7) ? QLocale::c().toDouble(QLatin1Char('0') + match.captured(7)) : 0.0;
    const qint64 wallSeconds = QDateTime(date, time, QTimeZone::utc()).toSecsSinceEpoch();
    return static_cast<double>(wallSeconds - offsetSeconds) + fraction;
}

Parsed parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption longitude(QStringLiteral("longitude"), QString(), QStringLiteral("degrees"));
    const QCommandLineOption at(QStringLiteral("at"), QString(), QStringLiteral("time"));
    const QCommandLineOption apparent(QStringLiteral("apparent"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption help(QStringLiteral("help"));
    parser.addOptions({longitude, at, apparent, json, help});
    if (!parser.parse(QStringList{QStringLiteral("now")} + arguments))
        return parser.errorText();
    if (parser.isSet(help))
        return Help{};
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst());
    for (const QCommandLineOption& option : {longitude, at}) {
        if (parser.values(option).size() > 1)
            return QStringLiteral("--%1 is given more than once").arg(option.names().constFirst());
    }

    Request request;
    if (!parser.isSet(longitude))
        return QStringLiteral("--longitude is required (east positive, west negative, in degrees)");
    const auto degrees = finiteNumber(parser.value(longitude));
    if (!degrees)
        return QStringLiteral("the longitude '%1' is not a finite number of degrees").arg(parser.value(longitude));
    request.longitude = *degrees;

    if (parser.isSet(at)) {
        const auto instant = instantFromText(parser.value(at));
        if (!instant)
            return QStringLiteral("cannot read the time '%1': give Unix seconds (1717121703.25) or an ISO-8601 "
                                  "time with Z or an offset (2024-05-31T02:15:03Z, 2024-05-31T04:15:03+02:00)")
                .arg(parser.value(at));
        request.instant = *instant;
    } else {
        request.instant = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    }
    request.kind = parser.isSet(apparent) ? SiderealTimeKind::apparent : SiderealTimeKind::mean;
    request.json = parser.isSet(json);
    return request;
}

QString stampText(const std::optional<DateStamp>& stamp)
{
    return stamp ? stamp->month + QLatin1Char(' ') + stamp->day + QLatin1Char(' ') + stamp->year : QString();
}

QJsonValue stampJson(const std::optional<DateStamp>& stamp)
{
    if (!stamp)
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("month"), stamp->month},
                       {QStringLiteral("day"), stamp->day},
                       {QStringLiteral("year"), stamp->year},
                       {QStringLiteral("monthName"), stamp->monthName}};
}

int run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const Parsed parsed = parse(arguments);
    if (std::holds_alternative<Help>(parsed)) {
        out << helpText;
        return CliExit::ok;
    }
    if (const auto* error = std::get_if<QString>(&parsed)) {
        err << "velmora-cli now: " << *error << "\n(see 'velmora-cli now --help')\n";
        return CliExit::badArguments;
    }
    const Request& request = std::get<Request>(parsed);

    const double julianDate = SiderealMath::julianDate(request.instant);
    const double greenwich = SiderealMath::greenwichSiderealHours(julianDate, request.kind);
    const double local = SiderealMath::localSiderealHours(greenwich, request.longitude);
    ReadoutFormatter formatter;
    const ReadoutFormatter::Reading localReading = formatter.local(request.instant);
    const ReadoutFormatter::Reading utcReading = formatter.utc(request.instant);
    const QString siderealLabel = SiderealTimeKinds::readoutLabel(request.kind);
    const QString siderealText = SiderealMath::clockText(local);
    const QString julianDateText = ReadoutFormatter::julianDateText(julianDate);

    if (request.json) {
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
        out << QJsonDocument(object).toJson(QJsonDocument::Indented);
        return CliExit::ok;
    }

    QString localLabel;
    if (localReading.zoneAbbreviation.isEmpty()) {
        //: Label of the local time readout when the time zone has no abbreviation
        localLabel = QCoreApplication::translate("NowCommand", "LOCAL TIME");
    } else {
        //: Label of the local time readout; %1 is the time zone's abbreviation, e.g. CEST
        localLabel = QCoreApplication::translate("NowCommand", "LOCAL TIME (%1)").arg(localReading.zoneAbbreviation);
    }
    const QList<std::pair<QString, QString>> lines{
        {localLabel, localReading.time + QStringLiteral("  ") + stampText(localReading.date)},
        {siderealLabel, siderealText},
        //: Label of the UTC readout
        {QCoreApplication::translate("NowCommand", "UTC"), utcReading.time + QStringLiteral("  ") + stampText(utcReading.date)},
        //: Label of the Julian date readout
        {QCoreApplication::translate("NowCommand", "JULIAN DATE"), julianDateText},
    };
    qsizetype width = 0;
    for (const auto& line : lines)
        width = std::max(width, line.first.size());
    for (const auto& line : lines)
        out << line.first.leftJustified(width + 2) << line.second << '\n';
    return CliExit::ok;
}

const CliCommands::Registration registration{
    {QStringLiteral("now"), QStringLiteral("the clock's readouts for a longitude and an instant"), run}};

} // namespace
