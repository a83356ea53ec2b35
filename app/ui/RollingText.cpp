/*
 * Shows one line of text and can roll changed characters upwards while the others stay put.
 * Setting a text keeps the old one as the leaving text, finds the cells that differ and starts the
 * animation. Each step repaints those cells, and the finish drops the leaving text, whose
 * emptiness tells the painting that no roll is in progress.
 */
#include "RollingText.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <cmath>

RollingText::RollingText(QWidget* parent) : QWidget(parent)
{
    m_roll.setParent(this);
    m_roll.setStartValue(0.0);
    m_roll.setEndValue(1.0);
    m_roll.setDuration(rollDurationMs);
    m_roll.setEasingCurve(QEasingCurve::Linear);
    connect(&m_roll, &QVariantAnimation::valueChanged, this, [this] { update(m_rollingCells); });
    connect(&m_roll, &QVariantAnimation::finished, this, [this] {
        m_leaving.clear();
        update(m_rollingCells);
    });
}

void RollingText::setText(const QString& text, bool roll)
{
    if (text == m_text)
        return;
    const QString previous = m_text;
    const bool sameShape = previous.size() == text.size();
    m_roll.stop();
    m_text = text;
    if (!sameShape)
        updateGeometry();
    const QRect cells = changedCells(previous, text);
    // Painting indexes both texts with the same position, so a roll needs equal lengths. A first
    // text, or one of another length, appears at once.
    if (roll && sameShape && !previous.isEmpty()) {
        m_leaving = previous;
        m_rollingCells = cells;
        m_roll.start();
    } else {
        m_leaving.clear();
    }
    update(sameShape ? cells : rect());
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

QRect RollingText::changedCells(const QString& from, const QString& to) const
{
    const QFontMetricsF metrics(font());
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
    // From 12:59:59 to 13:00:00 the first change is at index 1 and the last at 7, so the span runs
    // from the second digit to the end, unchanged colons included.
    const qreal left = metrics.horizontalAdvance(to.left(first));
    const qreal right = metrics.horizontalAdvance(to.left(last + 1));
    // Whole pixels around the cells, so antialiased edges are repainted too.
    return QRectF(left, 0, right - left, height()).toAlignedRect().adjusted(-1, 0, 1, 0);
}

void RollingText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetricsF metrics(font());
    const qreal y = metrics.ascent();
    if (m_leaving.isEmpty()) {
        painter.drawText(QPointF(0, y), m_text);
        return;
    }
    // Old characters move up by the progress of the roll; new ones rise from one line below.
    const qreal shift = m_roll.currentValue().toDouble() * height();
    qreal x = 0;
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        const QString now(m_text.at(i));
        if (m_text.at(i) == m_leaving.at(i)) {
            painter.drawText(QPointF(x, y), now);
        } else {
            // With a height of 40 and the roll a quarter done, the shift is 10: the old character
            // sits 10 above the baseline and the new one 30 below it. At the end the new one is on
            // the baseline.
            painter.drawText(QPointF(x, y - shift), QString(m_leaving.at(i)));
            painter.drawText(QPointF(x, y - shift + height()), now);
        }
        // Measured from the start of the text, the same way changedCells finds its edges.
        x = metrics.horizontalAdvance(m_text.left(i + 1));
    }
}

void RollingText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}
