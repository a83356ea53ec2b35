// Spaces out the starts of requests to one service (the public geocoder allows one request per
// second per application). Requests start in the order they were queued, on the main thread.
#pragma once

#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QQueue>
#include <QtCore/QTimer>

#include <functional>

class RequestPacer : public QObject {
    Q_OBJECT

public:
    explicit RequestPacer(int intervalMs, QObject* parent = nullptr);

    // The process-wide pacer of geocoding requests: at most one start per second.
    static RequestPacer& geocoding();

    // Runs `start` now if the previous start is at least the interval ago, otherwise as soon as
    // it is and the requests queued before it have started.
    void enqueue(std::function<void()> start);

private:
    void startNext();

    int m_intervalMs;
    QElapsedTimer m_sinceLastStart;
    QQueue<std::function<void()>> m_waiting;
    QTimer m_timer;
};
