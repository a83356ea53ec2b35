// The library's one-line clock-check status for a sibling application's window: the dot and a
// short sentence ("Clock verified 5 minutes ago") as one flat button that opens the popover.
#pragma once

#include "timecheck/TimeCheckWording.h"
#include "widgets/PopoverOpener.h"

#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>

#include <functional>

class Popover;
class QLabel;
class TimeCheckController;
class TimeCheckDot;
class TimeCheckPopover;

// Shows nothing while the controller's check is off. The sentence is re-read every 30 s (its "ago"
// moves on) and on every change of the controller; it is also the button's accessible name.
class TimeCheckLine : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr double dotSize = 9;
    static constexpr int dotSpacing = 6;
    static constexpr int refreshMilliseconds = 30000;

    // `controller` must outlive the line. `locale` forces the language of its texts.
    explicit TimeCheckLine(TimeCheckController& controller, const std::optional<QLocale>& locale = std::nullopt,
                           QWidget* parent = nullptr);

    // The clock the line's "ago" counts to, seconds since 1970 UTC; tests set their own.
    void setClock(std::function<double()> now);

    QString lineText() const;
    const TimeCheckDot& dot() const { return *m_dot; }
    bool isShowingPopover() const { return m_popover.isShowing(); }
    // The open popover's contents, null while closed.
    TimeCheckPopover* popoverContents() const;
    Popover* popover() const { return m_popover.popover(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void openPopover();

    TimeCheckController& m_controller;
    TimeCheckWording m_wording;
    std::function<double()> m_now;
    TimeCheckDot* m_dot;
    QLabel* m_line;
    QTimer m_refreshTimer;
    bool m_hiddenWhileOff = false;
    PopoverOpener m_popover{this};
};
