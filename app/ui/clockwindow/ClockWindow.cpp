/*
 * Holds the readouts at a locked aspect ratio and turns zoom commands into window sizes. A zoom
 * command measures the present factor from the content's width, asks ClockZoom for a neighbouring
 * step, and passes it to zoomTo, which adds toolbar and frame to the content size and places the
 * result on the screen. The first showing picks its size separately, in setVisible.
 */
#include "clockwindow/ClockWindow.h"

#include "clockwindow/AspectLock.h"
#include "clockwindow/ClockLayout.h"
#include "clockwindow/ClockZoom.h"
#include "clockwindow/ContentView.h"
#include "readouts/ReadoutsView.h"
#include "windows/WindowSetup.h"

#include <QtGui/QScreen>

ClockWindow::ClockWindow(ReadoutsView* readouts, Preferences& preferences, const ClockLayout& layout, QWidget* parent)
    : QMainWindow(parent)
    , m_layout(layout)
{
    setWindowTitle(QStringLiteral("Velmora"));
    // A window without a saved frame opens at its content's ideal size, 1.25 times the grid.
    m_content = new ContentView(readouts, ClockZoom::contentSize(m_layout.gridBaseSize(), ClockZoom::actualSize), this);
    setCentralWidget(m_content);
    readouts->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_aspectLock = new AspectLock(this, m_content, m_layout.gridBaseSize());
    new WindowSetup(this, autosaveName, preferences);
}

QString ClockWindow::titleBarText(const QString& title, const QString& subtitle)
{
    if (subtitle.isEmpty())
        return title;
    return title + QStringLiteral(" \u2014 ") + subtitle;
}

void ClockWindow::setTitles(const QString& title, const QString& subtitle)
{
    setWindowTitle(titleBarText(title, subtitle));
}

ReadoutsView& ClockWindow::readouts() const
{
    return m_content->readouts();
}

double ClockWindow::zoomFactor() const
{
    // The factor is measured, not stored, so it also holds after the user drags the window's edge.
    // Whole-pixel rounding can put it slightly beside a step, which the step tolerance absorbs.
    return m_content->width() / m_layout.gridBaseSize().width();
}

bool ClockWindow::zoomIn()
{
    const auto target = ClockZoom::zoomInTarget(zoomFactor());
    return target && zoomTo(*target, true);
}

bool ClockWindow::zoomOut()
{
    const auto target = ClockZoom::zoomOutTarget(zoomFactor());
    return target && zoomTo(*target, false);
}

bool ClockWindow::actualSize()
{
    // Returning to the standard size is not refused for lack of room; only zooming in is.
    return zoomTo(ClockZoom::actualSize, false);
}

bool ClockWindow::zoomTo(double factor, bool mustFit)
{
    if (isFullScreen())
        return false;
    const QSize content = ClockZoom::contentSize(m_layout.gridBaseSize(), factor);
    const QSize windowSize = m_aspectLock->windowSizeFor(content);
    // Three sizes nest here: the content, the window around it, and the frame with the window
    // system's borders. The difference between the present frame and window gives the border size,
    // which is carried over to the new size.
    const QSize frameSize = windowSize + (frameGeometry().size() - size());
    const QScreen* display = screen();
    const std::optional<QRect> available = display ? std::optional(display->availableGeometry()) : std::nullopt;
    if (mustFit && available && !ClockZoom::fits(frameSize, *available))
        return false;
    // Nothing is reported as changed when both size and position would stay the same.
    const QRect frame = ClockZoom::placedFrame(frameGeometry(), frameSize, available);
    if (frame.size() == frameGeometry().size() && frame.topLeft() == frameGeometry().topLeft())
        return false;
    resize(windowSize);
    move(frame.topLeft());
    return true;
}

void ClockWindow::setVisible(bool visible)
{
    // Qt sets WA_Resized on any explicit resize, including the one below. The opening size is
    // therefore chosen only while nothing has sized the window, and hiding and showing it later
    // keeps the user's size.
    if (visible && !testAttribute(Qt::WA_Resized)) {
        // On a small or strongly scaled screen the ideal size may not fit: then a smaller step.
        const QSize chrome = sizeHint() - m_content->sizeHint();
        const QScreen* display = screen();
        const double factor = display
            ? ClockZoom::openingFactor(m_layout.gridBaseSize(), chrome, display->availableGeometry())
            : ClockZoom::actualSize;
        resize(ClockZoom::contentSize(m_layout.gridBaseSize(), factor) + chrome);
    }
    QMainWindow::setVisible(visible);
}

void ClockWindow::addContextAction(QAction* action)
{
    readouts().addAction(action);
}
