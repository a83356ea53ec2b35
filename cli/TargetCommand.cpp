// velmora-cli target: where a star, a body or a named object stands for a place and an instant
// (hour angle, altitude, azimuth, airmass) and when it next transits, rises and sets.

#include "CliCommand.h"
#include "CliFuture.h"
#include "SkyArguments.h"
#include "places/NominatimGeocoder.h"
#include "preferences/Preferences.h"
#include "strings/PrintableText.h"
#include "targets/CelestialNotation.h"
#include "targets/SesameResolver.h"
#include "targets/Sky.h"
#include "targets/SkyEvents.h"
#include "targets/SkyText.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QDateTime>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace {

// The "%1" is where `run` inserts the options of SkyArguments. QString::arg treats a percent sign
// followed by a digit as such a marker, so the rest of the text must not contain another one.
const char* const helpText =
    "usage: velmora-cli target --latitude DEG --longitude DEG [--elevation M] [--at TIME]\n"
    "                          (--ra RA --dec DEC | --body BODY | --name NAME [--resolver URL]) [--json]\n\n"
    "Prints where a target stands for a place at one instant: its hour angle (west positive), altitude\n"
    "and azimuth (north 0, east 90), airmass, and its next transit, rise and set (or that it is\n"
    "circumpolar or never rises). Local times are in the computer's time zone.\n\n"
    "options:\n"
    "%1"
    "  --ra RA              ICRS right ascension: hours (05 35 17.3, 5h35m17.3s, 05:35:17.3) or a plain\n"
    "                       number of degrees (83.8221)\n"
    "  --dec DEC            ICRS declination: -05 23 28, -5°23'28\", -5d23m28s or -5.3911\n"
    "  --body BODY          sun, moon, mercury, venus, mars, jupiter, saturn, uranus or neptune\n"
    "  --name NAME          an object's name, looked up with the Sesame name resolver\n"
    "  --resolver URL       the resolver to ask (default: the \"nameResolverURL\" preference, else\n"
    "                       https://cds.unistra.fr/cgi-bin/nph-sesame/-oI/SNV)\n"
    "  --json               one JSON object: hourAngleHours, altitudeDegrees and azimuthDegrees\n"
    "                       (geometric), apparentAltitudeDegrees (standard refraction), airmass (null\n"
    "                       below the horizon), nextTransitUTC, nextRiseUTC, nextSetUTC (null when\n"
    "                       none), circumpolar, neverRises\n"
    "  --help               this text\n\n"
    "Rise and set are when the centre's geometric altitude crosses -0°34' (stars, planets), -0°50'\n"
    "(the Sun's centre, geocentric), and for the Moon when its upper limb's topocentric altitude\n"
    "crosses -0°34'.\n\n"
    "exit status: 0 printed, 2 bad arguments, 3 the name lookup failed or found nothing, or the output\n"
    "could not be written\n";

// What a valid command line comes to. Either `target` is set, or `name` and `resolver` are and
// `run` still has to find the target. `name` stays set after the lookup, and the JSON output uses
// it.
struct Request {
    SkyArguments::Read where;
    std::optional<Sky::Target> target; // none: look `name` up
    QString name;
    QUrl resolver;
    bool json = false;
};

struct Help {};
using Parsed = std::variant<Request, Help, QString>;

