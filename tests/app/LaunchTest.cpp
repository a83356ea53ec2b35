// Starting the clock as users do: several launches at once, no display, a location source that
// cannot be used. Each test runs the real binary in a private home.

#include "TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A home of its own for the launched clock, which must not ask the internet's time servers.
class PrivateHome {
public:
    // The folders are made before any launch because environment() only hands out paths. Each
    // relative path is resolved inside the temporary folder, and mkpath also creates the parents,
    // here config and config/Tarnwick.
    PrivateHome()
    {
        for (const char* sub : {"config/Tarnwick/Velmora", "cache", "data", "runtime"})
            QDir().mkpath(m_home.filePath(QString::fromLatin1(sub)));
        // The XDG convention wants the runtime folder open to its owner alone. A new folder gets
        // its mode from the umask, so the mode is set separately here.
        QFile::setPermissions(m_home.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The preferences have to be on disk before the first launch. QFile flushes and closes
        // when it goes out of scope at the end of this constructor, so a process started later
        // reads the whole text.
        QFile preferences(m_home.filePath(QStringLiteral("config/Tarnwick/Velmora/preferences.json")));
        if (preferences.open(QIODevice::WriteOnly))
            preferences.write(R"({"format":"tarnwick-preferences","version":1,"values":{"checkTimeServer":false}})");
    }

    // Starts from this process's own environment, so that settings such as PATH and library paths
    // reach the clock, then overrides what would lead it to the real home. The result is a
    // separate copy: a test may add or remove variables without changing what the next call
    // returns.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("runtime")));
        // Qt's offscreen platform creates windows without a display server, so the tests also run
        // on a machine with no screen.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The child should not inherit the address of the desktop's session bus, which would
        // connect it to something outside the private home.
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        return environment;
    }

private:
    // QTemporaryDir deletes the folder in its destructor. Tests declare the home before their
    // processes; locals are destroyed in reverse order, so the processes go first.
    QTemporaryDir m_home;
};

// Returns as soon as the start is requested, without waiting, so several launches can overlap.
// QProcess can be neither copied nor moved, hence the pointer. Its destructor kills a child that
// still runs, which covers a test that leaves early.
std::unique_ptr<QProcess> launch(const QProcessEnvironment& environment, const QStringList& arguments = {})
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->start(QStringLiteral(VELMORA_APP_PATH), arguments);
    return process;
}

// What the process writes on standard error until it writes `marker` or ends.
QByteArray errorsUntil(QProcess& process, const char* marker)
{
    // Gathers all reads, so a marker split between two of them is still found: "cannot be" in one
    // and " opened" in the next match once joined.
    QByteArray errors;
    EXPECT_TRUE(TestSupport::waitUntil(
        [&] {
            errors += process.readAllStandardError();
            // The end of the process also counts as success here, so that a crash does not cost
            // the full minute. Callers must therefore check the text or the state themselves.
            return errors.contains(marker) || process.state() == QProcess::NotRunning;
        },
        60000))
        << marker;
    return errors;
}

// Asks politely first and kills after ten seconds. For a process that has already ended the
// requests do nothing and both waits return false at once, so it may be called on any launched
// process.
void stop(QProcess& process)
{
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(10000);
    }
}

} // namespace

TEST(Launch, simultaneousLaunchesLeaveExactlyOneRunningCopy)
{
    const PrivateHome home;
    constexpr int launches = 8;
    std::vector<std::unique_ptr<QProcess>> processes;
    // All eight are started before any is waited for, so their start-up phases compete. Waiting
    // inside this loop would test launches one after another.
    for (int i = 0; i < launches; ++i)
        processes.push_back(launch(home.environment()));
    // A process in the Starting state counts as running too, so the count cannot drop to one
    // merely because some children are not up yet.
    const auto running = [&] {
        return std::count_if(processes.begin(), processes.end(),
                             [](const auto& process) { return process->state() != QProcess::NotRunning; });
    };

    // The condition is "at most one", not "exactly one": if all copies ended, the wait stops at
    // once and the count below reports 0 instead of running into the two-minute limit.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return running() <= 1; }, 120000));
    // The ones that ended handed over to the running copy; it stays.
    TestSupport::spinEventLoop(1000);
    EXPECT_EQ(running(), 1);
    for (const auto& process : processes) {
        // The survivor is skipped because an exit code means nothing before the process ends. The
        // others must have left normally with status 0: finding a copy already running is no
        // error.
        if (process->state() == QProcess::NotRunning) {
            EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().constData();
        }
    }
    for (const auto& process : processes)
        stop(*process);
}

