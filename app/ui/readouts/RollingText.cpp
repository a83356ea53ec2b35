#include "readouts/RollingText.h"

#include "appearance/NamedColors.h"
#include "readouts/RollClock.h"

#include <QtCore/QEvent>
#include <QtGui/QFocusEvent>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

RollingText::RollingText(QWidget* parent) : QWidget(parent)
{
    // The text fills its own background, with the painter it draws with: Qt's background fill
    // would open a second painter for every repaint of a tick or a frame of a roll.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

RollingText::~RollingText()
{
    RollClock::shared().remove(this);
}

void RollingText::setText(const QString& text, bool roll)
{
    if (text == m_text)
        return;
    const QString previous = m_text;
    const bool sameShape = previous.size() == text.size();
    const bool wasRolling = isRolling();
    RollClock::shared().remove(this);
    m_text = text;
    measure();
    if (!sameShape)
        updateGeometry();
    const QRect cells = changedCells(previous, text);
    if (roll && sameShape && !previous.isEmpty()) {
        const QRect interrupted = wasRolling ? m_rollingCells : QRect();
        m_leaving = previous;
        m_rollingCells = cells;
        m_rollProgress = 0;
        // Qt's animations would each advance sixty times a second on their own; the shared
        // RollClock draws all rolls on the tick's beats, at a fraction of the wakeups and
        // repaints.
        RollClock& clock = RollClock::shared();
        m_rollStart = clock.now();
        clock.add(this, m_rollStart + rollDurationMs, [this](qint64 now) { setRollTime(now - m_rollStart); });
        // The first frame shows the old characters where they are: only the cells of a roll cut
        // short need drawing now.
        update(interrupted);
        return;
    }
    m_leaving.clear();
    if (sameShape)
        repaint(cells);
    else
        update(rect()); // after the new geometry is laid out
}

void RollingText::setRollTime(qint64 elapsedMs)
{
    if (!isRolling())
        return;
    // Frames come on the tick's beats, a few milliseconds either side of the roll's end: the one
    // nearest the end shows it, rather than one more frame a beat later.
    if (elapsedMs >= rollDurationMs - RollClock::frameIntervalMs / 2) {
        endRoll();
        return;
    }
    m_rollProgress = qreal(std::max<qint64>(elapsedMs, 0)) / rollDurationMs;
    // Painted at once, on the beat: update() would post a request and have the event loop run
    // once more only to paint it, which costs more than a pass of its own for each readout.
    repaint(m_rollingCells);
}

void RollingText::endRoll()
{
    RollClock::shared().remove(this);
    m_leaving.clear();
    repaint(m_rollingCells);
}

qreal RollingText::baseline() const
{
    return QFontMetricsF(font()).ascent();
}

QSize RollingText::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return QSize(int(std::ceil(metrics.horizontalAdvance(m_text))),
                 int(std::ceil(metrics.leading() + metrics.ascent() + metrics.descent())));
}

void RollingText::measure()
{
    // Monospaced digits do not kern, so each edge is the sum of the advances before it.
    m_edges.resize(m_text.size() + 1);
    m_edges[0] = 0;
    for (qsizetype i = 0; i < m_text.size(); ++i)
        m_edges[i + 1] = m_edges[i] + advance(m_text.at(i));
}

qreal RollingText::advance(QChar c)
{
    auto found = m_advances.find(c);
    if (found == m_advances.end())
        found = m_advances.insert(c, QFontMetricsF(font()).horizontalAdvance(c));
    return *found;
}

QRect RollingText::changedCells(const QString& from, const QString& to) const
{
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < qMin(from.size(), to.size()); ++i) {
        if (from.at(i) != to.at(i)) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return {};
    // `to` is the shown text, whose edges measure() has just taken.
    const qreal left = m_edges[first];
    const qreal right = m_edges[last + 1];
    // Whole pixels around the cells, so antialiased edges are repainted too.
    return QRectF(left, 0, right - left, height()).toAlignedRect().adjusted(-1, 0, 1, 0);
}

void RollingText::paintEvent(QPaintEvent* event)
{
    // A painter on a widget starts with its font and its foreground colour as the pen.
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, palette().color(backgroundRole()));
    // Old characters move up by the progress of the roll; new ones rise from one line below.
    // Only the characters in the repainted cells are drawn (a tick or a frame of a roll touches
    // only those), each from its laid-out glyph; static texts are placed by their top left.
    const bool rolling = isRolling();
    const qreal shift = rolling ? m_rollProgress * height() : 0;
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        const qreal x = m_edges[i];
        if (x > dirty.right() + 1 || m_edges[i + 1] < dirty.left() - 1)
            continue;
        if (rolling && m_text.at(i) != m_leaving.at(i)) {
            painter.drawStaticText(QPointF(x, -shift), glyph(m_leaving.at(i)));
            painter.drawStaticText(QPointF(x, height() - shift), glyph(m_text.at(i)));
        } else {
            painter.drawStaticText(QPointF(x, 0), glyph(m_text.at(i)));
        }
    }
    if (hasFocus() && m_focusMarked) {
        // The focus mark: an outline in the highlight colour along the widget's edge.
        painter.setPen(QPen(NamedColors::focusMark(palette()), focusMarkWidth));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = focusMarkWidth / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
}

void RollingText::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Marked when the keyboard brought the focus; a window that opens or comes back to the front
    // keeps what it showed, so a clock face opened with the mouse shows no mark.
    if (event->reason() != Qt::ActiveWindowFocusReason)
        m_focusMarked = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
            || event->reason() == Qt::ShortcutFocusReason;
    update();
}

void RollingText::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

const QStaticText& RollingText::glyph(QChar c)
{
    auto found = m_glyphs.find(c);
    if (found == m_glyphs.end()) {
        QStaticText text{QString(c)};
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font());
        found = m_glyphs.insert(c, text);
    }
    return *found;
}

void RollingText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_glyphs.clear();
        m_advances.clear();
        measure();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}
