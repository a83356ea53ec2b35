// Small helpers shared by the test binaries: waiting on the event loop, scratch folders.
#pragma once

#include <QtCore/QDeadlineTimer>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <functional>

namespace TestSupport {

// Runs the event loop until `done` holds or `timeoutMs` passes; returns whether it held.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Runs the event loop for `ms` milliseconds (for "nothing happens" checks).
void spinEventLoop(int ms);

} // namespace TestSupport
