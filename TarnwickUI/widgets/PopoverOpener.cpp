/*
 * Ties one popover at a time to its anchor: each opening builds a new one as a child of the
 * anchor's window, and closing it schedules its deletion and returns the focus.
 */
#include "widgets/PopoverOpener.h"

#include "widgets/PopoverAccessibility.h"

PopoverOpener::PopoverOpener(QWidget* anchor) : m_anchor(anchor)
{
    PopoverAccessibility::install();
    PopoverAccessibility::markAnchor(anchor);
}

PopoverOpener::~PopoverOpener()
{
    delete m_popover;
}

void PopoverOpener::open(QWidget* content)
{
    // The previous one may still wait for its deferred deletion.
    delete m_popover;
    m_popover = new Popover(content, m_anchor->window());
    // The signal comes from the popover's own hideEvent, so it is deleted later, not while still
    // handling that event. The lambda holds this popover, not m_popover, which may point to a
    // newer one by then.
    QObject::connect(m_popover, &Popover::closed, m_anchor, [anchor = m_anchor, closed = QPointer<Popover>(m_popover)] {
        if (closed)
            closed->deleteLater();
        if (anchor->focusPolicy() & Qt::TabFocus && anchor->isVisible())
            anchor->setFocus(Qt::PopupFocusReason);
    });
    m_popover->showAt(m_anchor);
}

void PopoverOpener::close()
{
    if (m_popover)
        m_popover->close();
}

bool PopoverOpener::isShowing() const
{
    return m_popover && m_popover->isVisible();
}

QWidget* PopoverOpener::content() const
{
    return isShowing() ? m_popover->content() : nullptr;
}
