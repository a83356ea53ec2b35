#include "windows/ScreenFit.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

#include <limits>

namespace ScreenFit {

int tallestHeight(const QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return std::numeric_limits<int>::max();
    // Before the window manager has framed the window, its frame is as tall as the window.
    const int known = window->frameGeometry().height() - window->height();
    return screen->availableGeometry().height() - (known > 0 ? known : frameAllowance);
}

} // namespace ScreenFit
