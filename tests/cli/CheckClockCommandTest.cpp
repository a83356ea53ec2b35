/*
 * Runs the real command-line program as a child process and judges it by exit status, standard
 * output and standard error. Most tests point it at NTP responders on the loopback address whose
 * clocks are shifted by a known amount, so the verdict can be predicted; the last uses a chronyd.
 * A responder has to exist before the program starts, because its port goes into the arguments.
 * Status 0 stands for a verdict reached, 1 for no reply and 2 for bad arguments.
 */
#include "ChronyServer.h"
#include "LoopbackNtpResponder.h"
#include "preferences/Preferences.h"
#include "timecheck/TimeCheck.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// The default exit code of -1 marks a run that did not finish; it matches none of the statuses the
// tests expect, so such a run fails them.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun checkClock(const QStringList& arguments)
{
    QProcess cli;
    cli.start(QStringLiteral(VELMORA_CLI_PATH), QStringList{QStringLiteral("check-clock")} + arguments);
    // False both when the program cannot be started and when it outlasts 30 seconds; in the latter
    // case QProcess kills it on destruction.
    if (!cli.waitForFinished(30000))
        return {};
    return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
            QString::fromUtf8(cli.readAllStandardError())};
}

QString on(const LoopbackNtpResponder& responder)
{
    return QStringLiteral("127.0.0.1:") + responder.port();
}

// A server whose clock runs `ahead` seconds ahead of this computer's, answering `replies` requests.
QList<LoopbackNtpResponder::Reply> ahead(double seconds, int replies = 1)
{
    // Both server timestamps move by the same amount, so the shift shows up fully in the offset
    // and not in the round trip: with 2.0, the NTP offset ((2.0 + 2.0) / 2) is 2.0 seconds, apart
    // from network delay.
    LoopbackNtpResponder::Reply reply;
    reply.receiveAfter = seconds;
    reply.transmitAfter = seconds;
    return QList<LoopbackNtpResponder::Reply>(replies, reply);
}

} // namespace

TEST(CheckClockCommand, agreeingServersThatAreAheadGiveACorrectedVerdict)
{
    // Two replies for each server match the two samples requested below.
    LoopbackNtpResponder first(ahead(2.0, 2));
    LoopbackNtpResponder second(ahead(2.0, 2));
    const CliRun run = checkClock({QStringLiteral("--server"), on(first), QStringLiteral("--server"), on(second),
                                   QStringLiteral("--samples"), QStringLiteral("2")});

    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.err);
    const QStringList lines = run.out.split(u'\n');
    // One line per server, a separator, the title and the message make five, which keeps the at()
    // calls below in range.
    ASSERT_GE(lines.size(), 5) << qPrintable(run.out);
    // The sign is the server's view: a server that is ahead prints a plus, while the message below
    // calls the computer's clock behind.
    EXPECT_TRUE(lines.at(0).startsWith(on(first) + QStringLiteral("  offset +"))) << qPrintable(lines.at(0));
    EXPECT_TRUE(lines.at(0).contains(QStringLiteral(" ms, round trip "))) << qPrintable(lines.at(0));
    EXPECT_TRUE(lines.at(1).startsWith(on(second))) << qPrintable(lines.at(1));
    EXPECT_EQ(lines.at(3), QStringLiteral("Clock corrected"));
    EXPECT_TRUE(lines.at(4).startsWith(QStringLiteral("Your computer's clock is 2.0 seconds behind the time servers.")))
        << qPrintable(lines.at(4));
    EXPECT_EQ(first.requestCount(), 2);
}

