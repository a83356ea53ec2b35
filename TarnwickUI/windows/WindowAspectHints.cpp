#include "windows/WindowAspectHints.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QRect>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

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
constexpr quint16 anyButtonMask =
    XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 | XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
// How often a drag on the stand-in hints looks whether the buttons are up: the window manager holds
// the pointer, so no release reaches the window.
constexpr int releasePollMilliseconds = 30;

xcb_connection_t* connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Gives nothing when the server sends no reply. A missing property or one of another format gives
// all zeros, and a shorter one leaves the remaining fields at zero.
std::optional<SizeHints> readHints(xcb_connection_t* c, xcb_window_t window)
{
    const auto cookie = xcb_get_property(c, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, fieldCount);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    if (!reply)
        return std::nullopt;
    SizeHints hints{};
    const int length = xcb_get_property_value_length(reply);
    // The length counts bytes, so the copy is capped at 72: 18 fields of four bytes.
    if (reply->format == 32 && length > 0)
        std::memcpy(hints.data(), xcb_get_property_value(reply),
                    std::min<size_t>(size_t(length), sizeof(quint32) * fieldCount));
    std::free(reply);
    return hints;
}

struct Pointer {
    QPoint position; // in the window
    QSize windowSize;
    bool pressed;
};

std::optional<Pointer> pointerOver(xcb_connection_t* c, xcb_window_t window)
{
    // Both requests go out before either reply is awaited, so the pair costs one round trip
    // instead of two.
    const auto pointerCookie = xcb_query_pointer(c, window);
    const auto geometryCookie = xcb_get_geometry(c, window);
    xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(c, pointerCookie, nullptr);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, geometryCookie, nullptr);
    std::optional<Pointer> result;
    // With the pointer on another X screen its position in the window means nothing, so no result
    // is given.
    if (pointer && geometry && pointer->same_screen)
        result = Pointer{QPoint(pointer->win_x, pointer->win_y), QSize(geometry->width, geometry->height),
                         (pointer->mask & anyButtonMask) != 0};
    std::free(pointer);
    std::free(geometry);
    return result;
}
#endif

} // namespace

WindowAspectHints::WindowAspectHints(QWidget* window)
    : QObject(window)
    , m_window(window)
    , m_releasePoll(new QTimer(this))
{
    if (!isSupported())
        return;
    m_releasePoll->setInterval(releasePollMilliseconds);
    connect(m_releasePoll, &QTimer::timeout, this, &WindowAspectHints::pollRelease);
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
    // The ratio is empty until set has been called; stopping here also keeps a zero height from
    // being the divisor below.
    if (!c || !m_window || !m_window->windowHandle() || m_ratio.isEmpty())
        return;
    const auto window = xcb_window_t(m_window->winId());
    SizeHints hints = readHints(c, window).value_or(SizeHints{});
    const SizeHints before = hints;
    // The bits are added to those present, so size limits and gravity already in the property are
    // written back as read.
    hints[flags] |= aspectFlag | baseSizeFlag;
    const QSize base = nativeChrome();
    if (m_followingDrag) {
        // The whole window's ratio at the height it has now, which stays true a step further.
        const double content = double(m_ratio.width()) / m_ratio.height() * (m_dragHeight - base.height());
        // With a 4:3 ratio, a base of 0 by 40 and a height of 640, the content is 800 wide, whole
        // is 800 / 640 = 1.25, and the hint becomes 125000:100000. The lower bound of 1 keeps a
        // zero height from dividing.
        const double whole = (base.width() + content) / std::max(1, m_dragHeight);
        constexpr quint32 precision = 100000;
        hints[minAspectNumerator] = hints[maxAspectNumerator] = quint32(std::lround(whole * precision));
        hints[minAspectDenominator] = hints[maxAspectDenominator] = precision;
        hints[baseWidth] = hints[baseHeight] = 0;
    } else {
        hints[minAspectNumerator] = hints[maxAspectNumerator] = quint32(m_ratio.width());
        hints[minAspectDenominator] = hints[maxAspectDenominator] = quint32(m_ratio.height());
        hints[baseWidth] = quint32(base.width());
        hints[baseHeight] = quint32(base.height());
    }
    if (hints == before)
        return; // also ends the round trip of our own write's property notification
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        fieldCount, hints.data());
    xcb_flush(c);
#endif
}

QSize WindowAspectHints::nativeChrome() const
{
    // The hints are in the screen's pixels; the chrome comes in Qt's device-independent ones.
    const double scale = m_window->windowHandle()->devicePixelRatio();
    // A chrome height of 30 at a scale of 1.5 gives 45; negative sizes become 0, since the hint
    // fields are unsigned.
    return QSize(int(std::max(0L, std::lround(m_chrome.width() * scale))),
                 int(std::max(0L, std::lround(m_chrome.height() * scale))));
}

void WindowAspectHints::watchResize()
{
#ifdef VELMORA_X11_HINTS
    xcb_connection_t* c = connection();
    if (!c || !m_window || !m_window->windowHandle() || m_ratio.isEmpty())
        return;
    const int base = nativeChrome().height();
    if (base <= 0)
        return;
    const std::optional<Pointer> pointer = pointerOver(c, xcb_window_t(m_window->winId()));
    // A resize with no button down is not a drag by the user, so it starts no following.
    if (!pointer || !pointer->pressed)
        return;
    m_dragHeight = pointer->windowSize.height();
    if (!m_followingDrag) {
        // The dragged edge is under the pointer unless the window manager left it one base height on.
        const int fromTop = pointer->position.y();
        const int fromBottom = pointer->windowSize.height() - pointer->position.y();
        const bool inside = QRect(QPoint(0, 0), pointer->windowSize).contains(pointer->position);
        // Half a base height is the tolerance: with a base of 40, a pointer 20 to 60 pixels from
        // the top or bottom edge starts the following, while one 5 pixels from an edge is still on
        // it and does not.
        if (!inside || (std::abs(fromTop - base) > base / 2 && std::abs(fromBottom - base) > base / 2))
            return;
        m_followingDrag = true;
        m_releasePoll->start();
    }
    apply();
#endif
}

void WindowAspectHints::pollRelease()
{
#ifdef VELMORA_X11_HINTS
    xcb_connection_t* c = connection();
    // A pointer that can't be queried counts as released, so the timer doesn't run on without an
    // answer.
    const std::optional<Pointer> pointer =
        c && m_window ? pointerOver(c, xcb_window_t(m_window->winId())) : std::nullopt;
    if (pointer && pointer->pressed)
        return;
#endif
    m_releasePoll->stop();
    // Cleared before apply, which then writes the normal hints, and before the signal, so its
    // receivers already see isFollowingDrag as false.
    m_followingDrag = false;
    apply();
    Q_EMIT dragEnded();
}

bool WindowAspectHints::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        watchResize();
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
    // The top bit marks events that came through a send request; it is masked off to compare the
    // type alone.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    // Qt writes the size hints afresh, without an aspect, whenever it sets the window's geometry.
    if (notify->atom == XCB_ATOM_WM_NORMAL_HINTS && notify->window == xcb_window_t(m_window->winId())) {
        // Further notifications are skipped until the queued call has run, so a burst of them
        // leads to one apply.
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
