// The clock window's layout metrics: column widths, row heights and the two base sizes, measured
// once from the clock's fonts, and the choice of arrangement and scale for an available area.
#pragma once

#include <QtCore/QSizeF>
#include <QtCore/QString>

// All lengths are device-independent pixels at scale 1; ceil rounds up to a whole pixel.
class ClockLayout {
public:
    // The font measurements every metric derives from. Descents are positive (below the
    // baseline), as Qt reports them, so a line's ascender-to-descender extent is ascent + descent.
    struct FontMetricsSource {
        // Readout font: ClockFonts::readout(1).
        double readoutCapHeight = 0;
        double readoutAscent = 0;
        double readoutDescent = 0;
        double readoutLeading = 0;
        double readoutClockWidth = 0;  // "00:00:00"
        double readoutJulianWidth = 0; // "2461351.12345"
        // Label font: ClockFonts::label(1), letter spacing included.
        double labelAscent = 0;
        double labelDescent = 0;
        double labelLeading = 0;
        double longestLabelWidth = 0; // the longest sidereal readout label
        // Cap height of the semibold monospaced font at size 100, divided by 100.
        double capRatio = 0;
        // "30 MAY" in ClockFonts::dateStamp(dateStampFontSize(readoutCapHeight, capRatio)).
        double dateStampSampleWidth = 0;
    };

    enum class Arrangement { grid, stacked };

    struct Choice {
        Arrangement layout = Arrangement::grid;
        double scale = 1;
        friend bool operator==(const Choice&, const Choice&) = default;
    };

    // Sample texts: the widest values each column must hold.
    static QString dateStampSample() { return QStringLiteral("30 MAY"); }
    static QString clockSample() { return QStringLiteral("00:00:00"); }
    static QString julianSample() { return QStringLiteral("2461351.12345"); }

    // Spacings that enter the base sizes (also used by the readouts view at scale s).
    static constexpr double dateStampGap = 8;   // date stamp to digits
    static constexpr double columnSpacing = 14; // between the grid's columns
    static constexpr double rowSpacing = 20;    // between rows and stacked cells
    static constexpr double labelToValue = 4;   // label row to value row
    static constexpr double margin = 24;        // room around the readouts
    static constexpr double minimumTimeColumnWidth = 180;
    static constexpr double dateStampLineGap = 3; // between the date stamp's two lines of capitals

    explicit ClockLayout(const FontMetricsSource& metrics);

    // The process-wide layout, measured from the clock fonts on first use and never again.
    static const ClockLayout& standard();

    // Measures the clock fonts (ClockFonts) with Qt's font metrics; `longestReadoutLabel` is the
    // longer of the two sidereal readout labels in the current language.
    static FontMetricsSource measure(const QString& longestReadoutLabel);

    // Size of the date stamp font at scale 1: each of its two lines of capitals is half of the
    // readout cap height less the gap between them (dateStampLineGap).
    static double dateStampFontSize(double readoutCapHeight, double capRatio);

    const FontMetricsSource& metrics() const { return m_metrics; }
    double readoutCapHeight() const { return m_metrics.readoutCapHeight; }
    double dateStampFontSize() const { return m_dateStampFontSize; }
    double dateStampWidth() const { return m_dateStampWidth; }
    double timeColumnWidth() const { return m_timeColumnWidth; }
    double valueColumnWidth() const { return m_valueColumnWidth; }
    double rowHeight() const { return m_rowHeight; }
    // ceil(leading + ascent + descent) of the readout font: the height of one line of digits.
    double readoutLineHeight() const { return m_readoutLineHeight; }
    QSizeF gridBaseSize() const { return m_gridBaseSize; }
    QSizeF stackedBaseSize() const { return m_stackedBaseSize; }

    // The arrangement and scale for an available content area of w x h: the stacked column only
    // when it scales more than 0.01 better than the grid; the scale never below 1.
    Choice layoutChoice(double w, double h) const;

private:
    FontMetricsSource m_metrics;
    double m_dateStampFontSize;
    double m_dateStampWidth;
    double m_timeColumnWidth;
    double m_valueColumnWidth;
    double m_readoutLineHeight;
    double m_rowHeight;
    QSizeF m_gridBaseSize;
    QSizeF m_stackedBaseSize;
};