TEST(CheckClockCommand, aSilentServerIsReportedAndTheOtherStillVerifies)
{
    LoopbackNtpResponder answering(ahead(0));
    // Given no replies, so it stands for a server that never answers.
    LoopbackNtpResponder silent;
    const CliRun run = checkClock({QStringLiteral("--server"), on(answering), QStringLiteral("--server"), on(silent),
                                   QStringLiteral("--samples"), QStringLiteral("1"), QStringLiteral("--json")});

    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.err);
    const QJsonObject result = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(result.value(QStringLiteral("state")).toString(), QStringLiteral("verified"));
    EXPECT_EQ(result.value(QStringLiteral("title")).toString(), QStringLiteral("Clock verified"));
    EXPECT_EQ(result.value(QStringLiteral("best")).toString(), on(answering));
    const QJsonArray servers = result.value(QStringLiteral("servers")).toArray();
    ASSERT_EQ(servers.size(), 2);
    EXPECT_EQ(servers.at(0).toObject().value(QStringLiteral("server")).toString(), on(answering));
    // Not compared with zero exactly, because delays on the way there and back differ a little
    // even on loopback.
    EXPECT_LT(std::abs(servers.at(0).toObject().value(QStringLiteral("offset")).toDouble()), 0.05);
    // The key must be present and hold null: a missing key would give an undefined value, for
    // which isNull() is false.
    EXPECT_TRUE(servers.at(1).toObject().value(QStringLiteral("offset")).isNull());
}

TEST(CheckClockCommand, noReplyAtAllIsExitStatusOne)
{
    LoopbackNtpResponder silent;
    const CliRun run =
        checkClock({QStringLiteral("--server"), on(silent), QStringLiteral("--server"),
                    QStringLiteral("[::1]:") + silent.port(), QStringLiteral("--samples"), QStringLiteral("1")});

    EXPECT_EQ(run.exitCode, 1) << qPrintable(run.err);
    EXPECT_TRUE(run.out.contains(on(silent) + QStringLiteral("  no reply"))) << qPrintable(run.out);
    EXPECT_TRUE(run.out.contains(QRegularExpression(QStringLiteral("\\[::1\\]:%1 +no reply").arg(silent.port()))))
        << qPrintable(run.out);
    EXPECT_TRUE(run.out.contains(QStringLiteral("Clock not verified\nNo time server could be reached, so the clock "
                                                "shows your computer's time as it is.")))
        << qPrintable(run.out);
}

// The server of one's own in the settings joins the chosen public ones (here alone: none of them
// is chosen); --own-server names another in its place for the run, without storing it. A server
// named twice, however it is written, is asked once.
TEST(CheckClockCommand, asksTheServerOfOnesOwnFromTheSettingsOrTheOneNamed)
{
    // The reply counts follow the cases below at one sample each: one run asks the stored server
    // and three ask the named one. A server asked twice in a run would use up a reply meant for a
    // later case.
    LoopbackNtpResponder stored(ahead(2.0, 1));
    LoopbackNtpResponder named(ahead(2.0, 3));
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                             .filePath(QStringLiteral("Tarnwick/Velmora/preferences.json"));
    QDir().mkpath(QFileInfo(path).path());
    {
        // The scope ends this object before the program first runs, so the test does not hold the
        // preferences open while the child reads them.
        Preferences user(path);
        // With every public server switched off, the run without arguments asks nothing but the
        // stored loopback server.
        for (const QString& host : TimeCheck::servers)
            user.setBoolean(TimeCheck::serverKey(host), false);
        user.setString(TimeCheck::ownServerKey, on(stored));
    }
    struct Case {
        QStringList arguments;
        QString asked;
    };
    // A leading zero makes the text differ while the port number stays the same, so duplicates are
    // found only if the parsed addresses are compared. The last two cases also show that --server
    // leaves the stored server out.
    const QString namedAgain = QStringLiteral("127.0.0.1:0") + named.port();
    const Case cases[] = {
        {{}, on(stored)},
        {{QStringLiteral("--own-server"), on(named)}, on(named)},
        {{QStringLiteral("--server"), on(named), QStringLiteral("--own-server"), namedAgain}, on(named)},
        {{QStringLiteral("--server"), on(named), QStringLiteral("--server"), namedAgain}, on(named)},
    };
    for (const Case& c : cases) {
        const CliRun run = checkClock(c.arguments + QStringList{QStringLiteral("--samples"), QStringLiteral("1")});
        EXPECT_EQ(run.exitCode, 0) << qPrintable(run.err);
        const QStringList lines = run.out.split(u'\n');
        EXPECT_TRUE(lines.at(0).startsWith(c.asked + QStringLiteral("  offset +"))) << qPrintable(run.out);
        // An empty second line is the separator straight after the first server's line, so no
        // other server was listed.
        EXPECT_EQ(lines.at(1), QString()) << "one server asked: " << qPrintable(run.out);
    }
    // A new object reads the file afresh, which shows that the runs with --own-server left the
    // stored value alone.
    EXPECT_EQ(Preferences(path).string(TimeCheck::ownServerKey), on(stored));
    // Removed so that later runs of the program do not pick up these settings.
    QFile::remove(path);
}

