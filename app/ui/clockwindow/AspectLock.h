// Keeps a window's content at one width-to-height ratio and never smaller than one size, however
// the user drags its edges or corners.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSizeF>

class QWidget;
class WindowAspectHints;

// On X11 the window manager keeps the shape during a drag, from the window's aspect hints
// (WindowAspectHints). Where there are none (Wayland) or a window manager ignores them, the lock
// corrects the size just after each resize (on the next turn of the event loop): the side the
// user dragged more leads, the other follows, as far as the screen holds it. The content is the
// widget that must keep the shape (the central widget); the window's other parts (menu bar,
// toolbar) keep their own heights. Lives as a child of the window.
class AspectLock : public QObject {
    Q_OBJECT

public:
    // A shape off by a pixel or less on its shorter side is left alone, so rounding never makes
    // the window creep.
    static constexpr int tolerance = 1;

    AspectLock(QWidget* window, QWidget* content, const QSizeF& shape);

    QSizeF shape() const { return m_shape; }
    // The window size whose content has `contentSize`.
    QSize windowSizeFor(const QSize& contentSize) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void correct();
    // Tells the window system the shape and the window's size beyond the content.
    void updateHints();

    QWidget* m_window;
    QPointer<QWidget> m_content;
    QSizeF m_shape;
    WindowAspectHints* m_hints;
    bool m_heightLeads = false;
    bool m_pending = false;
};
