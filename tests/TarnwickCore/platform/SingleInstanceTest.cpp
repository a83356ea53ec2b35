/*
 * Checks which of several launches becomes the running copy when they share one Unix socket path.
 * A launch takes the lock file beside the socket, then either asks the copy that listens there to
 * activate or starts listening itself; start() tells which of these happened, or why neither did.
 * The running copy answers from its event loop, so the tests must keep that loop spinning while
 * another side talks to it. That other side is a thread, a raw socket or a forked child, depending
 * on how much control the case needs. Reasons for failures are read from the log.
 */
#include "platform/SingleInstance.h"

#include "LogCapture.h"
#include "TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A user id that is not the test's: nobody's.
constexpr uid_t otherUser = 65534;

class SingleInstanceTest : public testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("velmora-test.socket"));

    // A later launch runs in its own process; a thread stands in for it, since the running copy
    // must keep serving its event loop meanwhile.
    SingleInstance::Start startAnotherLaunch()
    {
        // -1 means no answer yet; it works because the values of Start convert to non-negative
        // integers.
        std::atomic<int> answer{-1};
        // The object is created, used and destroyed inside the thread, as Qt ties a QObject and
        // its sockets to the thread that made it.
        QThread* launch = QThread::create([&] { answer = int(SingleInstance(path).start()); });
        launch->start();
        TestSupport::waitUntil([&] { return answer >= 0; }, 20000);
        // The thread writes to a local variable by reference, so it must have ended before this
        // function returns, even when the wait above timed out.
        launch->wait();
        delete launch;
        return SingleInstance::Start(answer.load());
    }
};

// Sets an environment variable for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value) : m_name(name), m_old(qgetenv(name))
    {
        // Remembered separately, since a variable that is set but empty must be restored as empty,
        // not removed.
        m_wasSet = qEnvironmentVariableIsSet(name);
        // A null value removes the variable, while an empty one that is not null sets it to
        // nothing.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the callers pass string
    // literals.
    const char* m_name;
    QByteArray m_old;
    bool m_wasSet = false;
};

} // namespace

TEST_F(SingleInstanceTest, aSecondLaunchReachesTheRunningCopy)
{
    SingleInstance running(path);
    ASSERT_EQ(running.start(), SingleInstance::Start::running);
    QSignalSpy activations(&running, &SingleInstance::activationRequested);
    EXPECT_EQ(startAnotherLaunch(), SingleInstance::Start::activated);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return activations.size() == 1; }));
    // The socket is the user's alone.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther), 0);
}

TEST_F(SingleInstanceTest, aLaunchHoldingTheLockKeepsOthersOutUntilItEndsEvenByACrash)
{
    const QByteArray lockPath = QFile::encodeName(path + QStringLiteral(".lock"));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // A separate process is needed because the lock has to vanish with its holder, as in a real
    // crash.
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // Only system calls from here: take the lock, say so, and wait to be killed.
        const int fd = open(lockPath.constData(), O_RDWR | O_CREAT, 0600);
        if (fd < 0 || flock(fd, LOCK_EX) != 0)
            _exit(1);
        (void)!write(ready[1], "l", 1);
        for (;;)
            pause();
    }
    char signal = 0;
    // Blocks until the child has the lock; otherwise the launch below could take it first.
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    LogCapture log("tarnwick.singleinstance");

    SingleInstance waiting(path);
    // The 200 bounds the wait for the lock; the first argument leaves the time allowed for an
    // answer at its usual value.
    EXPECT_EQ(waiting.start(SingleInstance::answerTimeoutMs, 200), SingleInstance::Start::unavailable);
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_TRUE(log.messages().first().contains(QLatin1String("another launch holds it")))
        << log.messages().first().toStdString();

    // SIGKILL cannot be caught, so the child cleans up nothing: the kernel drops the flock when it
    // closes the dead process's descriptors. Waiting for the child makes sure this has happened
    // before the next launch tries.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    SingleInstance running(path);
    EXPECT_EQ(running.start(), SingleInstance::Start::running);
}

TEST_F(SingleInstanceTest, takesOverTheSocketFileOfACrashedCopy)
{
    // An ordinary file that nobody listens on stands in for the socket file left behind.
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    SingleInstance running(path);
    EXPECT_EQ(running.start(), SingleInstance::Start::running);
    EXPECT_EQ(startAnotherLaunch(), SingleInstance::Start::activated);
}

TEST_F(SingleInstanceTest, aRunningCopyThatDoesNotAnswerIsNeitherReplacedNorJoined)
{
    // A copy that is still starting: it listens but its event loop does not run yet.
    SingleInstance running(path);
    ASSERT_EQ(running.start(), SingleInstance::Start::running);
    LogCapture log("tarnwick.singleinstance");
    // This launch runs on the test's own thread, unlike startAnotherLaunch(), so it blocks the
    // loop that would serve it. The kernel accepts the connection into the listen queue, but no
    // reply comes within 200 ms.
    EXPECT_EQ(SingleInstance(path).start(200), SingleInstance::Start::unanswered);
    EXPECT_TRUE(running.isListening());
    EXPECT_EQ(log.messages().size(), 1);
}

