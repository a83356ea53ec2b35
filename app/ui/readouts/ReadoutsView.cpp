#include "readouts/ReadoutsView.h"

#include "appearance/NamedColors.h"
#include "clockcheck/TimeStatusDot.h"
#include "clockwindow/ClockFonts.h"
#include "preferences/Preferences.h"
#include "readouts/ClockReadouts.h"
#include "readouts/DateStampView.h"
#include "readouts/DigitRoll.h"
#include "readouts/ReadoutAccessibility.h"
#include "readouts/ReadoutLabels.h"
#include "readouts/RollingText.h"
#include "widgets/TextStyles.h"

#include <QtGui/QAccessible>
#include <QtGui/QFontMetricsF>
#include <QtGui/QHelpEvent>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Cell = ReadoutsView::Cell;

constexpr std::array<Cell, ReadoutsView::cellCount> allCells{Cell::localTime, Cell::siderealTime, Cell::utc,
                                                             Cell::julianDate};
// Sizes tried for a notice that does not fit, as fractions of its full size: shrinking lets it
// take more lines of the digits' height before anything is cut.
constexpr std::array<double, 7> noticeScales{1.0, 0.95, 0.9, 0.85, 0.8, 0.75, ReadoutsView::noticeMinimumScale};

bool hasStamp(Cell cell)
{
    return cell == Cell::localTime || cell == Cell::utc;
}

// Whole device-independent pixels, so glyphs and edges land on the pixel grid.
QRect snapped(const QRectF& rect)
{
    return QRect(QPoint(int(std::lround(rect.x())), int(std::lround(rect.y()))),
                 QSize(int(std::ceil(rect.width())), int(std::ceil(rect.height()))));
}

QFont noticeFont(double pixels)
{
    return TextStyles::system(pixels);
}

} // namespace

ReadoutsView::ReadoutsView(ClockReadouts& readouts, Preferences& preferences, ReduceMotion* reduceMotion,
                           std::function<void()> checkNow, const ClockLayout& layout, QWidget* parent)
    : QWidget(parent)
    , m_readouts(readouts)
    , m_preferences(preferences)
    , m_reduceMotion(reduceMotion)
    , m_layout(layout)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    ReadoutAccessibility::install();
    for (Cell cell : allCells) {
        auto* text = new RollingText(this);
        // Each readout is a stop of Tab, so a screen reader can read it and Copy Times is at hand.
        text->setFocusPolicy(Qt::TabFocus);
        // Measured in the font the layout measured, not in the default one it would replace.
        text->setFont(ClockFonts::readout(1));
        text->setForegroundRole(QPalette::WindowText);
        // Filled with the content's background, the digits are opaque: a tick repaints them alone.
        text->setBackgroundRole(QPalette::Window);
        m_values[index(cell)] = text;
    }
    m_localStamp = new DateStampView(m_layout, this);
    m_utcStamp = new DateStampView(m_layout, this);
    m_localStamp->hide();
    m_utcStamp->hide();
    m_dot = new TimeStatusDot(TimeCheckState::checking(), false, dotSize, std::move(checkNow), this);

    m_values[index(Cell::localTime)]->setText(readouts.localTimeString(), false);
    m_values[index(Cell::siderealTime)]->setText(readouts.lstString(), false);
    m_values[index(Cell::utc)]->setText(readouts.greenwichTimeString(), false);
    m_values[index(Cell::julianDate)]->setText(readouts.julianDate(), false);
    showDate(m_localStamp, readouts.localDate());
    showDate(m_utcStamp, readouts.utcDate());
    const QList<QWidget*> order = readingOrder();
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    connect(&readouts, &ClockReadouts::localTimeStringChanged, this,
            [this](const QString& text) { showValue(Cell::localTime, text); });
    connect(&readouts, &ClockReadouts::lstStringChanged, this,
            [this](const QString& text) { showValue(Cell::siderealTime, text); });
    connect(&readouts, &ClockReadouts::greenwichTimeStringChanged, this,
            [this](const QString& text) { showValue(Cell::utc, text); });
    connect(&readouts, &ClockReadouts::julianDateChanged, this,
            [this](const QString& text) { showValue(Cell::julianDate, text); });
    connect(&readouts, &ClockReadouts::localDateChanged, this,
            [this](const std::optional<DateStamp>& date) { showDate(m_localStamp, date); });
    connect(&readouts, &ClockReadouts::utcDateChanged, this,
            [this](const std::optional<DateStamp>& date) { showDate(m_utcStamp, date); });
    relayout();
}

bool ReadoutsView::rollsDigits() const
{
    return DigitRoll::shouldRoll(m_preferences, m_reduceMotion);
}

