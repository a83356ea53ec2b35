// velmora-cli report: the "Copy Times" report of a place, byte for byte what the clock puts on
// the clipboard, built by the same model code; optionally after a real clock check.

#include "CliCommand.h"
#include "CliFuture.h"
#include "InstantArgument.h"
#include "PlaceOptions.h"
#include "platform/WallClock.h"
#include "preferences/Preferences.h"
#include "strings/PrintableText.h"
#include "timecheck/ServerAddress.h"
#include "timecheck/ServerTimeSource.h"
#include "timecheck/TimeCheck.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QTimeZone>

#include <unistd.h>

namespace {

// Built while the program starts. That works whatever order the files are initialised in, because
// `optionsHelp` and `syntax` are pointers to literals, set before any such code runs; as QString
// objects they might still be empty here. The options are decoded as UTF-8 for their degree signs,
// while `syntax` is plain ASCII.
const QString helpText =
    QStringLiteral("usage: velmora-cli report (--name NAME --latitude DEGREES --longitude DEGREES | --recent NAME)\n"
                   "                          [--at TIME] [--apparent] [--check-clock [--server HOST[:PORT]]...]\n"
                   "\n"
                   "Prints the clock's \"Copy Times\" report for a place: its name and coordinates, the local time\n"
                   "(in the computer's time zone; TZ is honoured), the local sidereal time, UTC, the Julian date and\n"
                   "the state of the clock check. The text is exactly what Copy Times puts on the clipboard: no line\n"
                   "feed at the end (one is added only when the output is a terminal).\n"
                   "\n"
                   "options:\n")
    + QString::fromUtf8(PlaceOptions::optionsHelp)
    + QStringLiteral("  --at TIME            the instant to report instead of now: ")
    + QString::fromLatin1(InstantArgument::syntax)
    + QStringLiteral("\n"
                     "  --check-clock        check the computer's clock against the time servers first; the\n"
                     "                       report then carries the verdict, and a correction when needed\n"
                     "                       (without it the Clock line says the clock was not checked)\n"
                     "  --server HOST[:PORT] a time server to ask instead of your chosen ones (repeatable;\n"
                     "                       port 123 when none is given; IPv6 as [address]:port)\n"
                     "  --help               this text\n"
                     "\n"
                     "exit status: 0 printed, 2 bad arguments or no such saved location, 3 the report could not\n"
                     "be written\n");

// Returns the exit status that goes with the message, so `run` can print and leave in one
// statement.
int fail(QTextStream& err, const QString& message)
{
    return CliCommands::refuse(err, QStringLiteral("report"), message);
}

// Everything that can be wrong with the arguments, the name of a saved location included, is
// settled before the clock check, so a typing mistake costs no wait for the network.
int run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    const QCommandLineOption at(QStringLiteral("at"), QString(), QStringLiteral("time"));
    const QCommandLineOption checkClock(QStringLiteral("check-clock"));
    const QCommandLineOption server(QStringLiteral("server"), QString(), QStringLiteral("host"));
    // These have to be in the parser before `place.parse`, which adds the place options and parses
    // the whole command line.
    parser.addOptions({at, checkClock, server});
    PlaceOptions place;
    if (const auto error = place.parse(parser, QStringLiteral("report"), arguments))
        return fail(err, *error);
    // Comes before the checks of --at and --server, and before `makeModel`, which needs a place
    // that --help does not read.
    if (place.helpRequested()) {
        out << helpText;
        return CliExit::ok;
    }
    if (parser.values(at).size() > 1)
        return fail(err, QStringLiteral("--at is given more than once"));
    // Left empty without --at, so that the present time is read when the report is made and not
    // here. A clock check in between may take a while, and a time taken now would be stale by
    // then.
    std::optional<double> instant;
    if (parser.isSet(at)) {
        instant = InstantArgument::instant(parser.value(at));
        if (!instant)
            return fail(err, InstantArgument::unreadable(parser.value(at)));
    }
    const QStringList servers = parser.values(server);
    // Without a check the servers would have no effect, so the combination is refused and not
    // ignored.
    if (!servers.isEmpty() && !parser.isSet(checkClock))
        return fail(err, QStringLiteral("--server needs --check-clock"));
    // This only tests that each name can be read, with 123 standing in for a missing port. The
    // parsed address is dropped, and the names go to the check as they were typed.
    for (const QString& name : servers) {
        if (!ServerAddress::parse(name, QStringLiteral("123")))
            return fail(err,
                        QStringLiteral("'%1' is not a time server (HOST or HOST:PORT)").arg(PrintableText::from(name)));
    }

    // The report's Clock line tells whether this run checked the clock, whatever the setting says.
    std::unique_ptr<Preferences> settings = place.settings(parser.isSet(checkClock));
    // `settings` is declared before `made` and therefore destroyed after it, which keeps the
    // model's pointer to the settings valid to the end. Swapping the two would break that.
    auto made = place.makeModel(*settings, std::make_shared<ServerTimeSource>());
    if (const auto* error = std::get_if<QString>(&made))
        return fail(err, *error);
    ClockViewModel& model = *std::get<std::unique_ptr<ClockViewModel>>(made);

    // Waits for the check to finish, since the report below has to carry its verdict. Servers from
    // the command line replace the chosen ones altogether. The chosen ones are read from the
    // copied settings, into which `PlaceOptions::settings` has put the user's server keys.
    if (parser.isSet(checkClock))
        CliFuture::await(model.runTimeCheck(servers.isEmpty() ? TimeCheck::chosenServers(*settings) : servers));

    const auto report = model.copyTimes(instant.value_or(WallClock::now()), QTimeZone::systemTimeZone());
    if (!report)
        return fail(err, QStringLiteral("there is no place to report"));
    out << *report;
    // Piped or redirected output stays exactly the report's text. On a terminal the line feed
    // keeps the shell's prompt from landing on the last line.
    if (isatty(STDOUT_FILENO))
        out << '\n';
    return CliCommands::written(out, err, QStringLiteral("report"), CliExit::ok, QStringLiteral("the report"));
}

const CliCommands::Registration registration{
    {QStringLiteral("report"), QStringLiteral("the Copy Times report of a place, optionally after a clock check"),
     run}};

} // namespace
