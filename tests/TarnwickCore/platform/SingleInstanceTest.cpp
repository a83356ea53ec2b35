#include "platform/SingleInstance.h"

#include "TestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtNetwork/QLocalSocket>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>

namespace {

class SingleInstanceTest : public testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("velmora-test.socket"));

    // A later launch runs in its own process; a thread stands in for it, since the running copy
    // must keep serving its event loop meanwhile.
    bool activateFromAnotherLaunch()
    {
        std::atomic<int> answer{-1};
        QThread* launch = QThread::create([&] { answer = SingleInstance(path).activateRunning() ? 1 : 0; });
        launch->start();
        TestSupport::waitUntil([&] { return answer >= 0; });
        launch->wait();
        delete launch;
        return answer == 1;
    }
};

} // namespace

TEST_F(SingleInstanceTest, aSecondLaunchReachesTheRunningCopy)
{
    SingleInstance running(path);
    ASSERT_TRUE(running.listen());
    QSignalSpy activations(&running, &SingleInstance::activationRequested);
    EXPECT_TRUE(activateFromAnotherLaunch());
    EXPECT_TRUE(TestSupport::waitUntil([&] { return activations.size() == 1; }));
    // The socket is the user's alone.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther), 0);
}

TEST_F(SingleInstanceTest, withNobodyRunningTheLaunchBecomesTheRunningCopy)
{
    EXPECT_FALSE(SingleInstance(path).activateRunning(200));
    SingleInstance first(path);
    EXPECT_TRUE(first.listen());
    // A third launch does not take over while the first answers.
    SingleInstance another(path);
    EXPECT_FALSE(another.listen());
    EXPECT_TRUE(first.isListening());
}

TEST_F(SingleInstanceTest, takesOverTheSocketFileOfACrashedCopy)
{
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    SingleInstance running(path);
    EXPECT_TRUE(running.listen()) << running.errorString().toStdString();
    EXPECT_TRUE(activateFromAnotherLaunch());
}

TEST_F(SingleInstanceTest, ignoresAPeerThatSaysAnythingElse)
{
    SingleInstance running(path);
    ASSERT_TRUE(running.listen());
    QSignalSpy activations(&running, &SingleInstance::activationRequested);
    QLocalSocket peer;
    peer.connectToServer(path);
    ASSERT_TRUE(peer.waitForConnected(1000));
    peer.write(QByteArray(200, 'x'));
    peer.flush();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return peer.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(activations.size(), 0);
}
