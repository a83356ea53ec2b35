#include "widgets/Popover.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QScreen>

#include <algorithm>

Popover::Popover(QWidget* content, QWidget* parent, bool composited)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_content(content)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    // With a compositor the rounded corners and the arrow are drawn with an alpha channel; without
    // one, a translucent window shows black where nothing is painted, so a mask cuts the shape.
    m_translucent = composited;
    setAttribute(Qt::WA_TranslucentBackground, m_translucent);
    m_content->setParent(this);
    m_content->installEventFilter(this);
}

void Popover::showAt(QWidget* anchor)
{
    m_anchor = anchor;
    refit();
    // The keyboard starts on the first control inside, as in a dialog; Qt gives a popup focus only
    // where it already has a focus widget.
    for (QWidget* next = nextInFocusChain(); next && next != this; next = next->nextInFocusChain()) {
        if (!isAncestorOf(next))
            continue;
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(this)) {
            next->setFocus(Qt::PopupFocusReason);
            break;
        }
    }
    show();
}

void Popover::refit()
{
    // A content of fixed width keeps it; any other takes its preferred width.
    const int width = m_content->minimumWidth() == m_content->maximumWidth() ? m_content->minimumWidth()
                                                                             : m_content->sizeHint().width();
    const int contentHeight =
        m_content->hasHeightForWidth() ? m_content->heightForWidth(width) : m_content->sizeHint().height();
    const QSize size(width, contentHeight + arrowHeight);

    const QRect anchorRect = anchorOnScreen();
    const QScreen* screen = m_anchor ? m_anchor->screen() : nullptr;
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
    const int tipX = anchorRect.center().x();
    int x = tipX - size.width() / 2;
    x = std::max(available.left(), std::min(x, available.right() + 1 - size.width()));
    m_below = anchorRect.bottom() + 1 + size.height() <= available.bottom() + 1
        || anchorRect.top() - size.height() < available.top();
    const int y = m_below ? anchorRect.bottom() + 1 : anchorRect.top() - size.height();
    m_arrowX = std::clamp(tipX - x, cornerRadius + arrowWidth / 2, size.width() - cornerRadius - arrowWidth / 2);

    setGeometry(QRect(QPoint(x, y), size));
    m_content->setGeometry(0, m_below ? arrowHeight : 0, width, contentHeight);
    m_outline = outline();
    if (m_translucent)
        clearMask();
    else
        setMask(QRegion(m_outline.toFillPolygon().toPolygon(), Qt::WindingFill));
    update();
}

QRect Popover::anchorOnScreen() const
{
    return m_anchor ? QRect(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size()) : QRect();
}

QPainterPath Popover::outline() const
{
    const QRectF body(0, m_below ? arrowHeight : 0, width(), height() - arrowHeight);
    QPainterPath path;
    path.addRoundedRect(body, cornerRadius, cornerRadius);
    QPainterPath arrow;
    const qreal half = arrowWidth / 2.0;
    if (m_below) {
        arrow.moveTo(m_arrowX - half, arrowHeight + 1);
        arrow.lineTo(m_arrowX, 0);
        arrow.lineTo(m_arrowX + half, arrowHeight + 1);
    } else {
        arrow.moveTo(m_arrowX - half, height() - arrowHeight - 1);
        arrow.lineTo(m_arrowX, height());
        arrow.lineTo(m_arrowX + half, height() - arrowHeight - 1);
    }
    arrow.closeSubpath();
    return path.united(arrow);
}

bool Popover::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_content && event->type() == QEvent::LayoutRequest && isVisible())
        refit();
    return QWidget::eventFilter(watched, event);
}

void Popover::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Under a mask every pixel inside it is the panel's: left unpainted, the edge pixels that the
    // antialiased outline only half covers would show black.
    if (!m_translucent)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawPath(m_outline);
}

void Popover::mousePressEvent(QMouseEvent* event)
{
    // A click on the anchor only closes the panel; replayed, it would open it again at once.
    if (!rect().contains(event->position().toPoint()) && anchorOnScreen().contains(event->globalPosition().toPoint()))
        setAttribute(Qt::WA_NoMouseReplay);
    QWidget::mousePressEvent(event);
}

void Popover::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    setAttribute(Qt::WA_NoMouseReplay, false);
    Q_EMIT closed();
}
