// The example's window: a sibling application's clock check as its user sees it, made of the
// library's ready-made views bound to one TimeCheckController.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>

class ControllerCheckClockButton;
class Preferences;
class TimeCheckController;
class TimeCheckLine;
class TimeCheckSettings;

// Top to bottom: the status line (click it for the explanation), the check button, and the
// settings section that switches the check and chooses its servers.
class TimeCheckPanelWindow : public QWidget {
    Q_OBJECT

public:
    // The switch's preference key, which the controller and the settings section share.
    static inline const QString enabledKey = QStringLiteral("checkClock");
    static constexpr bool enabledDefault = true;

    // `controller` and `preferences` (the store the controller uses) must outlive the window.
    TimeCheckPanelWindow(TimeCheckController& controller, Preferences& preferences, QWidget* parent = nullptr);

    TimeCheckLine& line() const { return *m_line; }
    ControllerCheckClockButton& checkButton() const { return *m_checkButton; }
    TimeCheckSettings& settings() const { return *m_settings; }

private:
    TimeCheckLine* m_line;
    ControllerCheckClockButton* m_checkButton;
    TimeCheckSettings* m_settings;
};
