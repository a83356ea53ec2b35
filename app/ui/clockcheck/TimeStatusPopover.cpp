/*
 * Gives the shared clock-check panel its texts and turns its check request into a callback. The
 * panel owns the wording object and asks it for each text; the wording holds no state, so every
 * answer follows from the arguments alone. Most texts first pass the state through
 * TimeCheckDot::shownState, which lets a running check take precedence.
 */
#include "clockcheck/TimeStatusPopover.h"

#include "PlatformWords.h"
#include "clockcheck/ClockCheckWording.h"
#include "clockcheck/TimeCheckDot.h"

namespace {

// The clock window's texts: English in the sources, through the application's catalogue. They
// speak of the shown state (a running check wins) except the detail, which is the last result's.
class ApplicationWording final : public TimeCheckPanel::Wording {
public:
    QString title(const TimeCheckState& state, bool isChecking) const override
    {
        return ClockCheckWording::title(TimeCheckDot::shownState(state, isChecking));
    }
    QString message(const TimeCheckState& state, bool isChecking, double) const override
    {
        return ClockCheckWording::message(TimeCheckDot::shownState(state, isChecking), PlatformWords::device());
    }
    std::optional<QString> detail(const TimeCheckState& state) const override
    {
        // Takes the state unfiltered, so the last result's detail is still given while a new check
        // runs.
        return ClockCheckWording::detail(state);
    }
    std::optional<std::pair<QString, QStringList>> advice(const TimeCheckState& state, bool isChecking) const override
    {
        const auto advice =
            ClockCheckWording::advice(TimeCheckDot::shownState(state, isChecking), PlatformWords::device());
        // No advice for the shown state is passed on as an empty optional, not as an empty heading
        // with no steps.
        if (!advice)
            return std::nullopt;
        return std::pair{advice->heading, advice->steps};
    }
    QString checkNowButton() const override { return ClockCheckWording::checkNow(); }
    QStringList legend() const override
    {
        return {ClockCheckWording::legendVerified(), ClockCheckWording::legendCorrected(),
                ClockCheckWording::legendUnchecked()};
    }
    std::optional<QString> openSettingsButton(const TimeCheckState& state) const override
    {
        // Depends on the state alone; a running check has no influence on the button.
        return ClockCheckWording::openSettings(state);
    }
};

} // namespace

TimeStatusPopover::TimeStatusPopover(const TimeCheckState& state, bool isChecking, std::function<void()> checkNow,
                                     QWidget* parent)
    : TimeCheckPanel(std::make_unique<ApplicationWording>(), state, isChecking, 0, parent)
{
    // The callback is moved into the connection, which lives as long as this popover. An empty
    // std::function would throw when called, hence the test.
    connect(this, &TimeCheckPanel::checkNowRequested, this, [checkNow = std::move(checkNow)] {
        if (checkNow)
            checkNow();
    });
}
