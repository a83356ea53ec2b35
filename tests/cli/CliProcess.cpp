/*
 * Starts velmora-cli and polls its state through TestSupport::waitUntil; on timeout it kills the
 * child and waits for its end, then returns the default result with exit code -1.
 */
#include "CliProcess.h"

#include "TestSupport.h"

#include <QtCore/QProcess>

CliProcessRun runCli(const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.setProgram(QStringLiteral(VELMORA_CLI_PATH));
    process.setArguments(arguments);
    process.start();
    if (!TestSupport::waitUntil([&] { return process.state() == QProcess::NotRunning; }, timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}
