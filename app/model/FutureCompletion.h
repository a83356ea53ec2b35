// Continuing on an owner's thread once an asynchronous result is in, whatever way it ended: a
// value, a cancellation or an error all reach the continuation exactly once.
#pragma once

#include "FutureCallbacks.h"

#include <QtCore/QFuture>
#include <QtCore/QObject>
#include <QtCore/QPromise>

#include <memory>
#include <optional>
#include <utility>

namespace FutureCompletion {

// Calls `done(result)` on `context`'s thread when `future` finishes: with its result, or with none
// when it was cancelled or failed. Nothing runs once `context` is destroyed, so an owner that goes
// away drops late results. The returned future finishes after `done` has run (and is cancelled
// when `context` went first).
template <typename T, typename Done>
QFuture<void> whenFinished(QFuture<T> future, QObject* context, Done done)
{
    auto completed = std::make_shared<QPromise<void>>();
    completed->start();
    QFuture<void> completion = completed->future();
    // An owned watcher, not then(context): Qt 6.4 asserts when that context dies first.
    FutureCallbacks::whenFinished(future, context,
        [completed, done = std::move(done)](const QFuture<T>& finished) mutable {
            std::optional<T> result;
            if (!finished.isCanceled() && finished.resultCount() > 0)
                result = finished.result();
            done(std::move(result));
            completed->finish();
        });
    return completion;
}

} // namespace FutureCompletion
