// The clock check's coloured dot: green when the clock was verified, red when it was corrected,
// an outline in the text colour while it is unchecked, off or being checked. The one drawing of
// it, for the library's views and the application's alike.
#pragma once

#include "timecheck/TimeCheckState.h"

#include <QtWidgets/QWidget>

class QPainter;

// A size x size square, the symbol centred in it; repaints only when what it shows changes.
// Hidden from assistive technology: the text beside it says what it means.
class TimeCheckDot : public QWidget {
    Q_OBJECT

public:
    enum class Look { filledGreen, filledRed, outline };

    // What the check views draw: checking while a check runs, otherwise the state itself.
    static TimeCheckState shownState(const TimeCheckState& state, bool isChecking);
    static Look look(const TimeCheckState& shown);
    // The outline's pen width: 0.16 of the size, never thinner than 1.
    static double outlineWidth(double size);
    // Draws the symbol in the `size` x `size` square at `topLeft`, in the colours of `palette`.
    static void paint(QPainter& painter, const QPointF& topLeft, double size, Look look, const QPalette& palette);

    TimeCheckDot(const TimeCheckState& state, bool isChecking, double size, QWidget* parent = nullptr);

    Look look() const { return look(shownState(m_state, m_isChecking)); }
    double symbolSize() const { return m_size; }
    void setState(const TimeCheckState& state);
    void setChecking(bool isChecking);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TimeCheckState m_state;
    bool m_isChecking;
    double m_size;
};