void ReadoutsView::setSiderealKind(SiderealTimeKind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    relayout();
}

void ReadoutsView::setLocalZoneName(const QString& zoneName)
{
    if (zoneName == m_zoneName)
        return;
    m_zoneName = zoneName;
    relayout();
}

void ReadoutsView::setLocationNotice(const std::optional<QString>& notice)
{
    if (notice == m_notice)
        return;
    m_notice = notice;
    m_values[index(Cell::siderealTime)]->setVisible(!m_notice);
    // The digits it covers are hidden, and hidden widgets are not shown to assistive technology.
    setAccessibleDescription(m_notice.value_or(QString()));
    relayout();
}

void ReadoutsView::setTimeCheck(const TimeCheckState& state, bool isChecking)
{
    m_dot->setState(state);
    m_dot->setChecking(isChecking);
}

QString ReadoutsView::label(Cell cell) const
{
    switch (cell) {
    case Cell::localTime:
        return ReadoutLabels::localTime(m_zoneName);
    case Cell::siderealTime:
        return SiderealTimeKinds::readoutLabel(m_kind);
    case Cell::utc:
        return ReadoutLabels::utc();
    case Cell::julianDate:
        return ReadoutLabels::julianDate();
    }
    return {};
}

QString ReadoutsView::value(Cell cell) const
{
    return m_values[index(cell)]->text();
}

const DateStampView* ReadoutsView::dateStamp(Cell cell) const
{
    switch (cell) {
    case Cell::localTime:
        return m_localStamp;
    case Cell::utc:
        return m_utcStamp;
    case Cell::siderealTime:
    case Cell::julianDate:
        break;
    }
    return nullptr;
}

QFont ReadoutsView::noticeFont() const
{
    return m_noticeLayout.font;
}

QStringList ReadoutsView::noticeLines() const
{
    return m_notice ? m_noticeLayout.lines : QStringList();
}

void ReadoutsView::showValue(Cell cell, const QString& text)
{
    RollingText* shown = m_values[index(cell)];
    const bool reshaped = text.size() != shown->text().size();
    // A hidden or minimised window shows nothing, so it never spends time on a roll.
    const bool seen = isVisible() && !window()->isMinimized();
    shown->setText(text, seen && rollsDigits());
    announce(cell);
    // Same-length texts (every ordinary tick) keep the geometry; only a new shape moves things.
    if (reshaped)
        relayout();
}

void ReadoutsView::showDate(DateStampView* stamp, const std::optional<DateStamp>& date)
{
    const bool appearedOrWent = date.has_value() == stamp->isHidden();
    if (date)
        stamp->setDate(*date);
    stamp->setVisible(date.has_value());
    if (appearedOrWent)
        relayout();
}

QString ReadoutsView::spokenValue(Cell cell) const
{
    if (cell == Cell::siderealTime && m_notice)
        return *m_notice;
    const QString shown = value(cell);
    const DateStampView* stamp = dateStamp(cell);
    if (!stamp || stamp->isHidden())
        return shown;
    //: A readout as a screen reader says it: its value, then its date ("13:30:21, January 4, 2027")
    return tr("%1, %2").arg(shown, DateStampView::accessibleText(stamp->date()));
}

QList<QWidget*> ReadoutsView::readingOrder() const
{
    return {m_values[index(Cell::localTime)], m_dot, m_values[index(Cell::siderealTime)], m_values[index(Cell::utc)],
            m_values[index(Cell::julianDate)]};
}

void ReadoutsView::announce(Cell cell)
{
    RollingText* shown = m_values[index(cell)];
    if (!shown->hasFocus())
        return;
    QElapsedTimer& last = m_announced[index(cell)];
    if (last.isValid() && last.elapsed() < announcementSpacingMs)
        return;
    last.start();
    QString& before = m_lastAnnounced[index(cell)];
    const QString now = spokenValue(cell);
    QAccessibleTextUpdateEvent event(shown, 0, before, now);
    m_tell(&event);
    before = now;
}

