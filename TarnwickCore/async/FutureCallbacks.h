// Continuing on an object's thread once a future has finished, safe when the object goes first:
// Qt 6.4's QFuture::then(context, f) asserts when its context is destroyed before the future ends.
#pragma once

#include <QtCore/QFuture>
#include <QtCore/QFutureWatcher>
#include <QtCore/QObject>

#include <utility>

namespace FutureCallbacks {

// Calls `done(future)` on `owner`'s thread (its event loop) once `future` has finished or was
// cancelled; never when `owner` is destroyed first, since the watcher is its child. Call it on
// `owner`'s thread; `owner` must not be null.
template<typename T, typename Done>
void whenFinished(const QFuture<T>& future, QObject* owner, Done done)
{
    auto* watcher = new QFutureWatcher<T>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, done = std::move(done)]() mutable {
        const QFuture<T> finished = watcher->future();
        watcher->deleteLater();
        done(finished);
    });
    watcher->setFuture(future);
}

} // namespace FutureCallbacks
