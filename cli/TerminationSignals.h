// Turns SIGINT and SIGTERM into a Qt signal on the main thread (through a self-pipe), so a
// long-running command can end its event loop cleanly on Ctrl-C.
#pragma once

#include <QtCore/QObject>

#include <csignal>

class QSocketNotifier;

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // Installs the handlers; the previous ones come back when the object is destroyed. One at a time.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    bool isActive() const { return m_notifier != nullptr; }

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readPipe();

    QSocketNotifier* m_notifier = nullptr;
    struct sigaction m_previousInterrupt {};
    struct sigaction m_previousTerminate {};
};
