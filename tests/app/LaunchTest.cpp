// Starting the clock as users do: several launches at once (with and without a session bus), no
// display, a location source that cannot be used. Each test runs the real binary in a private home.

#include "PrivateSessionBus.h"
#include "TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCall>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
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

    QString folder(const char* sub) const { return m_home.filePath(QString::fromLatin1(sub)); }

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
    PrivateSessionBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "dbus-daemon could not be started";
    const PrivateHome home;
    QProcessEnvironment withBus = home.environment();
    withBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    // The running copy says each time it is asked to come forward.
    withBus.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tarnwick.singleinstance.debug=true"));
    // Eight copies starting at once on a slow or instrumented build: the first may take long to
    // reach its event loop, and the others wait for it as long as this test does.
    withBus.insert(QStringLiteral("VELMORA_ANSWER_TIMEOUT_MS"), QStringLiteral("120000"));

    const struct {
        const char* session;
        QProcessEnvironment environment;
        int laterStatus;       // of each launch that ended
        const char* laterSays; // on its standard error
    } cases[] = {
        // The later launches bring the running copy forward, and it hears every one of them.
        {"with a session bus", withBus, 0, ""},
        // They cannot reach it, and say so.
        {"without a session bus", home.environment(), 1, "already running"},
    };
    for (const auto& c : cases) {
        constexpr int launches = 8;
        std::vector<std::unique_ptr<QProcess>> processes;
        for (int i = 0; i < launches; ++i)
            processes.push_back(launch(c.environment));
        const auto running = [&] {
            return std::count_if(processes.begin(), processes.end(),
                                 [](const auto& process) { return process->state() != QProcess::NotRunning; });
        };

        EXPECT_TRUE(TestSupport::waitUntil([&] { return running() <= 1; }, 120000)) << c.session;
        TestSupport::spinEventLoop(1000);
        ASSERT_EQ(running(), 1) << c.session;
        for (const auto& process : processes) {
            if (process->state() == QProcess::NotRunning) {
                const QByteArray errors = process->readAllStandardError();
                EXPECT_EQ(process->exitStatus(), QProcess::NormalExit) << c.session;
                EXPECT_EQ(process->exitCode(), c.laterStatus) << c.session << ": " << errors.constData();
                EXPECT_TRUE(errors.contains(c.laterSays)) << c.session << ": " << errors.constData();
            }
        }
        const auto clock = std::find_if(processes.begin(), processes.end(),
                                        [](const auto& process) { return process->state() == QProcess::Running; });
        const QByteArray clockSays = (*clock)->readAllStandardError();
        EXPECT_EQ(clockSays.count("asked to come forward"), c.laterStatus == 0 ? launches - 1 : 0)
            << c.session << ": " << clockSays.constData();
        for (const auto& process : processes)
            stop(*process);
    }
}

// A launcher that finds no clock running activates it by name: the session bus starts the program
// the installed service file names, and that program answers as the running copy.
TEST(Launch, theSessionBusStartsTheClockWhenALauncherActivatesIt)
{
    const PrivateHome home;
    // The service file as it is installed, starting the program under test.
    QFile installed(QStringLiteral(VELMORA_SERVICE_TEMPLATE));
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    const QString service = QString::fromUtf8(installed.readAll())
                                .replace(QStringLiteral("@VELMORA_BUNDLE_ID@"), QStringLiteral(VELMORA_BUNDLE_ID))
                                .replace(QStringLiteral("@VELMORA_PROGRAM@"), QStringLiteral(VELMORA_APP_PATH));
    ASSERT_TRUE(QDir().mkpath(home.folder("data/dbus-1/services")));
    QFile serviceFile(home.folder("data/dbus-1/services/" VELMORA_BUNDLE_ID ".service"));
    ASSERT_TRUE(serviceFile.open(QIODevice::WriteOnly));
    serviceFile.write(service.toUtf8());
    serviceFile.close();
    PrivateSessionBus bus(home.environment());
    if (!bus.isRunning())
        GTEST_SKIP() << "dbus-daemon could not be started";
    const QDBusConnection launcher = QDBusConnection::connectToBus(bus.address(), QStringLiteral("launcher"));
    const QString name = QStringLiteral(VELMORA_BUNDLE_ID);

    // The first activation starts the clock; the second reaches the copy it started.
    for (const char* activation : {"starts the clock", "reaches the running clock"}) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(name, u'/' + QString(name).replace(u'.', u'/'),
                                           QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
        call << QVariantMap{{QStringLiteral("desktop-startup-id"), QStringLiteral("launcher-1_TIME0")}};
        const QDBusPendingCall pending = launcher.asyncCall(call, 60000);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return pending.isFinished(); }, 60000)) << activation;
        EXPECT_FALSE(pending.isError()) << activation << ": " << pending.error().message().toStdString();
    }
    const QDBusReply<uint> clock = launcher.interface()->servicePid(name);
    ASSERT_TRUE(clock.isValid()) << clock.error().message().toStdString();
    ::kill(pid_t(clock.value()), SIGTERM);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !launcher.interface()->isServiceRegistered(name).value(); }));
}

