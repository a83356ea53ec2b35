/*
 * Checks how copies of one application find each other through a name on the session bus and a
 * lock file in a private folder. The bus fixture starts a daemon of its own, and the parties in a
 * test get separate connections, as separate processes would. A copy keeps its name and lock while
 * its SingleInstance object lives, so a block scope stands for one run. A running copy answers
 * only while its event loop turns, which decides whether a test waits or calls directly. The tests
 * without a bus cover the lock, the choice of folder and the logged reason for failure.
 */
#include "platform/SingleInstance.h"

#include "FakeDesktopPortal.h"
#include "LogCapture.h"
#include "PrivateSessionBus.h"
#include "TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCall>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The hyphen matters: D-Bus allows it in a name but not in an object path, so the matching path is
// /net/example/night_clock, with slashes for dots and an underscore for the hyphen.
const QString identifier = QStringLiteral("net.example.night-clock");

// Sets an environment variable for one scope.
class ScopedEnvironment {
public:
    // The old value is read before anything changes. A null value removes the variable, whereas an
    // empty but non-null one sets it to nothing.
    ScopedEnvironment(const char* name, const QByteArray& value) : m_name(name), m_old(qgetenv(name))
    {
        m_wasSet = qEnvironmentVariableIsSet(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Nested scopes on the same variable unwind correctly because locals are destroyed in reverse
    // order.
    ~ScopedEnvironment()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* m_name;
    QByteArray m_old;
    // Tells a variable that was set to an empty value from one that was not set, so that the
    // destructor can restore either state.
    bool m_wasSet = false;
};

// Refers to a connection name that was never opened. Qt then gives a disconnected object and does
// not try the user's real session bus.
QDBusConnection noBus()
{
    return QDBusConnection(QStringLiteral("not connected"));
}

class SingleInstanceOnTheBus : public testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp also skips the test body, so a machine without dbus-daemon reports
        // these tests as skipped and not as failed.
        if (!bus.isRunning())
            GTEST_SKIP() << "dbus-daemon could not be started";
    }

    // A later start runs in its own process; a thread with a connection of its own stands in for
    // it, since the running copy must keep serving its event loop meanwhile.
    SingleInstance::Start startAnother(const QVariantMap& platformData = {})
    {
        const QDBusConnection connection = connectToPrivateBus(bus, QStringLiteral("later start"));
        // -1 means no answer yet, since the states are cast to values from zero up. It is atomic
        // because the launch thread writes it while this thread polls it.
        std::atomic<int> answer{-1};
        QThread* launch =
            QThread::create([&] { answer = int(SingleInstance(identifier, connection).start(platformData)); });
        launch->start();
        // The wait keeps this thread's event loop turning, so the running copy can answer. Calling
        // launch->wait() straight away would block the very copy that the other thread is asking.
        TestSupport::waitUntil([&] { return answer >= 0; }, 20000);
        // The lambda holds references to locals, and its temporary SingleInstance is destroyed
        // only after the answer is stored. Joining the thread makes sure that both are finished
        // before this function returns.
        launch->wait();
        delete launch;
        return SingleInstance::Start(answer.load());
    }

    PrivateSessionBus bus;
};

} // namespace

TEST_F(SingleInstanceOnTheBus, aLaterStartBringsTheRunningCopyForwardWithItsLaunchersToken)
{
    const QDBusConnection connection = connectToPrivateBus(bus, QStringLiteral("running"));
    SingleInstance running(identifier, connection);
    ASSERT_EQ(running.start(), SingleInstance::Start::running);
    // The bus must give this connection's unique name as the owner of the identifier.
    EXPECT_EQ(connection.interface()->serviceOwner(identifier).value(), connection.baseService());
    QSignalSpy activations(&running, &SingleInstance::activationRequested);

    QVariantMap launcher;
    {
        // The variables exist only while the launcher's data is collected. They are gone before
        // the later start, so the token can reach the running copy only through the platform data.
        ScopedEnvironment token("XDG_ACTIVATION_TOKEN", "token-of-the-later-start");
        ScopedEnvironment startup("DESKTOP_STARTUP_ID", "launcher-42_TIME1234");
        launcher = SingleInstance::platformDataFromEnvironment();
    }
    EXPECT_EQ(launcher,
              (QVariantMap{{QStringLiteral("activation-token"), QStringLiteral("token-of-the-later-start")},
                           {QStringLiteral("desktop-startup-id"), QStringLiteral("launcher-42_TIME1234")}}));
    // Makes sure that the variable is unset, so the last check can tell whether handling the
    // activation has set it.
    ScopedEnvironment runningToken("XDG_ACTIVATION_TOKEN", QByteArray());
    EXPECT_EQ(startAnother(launcher), SingleInstance::Start::activated);
    // The later start can have its answer before the signal has been seen here, so the signal gets
    // a wait of its own.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return activations.size() == 1; }));
    EXPECT_EQ(activations.at(0).at(0), QStringLiteral("launcher-42_TIME1234"));
    EXPECT_EQ(activations.at(0).at(1), QStringLiteral("token-of-the-later-start"));
    // Other threads read the environment meanwhile: the running copy leaves it alone.
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
}

