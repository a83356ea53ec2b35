/*
 * Decides by the name of the running Qt platform, and on X11 asks the server whether anyone owns
 * the compositing manager's selection. Nothing is cached, so an X11 call waits for up to two
 * server replies but follows a compositor that starts or stops. Each failed step on the way counts
 * as no compositor.
 */
#include "windows/Compositing.h"

#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>

#if __has_include(<xcb/xcb.h>) && defined(VELMORA_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>
#define VELMORA_X11_COMPOSITING 1
#endif

namespace {

#ifdef VELMORA_X11_COMPOSITING
bool x11CompositorOwnsScreen()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    // The screen named by DISPLAY (":0.1" is screen 1); Qt opened its connection on that one.
    const QByteArray display = qgetenv("DISPLAY");
    // A dot counts only after the last colon, since a host name may hold dots too: "a.b:0" gives
    // screen "0", while ":0.1" gives "1" and so _NET_WM_CM_S1.
    const qsizetype dot = display.lastIndexOf('.');
    const QByteArray screen = dot > display.lastIndexOf(':') ? display.mid(dot + 1) : QByteArray("0");
    const QByteArray name = QByteArray("_NET_WM_CM_S") + screen;
    // The argument 1 looks the name up without creating it. If no client has made the atom, the
    // reply holds XCB_ATOM_NONE and nobody can own the selection.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(name.size()), name.constData()), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    if (!owner)
        return false;
    const bool owned = owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return owned;
}
#endif

} // namespace

namespace Compositing {

bool isActive()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
#ifdef VELMORA_X11_COMPOSITING
        return x11CompositorOwnsScreen();
#else
        return false;
#endif
    }
    if (platform.startsWith(QLatin1String("wayland")) || platform == QLatin1String("cocoa")
        || platform == QLatin1String("windows"))
        return true;
    return false;
}

} // namespace Compositing
