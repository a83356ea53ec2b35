// The small sign that something is under way (a lookup, a clock check): an indeterminate bar
// without text, at a fixed size chosen by the view it stands in.
#pragma once

#include <QtCore/QTimer>
#include <QtWidgets/QProgressBar>

// A chunk slides back and forth along the bar while it is shown (assistive technology still sees a
// busy progress bar); painted here because Fusion draws a busy bar this small as a still pill.
class BusyIndicator : public QProgressBar {
    Q_OBJECT

public:
    static constexpr int frameIntervalMs = 40;
    // One sweep from one end to the other.
    static constexpr int sweepMs = 900;

    BusyIndicator(const QSize& size, QWidget* parent = nullptr);

    // Where the chunk is, from 0 (leading end) to 1 (trailing end).
    double position() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer m_frames;
    int m_elapsedMs = 0;
};
