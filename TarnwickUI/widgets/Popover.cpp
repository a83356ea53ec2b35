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

void Popover::showAt(QWidget* anchor, Edge edge)
{
    m_anchor = anchor;
    m_edge = edge;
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
    const bool beside = m_edge == Edge::trailing;
    const QSize size = beside ? QSize(width + arrowHeight, contentHeight) : QSize(width, contentHeight + arrowHeight);

    const QRect anchorRect = anchorOnScreen();
    const QScreen* screen = m_anchor ? m_anchor->screen() : nullptr;
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
    const auto clamped = [](int value, int low, int high) { return std::max(low, std::min(value, high)); };
    QPoint origin;
    if (beside) {
        // Trailing is the right in a left-to-right layout; the other side only when this one has no room.
        const bool rightToLeft = m_anchor && m_anchor->layoutDirection() == Qt::RightToLeft;
        const bool roomRight = anchorRect.right() + 1 + size.width() <= available.right() + 1;
        const bool roomLeft = anchorRect.left() - size.width() >= available.left();
        const bool right = rightToLeft ? !roomLeft && roomRight : roomRight || !roomLeft;
        m_side = right == !rightToLeft ? Side::after : Side::before;
        const int tipY = anchorRect.center().y();
        origin = QPoint(right ? anchorRect.right() + 1 : anchorRect.left() - size.width(),
                        clamped(tipY - size.height() / 2, available.top(), available.bottom() + 1 - size.height()));
        m_arrowAt =
            std::clamp(tipY - origin.y(), cornerRadius + arrowWidth / 2, size.height() - cornerRadius - arrowWidth / 2);
        const bool arrowLeft = right;
        m_content->setGeometry(arrowLeft ? arrowHeight : 0, 0, width, contentHeight);
    } else {
        const int tipX = anchorRect.center().x();
        const bool below = anchorRect.bottom() + 1 + size.height() <= available.bottom() + 1
            || anchorRect.top() - size.height() < available.top();
        m_side = below ? Side::below : Side::above;
        origin = QPoint(clamped(tipX - size.width() / 2, available.left(), available.right() + 1 - size.width()),
                        below ? anchorRect.bottom() + 1 : anchorRect.top() - size.height());
        m_arrowAt =
            std::clamp(tipX - origin.x(), cornerRadius + arrowWidth / 2, size.width() - cornerRadius - arrowWidth / 2);
        m_content->setGeometry(0, below ? arrowHeight : 0, width, contentHeight);
    }

    setGeometry(QRect(origin, size));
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
    // The body leaves room for the arrow on the side facing the anchor; the arrow's tip touches
    // the panel's edge there, its base overlapping the body by a pixel so the two join.
    const bool arrowLeft = isArrowLeft();
    QRectF body(0, 0, width(), height());
    switch (m_side) {
    case Side::below:
        body.setTop(arrowHeight);
        break;
    case Side::above:
        body.setBottom(height() - arrowHeight);
        break;
    case Side::after:
    case Side::before:
        if (arrowLeft)
            body.setLeft(arrowHeight);
        else
            body.setRight(width() - arrowHeight);
        break;
    }
    QPainterPath path;
    path.addRoundedRect(body, cornerRadius, cornerRadius);
    QPainterPath arrow;
    const qreal half = arrowWidth / 2.0;
    switch (m_side) {
    case Side::below:
        arrow.moveTo(m_arrowAt - half, arrowHeight + 1);
        arrow.lineTo(m_arrowAt, 0);
        arrow.lineTo(m_arrowAt + half, arrowHeight + 1);
        break;
    case Side::above:
        arrow.moveTo(m_arrowAt - half, height() - arrowHeight - 1);
        arrow.lineTo(m_arrowAt, height());
        arrow.lineTo(m_arrowAt + half, height() - arrowHeight - 1);
        break;
    case Side::after:
    case Side::before:
        if (arrowLeft) {
            arrow.moveTo(arrowHeight + 1, m_arrowAt - half);
            arrow.lineTo(0, m_arrowAt);
            arrow.lineTo(arrowHeight + 1, m_arrowAt + half);
        } else {
            arrow.moveTo(width() - arrowHeight - 1, m_arrowAt - half);
            arrow.lineTo(width(), m_arrowAt);
            arrow.lineTo(width() - arrowHeight - 1, m_arrowAt + half);
        }
        break;
    }
    arrow.closeSubpath();
    return path.united(arrow);
}

bool Popover::isArrowLeft() const
{
    // Beside the anchor the arrow is on the panel's edge that faces it.
    const bool rightToLeft = m_anchor && m_anchor->layoutDirection() == Qt::RightToLeft;
    return (m_side == Side::after) != rightToLeft;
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
