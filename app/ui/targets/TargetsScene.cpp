/*
 * Builds the window on demand; closing deletes it, which nulls m_window, so the next open builds
 * another.
 */
#include "targets/TargetsScene.h"

#include "targets/TargetsWindow.h"
#include "windows/WindowChrome.h"

TargetsScene::TargetsScene(ClockViewModel& model, Preferences& preferences, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_preferences(preferences)
{
}

TargetsScene::~TargetsScene()
{
    // The window has no parent to delete it; deleting null is harmless.
    delete m_window;
}

void TargetsScene::open()
{
    if (!m_window) {
        m_window = new TargetsWindow(m_model, m_preferences);
        Q_EMIT windowBuilt(m_window);
    }
    WindowChrome::bringForward(m_window);
}
