/*
 * Turns font measurements into column widths, row heights and two base sizes, then picks the
 * arrangement that fits an area best. measure() reads the fonts, the constructor derives every
 * length from those numbers alone, and layoutChoice() only compares the area with the base sizes.
 * Given metrics can therefore be laid out without touching a font.
 */
#include "clockwindow/ClockLayout.h"

#include "clockwindow/ClockFonts.h"
#include "sidereal/SiderealTimeKind.h"
#include "widgets/TextStyles.h"

#include <QtGui/QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double capRatioFontSize = 100;
// Slack to the right of the widest clock reading, so digits never touch the next column.
constexpr double timeColumnSlack = 2;
// Width the grid and the stacked column add beyond their columns and margin.
constexpr double trailingRoom = 8;
constexpr double tieMargin = 0.01;

} // namespace

double ClockLayout::dateStampFontSize(double readoutCapHeight, double capRatio)
{
    // Guards the division; a font without a cap height gets size 0 instead of infinity.
    if (capRatio <= 0)
        return 0;
    // With a cap height of 23 and a ratio of 0.7, each line gets (23 - 3) / 2 = 10 pixels of
    // capitals, so a font size of about 14.3.
    return (readoutCapHeight - dateStampLineGap) * 0.5 / capRatio;
}

ClockLayout::FontMetricsSource ClockLayout::measure(const QString& longestReadoutLabel)
{
    FontMetricsSource m;
    const QFontMetricsF readout(ClockFonts::readout(1));
    m.readoutCapHeight = readout.capHeight();
    m.readoutAscent = readout.ascent();
    m.readoutDescent = readout.descent();
    m.readoutLeading = readout.leading();
    m.readoutClockWidth = readout.horizontalAdvance(clockSample());
    m.readoutJulianWidth = readout.horizontalAdvance(julianSample());

    const QFontMetricsF label(ClockFonts::label(1));
    m.labelAscent = label.ascent();
    m.labelDescent = label.descent();
    m.labelLeading = label.leading();
    m.longestLabelWidth = label.horizontalAdvance(longestReadoutLabel);

    const QFontMetricsF large(TextStyles::monospaced(capRatioFontSize, QFont::DemiBold));
    m.capRatio = large.capHeight() / capRatioFontSize;

    // The stamp's font size depends on the readout cap height and the cap ratio, so both must be
    // measured before this.
    const QFontMetricsF stamp(ClockFonts::dateStamp(dateStampFontSize(m.readoutCapHeight, m.capRatio)));
    m.dateStampSampleWidth = stamp.horizontalAdvance(dateStampSample());
    return m;
}

const ClockLayout& ClockLayout::standard()
{
    // Initialised on the first call, with the label in the language current then; the fonts must
    // be usable by that time.
    static const ClockLayout layout(measure(SiderealTimeKinds::longestReadoutLabel()));
    return layout;
}

ClockLayout::ClockLayout(const FontMetricsSource& metrics)
    : m_metrics(metrics)
    , m_dateStampFontSize(dateStampFontSize(metrics.readoutCapHeight, metrics.capRatio))
    , m_dateStampWidth(std::ceil(metrics.dateStampSampleWidth))
{
    // The slack is added after rounding: 57 + 8 + 154.2 = 219.2 becomes 220, then 222.
    const double x = std::ceil(m_dateStampWidth + dateStampGap + metrics.readoutClockWidth) + timeColumnSlack;
    m_timeColumnWidth = std::max(x, minimumTimeColumnWidth);
    m_valueColumnWidth = std::ceil(std::max(metrics.readoutJulianWidth, metrics.longestLabelWidth));
    m_readoutLineHeight = std::ceil(metrics.readoutLeading + metrics.readoutAscent + metrics.readoutDescent);
    m_rowHeight = std::ceil(metrics.labelAscent + metrics.labelDescent + metrics.labelLeading) + labelToValue
        + m_readoutLineHeight;
    // Two columns with one gap and two rows with one gap, against four cells with three gaps when
    // stacked. A row height of 60 gives heights of 164 and 324.
    m_gridBaseSize = QSizeF(std::ceil(m_valueColumnWidth + (m_timeColumnWidth + margin + columnSpacing) + trailingRoom),
                            std::ceil(m_rowHeight * 2 + margin + rowSpacing));
    m_stackedBaseSize = QSizeF(std::ceil(std::max(m_timeColumnWidth, m_valueColumnWidth) + margin + trailingRoom),
                               std::ceil(m_rowHeight * 4 + margin + rowSpacing * 3));
}

ClockLayout::Choice ClockLayout::layoutChoice(double w, double h) const
{
    // The tighter side sets each scale, so the whole arrangement fits. For 300 x 330, a stacked
    // base of 254 x 324 gives about 1.02 and a grid base of 480 x 164 gives 0.625, so stacked
    // wins.
    const double stacked = std::min(w / m_stackedBaseSize.width(), h / m_stackedBaseSize.height());
    const double grid = std::min(w / m_gridBaseSize.width(), h / m_gridBaseSize.height());
    if (stacked > grid + tieMargin)
        return {Arrangement::stacked, std::max(stacked, 1.0)};
    // The floor of 1 applies only after the comparison; clamping earlier would make every small
    // area a tie and always choose the grid.
    return {Arrangement::grid, std::max(grid, 1.0)};
}
