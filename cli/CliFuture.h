// Waiting on the command line for an asynchronous result: runs the event loop until it is ready.
#pragma once

#include "async/FutureCallbacks.h"

#include <QtCore/QEventLoop>
#include <QtCore/QFuture>

namespace CliFuture {

// The future must end with a result: every producer awaited here turns its own cancellation into
// a value (a cancelled future has no result to return).
template<typename T>
T await(QFuture<T> future)
{
    QEventLoop loop;
    // A watcher, not then(): it also reports a cancelled future, so the loop never waits forever.
    FutureCallbacks::whenFinished(future, &loop, [&loop](const QFuture<T>&) { loop.quit(); });
    if (!future.isFinished())
        loop.exec();
    return future.result();
}

inline void await(QFuture<void> future)
{
    QEventLoop loop;
    FutureCallbacks::whenFinished(future, &loop, [&loop](const QFuture<void>&) { loop.quit(); });
    if (!future.isFinished())
        loop.exec();
}

} // namespace CliFuture
