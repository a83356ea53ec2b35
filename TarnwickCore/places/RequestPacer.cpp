/*
 * Runs queued callables in order, at least m_intervalMs apart. enqueue() calls startNext() only
 * while the timer is idle; otherwise the next timeout does, until the queue is empty.
 */
#include "places/RequestPacer.h"

#include <QtCore/QCoreApplication>

RequestPacer::RequestPacer(int intervalMs, QObject* parent) : QObject(parent), m_intervalMs(intervalMs)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RequestPacer::startNext);
}

RequestPacer& RequestPacer::geocoding()
{
    static RequestPacer* pacer = new RequestPacer(1000, QCoreApplication::instance());
    return *pacer;
}

void RequestPacer::enqueue(std::function<void()> start)
{
    m_waiting.enqueue(std::move(start));
    if (!m_timer.isActive())
        startNext();
}

void RequestPacer::startNext()
{
    if (m_waiting.isEmpty())
        return;
    if (m_sinceLastStart.isValid() && m_sinceLastStart.elapsed() < m_intervalMs) {
        m_timer.start(static_cast<int>(m_intervalMs - m_sinceLastStart.elapsed()));
        return;
    }
    // The clock restarts before start() runs, so an enqueue() made from inside it finds the
    // interval still running and waits.
    m_sinceLastStart.start();
    const std::function<void()> start = m_waiting.dequeue();
    start();
    if (!m_waiting.isEmpty())
        m_timer.start(m_intervalMs);
}