TEST_F(SingleInstanceOnTheBus, answersTheDesktopsApplicationInterfaceOnThePathItsNameGives)
{
    SingleInstance running(identifier, connectToPrivateBus(bus, QStringLiteral("running")));
    ASSERT_EQ(running.start(), SingleInstance::Start::running);
    QSignalSpy activations(&running, &SingleInstance::activationRequested);
    const QDBusConnection desktop = connectToPrivateBus(bus, QStringLiteral("desktop"));
    const QVariantMap noPlatformData;

    // The activation counts are cumulative: Activate raises the count to 1, and the two refused
    // calls must leave it there.
    const struct {
        const char* method;
        QVariantList arguments;
        QString error; // empty: answered
        int activations;
    } cases[] = {
        {"Activate", {noPlatformData}, {}, 1},
        {"ActivateAction",
         {QStringLiteral("quit"), QVariantList(), noPlatformData},
         QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
         1},
        {"Open",
         {QStringList{QStringLiteral("file:///tmp/sky.txt")}, noPlatformData},
         QStringLiteral("org.freedesktop.DBus.Error.NotSupported"),
         1},
    };
    for (const auto& c : cases) {
        QDBusMessage call = QDBusMessage::createMethodCall(identifier, QStringLiteral("/net/example/night_clock"),
                                                           QStringLiteral("org.freedesktop.Application"),
                                                           QString::fromLatin1(c.method));
        call.setArguments(c.arguments);
        // The running copy lives on this same thread, so a blocking call would stop the event loop
        // that has to answer it.
        const QDBusPendingCall pending = desktop.asyncCall(call);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return pending.isFinished(); })) << c.method;
        // A successful reply has an empty error name, which matches the empty string in the first
        // row.
        EXPECT_EQ(pending.error().name(), c.error) << c.method << ": " << pending.error().message().toStdString();
        EXPECT_EQ(activations.size(), c.activations) << c.method;
    }
}

TEST_F(SingleInstanceOnTheBus, aRunningCopyThatDoesNotAnswerIsNeitherReplacedNorJoined)
{
    // A copy that is still starting: it owns the name, but its event loop does not run yet.
    const QDBusConnection connection = connectToPrivateBus(bus, QStringLiteral("running"));
    SingleInstance running(identifier, connection);
    ASSERT_EQ(running.start(), SingleInstance::Start::running);
    LogCapture log("tarnwick.singleinstance");
    // Calling start() directly on this thread, and not through startAnother(), keeps the running
    // copy's event loop idle, so its reply cannot come within the 200 ms allowed.
    EXPECT_EQ(SingleInstance(identifier, connectToPrivateBus(bus, QStringLiteral("later start"))).start({}, 200),
              SingleInstance::Start::unanswered);
    EXPECT_EQ(log.warnings().size(), 1) << log.messages().join(u'\n').toStdString();
    // The silent copy must still own the name after the later one has given up.
    EXPECT_EQ(connection.interface()->serviceOwner(identifier).value(), connection.baseService());
}

TEST_F(SingleInstanceOnTheBus, theNameIsFreeAgainOnceTheRunningCopyHasGone)
{
    {
        SingleInstance running(identifier, connectToPrivateBus(bus, QStringLiteral("running")));
        ASSERT_EQ(running.start(), SingleInstance::Start::running);
    }
    SingleInstance next(identifier, connectToPrivateBus(bus, QStringLiteral("next")));
    EXPECT_EQ(next.start(), SingleInstance::Start::running);
}

// A copy started over ssh or from cron has no session bus and sees only the lock.
TEST_F(SingleInstanceOnTheBus, copiesWithAndWithoutTheBusSeeEachOther)
{
    // A third connection asks the bus who owns the name without taking part in the contest for it.
    const QDBusConnection observer = connectToPrivateBus(bus, QStringLiteral("observer"));
    {
        SingleInstance running(identifier, connectToPrivateBus(bus, QStringLiteral("running")));
        ASSERT_EQ(running.start(), SingleInstance::Start::running);
        // The copy without a bus finds the lock held, but has no way to bring the other forward.
        // The result is therefore alreadyRunning and not activated.
        EXPECT_EQ(SingleInstance(identifier, noBus()).start(), SingleInstance::Start::alreadyRunning);
    }
    {
        SingleInstance alone(identifier, noBus());
        ASSERT_EQ(alone.start(), SingleInstance::Start::runningAlone);
        // Nobody owns the name on the bus here, so only the lock held by the copy without a bus
        // can stop this start.
        EXPECT_EQ(SingleInstance(identifier, connectToPrivateBus(bus, QStringLiteral("later start"))).start(),
                  SingleInstance::Start::alreadyRunning);
        // The name was given back, so a launcher cannot mistake the later start for the clock.
        EXPECT_FALSE(observer.interface()->isServiceRegistered(identifier).value());
    }
    // Both kinds let go of the lock when they end.
    EXPECT_EQ(SingleInstance(identifier, connectToPrivateBus(bus, QStringLiteral("next"))).start(),
              SingleInstance::Start::running);
}

