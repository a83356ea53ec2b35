// The clock's twenty-a-second heartbeat on the main thread: the model's tick and the readouts'
// roll frames both follow it, so they share one wakeup.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QTimer>

#include <functional>
#include <memory>
#include <vector>

// One coarse timer (within 5 % of the interval, inside the tick's tolerance) that runs only while
// someone listens. At every beat the listeners are called in the order they subscribed.
class TickPulse : public QObject {
    Q_OBJECT

public:
    static constexpr int intervalMs = 50;

    static TickPulse& shared();

    // Calls `beat` at every beat until the returned handle is destroyed.
    [[nodiscard]] std::unique_ptr<QObject> subscribe(std::function<void()> beat);
    // Beats so far; a beat counts as begun before its first listener is called.
    quint64 beats() const { return m_beats; }

private:
    TickPulse();
    void unsubscribe(quint64 id);
    void beat();

    struct Listener {
        quint64 id;
        std::function<void()> beat;
    };
    std::vector<Listener> m_listeners;
    quint64 m_nextID = 0;
    quint64 m_beats = 0;
    QTimer m_timer;
};
