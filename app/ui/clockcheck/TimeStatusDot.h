// The clock check's status dot beside the local time: a flat button showing the status symbol,
// whose click opens the explaining popover below it.
#pragma once

#include "clockcheck/TimeCheckDot.h"
#include "timecheck/TimeCheckState.h"
#include "widgets/PopoverOpener.h"

#include <QtWidgets/QAbstractButton>

#include <functional>

class TimeStatusPopover;

// The clickable square is the symbol's grown by `clickMargin` on every side; the tooltip and the
// accessible name are the title of the state itself (a running check does not change them). The
// popover's "Open Settings…" is passed on as openSettingsRequested(). It takes focus by Tab and
// opens the popover with Space or Return.
class TimeStatusDot : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr double clickMargin = 6;
    static constexpr double focusMarkWidth = 1.5;

    TimeStatusDot(const TimeCheckState& state, bool isChecking, double size, std::function<void()> checkNow,
                  QWidget* parent = nullptr);

    TimeCheckState state() const { return m_state; }
    bool isChecking() const { return m_isChecking; }
    double symbolSize() const { return m_size; }
    void setState(const TimeCheckState& state);
    void setChecking(bool isChecking);
    // The symbol's side; the button is that plus the click margins, centred on the symbol.
    void setSymbolSize(double size);

    bool isShowingPopover() const { return m_popover.isShowing(); }
    // The open popover's contents, null while closed.
    TimeStatusPopover* popoverContents() const;
    Popover* popover() const { return m_popover.popover(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void openSettingsRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void openPopover();
    void refreshTitle();
    // What the dot draws for its state and checking.
    TimeCheckDot::Look look() const;

    TimeCheckState m_state;
    bool m_isChecking;
    double m_size;
    std::function<void()> m_checkNow;
    PopoverOpener m_popover{this};
};
