// velmora-cli watch: on a terminal a line rewritten in place until a termination signal ends it
// cleanly; into a pipe one line per change, ending when the reader goes or the output fails.
#include <QtCore/QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "TestSupport.h"

namespace {

const QStringList fargo{QStringLiteral("watch"),      QStringLiteral("--name"),  QStringLiteral("Fargo"),
                        QStringLiteral("--latitude"), QStringLiteral("46.8772"), QStringLiteral("--longitude"),
                        QStringLiteral("-96.7898")};

// A pseudo-terminal for the command's standard output, passing its bytes through untouched.
class Terminal {
public:
    Terminal()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
            return;
        m_name = QString::fromLocal8Bit(ptsname(m_master));
        // Kept open so the terminal stays up after the command ends; raw, so "\n" stays "\n".
        m_slave = open(ptsname(m_master), O_RDWR | O_NOCTTY);
        termios settings{};
        if (m_slave < 0 || tcgetattr(m_slave, &settings) != 0)
            return;
        cfmakeraw(&settings);
        tcsetattr(m_slave, TCSANOW, &settings);
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    }
    ~Terminal()
    {
        if (m_slave >= 0)
            close(m_slave);
        if (m_master >= 0)
            close(m_master);
    }
    bool isOpen() const { return m_slave >= 0; }
    QString name() const { return m_name; }
    QByteArray read()
    {
        QByteArray bytes;
        char buffer[4096];
        ssize_t count = 0;
        while ((count = ::read(m_master, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, count);
        return bytes;
    }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_name;
};

TEST(WatchCommand, rewritesOneTerminalLineUntilASignalEndsIt)
{
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        Terminal terminal;
        ASSERT_TRUE(terminal.isOpen());
        QProcess process;
        process.setStandardOutputFile(terminal.name());
        process.start(QStringLiteral(VELMORA_CLI_PATH), fargo);
        ASSERT_TRUE(process.waitForStarted());
        QByteArray out;
        // Two frames a second or more apart show it ticks.
        ASSERT_TRUE(TestSupport::waitUntil(
            [&] {
                out += terminal.read();
                return out.count('\r') >= 4;
            },
            10000));
        kill(static_cast<pid_t>(process.processId()), signalNumber);
        ASSERT_TRUE(process.waitForFinished(5000));
        TestSupport::waitUntil([&] { return (out += terminal.read()).endsWith('\n'); }, 2000);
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

TEST(WatchCommand, writesWholeLinesIntoAPipeAndEndsWhenItsReaderGoes)
{
    QProcess process;
    QProcess head; // takes two lines and leaves
    process.setStandardOutputProcess(&head);
    head.start(QStringLiteral("head"), {QStringLiteral("-n"), QStringLiteral("2")});
    process.start(QStringLiteral(VELMORA_CLI_PATH), fargo);
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(head.waitForFinished(10000));
    const QByteArray out = head.readAllStandardOutput();
    EXPECT_EQ(out.count('\n'), 2) << out.toStdString();
    EXPECT_TRUE(out.startsWith("Fargo  ")) << out.toStdString();
    EXPECT_FALSE(out.contains('\r') || out.contains('\x1b')) << out.toStdString();
    EXPECT_TRUE(process.waitForFinished(5000)); // its next line finds no reader
}

TEST(WatchCommand, unwritableOutputEndsItWithAFailure)
{
    QProcess process;
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(VELMORA_CLI_PATH), fargo);
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 3);
    EXPECT_TRUE(process.readAllStandardError().contains("cannot write to the standard output"));
}

} // namespace
