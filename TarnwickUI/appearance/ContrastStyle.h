// Qt's Fusion style, with the few strokes its dark look draws too faintly drawn stronger (the box
// of an unchecked check box or check item in a menu), and without the one it draws in a fixed white whatever the
// palette (the bevel of a main window's toolbar), which glares in night vision, and with menu
// separators that show on a dark menu. Its standard icons
// (the alerts' warning triangle) show in red while night vision is on.
#pragma once

#include <QtWidgets/QProxyStyle>

class ContrastStyle : public QProxyStyle {
    Q_OBJECT

public:
    ContrastStyle();

    // True for the style this class makes (whatever other proxy the application might carry).
    static bool isApplied(const QStyle* style);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    // A menu's separator line against the menu, as text would be but fainter.
    static constexpr double separatorAlpha = 0.4;
    static constexpr int menuSeparatorMargin = 5;
    // Draws a menu's separator line; false when `option` is another menu item.
    static bool drawMenuSeparator(const QStyleOption* option, QPainter* painter);
    // Draws a main window's top toolbar as Fusion does; false when `option` is another toolbar.
    static bool drawTopToolBar(const QStyleOption* option, QPainter* painter, const QWidget* widget);
};
