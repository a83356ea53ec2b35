/*
 * Turns changes in the stored preferences and in the desktop's settings into one application-wide
 * palette. Both sources lead to the same step, which works out the wanted look from scratch and
 * stops if it is already in force. Otherwise it sets the palette, passes it to the tooltips and
 * announces the look.
 */
#include "appearance/AppearanceFollower.h"

#include "appearance/ContrastStyle.h"

#include "appearance/AppearancePalettes.h"
#include "platform/DesktopPortalSettings.h"
#include "preferences/NightVisionSetting.h"
#include "preferences/Preferences.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolTip>

namespace {

const QString colorSchemeGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
constexpr uint prefersDark = 1;
constexpr uint prefersLight = 2;

} // namespace

AppearanceFollower::AppearanceFollower(Preferences& preferences, DesktopPortalSettings* desktop, QObject* parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_desktop(desktop)
{
    // Fusion draws every palette faithfully, so the forced looks look the same on every desktop.
    if (!ContrastStyle::isApplied(QApplication::style()))
        QApplication::setStyle(new ContrastStyle);
    connect(&m_preferences, &Preferences::changed, this, &AppearanceFollower::apply);
    if (m_desktop) {
        connect(m_desktop, &DesktopPortalSettings::valueChanged, this,
                [this](const QString& group, const QString& key) {
                    if (group == colorSchemeGroup && key == colorSchemeKey)
                        apply();
                });
        // Asked for after connecting, so that a value reported in answer is not missed.
        m_desktop->watch(colorSchemeGroup, colorSchemeKey);
    }
    apply();
}

AppearanceFollower::Look AppearanceFollower::wanted() const
{
    // Tested first, so night vision wins over a forced light or dark look.
    if (NightVisionSetting::isOn(m_preferences))
        return Look::nightVision;
    switch (AppearanceSettings::stored(m_preferences)) {
    case AppearanceSetting::light:
        return Look::light;
    case AppearanceSetting::dark:
        return Look::dark;
    case AppearanceSetting::system:
        break;
    }
    if (m_desktop) {
        if (const auto scheme = m_desktop->value(colorSchemeGroup, colorSchemeKey)) {
            bool ok = false;
            const uint value = scheme->toUInt(&ok);
            if (ok && value == prefersDark)
                return Look::dark;
            if (ok && value == prefersLight)
                return Look::light;
        }
    }
    // Reached with no portal, no value, one that is not a number, or any number but 1 and 2, such
    // as 0.
    return Look::platform;
}

void AppearanceFollower::apply()
{
    const Look look = wanted();
    // m_look starts as platform, so without m_applied a first wanted look of platform would count
    // as already set and its palette would never be adjusted.
    if (m_applied && look == m_look)
        return;
    m_applied = true;
    m_look = look;
    switch (look) {
    case Look::light:
        QApplication::setPalette(AppearancePalettes::light());
        break;
    case Look::dark:
        QApplication::setPalette(AppearancePalettes::dark());
        break;
    case Look::nightVision:
        QApplication::setPalette(AppearancePalettes::nightVision());
        break;
    case Look::platform:
        // A palette with no roles of its own resolves to the platform theme's palette.
        QApplication::setPalette(QPalette());
        // Needs the reset above first: otherwise it would start from the forced palette of the
        // look being left.
        QApplication::setPalette(AppearancePalettes::readable(QApplication::palette()));
        break;
    }
    // Tooltips keep a palette of their own, taken once at start: they follow the look only if told.
    QToolTip::setPalette(QApplication::palette());
    // Sent last, so listeners find the new palette in place. The constructor's own call comes
    // before anyone can connect; a creator reads look() for the first value.
    Q_EMIT lookChanged(look);
}
