/*
 * Runs the command-line program's "now" command as a child process and checks what it prints, what
 * it reports as errors and how it exits. Each test hands its arguments to runNow, which fixes the
 * child's time zone, waits for it to end and returns the exit code and both output streams. The
 * tests compare these with each other or with values worked out for fixed instants, so no result
 * depends on the current time. They share no state, so their order does not matter.
 */
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The default exit code of -1 stands for a run without a usable result. A Unix exit code lies
// between 0 and 255, so the two cannot be confused.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun runNow(const QStringList& arguments, const QString& zone = QStringLiteral("Europe/Berlin"))
{
    QProcess process;
    // TZ is set on a copy of this process's environment: the child keeps the other settings it
    // needs to run, while its local time no longer depends on the machine's own zone.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TZ"), zone);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELMORA_CLI_PATH), QStringList{QStringLiteral("now")} + arguments);
    // A child that does not start or runs past 30 s yields the default CliRun, whose -1 fails a
    // check for 0 or 2. The QProcess destructor kills a child that is still running.
    if (!process.waitForFinished(30000))
        return {};
    // exitCode() is only meaningful after a normal exit, so a crash is reported as -1 too.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

TEST(NowCommand, printsTheFourReadoutsOfTheWindow)
{
    // In November Chicago is six hours behind UTC, hence 16:13:20. Greenwich mean sidereal time is
    // then about 1.80584 h; 96.7 degrees west takes off 96.7 / 15 = 6.44667 h, and adding 24 h
    // gives 19.35917 h, or 19:21:33. The Julian date is 1700000000 / 86400 + 2440587.5 =
    // 2460263.425926, rounded to five decimals.
    const CliRun run = runNow({QStringLiteral("--longitude"), QStringLiteral("-96.7"), QStringLiteral("--at"),
                               QStringLiteral("2023-11-14T22:13:20Z")},
                              QStringLiteral("America/Chicago"));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The text is compared whole, so the column width (the longest label plus two spaces) and the
    // final newline are checked as well.
    EXPECT_EQ(run.out.toStdString(),
              "LOCAL TIME (CST)          16:13:20  NOV 14 2023\n"
              "MEAN LOCAL SIDEREAL TIME  19:21:33\n"
              "UTC                       22:13:20  NOV 14 2023\n"
              "JULIAN DATE               2460263.42593\n");
    EXPECT_EQ(run.err, QString());
}

TEST(NowCommand, unixSecondsAndIsoTimesNameTheSameInstant)
{
    const QStringList common{QStringLiteral("--longitude"), QStringLiteral("151.2"), QStringLiteral("--apparent")};
    const CliRun iso = runNow(common + QStringList{QStringLiteral("--at"), QStringLiteral("2024-05-31T02:15:03.250Z")});
    // A quarter second is exact in binary, so neither spelling brings in a rounding difference.
    // This run also covers the --option=value form.
    const CliRun unix = runNow(common + QStringList{QStringLiteral("--at=1717121703.25")});
    EXPECT_EQ(iso.exitCode, 0) << iso.err.toStdString();
    EXPECT_EQ(iso.out, unix.out);
    EXPECT_TRUE(iso.out.contains(QStringLiteral("LOCAL TIME (CEST)             04:15:03  MAY 31 2024")))
        << iso.out.toStdString();
    EXPECT_TRUE(iso.out.contains(QStringLiteral("APPARENT LOCAL SIDEREAL TIME  "))) << iso.out.toStdString();
}

TEST(NowCommand, anIsoTimeWithAnOffsetNamesTheSameInstantAsItsUtcForm)
{
    const QStringList common{QStringLiteral("--longitude"), QStringLiteral("-96.7")};
    const CliRun utc = runNow(common + QStringList{QStringLiteral("--at"), QStringLiteral("2023-11-14T22:13:20Z")});
    // Each offset is undone to reach UTC: 00:13:20 on the 15th less 2 h and 16:43:20 plus 5 h 30
    // min both give 22:13:20 on the 14th. The first one crosses midnight, so the date has to move
    // with the time.
    for (const char* shifted :
         {"2023-11-15T00:13:20+02:00", "2023-11-14T16:43:20.000-05:30", "2023-11-14T22:13:20+00:00"}) {
        const CliRun run = runNow(common + QStringList{QStringLiteral("--at"), QString::fromLatin1(shifted)});
        EXPECT_EQ(run.exitCode, 0) << shifted << ": " << run.err.toStdString();
        EXPECT_EQ(run.out, utc.out) << shifted;
    }
}

TEST(NowCommand, jsonCarriesTheTextsAndTheRawNumbers)
{
    const CliRun run = runNow({QStringLiteral("--longitude"), QStringLiteral("180"), QStringLiteral("--at"),
                               QStringLiteral("1700000000"), QStringLiteral("--apparent"), QStringLiteral("--json")},
                              QStringLiteral("Asia/Tokyo"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error{};
    const QJsonObject object = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    // Tokyo is nine hours ahead, which puts the local time on the 15th while UTC is still on the
    // 14th; a local date taken from UTC would show.
    EXPECT_EQ(object.value(QStringLiteral("localTime")).toString(), QStringLiteral("07:13:20"));
    EXPECT_EQ(object.value(QStringLiteral("localZone")).toString(), QStringLiteral("JST"));
    EXPECT_EQ(object.value(QStringLiteral("localDate")).toObject().value(QStringLiteral("day")).toString(),
              QStringLiteral("15"));
    EXPECT_EQ(object.value(QStringLiteral("utcDate")).toObject().value(QStringLiteral("monthName")).toString(),
              QStringLiteral("November"));
    // Longitude 180 adds 12 h to Greenwich's 1.805698479 h. The sum is 13:48:20.51, so the text
    // drops the fraction of a second and does not round up to 21.
    EXPECT_EQ(object.value(QStringLiteral("localSiderealTime")).toString(), QStringLiteral("13:48:20"));
    EXPECT_EQ(object.value(QStringLiteral("siderealKind")).toString(), QStringLiteral("apparent"));
    EXPECT_EQ(object.value(QStringLiteral("julianDateText")).toString(), QStringLiteral("2460263.42593"));
    // Neighbouring doubles near 2460263 lie about 4.7e-10 apart, so 1e-9 allows roughly two steps.
    // The tolerances below are half a unit in the last decimal written.
    EXPECT_NEAR(object.value(QStringLiteral("julianDate")).toDouble(), 2460263.425925926, 1e-9);
    EXPECT_NEAR(object.value(QStringLiteral("greenwichSiderealHours")).toDouble(), 1.805698479, 5e-10);
    EXPECT_NEAR(object.value(QStringLiteral("equationOfEquinoxesSeconds")).toDouble(), -0.491683, 5e-7);
    EXPECT_NEAR(object.value(QStringLiteral("localSiderealHours")).toDouble(), 13.805698479, 5e-10);
}

TEST(NowCommand, longitudesBeyondTheDateLineWrapAsTheEngineDoes)
{
    const QStringList at{QStringLiteral("--at"), QStringLiteral("1700000000")};
    // -263.3 + 360 = 96.7, so both runs name the same meridian and must print identical text.
    const CliRun beyond = runNow(QStringList{QStringLiteral("--longitude"), QStringLiteral("-263.3")} + at);
    const CliRun within = runNow(QStringList{QStringLiteral("--longitude"), QStringLiteral("96.7")} + at);
    EXPECT_EQ(beyond.exitCode, 0) << beyond.err.toStdString();
    EXPECT_EQ(beyond.out, within.out);
}

TEST(NowCommand, badArgumentsExplainThemselvesAndExitWithTwo)
{
    // The exit code is the same for all cases, so the message fragment is what tells which check
    // refused the arguments. "nan" and "inf" can be read as doubles and need a check for
    // finiteness; 30 February has the right shape but is no date; 1e300 is a number but lies far
    // beyond any calendar date.
    const std::vector<std::pair<QStringList, const char*>> cases{
        {{}, "--longitude is required"},
        {{QStringLiteral("--longitude"), QStringLiteral("east")}, "not a finite number"},
        {{QStringLiteral("--longitude"), QStringLiteral("nan")}, "not a finite number"},
        {{QStringLiteral("--longitude=inf")}, "not a finite number"},
        {{QStringLiteral("--longitude"), QStringLiteral("1"), QStringLiteral("--at"), QStringLiteral("yesterday")},
         "cannot read the time 'yesterday'"},
        {{QStringLiteral("--longitude"), QStringLiteral("1"), QStringLiteral("--at"),
          QStringLiteral("2024-02-30T00:00:00Z")},
         "cannot read the time"},
        {{QStringLiteral("--longitude"), QStringLiteral("1"), QStringLiteral("--at"),
          QStringLiteral("2024-05-31T02:15:03")},
         "cannot read the time"}, // no zone: not a UTC time
        {{QStringLiteral("--longitude"), QStringLiteral("1"), QStringLiteral("--at"), QStringLiteral("1e300")},
         "cannot read the time"},
        // A comma is no decimal point, and no digit group either: "1,000" is not a thousand degrees.
        {{QStringLiteral("--longitude"), QStringLiteral("12,5")}, "not a finite number"},
        {{QStringLiteral("--longitude"), QStringLiteral("1,000")}, "not a finite number"},
        {{QStringLiteral("--longitude"), QStringLiteral("1"), QStringLiteral("--at"), QStringLiteral("1,700,000,000")},
         "cannot read the time"},
        {{QStringLiteral("--longitude"), QStringLiteral("1"), QStringLiteral("--at"),
          QStringLiteral("2024-05-31T02:15:03+24:00")},
         "cannot read the time"},
        // Stray white space is a slip, not part of the value.
        {{QStringLiteral("--longitude"), QStringLiteral("1"), QStringLiteral("--at"),
          QStringLiteral("2024-05-31T02:15:03Z\n")},
         "cannot read the time"},
        {{QStringLiteral("--longitude"), QStringLiteral("1"), QStringLiteral("--at"), QStringLiteral(" 1717121703")},
         "cannot read the time"},
        {{QStringLiteral("--longitude"), QStringLiteral("4\n")}, "not a finite number"},
        {{QStringLiteral("--longitude"), QStringLiteral("1"), QStringLiteral("--colour")}, "Unknown option 'colour'"},
        {{QStringLiteral("--longitude"), QStringLiteral("1"), QStringLiteral("here")}, "unexpected argument 'here'"},
        {{QStringLiteral("--longitude"), QStringLiteral("1"), QStringLiteral("--longitude"), QStringLiteral("2")},
         "more than once"},
    };
    for (const auto& [arguments, message] : cases) {
        const CliRun run = runNow(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(message))) << run.err.toStdString();
        // A refusal leaves the standard output empty, so a script reading it cannot take an error
        // text for a result.
        EXPECT_EQ(run.out, QString());
    }
}

TEST(NowCommand, helpDescribesEveryOption)
{
    const CliRun run = runNow({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--longitude", "--at", "--apparent", "--json", "--help", "exit status", "+02:00"})
        EXPECT_TRUE(run.out.contains(QString::fromLatin1(option))) << option;
}
