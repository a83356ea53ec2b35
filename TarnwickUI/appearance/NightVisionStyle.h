// Qt's Fusion style as the family's windows use it, with what night vision needs: Fusion draws the
// bevel of a main window's toolbar in a fixed white whatever the palette, which glares on black.
#pragma once

#include <QtWidgets/QProxyStyle>

// Outside night vision it draws exactly as Fusion does.
class NightVisionStyle : public QProxyStyle {
    Q_OBJECT

public:
    NightVisionStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
