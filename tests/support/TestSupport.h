// Small helpers shared by the test binaries: waiting on the event loop, scratch folders.
#pragma once

#include <QtCore/QDeadlineTimer>
#include <QtCore/QFuture>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <functional>
#include <optional>

namespace TestSupport {

// Runs the event loop until `done` holds or `timeoutMs` passes; returns whether it held.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Runs the event loop for `ms` milliseconds (for "nothing happens" checks).
void spinEventLoop(int ms);

// Runs the event loop until `future` has finished, so continuations on this thread run meanwhile;
// its result, or none when it did not finish within `timeoutMs`, was cancelled or gave no result.
template<typename T>
std::optional<T> await(const QFuture<T>& future, int timeoutMs = 5000)
{
    if (!waitUntil([&] { return future.isFinished(); }, timeoutMs) || future.isCanceled() || future.resultCount() == 0)
        return std::nullopt;
    return future.result();
}

} // namespace TestSupport
