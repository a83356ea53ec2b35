#include "VelmoraApplication.h"

#include "ClockViewModel.h"
#include "FirstFrame.h"
#include "about/ApplicationIcon.h"
#include "appearance/AppearanceFollower.h"
#include "appearance/PortalReduceMotion.h"
#include "clockwindow/ClockScene.h"
#include "clockwindow/ClockWindow.h"
#include "clockwindow/ContentView.h"
#include "platform/DesktopPortalSettings.h"
#include "platform/QtPositioningLocationManager.h"
#include "preferences/AppearanceSetting.h"
#include "preferences/Preferences.h"
#include "shell/ApplicationScenes.h"
#include "splash/SplashTurn.h"
#include "windows/StartupNotification.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// How long after the first window the start-up's freed memory is handed back.
constexpr int startupSettleMs = 5000;
// A clock window that starts minimised paints no frame until it is shown; its taskbar entry
// still gets the icon by then.
constexpr int iconAtTheLatestMs = 1000;

void giveWindowsTheirIcon()
{
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(ApplicationIcon::windowIcon());
}

Preferences& migrated(Preferences& preferences)
{
    AppearanceSettings::migrateLegacyDarkMode(preferences);
    return preferences;
}

// Said once at start, beside the clock's own notice: the device position will never come.
void reportMissingSource(const PositioningSource& positioning)
{
    QStringList parameters;
    for (const QVariant& value : positioning.parameters)
        parameters.append(value.toString());
    const QString source = positioning.isSystemDefault()
        ? QStringLiteral("the system's location service")
        : QStringLiteral("the location source %1 (%2)").arg(positioning.plugin, parameters.join(QStringLiteral(", ")));
    std::fputs(QStringLiteral("velmora: %1 cannot be opened; the clock can show saved locations only\n")
                   .arg(source)
                   .toLocal8Bit()
                   .constData(),
               stderr);
}

} // namespace

VelmoraApplication::VelmoraApplication(Preferences& preferences, const PositioningSource& positioning, QObject* parent)
    : QObject(parent)
    , m_preferences(migrated(preferences))
    , m_desktop(std::make_unique<DesktopPortalSettings>())
    , m_appearance(std::make_unique<AppearanceFollower>(m_preferences, m_desktop.get()))
    , m_reduceMotion(std::make_unique<PortalReduceMotion>(*m_desktop))
    , m_splash(std::make_unique<SplashTurn>(m_preferences))
{
    auto locationManager = std::make_unique<QtPositioningLocationManager>(positioning);
    if (!locationManager->hasSource())
        reportMissingSource(positioning);
    // The default place namer (the geocoder's name) comes with the started services.
    m_model = std::make_unique<ClockViewModel>(ClockViewModel::Dependencies{
        .preferences = &m_preferences,
        .startServices = true,
        .locationManager = std::move(locationManager),
    });
    m_scenes = std::make_unique<ApplicationScenes>(*m_model, m_preferences, m_reduceMotion.get(), m_splash.get());
}

VelmoraApplication::~VelmoraApplication() = default;

void VelmoraApplication::openClockWindow()
{
    const bool first = !m_scenes->clock().window();
    m_scenes->openClockWindow();
    if (!first)
        return;
    // The window manager's icon waits for the clock's first frame, which does not show it.
    // Qt gives the icon to every window already open, and every later one gets it at once.
    FirstFrame::then(&m_scenes->clock().window()->content(), [] {
        FirstFrame::report();
        giveWindowsTheirIcon();
    });
    QTimer::singleShot(iconAtTheLatestMs, this, giveWindowsTheirIcon);
    returnStartupMemory();
}

void VelmoraApplication::answerLaunch(const QString& startupId)
{
    openClockWindow();
    StartupNotification::activate(m_scenes->clock().window()->windowHandle(), startupId);
    StartupNotification::finish(startupId);
}

void VelmoraApplication::openSettings()
{
    m_scenes->openSettings();
}

void VelmoraApplication::returnStartupMemory()
{
#if defined(__GLIBC__)
    // Starting reads the font configuration, the icon theme and the string tables into memory that
    // is freed again, and the C library keeps such pages as the process's private memory: give
    // them back once, when the window has settled.
    QTimer::singleShot(startupSettleMs, this, [] { malloc_trim(0); });
#endif
}