TEST_F(SingleInstanceTest, ignoresAPeerThatSaysAnythingElse)
{
    SingleInstance running(path);
    ASSERT_EQ(running.start(), SingleInstance::Start::running);
    QSignalSpy activations(&running, &SingleInstance::activationRequested);
    QLocalSocket peer;
    peer.connectToServer(path);
    ASSERT_TRUE(peer.waitForConnected(1000));
    // Far longer than "activate" and its newline, and without any newline, so the running copy
    // must give up on its own instead of reading on for the end of a line.
    peer.write(QByteArray(200, 'x'));
    peer.flush();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return peer.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(activations.size(), 0);
}

// Uses raw sockets, which let the test choose where a message is split and close only the sending
// half.
TEST_F(SingleInstanceTest, hearsAPeerOutWhateverItsPaceAndLetsItGoOnceItIsDone)
{
    SingleInstance running(path);
    ASSERT_EQ(running.start(), SingleInstance::Start::running);
    QSignalSpy activations(&running, &SingleInstance::activationRequested);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    // Strictly less, to leave room for the terminating zero that the zeroed address supplies.
    ASSERT_LT(size_t(native.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));

    const struct {
        const char* peer;
        std::vector<std::string> pieces; // each sent after the running copy has read the one before
        bool thenStopsSending;
        std::string answer;
    } cases[] = {
        {"asks in two pieces", {"acti", "vate\n"}, false, "ok\n"},
        {"says another line", {"activate now\n"}, false, ""},
        {"stops sending halfway through the line", {"activ"}, true, ""},
        {"stops sending without a word", {}, true, ""},
    };
    for (const auto& peer : cases) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(socket, 0);
        ASSERT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << peer.peer;
        for (const std::string& piece : peer.pieces) {
            // Without MSG_NOSIGNAL, writing to a connection the other side has closed would end
            // the whole test process with SIGPIPE; this way send() just fails.
            ASSERT_EQ(send(socket, piece.data(), piece.size(), MSG_NOSIGNAL), ssize_t(piece.size()));
            // Lets the running copy read this piece by itself: "acti" arrives alone and must be
            // kept until "vate" and the newline complete the line.
            TestSupport::spinEventLoop(20);
        }
        // Closes the sending half only: the running copy sees the end of the stream, while an
        // answer could still be received here.
        if (peer.thenStopsSending)
            shutdown(socket, SHUT_WR);
        // Whatever it said, the running copy closes the connection once it has heard it out.
        std::string answer;
        // The read must not block, since the running copy answers from the loop that this wait
        // spins. EAGAIN means nothing has come yet; 0 is an orderly close, and another error, such
        // as a reset, counts as closed too.
        EXPECT_TRUE(TestSupport::waitUntil([&] {
            char received[16];
            const ssize_t got = recv(socket, received, sizeof received, MSG_DONTWAIT);
            if (got > 0)
                answer.append(received, size_t(got));
            return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
        })) << peer.peer;
        EXPECT_EQ(answer, peer.answer) << peer.peer;
        close(socket);
    }
    // Of the four peers only the first said the exact line.
    EXPECT_EQ(activations.size(), 1);

    // One that leaves at once, unheard, keeps nobody waiting.
    const int leaving = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::connect(leaving, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Closed before the event loop has run, so the running copy first notices this connection when
    // its peer is already gone.
    close(leaving);
    EXPECT_EQ(startAnotherLaunch(), SingleInstance::Start::activated);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return activations.size() == 2; }));
    EXPECT_TRUE(running.isListening());
}

TEST_F(SingleInstanceTest, aSocketPathTooLongForALocalSocketIsUnavailableAndSaysWhy)
{
    // The file name alone is 120 + 7 = 127 characters, more than the 108 bytes Linux gives a
    // socket path, wherever the temporary folder is.
    SingleInstance instance(folder.filePath(QString(120, u's') + QStringLiteral(".socket")));
    LogCapture log("tarnwick.singleinstance");
    EXPECT_EQ(instance.start(), SingleInstance::Start::unavailable);
    EXPECT_FALSE(instance.isListening());
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_TRUE(log.messages().first().contains(QLatin1String("too long"))) << log.messages().first().toStdString();
}

TEST_F(SingleInstanceTest, aSocketAnotherUserOwnsIsNeverAskedAndIsReplaced)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a socket to another user";
    // Planted by someone else: it would answer "ok" to anything, so the clock would quit at once.
    QLocalServer planted;
    ASSERT_TRUE(planted.listen(path));
    // Changes the owner of the socket file only; the process listening on it is still the test
    // itself.
    ASSERT_EQ(chown(QFile::encodeName(path).constData(), otherUser, otherUser), 0);
    LogCapture log("tarnwick.singleinstance");

    SingleInstance launch(path);
    EXPECT_EQ(launch.start(), SingleInstance::Start::running);
    EXPECT_FALSE(planted.hasPendingConnections());
    EXPECT_EQ(log.messages().size(), 1);
}

