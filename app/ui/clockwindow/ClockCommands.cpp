#include "clockwindow/ClockCommands.h"

#include "clockcheck/CheckClockButton.h"
#include "clockcheck/ClockCheckCommands.h"
#include "clockwindow/ClockWindow.h"

#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <utility>

namespace {

QAction* command(const QString& title, const QList<QKeySequence>& shortcuts, QObject* parent, std::function<void()> run)
{
    auto* action = new QAction(title, parent);
    action->setShortcuts(shortcuts);
    QObject::connect(action, &QAction::triggered, parent, [run = std::move(run)] {
        if (run)
            run();
    });
    return action;
}

template<bool (ClockWindow::*zoom)()>
void zoomActiveClockWindow()
{
    if (ClockWindow* window = ClockCommands::activeClockWindow())
        (window->*zoom)();
}

} // namespace

ClockCommands::ClockCommands(Handlers handlers, QObject* parent) : QObject(parent)
{
    m_newWindow = command(tr("New Window"), {QKeySequence(Qt::CTRL | Qt::Key_N)}, this, handlers.openClockWindow);
    m_quit = command(tr("Quit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, this, handlers.quit);
    m_quit->setMenuRole(QAction::QuitRole);
    // Shift-Ctrl-C here; Qt turns Ctrl into Command on macOS.
    m_copyTimes = command(tr("Copy Times"), {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_C)}, this, handlers.copyTimes);
    // Ctrl+= too: on most keyboards "+" needs Shift, and the plain key is what people press.
    m_zoomIn = command(tr("Zoom In"), {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, this,
                       zoomActiveClockWindow<&ClockWindow::zoomIn>);
    m_zoomOut = command(tr("Zoom Out"), {QKeySequence::ZoomOut}, this, zoomActiveClockWindow<&ClockWindow::zoomOut>);
    m_actualSize = command(tr("Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, this,
                           zoomActiveClockWindow<&ClockWindow::actualSize>);
    m_checkClock = new CheckClockButton(false, std::nullopt, std::move(handlers.checkClock), this);
}

QMenu* ClockCommands::fill(QMenuBar* menuBar)
{
    QMenu* file = menuBar->addMenu(tr("&File"));
    file->addAction(m_newWindow);
    file->addSeparator();
    file->addAction(m_quit);

    QMenu* edit = menuBar->addMenu(tr("&Edit"));
    edit->addAction(m_copyTimes);

    QMenu* view = menuBar->addMenu(tr("&View"));
    view->addAction(m_zoomIn);
    view->addAction(m_zoomOut);
    view->addAction(m_actualSize);
    ClockCheckCommands::place(view, m_checkClock);
    return view;
}

ClockWindow* ClockCommands::activeClockWindow()
{
    return qobject_cast<ClockWindow*>(QApplication::activeWindow());
}
