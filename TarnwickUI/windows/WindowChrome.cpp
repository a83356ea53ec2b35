#include "windows/WindowChrome.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

namespace {

const QString guardName = QStringLiteral("WindowChrome.fullScreenGuard");

// Undoes full screen after the state change that entered it has been delivered.
class FullScreenGuard : public QObject {
public:
    explicit FullScreenGuard(QWidget* window) : QObject(window)
    {
        setObjectName(guardName);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->windowState() & Qt::WindowFullScreen) {
                QTimer::singleShot(0, window, [window = QPointer<QWidget>(window)] {
                    if (window && (window->windowState() & Qt::WindowFullScreen))
                        window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
                });
            }
        }
        return false;
    }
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

} // namespace WindowChrome
