// The two-line date stamp beside a clock reading ("30 MAY" over "2024"), whose capitals span the
// cap height of the digits, scaled with the readouts.
#pragma once

#include "clockwindow/ClockLayout.h"
#include "readouts/DateStamp.h"

#include <QtGui/QFont>
#include <QtWidgets/QWidget>

// A transparent, custom-painted leaf widget; assistive technology reads it as one text
// ("May 30, 2024"). Its size is fixed by the layout and the scale (see geometry()).
class DateStampView : public QWidget {
    Q_OBJECT

public:
    // Where things go at one scale, in device-independent pixels from the widget's top left.
    struct Geometry {
        QSizeF size;             // dateStampWidth x (2 + readout cap height), times the scale
        qreal firstBaseline;     // baseline of "30 MAY"
        qreal secondBaseline;    // baseline of "2024"
        qreal alignmentBaseline; // aligns with the digits' baseline: the height less one scale unit
        friend bool operator==(const Geometry&, const Geometry&) = default;
    };

    static Geometry geometry(const ClockLayout& layout, double scale);
    // monthName + " " + day + ", " + year, as a listener should hear the stamp.
    static QString accessibleText(const DateStamp& date);

    explicit DateStampView(const ClockLayout& layout = ClockLayout::standard(), QWidget* parent = nullptr);

    DateStamp date() const { return m_date; }
    void setDate(const DateStamp& date);
    double scale() const { return m_scale; }
    void setScale(double scale);
    Geometry geometry() const { return geometry(m_layout, m_scale); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont fontAt(double scale) const;
    // Places the three texts for the date and font, so a repaint neither builds a font nor
    // measures text.
    void placeLines();

    const ClockLayout& m_layout;
    DateStamp m_date;
    double m_scale = 1;
    QFont m_font;
    QPointF m_dayOrigin; // baseline origins of the day, the month and the year
    QPointF m_monthOrigin;
    QPointF m_yearOrigin;
};
