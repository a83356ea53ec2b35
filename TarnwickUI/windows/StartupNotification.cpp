#include "windows/StartupNotification.h"

#include <QtGui/QGuiApplication>

#if __has_include(<xcb/xcb.h>) && defined(VELMORA_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#define VELMORA_X11_STARTUP_NOTIFICATION 1
#endif

namespace StartupNotification {

namespace {

constexpr qsizetype pieceSize = 20;

#ifdef VELMORA_X11_STARTUP_NOTIFICATION
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}
#endif

} // namespace

QByteArray removeMessage(const QString& startupId)
{
    QByteArray id = startupId.toUtf8();
    if (id.contains(' ') || id.contains('"') || id.contains('\\')) {
        id.replace('\\', "\\\\").replace('"', "\\\"");
        id = '"' + id + '"';
    }
    return "remove: ID=" + id;
}

QList<QByteArray> pieces(const QByteArray& message)
{
    QByteArray whole = message + '\0';
    whole.append((pieceSize - whole.size() % pieceSize) % pieceSize, '\0');
    QList<QByteArray> result;
    for (qsizetype start = 0; start < whole.size(); start += pieceSize)
        result.append(whole.mid(start, pieceSize));
    return result;
}

void finish(const QString& startupId)
{
#ifdef VELMORA_X11_STARTUP_NOTIFICATION
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Other platforms may answer for the interface too, without an X connection.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (startupId.isEmpty() || !connection)
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Launchers listen on the root window for a first piece and its continuations.
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    bool first = true;
    for (const QByteArray& piece : pieces(removeMessage(startupId))) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = root;
        event.type = first ? begin : more;
        std::memcpy(event.data.data8, piece.constData(), size_t(pieceSize));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
        first = false;
    }
    xcb_flush(connection);
#else
    Q_UNUSED(startupId);
#endif
}

} // namespace StartupNotification
