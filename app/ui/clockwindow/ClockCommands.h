// The clock's menu commands: Copy Times, the zoom steps and the clock check. One set of actions,
// placed into every menu bar that shows them; the owner connects what each one does.
#pragma once

#include <QtCore/QObject>

class CheckClockButton;
class ClockWindow;
class QAction;

// The zoom commands are enabled only while a clock window is the active window, and act on it;
// the owner keeps Copy Times and the clock check enabled as the clock's state allows.
class ClockCommands : public QObject {
    Q_OBJECT

public:
    explicit ClockCommands(QObject* parent = nullptr);

    // The clock window that is the active window, or null.
    static ClockWindow* activeClockWindow();

    QAction* copyTimes() const { return m_copyTimes; }
    QAction* zoomIn() const { return m_zoomIn; }
    QAction* zoomOut() const { return m_zoomOut; }
    QAction* actualSize() const { return m_actualSize; }
    CheckClockButton* checkClock() const { return m_checkClock; }

public Q_SLOTS:
    // Enables the zoom commands exactly while a clock window is active (called again when the
    // active window changes, and before a menu showing them opens).
    void refreshZoom();

private:
    QAction* m_copyTimes;
    QAction* m_zoomIn;
    QAction* m_zoomOut;
    QAction* m_actualSize;
    CheckClockButton* m_checkClock;
};
