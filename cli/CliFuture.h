// Waiting on the command line for an asynchronous result: runs the event loop until it is ready.
#pragma once

#include <QtCore/QEventLoop>
#include <QtCore/QFuture>

namespace CliFuture {

template <typename T>
T await(QFuture<T> future)
{
    QEventLoop loop;
    future.then(&loop, [&loop](const QFuture<T>&) { loop.quit(); });
    if (!future.isFinished())
        loop.exec();
    return future.result();
}

inline void await(QFuture<void> future)
{
    QEventLoop loop;
    future.then(&loop, [&loop](const QFuture<void>&) { loop.quit(); });
    if (!future.isFinished())
        loop.exec();
}

} // namespace CliFuture
