/*
 * Holds a window's content at a fixed width-to-height ratio while the window is resized. A resize
 * seen by the event filter queues one correction for a later pass of the event loop. The
 * correction compares the content with the last size it settled on, recomputes the side that moved
 * less and resizes the window to suit.
 */
#include "AspectLock.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <cmath>
#include <cstdlib>

AspectLock::AspectLock(QWidget* window, QWidget* content, const QSizeF& shape)
    : QObject(window), m_window(window), m_content(content), m_shape(shape)
{
    m_content->setMinimumSize(int(std::ceil(shape.width())), int(std::ceil(shape.height())));
    m_lastContent = m_content->size();
    m_window->installEventFilter(this);
}

QSize AspectLock::windowSizeFor(const QSize& contentSize) const
{
    if (!m_content)
        return m_window->size();
    return contentSize + (m_window->size() - m_content->size());
}

bool AspectLock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Resize && !m_pending) {
        // The content follows the window's size only once the window's layout has run.
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            correct();
        });
    }
    return false;
}

void AspectLock::correct()
{
    if (!m_content || m_window->isFullScreen() || m_window->isMaximized())
        return;
    const QSize content = m_content->size();
    const double ratio = m_shape.width() / m_shape.height();
    const int widthChange = std::abs(content.width() - m_lastContent.width());
    const int heightChange = std::abs(content.height() - m_lastContent.height());
    QSize wanted = content;
    // The side that moved more leads. For a 300 by 200 shape, dragging the width to 330 gives a
    // height of 220, and dragging the height to 220 gives a width of 330.
    if (double(heightChange) * ratio > double(widthChange))
        wanted.setWidth(int(std::lround(content.height() * ratio)));
    else
        wanted.setHeight(int(std::lround(content.width() / ratio)));
    wanted = wanted.expandedTo(m_content->minimumSize());
    // Stored before the resize, because the event that resize causes leads back here and is
    // measured against it.
    m_lastContent = wanted;
    if (std::abs(wanted.width() - content.width()) > tolerance || std::abs(wanted.height() - content.height()) > tolerance)
        m_window->resize(windowSizeFor(wanted));
}
