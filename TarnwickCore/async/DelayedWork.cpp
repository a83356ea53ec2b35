/*
 * Builds a scheduler on Qt's single-shot timers that does nothing once its context object is gone.
 */
#include "async/DelayedWork.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <cmath>

namespace DelayedWork {

Schedule onTimer(QObject* context)
{
    QPointer<QObject> guard(context);
    return [guard](double delaySeconds, std::function<void()> work) {
        if (!guard)
            return;
        // Negative delays count as 0; others round to whole milliseconds, so 0.0126 s gives 13.
        const int ms = static_cast<int>(std::lround(std::max(0.0, delaySeconds) * 1000.0));
        QTimer::singleShot(ms, Qt::PreciseTimer, guard.data(), std::move(work));
    };
}

} // namespace DelayedWork
