// The two system events the clock checks react to: the system clock was set, and the computer
// woke from sleep. One object per owner; both signals arrive on the thread that created it.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QTimer>

#include <functional>
#include <optional>

// Clock set: Linux only, a timerfd on CLOCK_REALTIME armed with TFD_TIMER_CANCEL_ON_SET, which the
// kernel cancels whenever the clock is set (by the user or by time synchronisation).
// Woke: logind's PrepareForSleep(false) where a system bus is connected, and always the sleep
// detector: the difference between a clock that counts sleep and one that does not grew by more
// than a second since the last look. One wake gives one didWake(), whichever noticed it first.
// Without a system bus the object works silently with the detector alone.
class SystemEvents : public QObject {
    Q_OBJECT

public:
    struct Sources {
        // Seconds the computer has slept since boot: CLOCK_BOOTTIME − CLOCK_MONOTONIC on Linux.
        // Empty: the real clocks.
        std::function<double()> sleptSeconds;
        // How often the detector looks, in milliseconds; 0: it looks only when asked (tests).
        int detectorIntervalMs = 5000;
        // Whether to listen to logind, and on which bus: none means the system bus.
        bool listenToLogind = true;
        std::optional<QString> logindBusAddress;
        // Whether to watch for a set clock (needs Linux).
        bool watchClockSet = true;
    };

    explicit SystemEvents(QObject* parent = nullptr);
    explicit SystemEvents(Sources sources, QObject* parent = nullptr);
    ~SystemEvents() override;

    // Whether logind's sleep signals are being listened to (a bus was connected).
    bool isListeningToLogind() const { return m_logindConnected; }
    // Whether set clocks are noticed on this system.
    bool isWatchingClockSet() const { return m_clockSetFd >= 0; }

    // Takes one look for a sleep now; the detector's timer calls it.
    void lookForSleep();

Q_SIGNALS:
    void clockChanged();
    void didWake();

private Q_SLOTS:
    void logindPrepareForSleep(bool goingToSleep);

private:
    void watchClockSet();
    bool armClockSetTimer();
    void clockSetTimerReadable();
    void listenToLogind(const std::optional<QString>& busAddress);

    std::function<double()> m_sleptSeconds;
    double m_sleptAtLastLook = 0;
    QTimer m_detectorTimer;
    // A sleep logind announced and not yet reported as a wake by either source.
    bool m_logindSleepAnnounced = false;
    bool m_wakeReportedForAnnouncedSleep = false;

    int m_clockSetFd = -1;
    QObject* m_clockSetNotifier = nullptr;

    bool m_logindConnected = false;
    QString m_busConnectionName; // a private bus connection to close, or empty
};