// Checks the arguments in a fixed order: help, repeated options, place and instant, and last the
// target. It does no lookup itself, so a mistake in the arguments is reported without asking the
// resolver.
Parsed parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Constructing this adds the place and instant options to the parser, so it has to stand
    // before the call that parses.
    const SkyArguments sky(parser);
    const QCommandLineOption ra(QStringLiteral("ra"), QString(), QStringLiteral("ra"));
    const QCommandLineOption dec(QStringLiteral("dec"), QString(), QStringLiteral("dec"));
    const QCommandLineOption body(QStringLiteral("body"), QString(), QStringLiteral("body"));
    const QCommandLineOption name(QStringLiteral("name"), QString(), QStringLiteral("name"));
    const QCommandLineOption resolver(QStringLiteral("resolver"), QString(), QStringLiteral("url"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption help(QStringLiteral("help"));
    parser.addOptions({ra, dec, body, name, resolver, json, help});
    if (const auto refusal = CliCommands::parse(parser, QStringLiteral("target"), arguments, help))
        return *refusal;
    if (parser.isSet(help))
        return Help{};
    // Covers this command's own options; `sky.read` makes the same check for the four that it
    // added.
    for (const QCommandLineOption& option : {ra, dec, body, name, resolver}) {
        if (parser.values(option).size() > 1)
            return QStringLiteral("--%1 is given more than once").arg(option.names().constFirst());
    }
    const auto where = sky.read(parser);
    if (const auto* message = std::get_if<QString>(&where))
        return *message;

    Request request;
    request.where = std::get<SkyArguments::Read>(where);
    request.json = parser.isSet(json);
    // --ra and --dec count as one way even when just one of them is given. So --ra alone gives 1
    // and gets the more exact message further down, --ra with --body gives 2, and no target at all
    // gives 0.
    const int ways =
        (parser.isSet(ra) || parser.isSet(dec) ? 1 : 0) + (parser.isSet(body) ? 1 : 0) + (parser.isSet(name) ? 1 : 0);
    if (ways != 1)
        return QStringLiteral("give the target one way: --ra and --dec, --body, or --name");
    // --resolver has no effect on coordinates or a body, so it is refused there and not ignored.
    if (parser.isSet(resolver) && !parser.isSet(name))
        return QStringLiteral("--resolver is only for --name");
    if (parser.isSet(body)) {
        // The keys are in lower case, so "Mars" and "MARS" are lowered to "mars" before the
        // search.
        const auto found = Sky::bodyFromKey(parser.value(body).toLower());
        if (!found)
            return QStringLiteral("the body '%1' is not one of sun, moon, mercury, venus, mars, jupiter, saturn, "
                                  "uranus, neptune")
                .arg(PrintableText::from(parser.value(body)));
        request.target = *found;
    } else if (parser.isSet(name)) {
        // Trimmed before the test, so a name of nothing but spaces is refused here and not sent to
        // the resolver.
        request.name = parser.value(name).trimmed();
        if (request.name.isEmpty())
            return QStringLiteral("--name needs an object's name, e.g. --name Betelgeuse");
        if (parser.isSet(resolver)) {
            // Uses the geocoder's reader of endpoint addresses, so a change to the rules there
            // also changes what --resolver accepts.
            const auto url = NominatimGeocoder::endpointFromText(parser.value(resolver));
            if (!url)
                return QStringLiteral("the resolver '%1' is not an http or https URL without a query")
                    .arg(PrintableText::from(parser.value(resolver)));
            request.resolver = *url;
        } else {
            // Resolved here, while the arguments are read, so `run` finds an address in the
            // request whichever way it was chosen.
            request.resolver = SesameResolver::endpoint(Preferences::standard());
        }
    } else {
        // Since exactly one way was given and it was neither --body nor --name, at least one of
        // the two is set here; this catches the other one missing.
        if (!parser.isSet(ra) || !parser.isSet(dec))
            return QStringLiteral("--ra and --dec go together");
        // Both notations end up in degrees. For example, 05 35 17.3 is 5.58814 hours, and times 15
        // that is 83.8221 degrees; the declination -05 23 28 is -(5 + 23/60 + 28/3600), or -5.3911
        // degrees.
        const auto rightAscension = CelestialNotation::rightAscension(parser.value(ra));
        if (const auto* message = std::get_if<QString>(&rightAscension))
            return *message;
        const auto declination = CelestialNotation::declination(parser.value(dec));
        if (const auto* message = std::get_if<QString>(&declination))
            return *message;
        request.target = Sky::CatalogueCoordinates{std::get<double>(rightAscension), std::get<double>(declination)};
    }
    return request;
}

// An event that does not happen becomes null, so its key is still there for a script to test.
QJsonValue utcOrNull(std::optional<double> instant)
{
    return instant ? QJsonValue(SkyText::utc(*instant)) : QJsonValue(QJsonValue::Null);
}

// The event in the computer's time zone, followed by how far it is from `now`. That is the instant
// of the request, so with --at the countdown starts there and not at the present time.
QString localText(std::optional<double> instant, double now)
{
    if (!instant)
        return QStringLiteral("none");
    // Rounded to the nearest second before the change to milliseconds, because the format shows no
    // fraction and would cut it off: 1717121703.6 is shown as second 1717121704. The countdown is
    // given the unrounded difference.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(std::llround(*instant) * 1000);
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss t")) + QStringLiteral("  (in ")
        + SkyText::countdown(*instant - now) + QLatin1Char(')');
}

// Parses, looks the name up if there is one, computes the position and events, and prints them as
// JSON or text. Output to `out` starts only when everything has been computed, so a failure leaves
// it empty.
int run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // Not const, because a successful name lookup stores its target in the request.
    Parsed parsed = parse(arguments);
    if (std::holds_alternative<Help>(parsed)) {
        out << QString::fromUtf8(helpText).arg(QString::fromUtf8(SkyArguments::optionsHelp));
        return CliExit::ok;
    }
    if (const auto* error = std::get_if<QString>(&parsed))
        return CliCommands::refuse(err, QStringLiteral("target"), *error);
    Request& request = std::get<Request>(parsed);

    // Only --name leaves the target empty. Past this block it is set in every case, and the code
    // below reads it without a test.
    if (!request.target) {
        SesameResolver resolver(request.resolver);
        // Waits for the resolver, whose answer is one of three kinds. A failed lookup and an
        // unknown object print different messages but share one exit status, which differs from
        // that for bad arguments. The reason and the name pass through PrintableText on their way
        // to the terminal.
        const SesameResolver::Answer answer = CliFuture::await(resolver.resolve(request.name));
        if (const auto* failed = std::get_if<SesameResolver::Failed>(&answer)) {
            err << "velmora-cli target: " << PrintableText::from(failed->reason) << '\n';
            return CliExit::serviceFailure;
        }
        if (std::holds_alternative<SesameResolver::NotFound>(answer)) {
            err << "velmora-cli target: the name resolver knows no object '" << PrintableText::from(request.name)
                << "'\n";
            return CliExit::serviceFailure;
        }
        request.target = std::get<SesameResolver::Found>(answer).place;
    }

    const Sky::Observer& observer = request.where.observer;
    const double instant = request.where.instant;
    // The frame belongs to this observer and this instant. It can be missing even though the
    // arguments passed their checks, so it has to be tested before it is used.
    const auto frame = Sky::Frame::at(observer, instant);
    if (!frame)
        return CliCommands::refuse(err, QStringLiteral("target"), QStringLiteral("no sky can be computed there"));
    const Sky::ObservedPosition position = frame->observe(*request.target);
    // Searches forward from the same instant but gets the observer and not the frame, since a
    // frame holds for one moment only.
    const SkyEvents::Events events = SkyEvents::next(*request.target, observer, instant);
    // Taken from the apparent altitude, with refraction, and not from the geometric one. An object
    // slightly below the geometric horizon can therefore still have an airmass.
    const std::optional<double> airmass = SkyText::airmass(position.apparentAltitudeDegrees);

    if (request.json) {
        // The numbers go out unrounded, and the altitude is given both with and without
        // refraction. The hour angle also appears as text, for callers that just want to show it.
        QJsonObject object{
            {QStringLiteral("instantUTC"), SkyText::utc(instant)},
            {QStringLiteral("latitude"), observer.latitudeDegrees},
            {QStringLiteral("longitude"), observer.eastLongitudeDegrees},
            {QStringLiteral("elevation"), observer.elevationMetres},
            {QStringLiteral("hourAngleHours"), position.hourAngleHours},
            {QStringLiteral("hourAngle"), SkyText::hourAngle(position.hourAngleHours)},
            {QStringLiteral("altitudeDegrees"), position.altitudeDegrees},
            {QStringLiteral("azimuthDegrees"), position.azimuthDegrees},
            {QStringLiteral("apparentAltitudeDegrees"), position.apparentAltitudeDegrees},
            {QStringLiteral("airmass"), airmass ? QJsonValue(*airmass) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("nextTransitUTC"), utcOrNull(events.nextTransit)},
            {QStringLiteral("nextRiseUTC"), utcOrNull(events.nextRise)},
            {QStringLiteral("nextSetUTC"), utcOrNull(events.nextSet)},
            {QStringLiteral("circumpolar"), events.circumpolar},
            {QStringLiteral("neverRises"), events.neverRises},
        };
        // A target is either a pair of coordinates or a body, and the keys tell which. A further
        // kind of target would need its own branch, because std::get throws when the target is not
        // a body.
        if (const auto* place = std::get_if<Sky::CatalogueCoordinates>(&*request.target)) {
            object.insert(QStringLiteral("rightAscensionDegrees"), place->rightAscensionDegrees);
            object.insert(QStringLiteral("declinationDegrees"), place->declinationDegrees);
        } else {
            object.insert(QStringLiteral("body"), Sky::bodyKey(std::get<Sky::Body>(*request.target)));
        }
        // Empty unless --name was used, so the key is absent for --ra with --dec and for --body.
        if (!request.name.isEmpty())
            object.insert(QStringLiteral("name"), request.name);
        out << QJsonDocument(object).toJson(QJsonDocument::Indented);
        return CliExit::ok;
    }

    // The words for a missing rise or set. A target that stays up or stays down says so; "none" is
    // left for one that is neither and still has no such event. A missing transit does not use
    // this and gets the "none" of `localText`.
    const QString horizon = events.circumpolar ? QStringLiteral("circumpolar")
        : events.neverRises                    ? QStringLiteral("never rises")
                                               : QStringLiteral("none");
    // The degree signs stand in asprintf formats, which Qt reads as UTF-8, so this file has to
    // stay in that encoding.
    const QList<std::pair<QString, QString>> lines{
        {QStringLiteral("hour angle"), SkyText::hourAngle(position.hourAngleHours)},
        {QStringLiteral("altitude"),
         QString::asprintf("%.4f° (apparent %.4f°)", position.altitudeDegrees, position.apparentAltitudeDegrees)},
        {QStringLiteral("azimuth"), QString::asprintf("%.4f°", position.azimuthDegrees)},
        {QStringLiteral("airmass"),
         airmass ? QString::asprintf("%.3f", *airmass) : QStringLiteral("below the horizon")},
        {QStringLiteral("next transit"), localText(events.nextTransit, instant)},
        {QStringLiteral("next rise"), events.nextRise ? localText(events.nextRise, instant) : horizon},
        {QStringLiteral("next set"), events.nextSet ? localText(events.nextSet, instant) : horizon},
    };
    // The longest label, "next transit", has 12 characters, so a width of 14 leaves two spaces
    // after it. A longer label would need a larger number here.
    for (const auto& [label, value] : lines)
        out << label.leftJustified(14) << value << '\n';
    return CliExit::ok;
}

const CliCommands::Registration registration{
    {QStringLiteral("target"), QStringLiteral("a target's hour angle, altitude, transit, rise and set"), run}};

} // namespace
