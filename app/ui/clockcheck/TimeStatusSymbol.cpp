/*
 * Draws the clock check's result as a filled or outlined circle, either into a caller's painter
 * through the static paint() or as a small widget. A state and the checking flag are reduced to a
 * shown state, that to a look, and the look decides colour and shape. The setters compare looks
 * before and after, so the widget repaints only when its picture changes.
 */
#include "clockcheck/TimeStatusSymbol.h"

#include "appearance/NamedColors.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double outlineFraction = 0.16;
constexpr double thinnestOutline = 1;

} // namespace

// The stored result is not overwritten by a running check, so it shows again once the flag is
// cleared.
TimeCheckState TimeStatusSymbol::shownState(const TimeCheckState& state, bool isChecking)
{
    return isChecking ? TimeCheckState::checking() : state;
}

TimeStatusSymbol::Look TimeStatusSymbol::look(const TimeCheckState& shown)
{
    if (shown.is<TimeCheckState::Verified>())
        return Look::filledGreen;
    if (shown.is<TimeCheckState::Corrected>())
        return Look::filledRed;
    // Every state other than Verified and Corrected ends here, including any kind added later.
    return Look::outline;
}

double TimeStatusSymbol::outlineWidth(double size)
{
    // The outline scales with the symbol until the minimum takes over below 6.25: size 10 gives
    // 1.6, size 5 gives 1 rather than 0.8.
    return std::max(outlineFraction * size, thinnestOutline);
}

void TimeStatusSymbol::paint(QPainter& painter, const QPointF& topLeft, double size, Look look, const QPalette& palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square(topLeft, QSizeF(size, size));
    if (look == Look::outline) {
        // The pen straddles its path, so the path runs half a pen inside the square.
        const double width = outlineWidth(size);
        painter.setPen(QPen(NamedColors::primaryText(palette), width));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(square.adjusted(width / 2, width / 2, -width / 2, -width / 2));
    } else {
        // Without a pen the filled circle ends exactly at the square, the same outer size as the
        // outlined one.
        painter.setPen(Qt::NoPen);
        painter.setBrush(look == Look::filledGreen ? NamedColors::systemGreen(palette)
                                                   : NamedColors::systemRed(palette));
        painter.drawEllipse(square);
    }
    painter.restore();
}

TimeStatusSymbol::TimeStatusSymbol(const TimeCheckState& state, bool isChecking, double size, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_isChecking(isChecking)
    , m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TimeStatusSymbol::setState(const TimeCheckState& state)
{
    // Must be read before the member changes, or the comparison below could never differ.
    const Look before = look();
    m_state = state;
    if (look() != before)
        update();
}

void TimeStatusSymbol::setChecking(bool isChecking)
{
    const Look before = look();
    m_isChecking = isChecking;
    if (look() != before)
        update();
}

QSize TimeStatusSymbol::sizeHint() const
{
    // Rounded up so a fractional symbol is not cut off: 11.5 asks for 12 pixels, and painting then
    // centres it with 0.25 on each side.
    const int side = int(std::ceil(m_size));
    return {side, side};
}

void TimeStatusSymbol::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPointF topLeft((width() - m_size) / 2, (height() - m_size) / 2);
    paint(painter, topLeft, m_size, look(), palette());
}
