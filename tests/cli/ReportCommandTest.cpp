// velmora-cli report: the same bytes as the clock's Copy Times, the user's recents by name, and
// a real clock check against a loopback time server.
#include "ClockViewModel.h"
#include "LoopbackNtpResponder.h"
#include "locations/SavedLocationStore.h"
#include "preferences/Preferences.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

#include <gtest/gtest.h>

namespace {

// Used twice: as TZ for the child process and as the zone passed to copyTimes. The two texts can
// match byte for byte only while both sides use the same zone.
const QString zone = QStringLiteral("America/Chicago");
// Same coordinates as the model gets from useEnteredLocation below, so report and model compute
// for one place.
const QStringList home{QStringLiteral("--name"),  QStringLiteral("Home"),        QStringLiteral("--latitude"),
                       QStringLiteral("44.9778"), QStringLiteral("--longitude"), QStringLiteral("-93.265")};

// The output stays raw bytes because one test compares it byte for byte; the error text is only
// searched, so it is decoded.
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// `outputFile`: where the standard output goes instead of back to the test.
CliRun report(const QStringList& arguments, const QString& outputFile = {})
{
    QProcess process;
    // With a redirect the test has nothing to read back, and `out` comes back empty.
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    // Starts from the inherited environment because an environment set on a QProcess replaces the
    // whole of it; with TZ alone the child would lose the home directory that the preferences path
    // depends on.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TZ"), zone);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELMORA_CLI_PATH), QStringList{QStringLiteral("report")} + arguments);
    // Also false when the program could not be started. The default result has exit code -1, which
    // matches none of the expected statuses 0, 2 and 3, and the QProcess destructor kills a child
    // still running.
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

// The preferences file the command line reads as the user's (under the test's private home).
QString userPreferencesPath()
{
    // The generic location carries no application name, so the path does not change with the name
    // of the test program.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Tarnwick/Velmora/preferences.json"));
}

// Recents reach the command through a real file, which the child reads on its own. Removing it
// after each test keeps one test's recents out of the next; two tests rely on starting without the
// file.
class ReportCommand : public ::testing::Test {
protected:
    void TearDown() override { QFile::remove(userPreferencesPath()); }

    void saveUserRecents(const QList<SavedLocation>& recents)
    {
        // The folder may not exist yet in a fresh home; mkpath also succeeds when it does.
        QDir().mkpath(QFileInfo(userPreferencesPath()).path());
        Preferences user(userPreferencesPath());
        SavedLocationStore(user).save(recents);
    }
};

TEST_F(ReportCommand, printsExactlyWhatCopyTimesCopies)
{
    // 2024-05-31T02:15:03.25Z, the same instant as the --at text below: day 19874 since 1970 plus
    // 8103.25 s. Chicago is five hours behind in May, hence 21:15:03 on the 30th.
    const double instant = 1717121703.25;
    for (const bool apparent : {false, true}) {
        Preferences settings;
        // Matches a command run without --check-clock, whose last line is "Clock: not checked".
        settings.setBoolean(QStringLiteral("checkTimeServer"), false);
        settings.setBoolean(QStringLiteral("useApparentSiderealTime"), apparent);
        ClockViewModel model({.preferences = &settings, .startServices = false});
        model.useEnteredLocation(QStringLiteral("Home"), 44.9778, -93.265);
        const auto copied = model.copyTimes(instant, QTimeZone(zone.toUtf8()));
        ASSERT_TRUE(copied.has_value());

        QStringList arguments = home + QStringList{QStringLiteral("--at"), QStringLiteral("2024-05-31T02:15:03.25Z")};
        if (apparent)
            arguments << QStringLiteral("--apparent");
        const CliRun run = report(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Compares the whole text, so a trailing newline added on one side would fail. The two
        // checks after it pin the content, which equality alone would not.
        EXPECT_EQ(run.out, copied->toUtf8());
        EXPECT_TRUE(run.out.contains("Local time: 2024-05-30 21:15:03 CDT\n"));
        EXPECT_TRUE(run.out.endsWith("Clock: not checked"));
    }
    EXPECT_FALSE(QFile::exists(userPreferencesPath())); // --apparent is not stored
}

TEST_F(ReportCommand, findsTheUsersRecentByNameWhateverItsCase)
{
    // Cabin comes first, so a lookup that simply took the first entry would fail.
    saveUserRecents({SavedLocation::create(QStringLiteral("Cabin"), 47.5, -94.9),
                     SavedLocation::create(QStringLiteral("Home"), 44.9778, -93.265)});
    const CliRun run = report(
        {QStringLiteral("--recent"), QStringLiteral("HOME"), QStringLiteral("--at"), QStringLiteral("1717121703")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The heading shows the name as saved, not as typed.
    EXPECT_TRUE(run.out.startsWith("Velmora\nHome (")) << run.out.toStdString();
    // Greenwich mean sidereal time is about 282.840° at this instant; minus 93.265° that leaves
    // 189.575°, or 12.638 h. Cabin, 1.635° further west, would read some six and a half minutes
    // less.
    EXPECT_TRUE(run.out.contains("Mean local sidereal time: 12:38:18\n"));
}

// What the shells' completion offers after --recent.
TEST_F(ReportCommand, recentsListsTheNamesThatRecentTakesOneALine)
{
    // Started directly because report() puts "report" in front of its arguments. The same QProcess
    // serves both runs, the second starting after the first has finished.
    QProcess process;
    process.start(QStringLiteral(VELMORA_CLI_PATH), {QStringLiteral("recents")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardOutput(), QByteArray()); // none saved yet

    // The line break inside the second name must not reach the output, where it would split one
    // name into two completions.
    saveUserRecents({SavedLocation::create(QStringLiteral("Cabin"), 47.5, -94.9),
                     SavedLocation::create(QStringLiteral("Mirelow\nObservatory"), 44.9778, -93.265)});
    process.start(QStringLiteral(VELMORA_CLI_PATH), {QStringLiteral("recents")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.readAllStandardOutput(), QByteArray("Cabin\nMirelowObservatory\n"));
}

TEST_F(ReportCommand, missingOrAmbiguousRecentIsABadArgument)
{
    // The typed "home" equals neither name exactly; both match once case and the trailing space
    // are ignored.
    saveUserRecents({SavedLocation::create(QStringLiteral("Home"), 44.9778, -93.265),
                     SavedLocation::create(QStringLiteral("home "), 40, -90)}); // only a hand-edited file has this
    const CliRun missing = report({QStringLiteral("--recent"), QStringLiteral("Office")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("no saved location is named 'Office'")))
        << missing.err.toStdString();
    EXPECT_TRUE(missing.out.isEmpty());

    const CliRun ambiguous = report({QStringLiteral("--recent"), QStringLiteral("home")});
    // Two matches are refused rather than settled by list order, since the places differ and a
    // report for the wrong one would look valid.
    EXPECT_EQ(ambiguous.exitCode, 2);
    EXPECT_TRUE(ambiguous.err.contains(QStringLiteral("2 saved locations are named 'home'")))
        << ambiguous.err.toStdString();
}

TEST_F(ReportCommand, refusesArgumentsThatDoNotNameOnePlace)
{
    // In order: no place, a name without coordinates, a place given twice over, a latitude beyond
    // 90, an unreadable time, a server without the check that would use it, and a port above
    // 65535.
    const QList<QStringList> cases{
        {},
        {QStringLiteral("--name"), QStringLiteral("Home")},
        home + QStringList{QStringLiteral("--recent"), QStringLiteral("Home")},
        {QStringLiteral("--name"), QStringLiteral("X"), QStringLiteral("--latitude"), QStringLiteral("91"),
         QStringLiteral("--longitude"), QStringLiteral("0")},
        home + QStringList{QStringLiteral("--at"), QStringLiteral("yesterday")},
        home + QStringList{QStringLiteral("--server"), QStringLiteral("127.0.0.1")},
        home + QStringList{QStringLiteral("--check-clock"), QStringLiteral("--server"), QStringLiteral("host:99999")},
    };
    for (const QStringList& arguments : cases) {
        const CliRun run = report(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
    }
}

TEST_F(ReportCommand, unwritableOutputIsAFailure)
{
    // On Linux this device opens normally and then fails writes as if the disk were full, so the
    // command must notice the failed write itself. Status 3 keeps this apart from the 2 for bad
    // arguments.
    const CliRun run = report(home, QStringLiteral("/dev/full"));
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains(QStringLiteral("cannot write the report"))) << run.err.toStdString();
}

TEST_F(ReportCommand, checkedClockCarriesTheVerdictAndTheCorrection)
{
    // A server whose clock is 100 s ahead, answering all four exchanges at once.
    LoopbackNtpResponder::Reply ahead;
    // NTP averages the differences at receipt and at transmission, so both must move: shifting one
    // alone would give an offset of 50 s.
    ahead.receiveAfter = 100;
    ahead.transmitAfter = 100;
    LoopbackNtpResponder server(QList<LoopbackNtpResponder::Reply>(4, ahead));
    ASSERT_TRUE(server.isListening());
    // Starting at half past the second leaves room on both sides: 02:15:03.5 plus 100 s is
    // 02:16:43.5, and a few milliseconds of error in the measured offset cannot change the printed
    // second.
    const CliRun run =
        report(home
               + QStringList{QStringLiteral("--at"), QStringLiteral("1717121703.5"), QStringLiteral("--check-clock"),
                             QStringLiteral("--server"), QStringLiteral("127.0.0.1:") + server.port()});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("UTC: 2024-05-31 02:16:43\n")) << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith("Clock: corrected"));
    EXPECT_EQ(server.requestCount(), 4);
}

TEST_F(ReportCommand, silentServerLeavesTheClockUnverified)
{
    LoopbackNtpResponder::Reply silent;
    silent.silent = true;
    LoopbackNtpResponder server(QList<LoopbackNtpResponder::Reply>(4, silent));
    const CliRun run =
        report(home
               + QStringList{QStringLiteral("--at"), QStringLiteral("1717121703"), QStringLiteral("--check-clock"),
                             QStringLiteral("--server"), QStringLiteral("127.0.0.1:") + server.port()});
    // A check without an answer is still a successful report: the given time is printed
    // uncorrected and the last line carries the verdict.
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("UTC: 2024-05-31 02:15:03\n")) << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith("Clock: not verified"));
}

} // namespace
