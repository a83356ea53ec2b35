// Reduce motion as the desktop portal reports it: the desktop's "enable-animations" switched off.
// Off until the portal answers, and off without a portal.
#pragma once

#include "appearance/ReduceMotion.h"

class DesktopPortalSettings;

class PortalReduceMotion : public ReduceMotion {
    Q_OBJECT

public:
    // Follows the animation setting through `settings`, which must outlive this object.
    explicit PortalReduceMotion(DesktopPortalSettings& settings, QObject* parent = nullptr);

    bool isOn() const override { return m_on; }

private:
    bool m_on = false;
};
