// A small transient panel that points at the control it belongs to: a frameless popup with an
// arrow, opened below its anchor, closed by a click elsewhere or Escape.
#pragma once

#include "windows/Compositing.h"

#include <QtCore/QPointer>
#include <QtGui/QPainterPath>
#include <QtWidgets/QWidget>

// Hosts one content widget (owned), sized to the content's height for its width; when the
// content's layout changes while open (live contents), the panel refits and stays at its anchor.
// Opens above the anchor only when there is no room below it on the screen.
class Popover : public QWidget {
    Q_OBJECT

public:
    static constexpr int arrowHeight = 8;
    static constexpr int arrowWidth = 18;
    static constexpr int cornerRadius = 8;

    // `composited`: whether a compositor runs (the window system's answer unless a test gives one).
    Popover(QWidget* content, QWidget* parent = nullptr, bool composited = Compositing::isActive());

    QWidget* content() const { return m_content; }
    // The control it points at; null before showAt or once the control is gone.
    QWidget* anchor() const { return m_anchor; }
    // Opens with the arrow's tip on the middle of the anchor's bottom edge.
    void showAt(QWidget* anchor);
    bool opensBelow() const { return m_below; }
    // Shaped by an alpha channel (a compositor runs) or by a window mask (none runs).
    bool isTranslucent() const { return m_translucent; }

Q_SIGNALS:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Sizes the panel to its content and places it at the anchor.
    void refit();
    // The anchor's rectangle in global coordinates; empty when it is gone.
    QRect anchorOnScreen() const;
    QPainterPath outline() const;

    QWidget* m_content;
    QPointer<QWidget> m_anchor;
    bool m_below = true;
    bool m_translucent = false;
    int m_arrowX = 0; // the tip's x in the panel
    // Taken at each refit: the busy bar of live contents repaints the panel for every frame.
    QPainterPath m_outline;
};
