/*
 * Lays out and paints a two-line date whose size follows from the layout and the scale alone, not
 * from the text. The setters for date and scale end up in placeLines(), which caches the baseline
 * origins that paintEvent() draws from. Code that changes the date, font or scale must therefore
 * call placeLines() before the next repaint.
 */
#include "readouts/DateStampView.h"

#include "appearance/NamedColors.h"
#include "clockwindow/ClockFonts.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <cmath>

namespace {

// Room the stamp adds above and below the readout's capitals.
constexpr double verticalRoom = 2;

} // namespace

DateStampView::Geometry DateStampView::geometry(const ClockLayout& layout, double scale)
{
    // Each line gets half of the cap height left after the gap. With a cap height of 30, a gap of
    // 4 and scale 1, halfCaps is 13, the baselines fall at 14 and 31 and the height is 32, so the
    // year lands on the alignment baseline, also 31.
    const double halfCaps = (layout.readoutCapHeight() - ClockLayout::dateStampLineGap) * 0.5;
    Geometry g;
    g.size = QSizeF(layout.dateStampWidth() * scale, (verticalRoom + layout.readoutCapHeight()) * scale);
    g.firstBaseline = (halfCaps + 1) * scale;
    g.secondBaseline = g.firstBaseline + (halfCaps + ClockLayout::dateStampLineGap) * scale;
    g.alignmentBaseline = g.size.height() - scale;
    return g;
}

QString DateStampView::accessibleText(const DateStamp& date)
{
    return date.monthName + QLatin1Char(' ') + date.day + QStringLiteral(", ") + date.year;
}

// fontAt() reads m_layout while m_font is being initialised, so m_layout and m_scale must stay
// declared before m_font.
DateStampView::DateStampView(const ClockLayout& layout, QWidget* parent)
    : QWidget(parent)
    , m_layout(layout)
    , m_font(fontAt(m_scale))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    placeLines();
}

QFont DateStampView::fontAt(double scale) const
{
    return ClockFonts::dateStamp(m_layout.dateStampFontSize() * scale);
}

void DateStampView::setDate(const DateStamp& date)
{
    if (date == m_date)
        return;
    m_date = date;
    setAccessibleName(accessibleText(date));
    placeLines();
    // A repaint is enough: the size hint does not depend on the date.
    update();
}

void DateStampView::setScale(double scale)
{
    // The font is asked afresh, so one of another size at the same scale (a new DPI) is taken up.
    const QFont font = fontAt(scale);
    if (scale == m_scale && font == m_font)
        return;
    m_scale = scale;
    m_font = font;
    placeLines();
    updateGeometry();
    update();
}

void DateStampView::placeLines()
{
    const Geometry g = geometry();
    const QFontMetricsF metrics(m_font);
    // Line 1: the day stands out, the month recedes; centred as one text.
    const QString dayAndSpace = m_date.day + QLatin1Char(' ');
    const qreal left = (g.size.width() - metrics.horizontalAdvance(dayAndSpace + m_date.month)) / 2;
    m_dayOrigin = QPointF(left, g.firstBaseline);
    m_monthOrigin = QPointF(left + metrics.horizontalAdvance(dayAndSpace), g.firstBaseline);
    m_yearOrigin = QPointF((g.size.width() - metrics.horizontalAdvance(m_date.year)) / 2, g.secondBaseline);
}

QSize DateStampView::sizeHint() const
{
    // Rounded up so that a fractional size is not cut: 40.2 becomes 41.
    const QSizeF size = geometry().size;
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

void DateStampView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(m_font);
    painter.setPen(NamedColors::primaryText(palette()));
    painter.drawText(m_dayOrigin, m_date.day);
    painter.setPen(NamedColors::secondaryText(palette()));
    painter.drawText(m_monthOrigin, m_date.month);
    painter.drawText(m_yearOrigin, m_date.year);
}
