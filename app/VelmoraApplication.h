// The running application: the one clock model with its services, the appearance that every
// window follows, and the windows with their menus. Lives from start to quit; the model outlives
// any closing of a window.
#pragma once

#include "platform/PositioningSourceOption.h"

#include <QtCore/QObject>

#include <memory>

class AppearanceFollower;
class ApplicationScenes;
class ClockViewModel;
class DesktopPortalSettings;
class PortalReduceMotion;
class Preferences;
class SplashTurn;

class VelmoraApplication : public QObject {
    Q_OBJECT

public:
    // Migrates the legacy appearance key in `preferences` first, before any window exists, then
    // creates the model with its services started. `preferences` must outlive the object.
    VelmoraApplication(Preferences& preferences, const PositioningSource& positioning, QObject* parent = nullptr);
    ~VelmoraApplication() override;

public Q_SLOTS:
    // Shows the clock window (again) and brings it forward.
    void openClockWindow();
    // The same for a later launch that this copy answered: as of the click in the launcher whose
    // X11 startup id (may be empty) it passed on, and ending the launcher's startup feedback.
    void answerLaunch(const QString& startupId);
    // Shows the settings window, or brings it forward when it is open.
    void openSettings();

private:
    void returnStartupMemory();

    Preferences& m_preferences;
    std::unique_ptr<DesktopPortalSettings> m_desktop;
    std::unique_ptr<AppearanceFollower> m_appearance;
    std::unique_ptr<PortalReduceMotion> m_reduceMotion;
    std::unique_ptr<SplashTurn> m_splash;
    std::unique_ptr<ClockViewModel> m_model;
    std::unique_ptr<ApplicationScenes> m_scenes;
};