TEST_F(SingleInstanceTest, aSocketServedByAnotherUsersProcessIsNeverAsked)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can serve a socket as another user";
    // The socket file is ours, but the process that listens on it runs as another user.
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(server, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    ASSERT_LT(size_t(native.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    // Bound before the fork, while still root, so that the file's owner looks right and only the
    // listening process gives the other user away.
    ASSERT_EQ(bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The group is dropped before the user, because setgid() is no longer allowed afterwards.
    // Listening comes last: Linux shows a connecting client the credentials its server had when it
    // called listen().
    if (child == 0) {
        // Only system calls from here: listen as the other user and say "ok" to whoever comes.
        if (setgid(otherUser) != 0 || setuid(otherUser) != 0 || listen(server, 4) != 0)
            _exit(1);
        (void)!write(ready[1], "r", 1);
        for (;;) {
            const int peer = accept(server, nullptr, nullptr);
            if (peer >= 0) {
                (void)!write(peer, "ok\n", 3);
                close(peer);
            }
        }
    }
    // From here the child alone holds the listening socket. The read below then waits until it
    // really listens.
    close(server);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    LogCapture log("tarnwick.singleinstance");

    SingleInstance launch(path);
    const SingleInstance::Start start = launch.start();
    // The child loops for ever, so it is ended before the result is checked; a failed check cannot
    // leave it running.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(start, SingleInstance::Start::running);
    EXPECT_EQ(log.messages().size(), 1) << log.messages().join(u'\n').toStdString();
}

TEST(SingleInstance, withoutAPrivateRuntimeFolderItUsesOneOfItsOwnNeverASharedOne)
{
    QTemporaryDir home;
    const QString cache = home.filePath(QStringLiteral("cache"));
    ScopedEnvironment cacheHome("XDG_CACHE_HOME", QFile::encodeName(cache));
    const QString shared = home.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    // World-writable with the sticky bit, like /tmp: others could create files in it, so it must
    // not be used.
    ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), 01777), 0);

    // The null value stands for an unset variable, the second for one that names a folder open to
    // everybody. Both must lead to the same folder under the cache, which does not exist before
    // the first pass.
    for (const QByteArray& runtime : {QByteArray(), QFile::encodeName(shared)}) {
        ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", runtime);
        LogCapture log("tarnwick.singleinstance");
        const QString socket = SingleInstance::socketPath(QStringLiteral("net.example.clock"));
        const QString folder = QFileInfo(socket).absolutePath();
        EXPECT_EQ(folder, cache + QStringLiteral("/net.example.clock-runtime")) << runtime.constData();
        struct stat status {};
        // lstat() does not follow links, so a symbolic link to a folder would fail the check
        // below.
        ASSERT_EQ(lstat(QFile::encodeName(folder).constData(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0700u);
        // An unset variable is passed over silently, but a runtime folder that was set and refused
        // is worth one message.
        EXPECT_EQ(log.messages().size(), runtime.isNull() ? 0 : 1) << runtime.constData();
    }

    // A folder of ours that others were let into is closed again before use.
    ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", QByteArray());
    const QString own = cache + QStringLiteral("/net.example.clock-runtime");
    // Opens the folder from the loop above to others, so the next call meets an existing folder
    // with mode 0755 and has to tighten it.
    ASSERT_EQ(chmod(QFile::encodeName(own).constData(), 0755), 0);
    EXPECT_EQ(SingleInstance::privateRuntimeFolder(QStringLiteral("net.example.clock")), own);
    EXPECT_EQ(QFileInfo(own).permissions() & (QFileDevice::ReadOther | QFileDevice::ExeOther), 0);
}

TEST(SingleInstance, saysWhyWhenItIsUnavailable)
{
    QTemporaryDir home;
    const QString notAFolder = home.filePath(QStringLiteral("cache"));
    // A plain file where the cache folder should be: no folder can be created beneath it, not even
    // by root.
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScopedEnvironment cacheHome("XDG_CACHE_HOME", QFile::encodeName(notAFolder));
    ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", QByteArray());
    // Installed before socketPath() is called, so the single message expected below covers both
    // finding the path and starting.
    LogCapture log("tarnwick.singleinstance");

    SingleInstance instance(SingleInstance::socketPath(QStringLiteral("net.example.clock")));
    EXPECT_EQ(instance.start(), SingleInstance::Start::unavailable);
    EXPECT_FALSE(instance.isListening());
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_TRUE(log.messages().first().contains(QLatin1String("unavailable"))) << log.messages().first().toStdString();
}
