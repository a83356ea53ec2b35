/*
 * Builds the application's scenes and its menus, then joins them by signals. A window that a scene
 * reports as built goes to the menus, which give it the commands; a command or request from the
 * menus or the clock scene ends in one of the open slots, which passes it on to its scene. The
 * scenes are created before the menus, which refer to them, and are destroyed before them too.
 */
#include "shell/ApplicationScenes.h"

#include "clockwindow/ClockScene.h"
#include "clockwindow/ClockWindow.h"
#include "help/HelpScene.h"
#include "locations/RecentsScene.h"
#include "locations/RecentsWindow.h"
#include "settings/SettingsScene.h"
#include "settings/SettingsWindow.h"
#include "targets/TargetsScene.h"
#include "targets/TargetsWindow.h"

#include <QtGui/QAction>

// Members are initialised in the order the header declares them, whatever the order of this list,
// so m_menus must stay declared last: it takes the clock scene, and its constructor already calls
// the lambda that uses the help scene.
ApplicationScenes::ApplicationScenes(ClockViewModel& model, Preferences& preferences, ReduceMotion* reduceMotion,
                                     SplashTurn* splash, QObject* parent)
    : QObject(parent)
    , m_clock(std::make_unique<ClockScene>(model, preferences, reduceMotion, splash))
    , m_settings(std::make_unique<SettingsScene>(preferences, reduceMotion))
    , m_recents(std::make_unique<RecentsScene>(model, preferences))
    , m_help(std::make_unique<HelpScene>())
    , m_targets(std::make_unique<TargetsScene>(model, preferences))
    , m_menus(std::make_unique<ApplicationMenus>(*m_clock, model, preferences,
                                                 [help = m_help.get()](QMenu* menu) { help->fill(menu); }))
{
    connect(m_clock.get(), &ClockScene::windowBuilt, m_menus.get(), &ApplicationMenus::install);
    connect(m_settings.get(), &SettingsScene::windowBuilt, m_menus.get(), &ApplicationMenus::install);
    connect(m_recents.get(), &RecentsScene::windowBuilt, m_menus.get(), &ApplicationMenus::install);
    connect(m_help.get(), &HelpScene::windowBuilt, m_menus.get(), &ApplicationMenus::install);
    connect(m_targets.get(), &TargetsScene::windowBuilt, m_menus.get(), &ApplicationMenus::install);

    connect(m_menus->newWindow(), &QAction::triggered, this, &ApplicationScenes::openClockWindow);
    connect(m_menus->settings(), &QAction::triggered, this, &ApplicationScenes::openSettings);
    connect(m_menus->targets(), &QAction::triggered, this, &ApplicationScenes::openTargets);
    connect(m_menus.get(), &ApplicationMenus::recentsRequested, this, &ApplicationScenes::openRecents);
    connect(m_clock.get(), &ClockScene::recentsRequested, this, &ApplicationScenes::openRecents);
    connect(m_clock.get(), &ClockScene::openSettingsRequested, this, &ApplicationScenes::openSettings);
}

// The windows go before the menus whose commands they carry.
ApplicationScenes::~ApplicationScenes()
{
    // Without these resets the members would be destroyed in reverse order of declaration, m_menus
    // first.
    m_targets.reset();
    m_help.reset();
    m_recents.reset();
    m_settings.reset();
    m_clock.reset();
}

void ApplicationScenes::openClockWindow()
{
    m_clock->open();
}

void ApplicationScenes::openSettings()
{
    m_settings->open();
}

void ApplicationScenes::openRecents()
{
    m_recents->open();
}

void ApplicationScenes::openTargets()
{
    m_targets->open();
}
