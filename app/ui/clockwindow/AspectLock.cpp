#include "clockwindow/AspectLock.h"

#include "windows/WindowAspectHints.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QResizeEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

AspectLock::AspectLock(QWidget* window, QWidget* content, const QSizeF& shape)
    : QObject(window)
    , m_window(window)
    , m_content(content)
    , m_shape(shape)
    , m_hints(new WindowAspectHints(window))
{
    m_content->setMinimumSize(int(std::ceil(shape.width())), int(std::ceil(shape.height())));
    m_content->installEventFilter(this);
    // A drag on the window manager's stand-in hints ends a step out of shape.
    connect(m_hints, &WindowAspectHints::dragEnded, this, &AspectLock::correct);
    updateHints();
}

void AspectLock::updateHints()
{
    if (!m_content)
        return;
    // Whole numbers for the hints; hundredths keep a fractional shape's ratio.
    const QSize ratio(int(std::lround(m_shape.width() * 100)), int(std::lround(m_shape.height() * 100)));
    m_hints->set(ratio, m_window->size() - m_content->size());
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
        // The menu bar or toolbar may have changed height with the window.
        updateHints();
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
    // Mid-drag the window manager sizes the window again at the next step.
    if (!m_content || m_window->isFullScreen() || m_window->isMaximized() || m_hints->isFollowingDrag())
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
    // The shape counts as kept while the shorter side is within a pixel of it, whichever side
    // leads: a window manager keeping the aspect hints rounds its side its own way, and measuring
    // on the longer side would answer each rounding with another, the window creeping smaller.
    const double heightError = std::abs(content.width() / ratio - content.height());
    const double widthError = std::abs(content.height() * ratio - content.width());
    const bool inShape = std::min(heightError, widthError) <= tolerance;
    const bool aboveMinimum =
        content.width() >= m_content->minimumWidth() && content.height() >= m_content->minimumHeight();
    if (!(inShape && aboveMinimum) && wanted != content)
        m_window->resize(windowSizeFor(wanted));
}