TEST(CheckClockCommand, badArgumentsAreExitStatusTwoWithAReason)
{
    struct Case {
        QStringList arguments;
        const char* said;
    };
    for (const Case& c : {
             // Besides malformed text, the table covers values out of range: zero samples and port
             // 99999, above the highest port 65535. Brackets are for IPv6 addresses, so a host
             // name inside them is refused as well.
             Case{{QStringLiteral("--samples"), QStringLiteral("0")}, "--samples takes a whole number"},
             Case{{QStringLiteral("--samples"), QStringLiteral("many")}, "--samples takes a whole number"},
             Case{{QStringLiteral("--samples")}, "--samples needs a value"},
             Case{{QStringLiteral("--server"), QStringLiteral("[::1")}, "is not HOST"},
             Case{{QStringLiteral("--server"), QStringLiteral("[::1]123")}, "is not HOST"},
             Case{{QStringLiteral("--server"), QStringLiteral("host:99999")}, "is not HOST"},
             Case{{QStringLiteral("--server"), QStringLiteral("host:")}, "is not HOST"},
             Case{{QStringLiteral("--server"), QStringLiteral(":123")}, "is not HOST"},
             Case{{QStringLiteral("--loud")}, "unknown option '--loud'"},
             // Stray white space is a slip, not part of the value.
             Case{{QStringLiteral("--samples"), QStringLiteral(" 4")}, "--samples takes a whole number"},
             Case{{QStringLiteral("--samples"), QStringLiteral("4\n")}, "--samples takes a whole number"},
             Case{{QStringLiteral("--server"), QStringLiteral("127.0.0.1: 12200")}, "is not HOST"},
             Case{{QStringLiteral("--server"), QStringLiteral("[::1]:123\n")}, "is not HOST"},
             Case{{QStringLiteral("--own-server"), QStringLiteral("[time.example]:123")}, "is not HOST"},
             Case{{QStringLiteral("--own-server")}, "--own-server needs a value"},
         }) {
        const CliRun run = checkClock(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << qPrintable(c.arguments.join(u' '));
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.said))) << qPrintable(run.err);
        // The reason goes to standard error only, so whoever reads the output of a refused run
        // gets nothing that could pass for a result.
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(CheckClockCommand, aRealServerOnThisComputerVerifiesItsClock)
{
    // Checked before a server is constructed, so a computer without chronyd skips the test instead
    // of failing it at isServing().
    if (ChronyServer::executable().isEmpty())
        GTEST_SKIP() << "chronyd is not installed";
    ChronyServer chrony;
    ASSERT_TRUE(chrony.isServing()) << qPrintable(chrony.failure());
    const CliRun run = checkClock({QStringLiteral("--server"), chrony.host() + u':' + chrony.port(),
                                   QStringLiteral("--samples"), QStringLiteral("2"), QStringLiteral("--json")});

    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.out + run.err);
    const QJsonObject result = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(result.value(QStringLiteral("state")).toString(), QStringLiteral("verified"));
    // Exactly zero, unlike a measured offset: a verified clock is left as it is, and small
    // differences from the server are not applied.
    EXPECT_EQ(result.value(QStringLiteral("correction")).toDouble(), 0);
}
