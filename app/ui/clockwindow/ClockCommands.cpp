/*
 * Creates the clock's menu actions and directs the zoom ones to whichever clock window is active
 * when they are triggered. No window is stored: activeClockWindow() is asked afresh both on each
 * trigger and when deciding whether zooming is enabled. Copy Times and the clock check are only
 * created here, without a handler.
 */
#include "clockwindow/ClockCommands.h"

#include "clockcheck/CheckClockButton.h"
#include "clockwindow/ClockWindow.h"

#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

namespace {

// The first shortcut in the list is the primary one, which menus display; the parent owns the
// action.
QAction* command(const QString& title, const QList<QKeySequence>& shortcuts, QObject* parent)
{
    auto* action = new QAction(title, parent);
    action->setShortcuts(shortcuts);
    return action;
}

template<bool (ClockWindow::*zoom)()>
void zoomActiveClockWindow()
{
    // The active window may be none or of another kind, and then nothing happens. The zoom step's
    // bool result is dropped.
    if (ClockWindow* window = ClockCommands::activeClockWindow())
        (window->*zoom)();
}

} // namespace

ClockCommands::ClockCommands(QObject* parent) : QObject(parent)
{
    // Shift-Ctrl-C here; Qt turns Ctrl into Command on macOS.
    m_copyTimes = command(tr("Copy Times"), {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_C)}, this);
    // Ctrl+= too: on most keyboards "+" needs Shift, and the plain key is what people press.
    m_zoomIn = command(tr("Zoom In"), {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, this);
    m_zoomOut = command(tr("Zoom Out"), {QKeySequence::ZoomOut}, this);
    m_actualSize = command(tr("Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, this);
    connect(m_zoomIn, &QAction::triggered, this, zoomActiveClockWindow<&ClockWindow::zoomIn>);
    connect(m_zoomOut, &QAction::triggered, this, zoomActiveClockWindow<&ClockWindow::zoomOut>);
    connect(m_actualSize, &QAction::triggered, this, zoomActiveClockWindow<&ClockWindow::actualSize>);
    m_checkClock = new CheckClockButton(false, std::nullopt, {}, this);

    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ClockCommands::refreshZoom);
    // The signal reports only later changes, so the initial state is set here, after all three
    // zoom actions exist.
    refreshZoom();
}

void ClockCommands::refreshZoom()
{
    const bool clockWindowActive = activeClockWindow() != nullptr;
    for (QAction* zoom : {m_zoomIn, m_zoomOut, m_actualSize})
        zoom->setEnabled(clockWindowActive);
}

ClockWindow* ClockCommands::activeClockWindow()
{
    // Null both when the application has no active window and when the active one is not a
    // ClockWindow, such as a dialog.
    return qobject_cast<ClockWindow*>(QApplication::activeWindow());
}
