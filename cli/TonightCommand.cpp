// velmora-cli tonight: the night ahead for a place (the Sun's set and rise with the twilights,
// the Moon's rise, set, transit and lit fraction), as the Targets window's Tonight row shows it.

#include "CliCommand.h"
#include "SkyArguments.h"
#include "targets/SkyText.h"
#include "targets/Tonight.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QDateTime>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <cmath>

namespace {

// The `%1` is filled in by run() with the position and time options from SkyArguments. The degree
// signs make this UTF-8, so it has to be read with fromUtf8.
const char* const helpText =
    "usage: velmora-cli tonight --latitude DEG --longitude DEG [--elevation M] [--at TIME] [--json]\n\n"
    "Prints the night that follows the place's last mean solar noon: sunset, the ends of civil,\n"
    "nautical and astronomical twilight (the Sun's centre at -6°, -12°, -18°), their beginnings at dawn\n"
    "and sunrise, and the Moon's rise, set, transit and illuminated fraction. Local times are in the\n"
    "computer's time zone; an event the night does not have reads \"none\".\n\n"
    "options:\n"
    "%1"
    "  --json               one JSON object: sunsetUTC, civilDuskUTC, nauticalDuskUTC,\n"
    "                       astronomicalDuskUTC, astronomicalDawnUTC, nauticalDawnUTC, civilDawnUTC,\n"
    "                       sunriseUTC, moonriseUTC, moonsetUTC, moonTransitUTC (null when none) and\n"
    "                       moonIlluminatedFraction (0 to 1)\n"
    "  --help               this text\n\n"
    "exit status: 0 printed, 2 bad arguments, 3 the output could not be written\n";

// One row ties an event's JSON key and its text label to the field of Tonight::Night that holds
// it. Because the field is a pointer to member, both output forms in run() can loop over the same
// table, and an event added there appears in both.
struct Event {
    const char* key;
    const char* label;
    std::optional<double> Tonight::Night::*member;
};

// The order here is the order of the printed lines. It does not affect the JSON, since QJsonObject
// keeps its keys sorted.
const Event events[] = {
    {"sunsetUTC", "sunset", &Tonight::Night::sunset},
    {"civilDuskUTC", "civil dusk", &Tonight::Night::civilDusk},
    {"nauticalDuskUTC", "nautical dusk", &Tonight::Night::nauticalDusk},
    {"astronomicalDuskUTC", "astronomical dusk", &Tonight::Night::astronomicalDusk},
    {"astronomicalDawnUTC", "astronomical dawn", &Tonight::Night::astronomicalDawn},
    {"nauticalDawnUTC", "nautical dawn", &Tonight::Night::nauticalDawn},
    {"civilDawnUTC", "civil dawn", &Tonight::Night::civilDawn},
    {"sunriseUTC", "sunrise", &Tonight::Night::sunrise},
    {"moonriseUTC", "moonrise", &Tonight::Night::moonrise},
    {"moonsetUTC", "moonset", &Tonight::Night::moonset},
    {"moonTransitUTC", "moon transit", &Tonight::Night::moonTransit},
};

// Parses the options, reads the place and instant, computes the night and prints it in one of two
// forms. Each failure on the way returns through CliCommands::refuse before anything is written to
// `out`.
int run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    // QCommandLineParser knows only the options added before it parses, so `sky` gets the parser
    // here, ahead of CliCommands::parse.
    const SkyArguments sky(parser);
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption help(QStringLiteral("help"));
    parser.addOptions({json, help});
    const QString command = QStringLiteral("tonight");
    if (const auto refusal = CliCommands::parse(parser, command, arguments, help))
        return CliCommands::refuse(err, command, *refusal);
    // Answered before sky.read, so `tonight --help` works without a latitude or longitude.
    if (parser.isSet(help)) {
        out << QString::fromUtf8(helpText).arg(QString::fromUtf8(SkyArguments::optionsHelp));
        return CliExit::ok;
    }
    const auto where = sky.read(parser);
    if (const auto* message = std::get_if<QString>(&where))
        return CliCommands::refuse(err, command, *message);
    // The check above has ruled out the message, so std::get cannot throw. `read` refers into
    // `where`, which must stay alive as long as it is used.
    const auto& read = std::get<SkyArguments::Read>(where);
    const auto night = Tonight::of(read.observer, read.instant);
    if (!night)
        return CliCommands::refuse(err, command, QStringLiteral("no sky can be computed there"));

    if (parser.isSet(json)) {
        QJsonObject object{{QStringLiteral("instantUTC"), SkyText::utc(read.instant)},
                           {QStringLiteral("latitude"), read.observer.latitudeDegrees},
                           {QStringLiteral("longitude"), read.observer.eastLongitudeDegrees},
                           {QStringLiteral("moonIlluminatedFraction"), night->moonIlluminatedFraction}};
        for (const Event& event : events) {
            const std::optional<double>& instant = (*night).*event.member;
            // An event the night lacks keeps its key with a null value, so a reader finds the same
            // keys for each night.
            object.insert(QString::fromLatin1(event.key),
                          instant ? QJsonValue(SkyText::utc(*instant)) : QJsonValue(QJsonValue::Null));
        }
        out << QJsonDocument(object).toJson(QJsonDocument::Indented);
        return CliExit::ok;
    }
    for (const Event& event : events) {
        const std::optional<double>& instant = (*night).*event.member;
        // Instants are seconds since the epoch. Rounding comes before the conversion to
        // milliseconds because the format drops fractions: 1000.6 prints as second 1001, not 1000.
        // The width of 19 leaves two spaces after the longest labels, such as "astronomical dusk"
        // with 17 characters.
        out << QString::fromLatin1(event.label).leftJustified(19)
            << (instant ? QDateTime::fromMSecsSinceEpoch(std::llround(*instant) * 1000)
                              .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss t"))
                        : QStringLiteral("none"))
            << '\n';
    }
    // Rounded to a whole percentage, so 0.456 prints as 46%; the JSON form keeps the unrounded
    // fraction.
    out << QStringLiteral("moon illuminated").leftJustified(19)
        << QString::asprintf("%.0f%%", night->moonIlluminatedFraction * 100.0) << '\n';
    return CliExit::ok;
}

// A namespace-scope object, constructed before main() looks up a command. It is what makes run()
// reachable, as nothing else refers to it.
const CliCommands::Registration registration{
    {QStringLiteral("tonight"), QStringLiteral("tonight's sunset, twilights, sunrise and Moon"), run}};

} // namespace
