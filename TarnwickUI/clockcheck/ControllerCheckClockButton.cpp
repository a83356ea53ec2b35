/*
 * Binds the check action to a controller: triggering calls checkNow(), and the controller's state
 * and checking signals run refresh(), which sets whether the action is enabled.
 */
#include "clockcheck/ControllerCheckClockButton.h"

#include "timecheck/TimeCheckController.h"

ControllerCheckClockButton::ControllerCheckClockButton(TimeCheckController& controller,
                                                       const std::optional<QLocale>& locale, QObject* parent)
    : CheckClockButton(
        false, locale,
        [checked = QPointer(&controller)] {
            // The guarded pointer is null once the controller is destroyed, so a late trigger does
            // nothing.
            if (checked)
                checked->checkNow();
        },
        parent)
    , m_controller(&controller)
{
    connect(&controller, &TimeCheckController::stateChanged, this, &ControllerCheckClockButton::refresh);
    connect(&controller, &TimeCheckController::isCheckingChanged, this, &ControllerCheckClockButton::refresh);
    refresh();
}

void ControllerCheckClockButton::refresh()
{
    if (m_controller)
        setDisabled(m_controller->state().is<TimeCheckState::Off>() || m_controller->isChecking());
}
