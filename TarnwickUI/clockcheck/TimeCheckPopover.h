// The library's explanation of a TimeCheckController's clock check: the shared clock-check panel
// speaking the library's keyed wording, following the controller live.
#pragma once

#include "clockcheck/TimeCheckPanel.h"
#include "timecheck/TimeCheckWording.h"

#include <QtCore/QPointer>

class TimeCheckController;

// "Check Now" asks the controller to check; it is disabled while a check runs or the check is off.
class TimeCheckPopover : public TimeCheckPanel {
    Q_OBJECT

public:
    explicit TimeCheckPopover(TimeCheckController& controller, TimeCheckWording wording = {},
                              QWidget* parent = nullptr);

private:
    QPointer<TimeCheckController> m_controller;
};
