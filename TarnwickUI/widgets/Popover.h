// A small transient panel that points at the control it belongs to: a frameless popup with an
// arrow, opened below its anchor, closed by a click elsewhere or Escape.
#pragma once

#include "windows/Compositing.h"

#include <QtCore/QPointer>
#include <QtGui/QPainterPath>
#include <QtWidgets/QWidget>

// Hosts one content widget (owned), sized to the content's height for its width; when the
// content's layout changes while open (live contents), the panel refits and stays at its anchor.
// It opens on the anchor's edge its owner names, the bottom (below it) or the trailing one (beside
// it, to the right in a left-to-right layout), and on the opposite edge only when the screen has
// no room there.
class Popover : public QWidget {
    Q_OBJECT

public:
    static constexpr int arrowHeight = 8;
    static constexpr int arrowWidth = 18;
    static constexpr int cornerRadius = 8;

    // `composited`: whether a compositor runs (the window system's answer unless a test gives one).
    Popover(QWidget* content, QWidget* parent = nullptr, bool composited = Compositing::isActive());

    // The anchor's edge the popover opens at, its arrow pointing back at the anchor.
    enum class Edge { bottom, trailing };
    // Where it opened: below, above, after (trailing) or before (leading) the anchor.
    enum class Side { below, above, after, before };

    QWidget* content() const { return m_content; }
    // The control it points at; null before showAt or once the control is gone.
    QWidget* anchor() const { return m_anchor; }
    // Opens with the arrow's tip on the middle of the anchor's `edge`.
    void showAt(QWidget* anchor, Edge edge = Edge::bottom);
    bool opensBelow() const { return m_side == Side::below; }
    Side side() const { return m_side; }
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
    // Whether the arrow is on the panel's left edge (opened beside the anchor, to its right).
    bool isArrowLeft() const;

    QWidget* m_content;
    QPointer<QWidget> m_anchor;
    Edge m_edge = Edge::bottom;
    Side m_side = Side::below;
    bool m_translucent = false;
    int m_arrowAt = 0; // the tip's x (above or below) or y (beside) in the panel
    // Taken at each refit: the busy bar of live contents repaints the panel for every frame.
    QPainterPath m_outline;
};
