// Continuing on an owner's thread once an asynchronous result is in, whatever way it ended: a
// value, a cancellation or an error all reach the continuation exactly once, unless the owner is
// gone by then.
#pragma once

#include <QtCore/QFuture>
#include <QtCore/QFutureWatcher>
#include <QtCore/QObject>

#include <optional>
#include <type_traits>
#include <utility>

namespace FutureCompletion {

// Calls `done` on `context`'s thread when `future` finishes: `done(result)` with its result, or
// with none when it was cancelled or failed (`done()` for a future without a result). Nothing runs
// once `context` is destroyed, so an owner that goes away drops late results.
//
// A watcher owned by the context, rather than `then(context, ...)`: Qt skips `then`
// continuations of a cancelled future, and Qt 6.4 asserts when the context of a `then` is
// destroyed before the future finishes.
template <typename T, typename Done>
void whenFinished(QFuture<T> future, QObject* context, Done done)
{
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, done = std::move(done)]() mutable {
                         watcher->deleteLater();
                         const QFuture<T> finished = watcher->future();
                         if constexpr (std::is_void_v<T>) {
                             done();
                         } else {
                             std::optional<T> result;
                             if (!finished.isCanceled() && finished.resultCount() > 0)
                                 result = finished.result();
                             done(std::move(result));
                         }
                     });
    watcher->setFuture(future);
}

} // namespace FutureCompletion