ReadoutsView::Geometry ReadoutsView::geometryFor(const QSizeF& size) const
{
    Geometry g;
    g.choice = m_layout.layoutChoice(size.width(), size.height());
    const double s = g.choice.scale;
    const bool grid = g.choice.layout == ClockLayout::Arrangement::grid;

    const double digitLine = m_layout.readoutLineHeight() * s;
    const double labelLine = (m_layout.rowHeight() - ClockLayout::labelToValue - m_layout.readoutLineHeight()) * s;
    const double cellHeight = m_layout.rowHeight() * s;
    const double columnGap = ClockLayout::columnSpacing * s;
    const double rowGap = ClockLayout::rowSpacing * s;
    const double stampWidth = m_layout.dateStampWidth() * s;
    const double stampGap = ClockLayout::dateStampGap * s;
    const double dotSide = dotSize * s;
    const QFontMetricsF readout(ClockFonts::readout(s));
    const QFontMetricsF fullLabel(ClockFonts::label(s));

    // Each cell's frame: its left edge, top and width.
    struct Frame {
        double x, y, width;
    };
    std::array<Frame, cellCount> frames{};
    if (grid) {
        // The right column keeps the width reserved for its widest content, so switching between
        // mean and apparent time, or the notice coming and going, never moves the grid.
        const double left = m_layout.timeColumnWidth() * s;
        const double right = m_layout.valueColumnWidth() * s;
        const double x = (size.width() - (left + columnGap + right)) / 2;
        const double y = (size.height() - (2 * cellHeight + rowGap)) / 2;
        frames[index(Cell::localTime)] = {x, y, left};
        frames[index(Cell::siderealTime)] = {x + left + columnGap, y, right};
        frames[index(Cell::utc)] = {x, y + cellHeight + rowGap, left};
        frames[index(Cell::julianDate)] = {x + left + columnGap, y + cellHeight + rowGap, right};
    } else {
        const double width = std::max(m_layout.timeColumnWidth(), m_layout.valueColumnWidth()) * s;
        const double x = (size.width() - width) / 2;
        const double y = ClockLayout::margin / 2 * s;
        for (Cell cell : allCells)
            frames[index(cell)] = {x, y + static_cast<double>(index(cell)) * (cellHeight + rowGap), width};
    }

    for (Cell cell : allCells) {
        const Frame frame = frames[index(cell)];
        CellGeometry& c = g.cells[index(cell)];
        const bool withDot = cell == Cell::localTime;
        const DateStampView* stamp = dateStamp(cell);
        const bool withStamp = stamp && !stamp->isHidden();

        // Label: one line, shrinking down to 0.7 of its size before it would overflow the cell.
        const QString text = label(cell);
        const double room = frame.width - (withDot ? labelToDot * s + dotSide : 0);
        const double natural = fullLabel.horizontalAdvance(text);
        c.labelScale = natural > room && natural > 0 ? std::max(room / natural, labelMinimumScale) : 1.0;
        const QFontMetricsF labelMetrics(ClockFonts::label(s * c.labelScale));
        const double labelWidth = std::min(labelMetrics.horizontalAdvance(text), room);
        const double labelRowWidth = labelWidth + (withDot ? labelToDot * s + dotSide : 0);

        const QString shown = m_values[index(cell)]->text();
        const double valueWidth = readout.horizontalAdvance(shown);
        const double valueRowWidth = (withStamp ? stampWidth + stampGap : 0) + valueWidth;

        // The grid's time cells centre their content in their fixed width; all others lead.
        double left = frame.x;
        if (grid && hasStamp(cell))
            left += std::max(0.0, (frame.width - std::max(labelRowWidth, valueRowWidth)) / 2);

        c.labelRow = QRectF(frame.x, frame.y, frame.width, labelLine);
        const double middle = frame.y + labelLine / 2;
        c.labelOrigin = QPointF(left, middle + (labelMetrics.ascent() - labelMetrics.descent()) / 2);
        if (withDot) {
            const double side = dotSide + 2 * TimeStatusDot::clickMargin;
            const double centreX = left + labelWidth + labelToDot * s + dotSide / 2;
            g.dot = QRectF(centreX - side / 2, middle - side / 2, side, side);
        }

        const double valueTop = std::round(frame.y + labelLine + ClockLayout::labelToValue * s);
        const double valueLeft = std::round(left + (withStamp ? stampWidth + stampGap : 0));
        c.value = QRectF(valueLeft, valueTop, std::ceil(valueWidth) + 1, std::ceil(digitLine));
        if (withStamp) {
            const DateStampView::Geometry stampGeometry = DateStampView::geometry(m_layout, s);
            // The stamp's alignment line sits on the digits' baseline.
            const double baseline = valueTop + readout.ascent();
            c.dateStamp = QRectF(std::round(left), std::round(baseline - stampGeometry.alignmentBaseline),
                                 std::ceil(stampGeometry.size.width()), std::ceil(stampGeometry.size.height()));
        }
        if (cell == Cell::siderealTime) {
            const QSizeF base = grid ? m_layout.gridBaseSize() : m_layout.stackedBaseSize();
            const double taken = grid ? m_layout.timeColumnWidth() + ClockLayout::columnSpacing : 0;
            g.notice = QRectF(frame.x, valueTop, (base.width() - ClockLayout::margin - taken) * s, c.value.height());
        }
    }
    return g;
}

