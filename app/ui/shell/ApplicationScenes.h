// The application's windows (scenes) over the one clock model: the clock window, the settings
// window, the help windows, the recents window and the Targets window, each a single window, all carrying the
// application's commands.
#pragma once

#include "shell/ApplicationMenus.h"

#include <QtCore/QObject>

#include <memory>

class ClockScene;
class ClockViewModel;
class HelpScene;
class Preferences;
class RecentsScene;
class ReduceMotion;
class SettingsScene;
class SplashTurn;
class TargetsScene;

class ApplicationScenes : public QObject {
    Q_OBJECT

public:
    // `model`, `preferences`, `reduceMotion` and `splash` (both may be null) must outlive the
    // scenes. `splash` is the application's one splash turn over the clock window.
    ApplicationScenes(ClockViewModel& model, Preferences& preferences, ReduceMotion* reduceMotion,
                      SplashTurn* splash = nullptr, QObject* parent = nullptr);
    ~ApplicationScenes() override;

    ClockScene& clock() const { return *m_clock; }
    SettingsScene& settings() const { return *m_settings; }
    RecentsScene& recents() const { return *m_recents; }
    HelpScene& help() const { return *m_help; }
    TargetsScene& targets() const { return *m_targets; }
    ApplicationMenus& menus() const { return *m_menus; }

public Q_SLOTS:
    void openClockWindow();
    void openSettings();
    void openRecents();
    void openTargets();

private:
    std::unique_ptr<ClockScene> m_clock;
    std::unique_ptr<SettingsScene> m_settings;
    std::unique_ptr<RecentsScene> m_recents;
    std::unique_ptr<HelpScene> m_help;
    std::unique_ptr<TargetsScene> m_targets;
    std::unique_ptr<ApplicationMenus> m_menus;
};
