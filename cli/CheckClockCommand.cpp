// velmora-cli check-clock: asks time servers once, prints each server's best sample and the
// verdict in the clock window's words (like a one-shot `ntpdate -q`).

#include "CliCommand.h"
#include "CliFuture.h"
#include "PlatformWords.h"
#include "clockcheck/ClockCheckWording.h"
#include "coordinates/NumberSyntax.h"
#include "preferences/Preferences.h"
#include "strings/DecimalText.h"
#include "strings/PrintableText.h"
#include "timecheck/ServerAddress.h"
#include "timecheck/ServerTimeSource.h"
#include "timecheck/TimeCheck.h"
#include "timecheck/UDPTimeSource.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <algorithm>
#include <memory>
#include <mutex>

namespace {

// The "not verified" status of the usage text; the same number as CliExit::notFound.
constexpr int unavailableExit = 1;
constexpr int largestSampleCount = 64;

// The defaults it names are the client's own.
QString usage()
{
    // Both numbers are filled in from the code: %1 is the limit the parser enforces, %2 the count
    // of a default-built UDPTimeSource, which checkClock also starts from.
    return QStringLiteral(
               "usage: velmora-cli check-clock [--server HOST[:PORT]]... [--own-server HOST[:PORT]] [--samples N]\n"
               "                               [--json]\n"
               "\n"
               "Asks time servers (NTP over UDP) once and says whether the computer's clock agrees with them.\n"
               "\n"
               "  --server HOST[:PORT]  a server to ask, repeatable; an IPv6 address with a port is written\n"
               "                        [ADDRESS]:PORT. Default: the servers chosen in the settings.\n"
               "  --own-server HOST[:PORT]\n"
               "                        a server of your own, asked along with the others, in place of the one\n"
               "                        in the settings; an empty value asks none.\n"
               "  --samples N           exchanges per server, 1 to %1, the shortest round trip counts (default %2)\n"
               "  --json                print the result as JSON\n"
               "\n"
               "Exit status: 0 verified or corrected, 1 not verified, 2 bad arguments, 3 the output could not\n"
               "be written.\n")
        .arg(largestSampleCount)
        .arg(UDPTimeSource().sampleCount);
}

// Asks each server on its own port and remembers every server's best sample for the report.
// The samples name the server as it was given, port included.
class ReportingTimeSource final : public TimeSource {
public:
    // Shared by the source and the continuations it hands out. A continuation may run on whichever
    // thread finishes the future, so both sides take the mutex.
    struct Results {
        std::mutex mutex;
        QHash<QString, std::optional<TimeSample>> byServer;
    };

    explicit ReportingTimeSource(int sampleCount) : m_servers(sampleCount) {}

    QFuture<std::optional<TimeSample>> sample(const QString& server) const override
    {
        // The continuation holds the shared results and not `this`, so one that finishes after the
        // source is gone still has a place to write.
        return m_servers.sample(server).then([results = m_results, server](std::optional<TimeSample> sample) {
            const std::scoped_lock lock(results->mutex);
            // Stored before the sample is passed on, so whoever receives it can already find it
            // here. A server without a reply is stored too, as an empty optional.
            results->byServer.insert(server, sample);
            return sample;
        });
    }

