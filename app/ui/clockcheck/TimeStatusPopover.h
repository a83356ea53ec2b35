// The explanation of the clock check that opens from the status dot: what the state means, when
// and how the clock was last checked, advice for a corrected clock, "Check Now" and the legend.
#pragma once

#include "timecheck/TimeCheckState.h"

#include <QtWidgets/QWidget>

#include <functional>

class BusyIndicator;
class QLabel;
class QPushButton;
class TimeStatusSymbol;

// A column of fixed width whose contents follow every change of state or checking at once, so
// an open panel shows a check starting and ending.
class TimeStatusPopover : public QWidget {
    Q_OBJECT

public:
    static constexpr int fixedWidth = 340;
    static constexpr int padding = 16;
    static constexpr int spacing = 10;

    TimeStatusPopover(const TimeCheckState& state, bool isChecking, std::function<void()> checkNow,
                      QWidget* parent = nullptr);

    void setState(const TimeCheckState& state);
    void setChecking(bool isChecking);

    // What a reader sees, for assistive technology and tests.
    QString heading() const;
    QString message() const;
    std::optional<QString> detail() const;
    // The advice heading and numbered steps; empty when no advice is shown.
    QStringList adviceLines() const;
    QStringList legend() const;
    bool isCheckNowEnabled() const;
    bool showsProgress() const;
    const TimeStatusSymbol& headerSymbol() const { return *m_symbol; }
    QPushButton& checkNowButton() const { return *m_checkNow; }

private:
    void refresh();

    TimeCheckState m_state;
    bool m_isChecking;
    TimeStatusSymbol* m_symbol;
    QLabel* m_heading;
    QLabel* m_message;
    QWidget* m_advice;
    QLabel* m_adviceHeading;
    QList<QLabel*> m_adviceSteps;
    QLabel* m_detail;
    QPushButton* m_checkNow;
    BusyIndicator* m_progress;
    QList<QLabel*> m_legend;
};
