// The clock's menu commands: New Window and Quit (File), Copy Times (Edit), the zoom steps and the
// clock check (View). One set of actions, placed into each menu bar that shows them.
#pragma once

#include <QtCore/QObject>

#include <functional>

class CheckClockButton;
class ClockWindow;
class QAction;
class QMenu;
class QMenuBar;

// The zoom commands act on the active window only when it is a clock window; with any other
// window active they do nothing.
class ClockCommands : public QObject {
    Q_OBJECT

public:
    struct Handlers {
        std::function<void()> openClockWindow; // New Window: reopen or raise the one clock window
        std::function<void()> copyTimes;
        std::function<void()> checkClock;
        std::function<void()> quit;
    };

    explicit ClockCommands(Handlers handlers, QObject* parent = nullptr);

    // Adds the File, Edit and View menus to `menuBar`; returns the View menu, which others extend.
    QMenu* fill(QMenuBar* menuBar);

    // The clock window that is the active window, or null.
    static ClockWindow* activeClockWindow();

    QAction* newWindow() const { return m_newWindow; }
    QAction* quit() const { return m_quit; }
    QAction* copyTimes() const { return m_copyTimes; }
    QAction* zoomIn() const { return m_zoomIn; }
    QAction* zoomOut() const { return m_zoomOut; }
    QAction* actualSize() const { return m_actualSize; }
    CheckClockButton* checkClock() const { return m_checkClock; }

private:
    QAction* m_newWindow;
    QAction* m_quit;
    QAction* m_copyTimes;
    QAction* m_zoomIn;
    QAction* m_zoomOut;
    QAction* m_actualSize;
    CheckClockButton* m_checkClock;
};
