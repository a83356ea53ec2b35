// Asks the window system to keep a window's content at one shape while the user drags its edges or
// corners: X11's WM_NORMAL_HINTS aspect range, restored whenever Qt rewrites the hints.
#pragma once

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSize>

class QWidget;

// The window manager then sizes the window itself during a drag, so the size on release is already
// in shape. Only X11 has such hints (Wayland and the offscreen platform have none): there `set`
// does nothing and `isSupported` is false, and the owner's own after-resize correction holds the
// shape. The hints name the content's shape and the window's parts beyond the content (menu bar,
// toolbar) as the base size, which window managers subtract before they apply the ratio.
class WindowAspectHints : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // Lives as a child of `window`.
    explicit WindowAspectHints(QWidget* window);
    ~WindowAspectHints() override;

    // True when the application runs on X11.
    static bool isSupported();

    // The content's width:height and the window's size beyond the content, in device-independent
    // pixels (sent in the screen's). Sent now if the window has a native window, else when it gets one.
    void set(const QSize& ratio, const QSize& chrome);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Writes the hints unless the window already carries them.
    void apply();

    QPointer<QWidget> m_window;
    QSize m_ratio;
    QSize m_chrome;
    bool m_applyPending = false;
};
