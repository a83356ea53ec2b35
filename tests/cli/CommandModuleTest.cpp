/*
 * Checks which libraries velmora-cli loads and what it says when one of its modules is missing.
 * The first test reads the dynamic loader's trace of the `now` command. The other two copy the
 * program into a temporary folder and leave out one or both modules, so the copy does not find
 * them beside itself. All go through run(), which takes the program path and the environment
 * because these differ between the tests.
 */
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // A program that does not start or runs over 30 seconds yields the default exit code of -1.
    // None of the tests expects it, so they fail.
    if (!process.waitForFinished(30000))
        return {};
    // exitCode() is only valid after a normal exit, so a crash is mapped to -1 and cannot pass for
    // success.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// A fixed longitude and a fixed instant keep the command independent of any saved place and of the
// time at which the test runs.
const QStringList nowArguments{QStringLiteral("now"), QStringLiteral("--longitude"), QStringLiteral("10"),
                               QStringLiteral("--at"), QStringLiteral("2023-11-14T22:13:20Z")};

} // namespace

// `now` starts as a bare QtCore program: the dynamic loader maps no other Qt library, and not the
// command module.
TEST(CommandModule, nowLoadsNoQtLibraryButQtCore)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The glibc loader then reports the files it handles on standard error, which is why the
    // checks below read now.err.
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    const CliRun now = run(QStringLiteral(VELMORA_CLI_PATH), nowArguments, environment);
    ASSERT_EQ(now.exitCode, 0) << now.err.toStdString();
    EXPECT_TRUE(now.out.contains(QStringLiteral("JULIAN DATE"))) << now.out.toStdString();
    // Proves that the trace is there. Without it the loop below would find nothing to object to
    // and pass.
    EXPECT_TRUE(now.err.contains(QStringLiteral("libQt6Core"))) << "the loader's report is missing";
    for (const QString& line : now.err.split(QLatin1Char('\n'))) {
        // Only lines with "file=" name a file being handled; the rest of the trace is addresses
        // and bookkeeping.
        if (!line.contains(QStringLiteral("file=")))
            continue;
        // "libQt6Core" itself contains "libQt6", so the second half is needed to exempt it. A line
        // with libQt6Gui makes both halves true and fails; one with libQt6Core makes the second
        // half false and passes.
        EXPECT_FALSE(line.contains(QStringLiteral("libQt6")) && !line.contains(QStringLiteral("libQt6Core")))
            << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("velmora-cli-commands"))) << line.toStdString();
    }
}

// A program whose module is missing (a broken installation) still runs `now`, and says which file
// it could not load for the other commands instead of calling them unknown.
TEST(CommandModule, withoutItsModuleTheProgramRunsNowAndNamesWhatIsMissing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = QDir(folder.path()).filePath(QStringLiteral("velmora-cli"));
    // QFile::copy also copies the permissions, so the new file can be executed. Only the program
    // is copied, which leaves it without its modules.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_CLI_PATH), program));
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

    const CliRun now = run(program, nowArguments, environment);
    EXPECT_EQ(now.exitCode, 0) << now.err.toStdString();
    EXPECT_TRUE(now.out.contains(QStringLiteral("JULIAN DATE"))) << now.out.toStdString();

    const CliRun report =
        run(program,
            {QStringLiteral("report"), QStringLiteral("--name"), QStringLiteral("Home"), QStringLiteral("--latitude"),
             QStringLiteral("1"), QStringLiteral("--longitude"), QStringLiteral("2")},
            environment);
    // Status 3 sets a broken installation apart from status 2, which the command line uses for bad
    // arguments.
    EXPECT_EQ(report.exitCode, 3);
    EXPECT_TRUE(report.err.contains(QStringLiteral("velmora-cli-commands"))) << report.err.toStdString();

    const CliRun help = run(program, {QStringLiteral("--help")}, environment);
    // Help remains a success: it lists what still works on standard output and names the missing
    // file on standard error.
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("  now "))) << help.out.toStdString();
    EXPECT_TRUE(help.err.contains(QStringLiteral("velmora-cli-commands"))) << help.err.toStdString();
}

// The lookups load the HTTP module beside the program; without it (a broken installation) they
// fail and name the file, instead of crashing or reporting an unreachable server only.
TEST(CommandModule, withoutTheHttpModuleALookupNamesTheMissingFile)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QDir root(prefix.path());
    // Recreates the installed layout, with the program in bin and the modules in their folder
    // under the same prefix, so that the copy finds the module it is given.
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(root.mkpath(QStringLiteral(VELMORA_MODULES_DIR)));
    const QString program = root.filePath(QStringLiteral("bin/velmora-cli"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_CLI_PATH), program));
    const QString commands = QStringLiteral(VELMORA_CLI_COMMANDS_PATH);
    // The commands module is put in place but the HTTP module is not, so `find` is known and gets
    // as far as its lookup.
    ASSERT_TRUE(
        QFile::copy(commands, root.filePath(QStringLiteral(VELMORA_MODULES_DIR "/") + QFileInfo(commands).fileName())));

    // The geocoder is a loopback address, so the test does not contact a public service even if a
    // request were sent.
    const CliRun find = run(program,
                            {QStringLiteral("find"), QStringLiteral("Paris"), QStringLiteral("--geocoder"),
                             QStringLiteral("http://127.0.0.1:9/")},
                            QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(find.exitCode, 3) << find.err.toStdString();
    EXPECT_TRUE(find.err.contains(QStringLiteral("Could not reach the geocoding service"))) << find.err.toStdString();
    EXPECT_TRUE(find.err.contains(QStringLiteral("tarnwick-http"))) << find.err.toStdString();
}
