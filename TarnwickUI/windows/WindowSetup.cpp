/*
 * Carries a window's frame from one showing to the next by watching its events. Recording stays
 * off until the first restore, so moves and resizes made while the window is being set up cannot
 * overwrite the saved frame. From then on a move or resize starts a timer, while hide and close
 * record at once.
 */
#include "windows/WindowSetup.h"

#include "preferences/Preferences.h"
#include "windows/WindowChrome.h"

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

WindowSetup::WindowSetup(QWidget* window, const QString& autosaveName, Preferences& preferences)
    : QObject(window)
    , m_window(window)
    , m_autosaveName(autosaveName)
    , m_preferences(preferences)
{
    m_recordSoon.setSingleShot(true);
    m_recordSoon.setInterval(recordDelayMs);
    connect(&m_recordSoon, &QTimer::timeout, this, &WindowSetup::record);
    WindowChrome::disableFullScreen(window);
    window->installEventFilter(this);
    // A window already on screen has had its Show event, so waiting for one would leave recording
    // off.
    if (window->isVisible())
        restore();
}

QString WindowSetup::storageKey(const QString& autosaveName)
{
    return QStringLiteral("windowFrame.") + autosaveName;
}

bool WindowSetup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (!m_restored)
            restore();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // Each step of a drag restarts the timer, which gives one write 500 ms after the last
        // step.
        if (m_restored && m_window->isVisible())
            m_recordSoon.start();
        break;
    case QEvent::Hide:
    case QEvent::Close:
        if (m_restored)
            record();
        break;
    default:
        break;
    }
    return false;
}

void WindowSetup::restore()
{
    // Set even when nothing is saved, since this flag also permits recording.
    m_restored = true;
    // Bytes that do not describe a frame leave the window where it was placed.
    if (const auto saved = m_preferences.data(storageKey(m_autosaveName)))
        m_window->restoreGeometry(*saved);
}

void WindowSetup::record()
{
    // Drops a pending timer, which would only store the frame a second time after a hide or close.
    m_recordSoon.stop();
    m_preferences.setData(storageKey(m_autosaveName), m_window->saveGeometry());
}
