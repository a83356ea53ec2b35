// velmora-cli watch: a live clock in the terminal for a place, one line rewritten in place
// (local time, local sidereal time, UTC, Julian date) until Ctrl-C.

#include "CliCommand.h"
#include "PlaceOptions.h"
#include "TerminationSignals.h"
#include "platform/WallClock.h"
#include "preferences/Preferences.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>

#include <unistd.h>

namespace {

const QString helpText =
    QStringLiteral(
        "usage: velmora-cli watch (--name NAME --latitude DEGREES --longitude DEGREES | --recent NAME)\n"
        "                         [--apparent]\n"
        "\n"
        "Shows the clock for a place on one terminal line, rewritten whenever a readout changes: local\n"
        "time with the time zone's abbreviation, local mean (LMST) or apparent (LAST) sidereal time, UTC\n"
        "and the Julian date. Ctrl-C (or SIGTERM) ends it. The computer's clock is shown as it is, not\n"
        "checked against time servers. When the output is not a terminal, each change is a line of its own.\n"
        "\n"
        "options:\n")
    + QString::fromUtf8(PlaceOptions::optionsHelp)
    + QStringLiteral("  --help               this text\n"
                     "\n"
                     "exit status: 0 ended by a signal, 2 bad arguments or no such saved location, 3 the output\n"
                     "could not be written\n");

int fail(QTextStream& err, const QString& message)
{
    return CliCommands::refuse(err, QStringLiteral("watch"), message);
}

// Dereferences the model's readouts without a check, so the model must have them by now; the tick
// in run() calls model.tick() just before. The zone abbreviation is added only when there is one,
// so the local time never ends in a stray blank.
QString line(const ClockViewModel& model)
{
    const ClockReadouts& readouts = *model.readouts();
    QString local = readouts.localTimeString();
    if (!model.localZoneName().isEmpty())
        local += QLatin1Char(' ') + model.localZoneName();
    const QString sidereal =
        model.siderealKind() == SiderealTimeKind::apparent ? QStringLiteral("LAST") : QStringLiteral("LMST");
    return model.windowTitle() + QStringLiteral("  ") + local + QStringLiteral("  ") + sidereal + QLatin1Char(' ')
        + readouts.lstString() + QStringLiteral("  UTC ") + readouts.greenwichTimeString() + QStringLiteral("  JD ")
        + readouts.julianDate();
}

int run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    PlaceOptions place;
    if (const auto error = place.parse(parser, QStringLiteral("watch"), arguments))
        return fail(err, *error);
    // Help is answered before any settings or model are made, so it does not depend on a usable
    // place.
    if (place.helpRequested()) {
        out << helpText;
        return CliExit::ok;
    }

    // Declared before the model, which is made from a reference to it, so that it is destroyed
    // after the model.
    std::unique_ptr<Preferences> settings = place.settings(false);
    auto made = place.makeModel(*settings);
    if (const auto* error = std::get_if<QString>(&made))
        return fail(err, *error);
    ClockViewModel& model = *std::get<std::unique_ptr<ClockViewModel>>(made);

    QEventLoop loop;
    // From here Ctrl-C quits the loop instead of ending the process. A signal that comes before
    // exec() is not lost: its byte waits in the pipe until the loop runs.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &loop, &QEventLoop::quit);

    // A terminal gets one line rewritten in place; a pipe or file one line per change, so a reader
    // such as `head` sees whole lines (and, leaving, ends the command).
    const bool terminal = isatty(STDOUT_FILENO);
    bool writeFailed = false;
    QString shown;
    auto tick = [&] {
        model.tick(WallClock::now());
        const QString text = line(model);
        // Ticks come far more often than the text changes; without this test a pipe or file would
        // get up to twenty equal lines a second.
        if (text == shown)
            return;
        shown = text;
        if (terminal) // back to the line's start, the new text, then clear what a longer old text left
            out << '\r' << text << "\x1b[K";
        else
            out << text << '\n';
        // The stream buffers its text, so without a flush the line would show late and a failed
        // write would not yet be seen in the status below.
        out.flush();
        if (out.status() != QTextStream::Ok) {
            writeFailed = true;
            loop.quit();
        }
    };
    // At 50 ms the text is compared about 20 times a second, so a change of second shows within
    // roughly a twentieth of a second.
    QTimer timer;
    timer.setInterval(std::chrono::milliseconds(50));
    QObject::connect(&timer, &QTimer::timeout, &loop, tick);
    timer.start();
    // Draws the first line at once rather than after the first interval. Calling quit() on a loop
    // that is not running has no effect, so a failure here has to be caught by the flag, or exec()
    // would start regardless.
    tick();
    if (!writeFailed)
        loop.exec();

    if (writeFailed)
        return CliCommands::written(out, err, QStringLiteral("watch"), CliExit::ok);
    // The rewritten line has no line end of its own; this one puts the shell's prompt on a fresh
    // line.
    if (terminal) {
        out << '\n';
        out.flush();
    }
    return CliExit::ok;
}

const CliCommands::Registration registration{
    {QStringLiteral("watch"), QStringLiteral("a live clock for a place on one terminal line"), run}};

} // namespace
