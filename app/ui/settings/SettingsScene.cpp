/*
 * Makes the settings window on the first open(), announces it before bringing it forward, reuses
 * it while it exists, and deletes it along with the scene.
 */
#include "settings/SettingsScene.h"

#include "settings/SettingsWindow.h"
#include "windows/WindowChrome.h"

SettingsScene::SettingsScene(Preferences& preferences, ReduceMotion* reduceMotion, QObject* parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_reduceMotion(reduceMotion)
{
}

SettingsScene::~SettingsScene()
{
    delete m_window;
}

void SettingsScene::open()
{
    if (!m_window) {
        m_window = new SettingsWindow(m_preferences, m_reduceMotion);
        Q_EMIT windowBuilt(m_window);
    }
    WindowChrome::bringForward(m_window);
}
