// Keeps the whole application's light or dark look in step with the stored appearance setting
// (followsAppearanceSetting): one per application, every window changes at once.
#pragma once

#include "preferences/AppearanceSetting.h"

#include <QtCore/QObject>

#include <optional>

class DesktopPortalSettings;
class Preferences;

// Sets the Fusion style (as ContrastStyle) and, from the "appearance" setting, a palette on the
// application: the light or dark one when forced; for system, the desktop's preference (the
// portal's org.freedesktop.appearance color-scheme: 1 dark, 2 light) and else the platform's own
// palette.
// Night vision, while it is on, replaces whichever of these the setting asks for, and leaves the
// setting alone. Applies at once and again whenever a setting or the desktop's preference changes.
class AppearanceFollower : public QObject {
    Q_OBJECT

public:
    // Create it before the first window, since it sets the application's style. `preferences` and
    // `desktop` (may be null: no desktop preference) must outlive this object.
    AppearanceFollower(Preferences& preferences, DesktopPortalSettings* desktop, QObject* parent = nullptr);

    // The look applied last.
    enum class Look { platform, light, dark, nightVision };
    Look look() const { return m_look; }

Q_SIGNALS:
    void lookChanged(AppearanceFollower::Look look);

private:
    void apply();
    Look wanted() const;

    Preferences& m_preferences;
    DesktopPortalSettings* m_desktop;
    Look m_look = Look::platform;
    bool m_applied = false;
};
