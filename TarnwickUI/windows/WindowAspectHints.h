// Asks the window system to keep a window's content at one shape while the user drags its edges or
// corners: X11's WM_NORMAL_HINTS aspect range, restored whenever Qt rewrites the hints.
#pragma once

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSize>

class QTimer;
class QWidget;

// The window manager then sizes the window itself during a drag, so the size on release is already
// in shape. Only X11 has such hints (Wayland and the offscreen platform have none): there `set`
// does nothing and `isSupported` is false, and the owner's own after-resize correction holds the
// shape. The hints name the content's shape and the window's parts beyond the content (menu bar,
// toolbar) as the base size, which window managers subtract before they apply the ratio.
//
// Some window managers (openbox) forget the base size when the top or bottom edge is dragged: they
// work out the width from the whole height, and the height then ends one base height past the
// pointer. When a resize leaves the pointer, still pressed, one base height inside the window, the
// hints stand in for the drag's duration with no base size and the whole window's ratio at its
// current height, renewed at every step; the normal hints return when the buttons are up.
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

    // True while a drag runs on the stand-in hints: each step's other side is then a step behind.
    bool isFollowingDrag() const { return m_followingDrag; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    // A drag on the stand-in hints has ended and the normal hints are back.
    void dragEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Writes the hints unless the window already carries them.
    void apply();
    // The window's size beyond the content in the screen's pixels.
    QSize nativeChrome() const;
    // After a resize: starts following a drag whose edge the window manager has left behind.
    void watchResize();
    // Ends the drag once the pointer's buttons are up.
    void pollRelease();

    QPointer<QWidget> m_window;
    QSize m_ratio;
    QSize m_chrome;
    bool m_applyPending = false;
    bool m_followingDrag = false;
    int m_dragHeight = 0; // the window's height in the screen's pixels during the drag
    QTimer* m_releasePoll;
};
