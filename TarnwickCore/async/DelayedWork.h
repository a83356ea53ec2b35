// Running a piece of work after a delay: injectable, so tests decide when "later" is.
#pragma once

#include <QtCore/QObject>

#include <functional>

namespace DelayedWork {

// Runs `work` once, `delaySeconds` from now.
using Schedule = std::function<void(double delaySeconds, std::function<void()> work)>;

// A single-shot timer on `context`'s thread (a monotonic clock); the work is dropped when
// `context` is destroyed first.
Schedule onTimer(QObject* context);

} // namespace DelayedWork