ReadoutsView::NoticeLayout ReadoutsView::layOutNotice(const QRectF& frame, double scale) const
{
    NoticeLayout result;
    if (!m_notice)
        return result;
    const QString& text = *m_notice;
    qsizetype lastLineStart = -1;
    for (double fraction : noticeScales) {
        result.font = ::noticeFont(noticeFontSize * scale * fraction);
        result.lineHeight = QFontMetricsF(result.font).lineSpacing();
        // As many lines as the digits' height holds, at least one.
        const auto maximumLines = std::max<qsizetype>(1, qsizetype((frame.height() + 0.5) / result.lineHeight));
        result.lines.clear();
        QTextLayout layout(text, result.font);
        layout.beginLayout();
        bool overflows = false;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            if (result.lines.size() == maximumLines) {
                overflows = true;
                break;
            }
            line.setLineWidth(frame.width());
            lastLineStart = line.textStart();
            result.lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
        if (!overflows)
            return result;
    }
    // Even the smallest size needs more room: the last line takes the rest, cut with an ellipsis
    // (the whole text stays in the tooltip and the accessible description).
    if (lastLineStart >= 0 && !result.lines.isEmpty())
        result.lines.last() =
            QFontMetricsF(result.font).elidedText(text.mid(lastLineStart).trimmed(), Qt::ElideRight, frame.width());
    return result;
}

void ReadoutsView::relayout()
{
    // Until its first resize event the view's size is provisional (the window is still being
    // built): laying out at it would load fonts of sizes the window never shows. Qt sends that
    // event before the view is first shown or drawn, and it lays the view out.
    if (!m_sized)
        return;
    const Geometry g = geometryFor(QSizeF(size()));
    const double s = g.choice.scale;
    const bool rescaled = s != m_geometry.choice.scale || m_values[0]->font() != ClockFonts::readout(s);
    m_geometry = g;
    for (Cell cell : allCells) {
        RollingText* text = m_values[index(cell)];
        if (rescaled)
            text->setFont(ClockFonts::readout(s));
        text->setGeometry(snapped(g.cells[index(cell)].value));
    }
    for (auto [cell, stamp] : {std::pair{Cell::localTime, m_localStamp}, std::pair{Cell::utc, m_utcStamp}}) {
        stamp->setScale(s);
        if (const auto& rect = g.cells[index(cell)].dateStamp)
            stamp->setGeometry(snapped(*rect));
    }
    for (Cell cell : allCells) {
        const CellGeometry& c = g.cells[index(cell)];
        m_labelFonts[index(cell)] = ClockFonts::label(s * c.labelScale);
        const double room =
            c.labelRow.right() - c.labelOrigin.x() - (cell == Cell::localTime ? (labelToDot + dotSize) * s : 0);
        m_labelTexts[index(cell)] =
            QFontMetricsF(m_labelFonts[index(cell)]).elidedText(label(cell), Qt::ElideRight, room);
    }
    m_dot->setSymbolSize(dotSize * s);
    m_dot->setGeometry(snapped(g.dot));
    m_noticeLayout = layOutNotice(g.notice, s);
    update();
}

bool ReadoutsView::event(QEvent* event)
{
    // The notice's whole text, also where its last line had to be cut.
    if (event->type() == QEvent::ToolTip && m_notice) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (m_geometry.notice.contains(help->pos())) {
            QToolTip::showText(help->globalPos(), *m_notice, this, m_geometry.notice.toAlignedRect());
            return true;
        }
    }
    return QWidget::event(event);
}

void ReadoutsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_sized = true;
    relayout();
}

void ReadoutsView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QColor secondary = NamedColors::secondaryText(palette());
    painter.setPen(secondary);
    // Ticks repaint only digits; the labels and the notice are drawn only where they are dirty.
    for (Cell cell : allCells) {
        const CellGeometry& c = m_geometry.cells[index(cell)];
        if (!event->region().intersects(c.labelRow.toAlignedRect()))
            continue;
        painter.setFont(m_labelFonts[index(cell)]);
        painter.drawText(c.labelOrigin, m_labelTexts[index(cell)]);
    }
    if (m_notice && event->region().intersects(m_geometry.notice.toAlignedRect())) {
        painter.save();
        painter.setClipRect(m_geometry.notice);
        painter.setFont(m_noticeLayout.font);
        const QFontMetricsF metrics(m_noticeLayout.font);
        double baseline = m_geometry.notice.top() + metrics.ascent();
        for (const QString& line : m_noticeLayout.lines) {
            painter.drawText(QPointF(m_geometry.notice.left(), baseline), line);
            baseline += m_noticeLayout.lineHeight;
        }
        painter.restore();
    }
}
