/*
 * Animates a busy bar by hand: a timer advances a clock, position() turns that clock into an eased
 * place along the track, and paintEvent() draws the chunk there. The timer runs only between
 * showing and hiding; the clock is kept, so the chunk resumes where it stood.
 */
#include "widgets/BusyIndicator.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>

BusyIndicator::BusyIndicator(const QSize& size, QWidget* parent) : QProgressBar(parent)
{
    setRange(0, 0); // indeterminate
    setTextVisible(false);
    setFixedSize(size);
    m_frames.setInterval(frameIntervalMs);
    connect(&m_frames, &QTimer::timeout, this, [this] {
        // Wraps to 0 after a round trip of 1800 ms, so the count cannot grow without end.
        m_elapsedMs = (m_elapsedMs + frameIntervalMs) % (2 * sweepMs);
        update();
    });
}

double BusyIndicator::position() const
{
    // There and back, easing at the ends.
    const double phase = double(m_elapsedMs % (2 * sweepMs)) / sweepMs; // 0..2
    // At 1200 ms the phase is 1.33, folded back to 0.67, and the cosine of -0.5 gives 0.75.
    const double linear = phase <= 1 ? phase : 2 - phase;
    return (1 - std::cos(linear * M_PI)) / 2;
}

void BusyIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = track.height() / 2;
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRoundedRect(track, radius, radius);
    const double chunkWidth = std::max(track.height(), track.width() / 3);
    const QRectF chunk(track.left() + position() * (track.width() - chunkWidth), track.top(), chunkWidth,
                       track.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Highlight));
    painter.drawRoundedRect(chunk, radius, radius);
}

void BusyIndicator::showEvent(QShowEvent* event)
{
    QProgressBar::showEvent(event);
    m_frames.start();
}

void BusyIndicator::hideEvent(QHideEvent* event)
{
    QProgressBar::hideEvent(event);
    m_frames.stop();
}
