/*
 * Swaps in a global Qt message handler that keeps messages of one category and forwards the
 * others. The state is shared by the whole file, so it serves one capture at a time.
 */
#include "LogCapture.h"

#include <QtCore/QMutex>

#include <cstring>

namespace {

QMutex mutex;
const char* captured = nullptr;
QStringList capturedMessages;
QtMessageHandler previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        const QMutexLocker lock(&mutex);
        if (captured && context.category && std::strcmp(context.category, captured) == 0) {
            // Critical messages also get "warning: ", which is how `warnings()` finds them by
            // prefix.
            const char* level = type == QtDebugMsg ? "debug: " : type == QtInfoMsg ? "info: " : "warning: ";
            capturedMessages.append(QString::fromLatin1(level) + message);
            return;
        }
    }
    // Runs after the lock is released: the mutex is not recursive, so a previous handler that logs
    // would otherwise deadlock.
    if (previous)
        previous(type, context, message);
}

} // namespace

LogCapture::LogCapture(const char* category)
{
    const QMutexLocker lock(&mutex);
    captured = category;
    capturedMessages.clear();
    previous = qInstallMessageHandler(handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous);
    const QMutexLocker lock(&mutex);
    captured = nullptr;
}

QStringList LogCapture::messages() const
{
    const QMutexLocker lock(&mutex);
    return capturedMessages;
}

QStringList LogCapture::warnings() const
{
    QStringList found;
    for (const QString& message : messages()) {
        if (message.startsWith(QLatin1String("warning: ")))
            found.append(message);
    }
    return found;
}
