/*
 * Joins a clock-check controller to the shared panel in both directions. The controller's change
 * signals make the popover read the new value back from it and hand it to the panel's setters,
 * while the panel's "Check Now" signal turns into a call on the controller. A private adapter
 * forwards the panel's questions about wording to the library's keyed texts.
 */
#include "clockcheck/TimeCheckPopover.h"

#include "timecheck/TimeCheckController.h"

namespace {

// The library's keyed texts behind the shared panel.
class LibraryWording final : public TimeCheckPanel::Wording {
public:
    explicit LibraryWording(TimeCheckWording wording) : m_wording(std::move(wording)) {}

    QString title(const TimeCheckState& state, bool isChecking) const override
    {
        return m_wording.title(state, isChecking);
    }
    QString message(const TimeCheckState& state, bool isChecking, double correction) const override
    {
        return m_wording.message(state, isChecking, correction);
    }
    std::optional<QString> detail(const TimeCheckState& state) const override { return m_wording.detail(state); }
    std::optional<std::pair<QString, QStringList>> advice(const TimeCheckState& state, bool isChecking) const override
    {
        // The heading decides whether there is advice: without one the steps are not asked for and
        // the panel is told there is none.
        const auto heading = m_wording.syncHeading(state, isChecking);
        if (!heading)
            return std::nullopt;
        return std::pair{*heading, m_wording.syncSteps(state, isChecking)};
    }
    QString checkNowButton() const override { return m_wording.checkNowButton(); }
    QStringList legend() const override
    {
        return {m_wording.legendVerified(), m_wording.legendCorrected(), m_wording.legendUnchecked()};
    }

private:
    TimeCheckWording m_wording;
};

} // namespace

// The base panel is built from the controller's current values, so it is right before a signal
// arrives.
TimeCheckPopover::TimeCheckPopover(TimeCheckController& controller, TimeCheckWording wording, QWidget* parent)
    : TimeCheckPanel(std::make_unique<LibraryWording>(std::move(wording)), controller.state(), controller.isChecking(),
                     controller.correction(), parent)
    , m_controller(&controller)
{
    connect(&controller, &TimeCheckController::stateChanged, this, [this] { setState(m_controller->state()); });
    connect(&controller, &TimeCheckController::isCheckingChanged, this,
            [this] { setChecking(m_controller->isChecking()); });
    connect(&controller, &TimeCheckController::correctionChanged, this,
            [this] { setCorrection(m_controller->correction()); });
    // The popover can outlive the controller. The guarded pointer is null by then, and a click
    // does nothing.
    connect(this, &TimeCheckPanel::checkNowRequested, this, [this] {
        if (m_controller)
            m_controller->checkNow();
    });
}
