#include "windows/StartupNotification.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>

#include <algorithm>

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
xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Other platforms may answer for the interface too, without an X connection.
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

// The window manager reads a window's latest user input from the window that its
// _NET_WM_USER_TIME_WINDOW names, or from the window itself.
void setUserTime(const QWindow& window, quint32 time)
{
    xcb_connection_t* connection = x11Connection();
    xcb_window_t holder = xcb_window_t(window.winId());
    const auto cookie =
        xcb_get_property(connection, 0, holder, atom(connection, "_NET_WM_USER_TIME_WINDOW"), XCB_ATOM_WINDOW, 0, 1);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->format == 32 && xcb_get_property_value_length(reply) == 4)
            holder = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        std::free(reply);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, holder, atom(connection, "_NET_WM_USER_TIME"),
                        XCB_ATOM_CARDINAL, 32, 1, &time);
    xcb_flush(connection);
}

void requestActivation(const QWindow& window, quint32 time)
{
    xcb_connection_t* connection = x11Connection();
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window.winId());
    event.type = atom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1; // the request comes from an application
    event.data.data32[1] = time;
    event.data.data32[2] = XCB_NONE;
    xcb_send_event(connection, 0, rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

// Sends the activation request once its window is first exposed, then goes.
class ActivationOnceExposed : public QObject {
public:
    ActivationOnceExposed(QWindow* window, quint32 time) : QObject(window), m_time(time)
    {
        window->installEventFilter(this);
    }
    void setTime(quint32 time) { m_time = time; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            requestActivation(*static_cast<QWindow*>(watched), m_time);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    quint32 m_time;
};
#endif

} // namespace

void activate(QWindow* window, const QString& startupId)
{
#ifdef VELMORA_X11_STARTUP_NOTIFICATION
    const std::optional<quint32> time = launchTime(startupId);
    if (!x11Connection() || !time || !window || !window->handle())
        return;
    // Window managers that decide by the window's latest input rather than the request's time
    // (a window mapped again among them) see the click as that input.
    setUserTime(*window, *time);
    if (window->isExposed()) {
        requestActivation(*window, *time);
        return;
    }
    // A window just shown is not the window manager's until it is mapped, and a request before
    // that goes unheard; the click's time still lets the window manager refuse a late one.
    if (auto* waiting = window->findChild<ActivationOnceExposed*>(QString(), Qt::FindDirectChildrenOnly))
        waiting->setTime(*time);
    else
        new ActivationOnceExposed(window, *time);
#else
    Q_UNUSED(window);
    Q_UNUSED(startupId);
#endif
}

std::optional<quint32> launchTime(const QString& startupId)
{
    const QLatin1String timeMarker("_TIME");
    const qsizetype marker = startupId.lastIndexOf(timeMarker);
    if (marker < 0)
        return std::nullopt;
    const QStringView digits = QStringView(startupId).mid(marker + timeMarker.size());
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const uint time = digits.toUInt(&ok);
    if (!ok || time == 0)
        return std::nullopt;
    return quint32(time);
}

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
    xcb_connection_t* connection = x11Connection();
    if (startupId.isEmpty() || !connection)
        return;
    const xcb_window_t root = rootWindow(connection);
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
