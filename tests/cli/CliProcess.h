// Runs velmora-cli as a child process while this process's event loop keeps turning, so that
// loopback servers the test started here can answer it.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

struct CliProcessRun {
    int exitCode = -1; // -1 when it crashed or did not end in time
    QString out;
    QString err;
};

CliProcessRun runCli(const QStringList& arguments, int timeoutMs = 20000);
