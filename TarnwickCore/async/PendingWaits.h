// Any number of waits at once on one WaitScheduler, for an owner that starts a wait per event
// (a retry after each failure) and keeps no handle of its own.
#pragma once

#include "async/WaitScheduler.h"

#include <QtCore/QtGlobal>

#include <functional>
#include <map>

// Each wait is forgotten once it has run, so a long run of failures holds no stale handles.
// Destroying the container cancels every wait still pending: an owner that holds it as a member
// is never called back after it is gone.
class PendingWaits {
public:
    // `scheduler` must outlive the container.
    explicit PendingWaits(WaitScheduler& scheduler) : m_scheduler(scheduler) {}
    PendingWaits(const PendingWaits&) = delete;
    PendingWaits& operator=(const PendingWaits&) = delete;

    // Calls `done` once `seconds` have passed, as WaitScheduler::start does.
    void start(double seconds, std::function<void()> done);

    // Waits started and not yet run.
    qsizetype size() const { return static_cast<qsizetype>(m_waits.size()); }

private:
    WaitScheduler& m_scheduler;
    std::map<quint64, WaitScheduler::Handle> m_waits;
    quint64 m_nextKey = 0;
};
