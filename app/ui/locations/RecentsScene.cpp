#include "locations/RecentsScene.h"

#include "locations/RecentsWindow.h"

#include <QtWidgets/QApplication>

RecentsScene::RecentsScene(ClockViewModel& model, Preferences& preferences, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_preferences(preferences)
{
}

RecentsScene::~RecentsScene()
{
    delete m_window;
}

void RecentsScene::open()
{
    if (!m_window) {
        m_window = new RecentsWindow(m_model, m_preferences);
        // Opened from a menu or the clock's toolbar: beside that window, not at the screen's corner.
        m_window->placeBeside(QApplication::activeWindow());
        Q_EMIT windowBuilt(m_window);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

RecentsWindow* RecentsScene::window() const
{
    return m_window;
}
