#include "windows/WindowChrome.h"

#include <QtCore/QEvent>
#include <QtCore/QRect>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

namespace {

const QString guardName = QStringLiteral("WindowChrome.fullScreenGuard");

// Undoes full screen after the state change that entered it has been delivered, and puts the
// window back at the frame it had before: the window system (or Qt, without a remembered normal
// frame) would otherwise leave it at the screen's size.
class FullScreenGuard : public QObject {
public:
    // A frame counts as the window's own once it has stayed this long: a window manager may
    // report the screen-sized frame before the full-screen state itself.
    static constexpr int settleMs = 300;

    explicit FullScreenGuard(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(guardName);
        m_settle.setSingleShot(true);
        m_settle.setInterval(settleMs);
        connect(&m_settle, &QTimer::timeout, this, [this] {
            if (isPlain())
                m_normal = m_window->geometry();
        });
        window->installEventFilter(this);
        if (window->isVisible())
            m_normal = window->geometry();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            if (isPlain())
                m_normal = m_window->geometry();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (isPlain())
                m_settle.start();
            break;
        case QEvent::WindowStateChange:
            if (m_window->windowState() & Qt::WindowFullScreen) {
                m_settle.stop();
                m_restoring = true;
                QTimer::singleShot(0, this, [this] {
                    if (m_window->windowState() & Qt::WindowFullScreen)
                        m_window->setWindowState(m_window->windowState() & ~Qt::WindowFullScreen);
                    if (m_normal.isValid())
                        m_window->setGeometry(m_normal);
                    // The window manager's answers to the restore are not the user's frames, and one
                    // that still moves the window (openbox lays it out at the full-screen width as it
                    // leaves the state) is undone once they have all come in.
                    QTimer::singleShot(settleMs, this, [this] {
                        m_restoring = false;
                        if (m_normal.isValid() && isPlain() && m_window->geometry() != m_normal)
                            m_window->setGeometry(m_normal);
                    });
                });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool isPlain() const
    {
        return !m_restoring && m_window->isVisible()
            && !(m_window->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized));
    }

    QWidget* m_window;
    QTimer m_settle;
    QRect m_normal;
    bool m_restoring = false;
};

} // namespace

namespace WindowChrome {

void disableFullScreen(QWidget* window)
{
    if (!window)
        return;
    if (window->windowFlags() & Qt::WindowFullscreenButtonHint) {
        // Changing flags re-creates the native window and hides it; show it again if it was shown.
        const bool visible = window->isVisible();
        window->setWindowFlag(Qt::WindowFullscreenButtonHint, false);
        if (visible)
            window->show();
    }
    if (!window->findChild<QObject*>(guardName, Qt::FindDirectChildrenOnly))
        new FullScreenGuard(window);
}

void bringForward(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace WindowChrome