TEST(Launch, helpVersionAndRefusalsNeedNoDisplay)
{
    const PrivateHome home;
    QProcessEnvironment environment = home.environment();
    // The home's environment selects the offscreen platform, so that goes too. With all three
    // gone, a run that needs a display has nothing to fall back on except its own arguments.
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(variable));
    const struct {
        QStringList arguments;
        int status;
        const char* printed; // on standard output for status 0, else on standard error
    } cases[] = {
        {{QStringLiteral("--help")}, 0, "--positioning"},
        {{QStringLiteral("--version")}, 0, "Velmora "},
        {{QStringLiteral("--positioning"), QStringLiteral("gps")}, 2, "--positioning gps:"},
        // Qt's own options are read by the application object, which then needs its platform.
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")}, 0, "Velmora "},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--help-all")}, 0, "-platform"},
    };
    for (const auto& c : cases) {
        const auto process = launch(environment, c.arguments);
        // A fatal check, because the exit status of an unfinished process is meaningless. Leaving
        // the test here destroys the QProcess, which kills the child.
        ASSERT_TRUE(process->waitForFinished(60000)) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(process->exitCode(), c.status) << c.arguments.join(u' ').toStdString();
        // Help and version text belong on standard output, refusals on standard error. The "gps"
        // case with status 2 thus looks for its message on the error stream only.
        const QByteArray printed = c.status == 0 ? process->readAllStandardOutput() : process->readAllStandardError();
        EXPECT_TRUE(printed.contains(c.printed)) << c.arguments.join(u' ').toStdString() << ": " << printed.constData();
    }
}

TEST(Launch, aLocationLogThatDoesNotExistIsReportedAtStart)
{
    const PrivateHome home;
    const auto process = launch(home.environment(),
                                {QStringLiteral("--positioning"), QStringLiteral("nmea:file:///no/such/track.nmea")});
    const QByteArray errors = errorsUntil(*process, "cannot be opened");
    EXPECT_TRUE(errors.contains("file:///no/such/track.nmea")) << errors.constData();
    // errorsUntil also returns when the process ends, so this check shows that the clock reports
    // the unusable log and keeps running.
    EXPECT_EQ(process->state(), QProcess::Running) << errors.constData();
    stop(*process);
}

// Qt's network stack (and the Kerberos and proxy libraries it brings) comes with the HTTP module
// on the first request; a clock that asks no server never maps it.
TEST(Launch, theClockShowsItsFirstFrameWithoutTheNetworkStack)
{
    const PrivateHome home;
    QProcessEnvironment environment = home.environment();
    // Makes the glibc dynamic loader write the files it handles to standard error, on the same
    // stream as the clock's own messages.
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    environment.insert(QStringLiteral("VELMORA_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    const auto process = launch(environment);
    QByteArray errors = errorsUntil(*process, "first frame at");
    // Libraries can also be loaded just after the first frame, so the trace is collected for one
    // more second before it is judged.
    TestSupport::spinEventLoop(1000);
    errors += process->readAllStandardError();
    // Guards the two negative checks below: if the loader wrote nothing, they would pass without
    // proving anything.
    EXPECT_TRUE(errors.contains("file=libQt6Widgets")) << "the loader's report is missing";
    EXPECT_FALSE(errors.contains("file=libQt6Network")) << errors.constData();
    EXPECT_FALSE(errors.contains("tarnwick-http")) << errors.constData();
    EXPECT_EQ(process->state(), QProcess::Running);
    stop(*process);
}
