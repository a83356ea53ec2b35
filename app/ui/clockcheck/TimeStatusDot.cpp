/*
 * Keeps the last state and checking flag it was given, draws the symbol they lead to, and passes
 * changes on to the popover while it is open. Mouse, Space and Return all end in clicked(), which
 * opens the popover. The setters return early on an unchanged value and repaint only when the
 * symbol's look differs.
 */
#include "clockcheck/TimeStatusDot.h"

#include "appearance/NamedColors.h"
#include "clockcheck/ClockCheckWording.h"
#include "clockcheck/TimeStatusPopover.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

TimeStatusDot::TimeStatusDot(const TimeCheckState& state, bool isChecking, double size, std::function<void()> checkNow,
                             QWidget* parent)
    : QAbstractButton(parent)
    , m_state(state)
    , m_isChecking(isChecking)
    , m_size(size)
    , m_checkNow(std::move(checkNow))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A stop of Tab: Space or Return opens the popover, which gives focus back when it closes.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ArrowCursor);
    refreshTitle();
    connect(this, &QAbstractButton::clicked, this, &TimeStatusDot::openPopover);
}

void TimeStatusDot::setState(const TimeCheckState& state)
{
    if (state == m_state)
        return;
    // Taken before the member changes, because look() reads the members.
    const TimeCheckDot::Look before = look();
    m_state = state;
    refreshTitle();
    if (TimeStatusPopover* contents = popoverContents())
        contents->setState(state);
    // Two states can share one look; the title and the popover are refreshed above regardless.
    if (look() != before)
        update();
}

void TimeStatusDot::setChecking(bool isChecking)
{
    if (isChecking == m_isChecking)
        return;
    const TimeCheckDot::Look before = look();
    m_isChecking = isChecking;
    if (TimeStatusPopover* contents = popoverContents())
        contents->setChecking(isChecking);
    if (look() != before)
        update();
}

void TimeStatusDot::setSymbolSize(double size)
{
    if (size == m_size)
        return;
    m_size = size;
    // sizeHint() grows with the symbol, so the layout has to ask for it again.
    updateGeometry();
    update();
}

TimeCheckDot::Look TimeStatusDot::look() const
{
    return TimeCheckDot::look(TimeCheckDot::shownState(m_state, m_isChecking));
}

void TimeStatusDot::refreshTitle()
{
    const QString title = ClockCheckWording::title(m_state);
    setToolTip(title);
    setAccessibleName(title);
}

TimeStatusPopover* TimeStatusDot::popoverContents() const
{
    // The cast holds because openPopover() is the one place that fills m_popover, with a
    // TimeStatusPopover; null stays null.
    return static_cast<TimeStatusPopover*>(m_popover.content());
}

void TimeStatusDot::openPopover()
{
    if (m_popover.isShowing())
        return;
    // Built afresh for each opening, so it always starts from the current state.
    auto* contents = new TimeStatusPopover(m_state, m_isChecking, m_checkNow);
    // The popover is closed before the signal goes out, so it is no longer open when the receiver
    // acts.
    connect(contents, &TimeCheckPanel::openSettingsRequested, this, [this] {
        m_popover.close();
        Q_EMIT openSettingsRequested();
    });
    m_popover.open(contents);
}

QSize TimeStatusDot::sizeHint() const
{
    // Rounded up so a fractional symbol keeps its full margins: 13.5 + 12 = 25.5 gives 26.
    const int side = int(std::ceil(m_size + 2 * clickMargin));
    return {side, side};
}

void TimeStatusDot::keyPressEvent(QKeyEvent* event)
{
    // A button clicks on Space; a control that opens a panel also on Return, as a default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Goes through clicked() like a mouse press, so the connection made in the constructor
        // opens the popover.
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TimeStatusDot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPointF topLeft((width() - m_size) / 2, (height() - m_size) / 2);
    TimeCheckDot::paint(painter, topLeft, m_size, look(), palette());
    if (hasFocus()) {
        // The focus mark: a ring in the highlight colour around the symbol, inside the click margin.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(NamedColors::focusMark(palette()), focusMarkWidth));
        painter.setBrush(Qt::NoBrush);
        // Normally 3 pixels. In a button squeezed to width 22 around a symbol of 14 it is 4 - 1.5
        // = 2.5, which keeps the pen's width inside the widget's sides.
        const qreal gap = std::min(clickMargin / 2, (width() - m_size) / 2 - focusMarkWidth);
        painter.drawEllipse(QRectF(topLeft, QSizeF(m_size, m_size)).adjusted(-gap, -gap, gap, gap));
    }
}