    // Finds a sample only under the exact string sample() was given. A server that did not reply
    // and one that was not asked both give none.
    std::optional<TimeSample> resultFor(const QString& server) const
    {
        const std::scoped_lock lock(m_results->mutex);
        return m_results->byServer.value(server);
    }

private:
    ServerTimeSource m_servers;
    std::shared_ptr<Results> m_results = std::make_shared<Results>();
};

QString stateName(const TimeCheckState& state)
{
    if (state.is<TimeCheckState::Verified>())
        return QStringLiteral("verified");
    if (state.is<TimeCheckState::Corrected>())
        return QStringLiteral("corrected");
    return QStringLiteral("unavailable");
}

// There is no default label, so a compiler can warn when a new failure lacks a name here; the
// empty string covers values outside the enumeration.
QString failureName(TimeCheckFailure failure)
{
    switch (failure) {
    case TimeCheckFailure::noReply:
        return QStringLiteral("noReply");
    case TimeCheckFailure::serversDisagree:
        return QStringLiteral("serversDisagree");
    case TimeCheckFailure::tooImprecise:
        return QStringLiteral("tooImprecise");
    }
    return {};
}

void printText(QTextStream& out, const QStringList& servers, const ReportingTimeSource& source,
               const TimeCheckState& verdict)
{
    // The first column is as wide as the longest name plus two blanks: names of 12 and 20
    // characters both fill 22.
    qsizetype width = 0;
    for (const QString& server : servers)
        width = std::max(width, server.size());
    for (const QString& server : servers) {
        out << server.leftJustified(width + 2);
        // Samples hold seconds: an offset of 0.0123 is printed as 12.3 ms.
        if (const auto sample = source.resultFor(server))
            out << "offset " << DecimalText::fixedSigned(sample->offset * 1000, 1) << " ms, round trip "
                << DecimalText::fixed(sample->roundTrip * 1000, 1) << " ms";
        else
            out << "no reply";
        out << '\n';
    }
    out << '\n'
        << ClockCheckWording::title(verdict) << '\n'
        << ClockCheckWording::message(verdict, PlatformWords::device()) << '\n';
}

void printJSON(QTextStream& out, const QStringList& servers, const ReportingTimeSource& source,
               const TimeCheckState& verdict)
{
    QJsonArray samples;
    for (const QString& server : servers) {
        QJsonObject entry{{QStringLiteral("server"), server}};
        // Seconds here, not the milliseconds of the text output: 0.0123 stays 0.0123.
        if (const auto sample = source.resultFor(server)) {
            entry.insert(QStringLiteral("offset"), sample->offset);
            entry.insert(QStringLiteral("roundTrip"), sample->roundTrip);
        } else {
            // Null keeps both keys in each entry and tells a silent server from one whose offset
            // is 0.
            entry.insert(QStringLiteral("offset"), QJsonValue::Null);
            entry.insert(QStringLiteral("roundTrip"), QJsonValue::Null);
        }
        samples.append(entry);
    }
    QJsonObject result{
        {QStringLiteral("servers"), samples},
        {QStringLiteral("state"), stateName(verdict)},
        {QStringLiteral("correction"), verdict.correction()},
        {QStringLiteral("title"), ClockCheckWording::title(verdict)},
        {QStringLiteral("message"), ClockCheckWording::message(verdict, PlatformWords::device())},
    };
    // "best" and "failure" are present only when the verdict has them, so a reader must test for
    // the keys; "checkedAt" is always there, with 0 for a verdict without a time.
    if (const TimeSample* best = verdict.sample())
        result.insert(QStringLiteral("best"), best->server);
    if (const auto* unavailable = verdict.get<TimeCheckState::Unavailable>())
        result.insert(QStringLiteral("failure"), failureName(unavailable->failure));
    result.insert(QStringLiteral("checkedAt"), verdict.checkedAt().value_or(0));
    out << QJsonDocument(result).toJson(QJsonDocument::Indented);
}

// Reads the arguments from left to right and stops at the first bad one or at a help option:
// "--help --samples 0" prints the help, while "--samples 0 --help" is refused. No server is asked
// until all of them have been read.
int checkClock(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QStringList servers;
    // An empty inner value means that --own-server was given as "" and no such server is asked,
    // which one optional could not tell from the option being absent.
    std::optional<std::optional<QString>> ownServer; // outer none: the one in the settings
    int sampleCount = UDPTimeSource().sampleCount;
    bool json = false;
    // Needed only to check the addresses; the list keeps each server as it was typed.
    const QString defaultPort = UDPTimeSource().port;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            out << usage();
            return CliExit::ok;
        }
        if (argument == QLatin1String("--json")) {
            json = true;
            continue;
        }
        if (argument == QLatin1String("--server") || argument == QLatin1String("--own-server")
            || argument == QLatin1String("--samples")) {
            if (i + 1 >= arguments.size()) {
                err << "velmora-cli check-clock: " << argument << " needs a value\n";
                return CliExit::badArguments;
            }
            // Steps over the value so the loop does not read it as an option. Whatever follows is
            // taken, dashes included: "--samples -5" gets as far as the range check and is refused
            // there.
            const QString value = arguments.at(++i);
            if (argument == QLatin1String("--server")) {
                if (!ServerAddress::parse(value, defaultPort)) {
                    err << "velmora-cli check-clock: '" << PrintableText::from(value)
                        << "' is not HOST, HOST:PORT or [ADDRESS]:PORT\n";
                    return CliExit::badArguments;
                }
                // A repeated server is dropped without an error, so it is asked and printed once.
                if (!TimeCheck::containsServer(servers, value))
                    servers.append(value);
            } else if (argument == QLatin1String("--own-server")) {
                if (!value.isEmpty() && !ServerAddress::parse(value, defaultPort)) {
                    err << "velmora-cli check-clock: '" << value
                        << "' is not HOST, HOST:PORT or [ADDRESS]:PORT (an empty value asks no server of your own)\n";
                    return CliExit::badArguments;
                }
                // Both branches make a std::optional<QString>, so the outer optional is set even
                // for an empty value. Assigning a bare std::nullopt would clear the outer one and
                // bring back the server from the settings.
                ownServer = value.isEmpty() ? std::nullopt : std::optional(value);
            } else {
                // No white space around it: QString::toInt would skip it and take " 4" for 4.
                const auto number = NumberSyntax::integer(value);
                // 0 marks a refused value, as no accepted count is 0: 64 stays 64, 65 becomes 0.
                // The range is tested before the conversion to int, so a large number cannot be
                // cut down to one that fits.
                sampleCount = number && *number >= 1 && *number <= largestSampleCount ? int(*number) : 0;
                if (sampleCount == 0) {
                    err << "velmora-cli check-clock: --samples takes a whole number from 1 to " << largestSampleCount
                        << ", not '" << value << "'\n";
                    return CliExit::badArguments;
                }
            }
            continue;
        }
        err << "velmora-cli check-clock: unknown option '" << argument << "'\n\n" << usage();
        return CliExit::badArguments;
    }
    // The settings count only when no --server was given; --own-server then replaces just the own
    // server among them. With --server, the own server from the settings is left out and only one
    // named by --own-server joins the list.
    if (servers.isEmpty()) {
        const Preferences& settings = Preferences::standard();
        servers = TimeCheck::chosenServers(settings, ownServer ? *ownServer : TimeCheck::ownServer(settings));
    } else if (ownServer && *ownServer && !TimeCheck::containsServer(servers, **ownServer)) {
        servers.append(**ownServer);
    }

    // Must outlive the check, because the printers read each server's sample from it afterwards.
    const ReportingTimeSource source(sampleCount);
    const TimeCheckState verdict = CliFuture::await(TimeCheck::run(servers, source, WallClock::now));

    if (json)
        printJSON(out, servers, source, verdict);
    else
        printText(out, servers, source, verdict);
    // A corrected clock counts as success, like a verified one. Lost output is not looked at here:
    // CliCommands::run flushes and turns it into status 3.
    return verdict.is<TimeCheckState::Unavailable>() ? unavailableExit : CliExit::ok;
}

// Its constructor puts the command on the list while static objects are set up, so nothing has to
// call into this file by name.
const CliCommands::Registration registration{{
    QStringLiteral("check-clock"),
    QStringLiteral("check the computer's clock against time servers"),
    checkClock,
}};

} // namespace
