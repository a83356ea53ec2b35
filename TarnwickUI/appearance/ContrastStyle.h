// Qt's Fusion style, with the few strokes its dark look draws too faintly drawn stronger: the box
// of an unchecked check item in a menu.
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
};
