// Continuing on an owner's thread once an asynchronous result is in, whatever way it ended: a
// value, a cancellation or an error all reach the continuation exactly once.
#pragma once

#include <QtCore/QFuture>
#include <QtCore/QObject>

#include <optional>
#include <utility>

namespace FutureCompletion {

// Calls `done(result)` on `context`'s thread when `future` finishes: with its result, or with none
// when it was cancelled or failed. Nothing runs once `context` is destroyed, so an owner that goes
// away drops late results. The returned future finishes after `done` has run.
template <typename T, typename Done>
QFuture<void> whenFinished(QFuture<T> future, QObject* context, Done done)
{
    // Qt skips a `then` continuation when its parent was cancelled, so a second handler covers
    // that case; exactly one of the two runs.
    return future
        .then(context,
              [done](QFuture<T> finished) mutable {
                  std::optional<T> result;
                  if (!finished.isCanceled() && finished.resultCount() > 0)
                      result = finished.result();
                  done(std::move(result));
              })
        .onCanceled(context, [done]() mutable { done(std::optional<T>()); });
}

} // namespace FutureCompletion
