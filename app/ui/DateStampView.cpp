/*
 * Draws the date as a two-line stamp, day and month above the year. The size hint and the painting
 * take their measures from the same geometry calculation, so the baselines fit the space asked
 * for. A new scale triggers both relayout and repaint, a new date only a repaint, because the
 * stamp's size does not depend on its text.
 */
#include "DateStampView.h"

#include "ClockFonts.h"
#include "NamedColors.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <cmath>

namespace {

// Room the stamp adds above and below the readout's capitals.
constexpr double verticalRoom = 2;
// Gap between the stamp's two lines of capitals.
constexpr double lineGap = 3;

} // namespace

DateStampView::Geometry DateStampView::geometry(const ClockLayout& layout, double scale)
{
    // With capitals 23 high at scale 1, each line gets (23 - 3) / 2 = 10. The stamp is 25 high,
    // with the first baseline at 11 and the second at 11 + 13 = 24, which is also the alignment
    // baseline, one unit above the bottom.
    const double halfCaps = (layout.readoutCapHeight() - lineGap) * 0.5;
    Geometry g;
    g.size = QSizeF(layout.dateStampWidth() * scale, (verticalRoom + layout.readoutCapHeight()) * scale);
    g.firstBaseline = (halfCaps + 1) * scale;
    g.secondBaseline = g.firstBaseline + (halfCaps + lineGap) * scale;
    g.alignmentBaseline = g.size.height() - scale;
    return g;
}

QString DateStampView::accessibleText(const DateStamp& date)
{
    return date.monthName + QLatin1Char(' ') + date.day + QStringLiteral(", ") + date.year;
}

DateStampView::DateStampView(const ClockLayout& layout, QWidget* parent) : QWidget(parent), m_layout(layout)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DateStampView::setDate(const DateStamp& date)
{
    if (date == m_date)
        return;
    m_date = date;
    setAccessibleName(accessibleText(date));
    update();
}

void DateStampView::setScale(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    updateGeometry();
    update();
}

QSize DateStampView::sizeHint() const
{
    const QSizeF size = geometry().size;
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

void DateStampView::paintEvent(QPaintEvent*)
{
    const Geometry g = geometry();
    const QFont font = ClockFonts::dateStamp(m_layout.dateStampFontSize() * m_scale);
    const QFontMetricsF metrics(font);
    const QColor primary = NamedColors::primaryText(palette());
    const QColor secondary = NamedColors::secondaryText(palette());

    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);

    // Line 1: the day stands out, the month recedes; centred as one text.
    const QString dayAndSpace = m_date.day + QLatin1Char(' ');
    // Measured as one string, so the space between day and month counts towards the centring.
    const qreal left = (g.size.width() - metrics.horizontalAdvance(dayAndSpace + m_date.month)) / 2;
    painter.setPen(primary);
    painter.drawText(QPointF(left, g.firstBaseline), m_date.day);
    painter.setPen(secondary);
    painter.drawText(QPointF(left + metrics.horizontalAdvance(dayAndSpace), g.firstBaseline), m_date.month);

    // The year is drawn with the secondary pen still set from the month.
    painter.drawText(QPointF((g.size.width() - metrics.horizontalAdvance(m_date.year)) / 2, g.secondBaseline),
                     m_date.year);
}
