// The check-clock command bound to a TimeCheckController: it checks at once, and is disabled
// while the check is off or one is running.
#pragma once

#include "clockcheck/CheckClockButton.h"

#include <QtCore/QPointer>

class TimeCheckController;

class ControllerCheckClockButton : public CheckClockButton {
    Q_OBJECT

public:
    // `locale` forces the title's language; none uses the user's.
    explicit ControllerCheckClockButton(TimeCheckController& controller,
                                        const std::optional<QLocale>& locale = std::nullopt, QObject* parent = nullptr);

private:
    void refresh();

    QPointer<TimeCheckController> m_controller;
};
