// Something that can measure a time server: the clock checks hold one and ask it per host.
#pragma once

#include "timecheck/TimeCheckState.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <optional>

class TimeSource {
public:
    virtual ~TimeSource() = default;

    // Measures `host`; the result is absent when the server could not be measured. Never blocks
    // the calling thread and never fails with an error. The future's result may be delivered on
    // any thread: callers continue with FutureCallbacks::whenFinished.
    virtual QFuture<std::optional<TimeSample>> sample(const QString& host) const = 0;
};
