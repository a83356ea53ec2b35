// The clock window's explanation of the clock check, opened from the status dot: the shared
// clock-check panel speaking the application's own wording.
#pragma once

#include "clockcheck/TimeCheckPanel.h"

#include <functional>

// "Check Now" runs `checkNow`; while the check is off, "Open Settings…" asks for the settings
// window through openSettingsRequested().
class TimeStatusPopover : public TimeCheckPanel {
    Q_OBJECT

public:
    TimeStatusPopover(const TimeCheckState& state, bool isChecking, std::function<void()> checkNow,
                      QWidget* parent = nullptr);
};
