// velmora-cli watch: a line rewritten in place until a termination signal ends it cleanly.
#include <QtCore/QProcess>

#include <gtest/gtest.h>

#include <csignal>

#include "TestSupport.h"

namespace {

TEST(WatchCommand, RewritesOneLineUntilASignalEndsIt)
{
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        QProcess process;
        process.start(QStringLiteral(VELMORA_CLI_PATH),
                      {QStringLiteral("watch"), QStringLiteral("--name"), QStringLiteral("Fargo"),
                       QStringLiteral("--latitude"), QStringLiteral("46.8772"), QStringLiteral("--longitude"),
                       QStringLiteral("-96.7898")});
        ASSERT_TRUE(process.waitForStarted());
        QByteArray out;
        // Two frames a second or more apart show it ticks.
        ASSERT_TRUE(TestSupport::waitUntil(
            [&] {
                out += process.readAllStandardOutput();
                return out.count('\r') >= 4;
            },
            10000));
        kill(static_cast<pid_t>(process.processId()), signalNumber);
        ASSERT_TRUE(process.waitForFinished(5000));
        out += process.readAllStandardOutput();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << signalNumber;
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_TRUE(out.startsWith("\rFargo  ")) << out.toStdString();
        EXPECT_TRUE(out.endsWith("\x1b[K\n")) << out.toStdString();
        const QList<QByteArray> frames = out.split('\r');
        for (qsizetype i = 1; i < frames.size(); ++i) {
            EXPECT_TRUE(frames.at(i).contains("  LMST ")) << frames.at(i).toStdString();
            EXPECT_TRUE(frames.at(i).contains("  JD 24")) << frames.at(i).toStdString();
        }
    }
}

} // namespace