TEST(SingleInstance, withoutASessionBusALockKeepsOneCopyUntilItEndsEvenByACrash)
{
    {
        SingleInstance first(identifier, noBus());
        ASSERT_EQ(first.start(), SingleInstance::Start::runningAlone);
        EXPECT_EQ(SingleInstance(identifier, noBus()).start(), SingleInstance::Start::alreadyRunning);
    }
    EXPECT_EQ(SingleInstance(identifier, noBus()).start(), SingleInstance::Start::runningAlone);

    // This must be the same file that SingleInstance locks. The path is built before the fork so
    // that the child needs no Qt code.
    const QByteArray lockPath = QFile::encodeName(
        QDir(SingleInstance::privateRuntimeFolder(identifier)).filePath(identifier + QStringLiteral(".lock")));
    // The pipe tells the parent when the child holds the lock; without it the next start could run
    // first and win.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // Only system calls from here: take the lock, say so, and wait to be killed.
        const int fd = open(lockPath.constData(), O_RDWR | O_CREAT, 0600);
        // The request waits for the lock, which is free because the temporary copy above has
        // already been destroyed.
        if (fd < 0 || flock(fd, LOCK_EX) != 0)
            _exit(1);
        (void)!write(ready[1], "l", 1);
        // pause() returns after a handled signal, so the loop keeps the child alive, and the lock
        // held, until it is killed.
        for (;;)
            pause();
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    EXPECT_EQ(SingleInstance(identifier, noBus()).start(), SingleInstance::Start::alreadyRunning);
    // SIGKILL cannot be caught, so the child runs no cleanup, just as in a crash. The kernel drops
    // the flock when it closes the dead process's descriptor.
    kill(holder, SIGKILL);
    // Waits until the child is really gone, and its lock with it, before the next start tries. It
    // also reaps the process.
    waitpid(holder, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(SingleInstance(identifier, noBus()).start(), SingleInstance::Start::runningAlone);
}

TEST(SingleInstance, withoutAPrivateRuntimeFolderItUsesOneOfItsOwnNeverASharedOne)
{
    // Declared before the environment guards, so the variables are restored before the folder they
    // point into is deleted.
    QTemporaryDir home;
    const QString cache = home.filePath(QStringLiteral("cache"));
    ScopedEnvironment cacheHome("XDG_CACHE_HOME", QFile::encodeName(cache));
    const QString shared = home.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    // World-writable with the sticky bit, like /tmp. An explicit chmod is needed because the umask
    // limits the mode that mkpath gives.
    ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString own = cache + QStringLiteral("/net.example.clock-runtime");

    // The first round has no runtime folder set, the second a shared one. Both must end in the
    // same fallback folder, which already exists by the second round.
    for (const QByteArray& runtime : {QByteArray(), QFile::encodeName(shared)}) {
        ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", runtime);
        LogCapture log("tarnwick.singleinstance");
        EXPECT_EQ(SingleInstance::privateRuntimeFolder(QStringLiteral("net.example.clock")), own)
            << runtime.constData();
        struct stat status {};
        // lstat does not follow links, so a symbolic link in place of the folder would fail the
        // directory check.
        ASSERT_EQ(lstat(QFile::encodeName(own).constData(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0700u);
        // An unset variable is ordinary and passes in silence; a folder that was set but refused
        // is logged once.
        EXPECT_EQ(log.messages().size(), runtime.isNull() ? 0 : 1) << runtime.constData();
    }

    // A folder of ours that others were let into is closed again before use.
    ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", QByteArray());
    // Mode 0755 lets others read and enter the folder. The next call must return the same path
    // with those rights removed.
    ASSERT_EQ(chmod(QFile::encodeName(own).constData(), 0755), 0);
    EXPECT_EQ(SingleInstance::privateRuntimeFolder(QStringLiteral("net.example.clock")), own);
    EXPECT_EQ(QFileInfo(own).permissions() & (QFileDevice::ReadOther | QFileDevice::ExeOther), 0);
}

TEST(SingleInstance, saysWhyWhenItIsUnavailable)
{
    QTemporaryDir home;
    const QString notAFolder = home.filePath(QStringLiteral("cache"));
    // A plain file stands where the cache folder should be, so no folder can be made beneath it.
    // This holds even for root, which permission bits would not stop.
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScopedEnvironment cacheHome("XDG_CACHE_HOME", QFile::encodeName(notAFolder));
    ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", QByteArray());
    LogCapture log("tarnwick.singleinstance");

    // With neither a bus nor a place for the lock, the copy cannot tell whether it is alone, so it
    // must not report runningAlone.
    EXPECT_EQ(SingleInstance(identifier, noBus()).start(), SingleInstance::Start::unavailable);
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_TRUE(log.messages().first().contains(QLatin1String("unavailable"))) << log.messages().first().toStdString();
}
