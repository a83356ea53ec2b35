#include "windows/WindowAspectHints.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#if __has_include(<xcb/xcb.h>) && defined(VELMORA_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#define VELMORA_X11_HINTS 1
#endif

namespace {

#ifdef VELMORA_X11_HINTS
// WM_NORMAL_HINTS is the ICCCM's XSizeHints: 18 32-bit fields in this order.
enum Field {
    flags,
    x,
    y,
    width,
    height,
    minWidth,
    minHeight,
    maxWidth,
    maxHeight,
    widthIncrement,
    heightIncrement,
    minAspectNumerator,
    minAspectDenominator,
    maxAspectNumerator,
    maxAspectDenominator,
    baseWidth,
    baseHeight,
    windowGravity,
    fieldCount
};
constexpr quint32 aspectFlag = 1u << 7;
constexpr quint32 baseSizeFlag = 1u << 8;
using SizeHints = std::array<quint32, fieldCount>;

xcb_connection_t* connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

std::optional<SizeHints> readHints(xcb_connection_t* c, xcb_window_t window)
{
    const auto cookie = xcb_get_property(c, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, fieldCount);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    if (!reply)
        return std::nullopt;
    SizeHints hints{};
    const int length = xcb_get_property_value_length(reply);
    if (reply->format == 32 && length > 0)
        std::memcpy(hints.data(), xcb_get_property_value(reply),
                    std::min<size_t>(size_t(length), sizeof(quint32) * fieldCount));
    std::free(reply);
    return hints;
}
#endif

} // namespace

WindowAspectHints::WindowAspectHints(QWidget* window) : QObject(window), m_window(window)
{
    if (!isSupported())
        return;
    window->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowAspectHints::~WindowAspectHints()
{
    if (isSupported())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowAspectHints::isSupported()
{
#ifdef VELMORA_X11_HINTS
    return connection() != nullptr;
#else
    return false;
#endif
}

void WindowAspectHints::set(const QSize& ratio, const QSize& chrome)
{
    if (ratio == m_ratio && chrome == m_chrome)
        return;
    m_ratio = ratio;
    m_chrome = chrome;
    apply();
}

void WindowAspectHints::apply()
{
#ifdef VELMORA_X11_HINTS
    xcb_connection_t* c = connection();
    if (!c || !m_window || !m_window->windowHandle() || m_ratio.isEmpty())
        return;
    const auto window = xcb_window_t(m_window->winId());
    SizeHints hints = readHints(c, window).value_or(SizeHints{});
    const SizeHints before = hints;
    hints[flags] |= aspectFlag | baseSizeFlag;
    hints[minAspectNumerator] = hints[maxAspectNumerator] = quint32(m_ratio.width());
    hints[minAspectDenominator] = hints[maxAspectDenominator] = quint32(m_ratio.height());
    // The hints are in the screen's pixels; the chrome comes in Qt's device-independent ones.
    const double scale = m_window->windowHandle()->devicePixelRatio();
    hints[baseWidth] = quint32(std::max(0L, std::lround(m_chrome.width() * scale)));
    hints[baseHeight] = quint32(std::max(0L, std::lround(m_chrome.height() * scale)));
    if (hints == before)
        return; // also ends the round trip of our own write's property notification
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        fieldCount, hints.data());
    xcb_flush(c);
#endif
}

bool WindowAspectHints::eventFilter(QObject* watched, QEvent* event)
{
    // A native window made or made anew (flags changed) starts with Qt's hints alone.
    if (watched == m_window && (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show))
        QTimer::singleShot(0, this, &WindowAspectHints::apply);
    return false;
}

bool WindowAspectHints::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
#ifdef VELMORA_X11_HINTS
    if (eventType != "xcb_generic_event_t" || !m_window || !m_window->windowHandle() || m_applyPending)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    // Qt writes the size hints afresh, without an aspect, whenever it sets the window's geometry.
    if (notify->atom == XCB_ATOM_WM_NORMAL_HINTS && notify->window == xcb_window_t(m_window->winId())) {
        m_applyPending = true;
        QTimer::singleShot(0, this, [this] {
            m_applyPending = false;
            apply();
        });
    }
#else
    Q_UNUSED(eventType)
    Q_UNUSED(message)
#endif
    return false;
}