TEST(Launch, helpVersionAndRefusalsNeedNoDisplay)
{
    const PrivateHome home;
    QProcessEnvironment environment = home.environment();
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(variable));
    // No X server listens there.
    const QString deadDisplay = QStringLiteral(":32767");
    ASSERT_FALSE(QFile::exists(QStringLiteral("/tmp/.X11-unix/X32767")));
    const struct {
        QStringList arguments;
        int status;
        const char* printed; // on standard output for status 0, else on standard error
        // QT_QPA_PLATFORM and DISPLAY for the launch; none leaves them unset.
        const char* platform = nullptr;
        QString display = {};
    } cases[] = {
        {{QStringLiteral("--help")}, 0, "--positioning"},
        {{QStringLiteral("--version")}, 0, "Velmora "},
        {{QStringLiteral("--positioning"), QStringLiteral("gps")}, 2, "--positioning gps:"},
        {{QStringLiteral("--bogus")}, 2, "Unknown option 'bogus'"},
        {{QStringLiteral("--help-all")}, 0, "--platform"},
        // Qt's own options are known before the application object, which alone needs a display.
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")}, 0, "Velmora "},
        {{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--bogus")}, 2, "Unknown option 'bogus'"},
        // Without a display the clock says so in one line instead of aborting.
        {{}, 4, "velmora: no display can be used (neither DISPLAY nor WAYLAND_DISPLAY is set)\n"},
        {{}, 4, "velmora: no display can be used (DISPLAY=:32767)\n", "xcb", deadDisplay},
    };
    for (const auto& c : cases) {
        QProcessEnvironment launchEnvironment = environment;
        if (c.platform)
            launchEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.platform));
        if (!c.display.isEmpty())
            launchEnvironment.insert(QStringLiteral("DISPLAY"), c.display);
        const auto process = launch(launchEnvironment, c.arguments);
        ASSERT_TRUE(process->waitForFinished(60000)) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(process->exitCode(), c.status) << c.arguments.join(u' ').toStdString();
        const QByteArray printed = c.status == 0 ? process->readAllStandardOutput() : process->readAllStandardError();
        EXPECT_TRUE(printed.contains(c.printed)) << c.arguments.join(u' ').toStdString() << ": " << printed.constData();
        if (c.status == 4) {
            EXPECT_EQ(printed, QByteArray(c.printed)) << "one line, and nothing else";
        }
    }
}

TEST(Launch, helpOrVersionThatCannotBeWrittenIsAFailure)
{
    const PrivateHome home;
    for (const char* option : {"--help", "--version"}) {
        QProcess process;
        process.setProcessEnvironment(home.environment());
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(VELMORA_APP_PATH), {QString::fromLatin1(option)});
        ASSERT_TRUE(process.waitForFinished(60000)) << option;
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << option;
        EXPECT_EQ(process.exitCode(), 3) << option;
        EXPECT_TRUE(process.readAllStandardError().contains("velmora: cannot write to the standard output")) << option;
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

// The network libraries (libcurl and the TLS and Kerberos libraries it brings) come with the HTTP
// module on the first request; a clock that asks no server never maps them.
TEST(Launch, theClockShowsItsFirstFrameWithoutTheNetworkStack)
{
    const PrivateHome home;
    QProcessEnvironment environment = home.environment();
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    environment.insert(QStringLiteral("VELMORA_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    const auto process = launch(environment);
    QByteArray errors = errorsUntil(*process, "first frame at");
    TestSupport::spinEventLoop(1000);
    errors += process->readAllStandardError();
    EXPECT_TRUE(errors.contains("file=libQt6Widgets")) << "the loader's report is missing";
    EXPECT_FALSE(errors.contains("file=libQt6Network")) << errors.constData();
    EXPECT_FALSE(errors.contains("file=libcurl")) << errors.constData();
    EXPECT_FALSE(errors.contains("tarnwick-http")) << errors.constData();
    EXPECT_EQ(process->state(), QProcess::Running);
    stop(*process);
}
