#include "clockwindow/AspectLock.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QResizeEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

#include <cmath>
#include <cstdlib>

AspectLock::AspectLock(QWidget* window, QWidget* content, const QSizeF& shape)
    : QObject(window)
    , m_window(window)
    , m_content(content)
    , m_shape(shape)
{
    m_content->setMinimumSize(int(std::ceil(shape.width())), int(std::ceil(shape.height())));
    m_content->installEventFilter(this);
}

QSize AspectLock::windowSizeFor(const QSize& contentSize) const
{
    if (!m_content)
        return m_window->size();
    return contentSize + (m_window->size() - m_content->size());
}

bool AspectLock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_content && event->type() == QEvent::Resize) {
        // The side that changed more in this resize leads; a first size has no direction.
        const auto* resize = static_cast<QResizeEvent*>(event);
        const QSize old = resize->oldSize().isValid() ? resize->oldSize() : resize->size();
        const double ratio = m_shape.width() / m_shape.height();
        const QSize change = resize->size() - old;
        m_heightLeads = double(std::abs(change.height())) * ratio > double(std::abs(change.width()));
        if (m_pending)
            return false;
        // Corrected on the next turn of the event loop, after the window's own layout has run.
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
    QSize wanted = content;
    if (m_heightLeads)
        wanted.setWidth(int(std::lround(content.height() * ratio)));
    else
        wanted.setHeight(int(std::lround(content.width() / ratio)));
    // The side that follows must not carry the window off the screen: then the shape is kept at the
    // largest size the screen holds.
    if (const QScreen* screen = m_window->screen()) {
        const QSize chrome = m_window->frameGeometry().size() - content;
        const QSize room = screen->availableGeometry().size() - chrome;
        if (wanted.width() > room.width())
            wanted = QSize(room.width(), int(std::lround(room.width() / ratio)));
        if (wanted.height() > room.height())
            wanted = QSize(int(std::lround(room.height() * ratio)), room.height());
    }
    wanted = wanted.expandedTo(m_content->minimumSize());
    if (std::abs(wanted.width() - content.width()) > tolerance
        || std::abs(wanted.height() - content.height()) > tolerance)
        m_window->resize(windowSizeFor(wanted));
}
