#include "appearance/NightVisionStyle.h"

#include "appearance/NamedColors.h"

#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStyleOption>

NightVisionStyle::NightVisionStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void NightVisionStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    // The toolbar's background is the window's own; only the bevel lines go.
    if (element == CE_ToolBar && option && NamedColors::isNightVision(option->palette))
        return;
    QProxyStyle::drawControl(element, option, painter, widget);
}
