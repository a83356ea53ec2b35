#include "appearance/ContrastStyle.h"

#include "appearance/NamedColors.h"
#include "appearance/NightVisionArt.h"
#include "widgets/DeferredIcon.h"

#include <QtCore/QPointer>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStyleOption>

#include <optional>

namespace {

const char* const marker = "tarnwick.contrastStyle";

} // namespace

ContrastStyle::ContrastStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setObjectName(QString::fromLatin1(marker));
}

bool ContrastStyle::isApplied(const QStyle* style)
{
    return style && style->objectName() == QLatin1String(marker);
}

void ContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Fusion outlines a check box in a shade of the window colour and fills it with the base or
    // menu background: in the dark looks an unchecked box, in a menu or a window, all but disappears.
    if (element == PE_IndicatorCheckBox && NamedColors::isDark(option->palette) && !(option->state & State_On)) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        QColor edge = option->palette.color(QPalette::Text);
        edge.setAlphaF(0.55f);
        painter->setPen(QPen(edge, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -1.5, -1.5));
        painter->restore();
    }
}

bool ContrastStyle::drawMenuSeparator(const QStyleOption* option, QPainter* painter)
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item || item->menuItemType != QStyleOptionMenuItem::Separator || !item->text.isEmpty())
        return false;
    // Fusion's line is a shade of the window colour, lost on a dark menu; one of the text colour
    // shows in every look.
    QColor line = item->palette.color(QPalette::WindowText);
    line.setAlphaF(separatorAlpha);
    const int margin = menuSeparatorMargin;
    const qreal y = item->rect.center().y() + 0.5;
    painter->save();
    painter->setPen(QPen(line, 1));
    painter->drawLine(QPointF(item->rect.left() + margin, y), QPointF(item->rect.right() - margin, y));
    painter->restore();
    return true;
}

void ContrastStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    // The toolbar's background is the window's own; in night vision only the bevel lines go.
    if (element == CE_ToolBar && option && NamedColors::isNightVision(option->palette))
        return;
    if (element == CE_ToolBar && drawTopToolBar(option, painter, widget))
        return;
    if (element == CE_MenuItem && drawMenuSeparator(option, painter))
        return;
    QProxyStyle::drawControl(element, option, painter, widget);
}

bool ContrastStyle::drawTopToolBar(const QStyleOption* option, QPainter* painter, const QWidget* widget)
{
    // Fusion's look for a main window's top toolbar, with its bevel lines filled as one-pixel
    // rectangles: Fusion strokes them as lines, and a translucent line across a wide window is
    // blended in pieces on Qt's thread pool, which starts a thread per core for it.
    const auto* toolBar = qstyleoption_cast<const QStyleOptionToolBar*>(option);
    if (!toolBar || toolBar->toolBarArea != Qt::TopToolBarArea || !(option->state & State_Horizontal) || !widget
        || !qobject_cast<const QMainWindow*>(widget->parentWidget()))
        return false;
    const QRect rect = option->rect;
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, option->palette.window().color().lighter(104));
    gradient.setColorAt(1, option->palette.window().color());
    painter->fillRect(rect, gradient);
    const QColor light(255, 255, 255, 90);
    const QColor shadow(0, 0, 0, 60);
    const auto line = [&](int y, const QColor& colour) {
        painter->fillRect(QRect(rect.left(), y, rect.width(), 1), colour);
    };
    if (toolBar->positionOfLine == QStyleOptionToolBar::End
        || toolBar->positionOfLine == QStyleOptionToolBar::OnlyOne) {
        // The last line of toolbars ends in a double line that blends with the window below.
        line(rect.bottom(), light);
        line(rect.bottom() - 1, shadow);
    } else {
        line(rect.bottom(), shadow);
    }
    line(rect.top(), light);
    return true;
}

QIcon ContrastStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        // Every toolbar makes its overflow button at once, which is seldom shown; its picture is a
        // PNG, and Qt's first PNG loads every image-format plugin. So it is drawn only when shown.
        const std::optional<QStyleOption> shown = option ? std::optional<QStyleOption>(*option) : std::nullopt;
        return NightVisionArt::icon(DeferredIcon::make([style = QPointer<const ContrastStyle>(this), icon, shown] {
            return style ? style->QProxyStyle::standardIcon(icon, shown ? &*shown : nullptr) : QIcon();
        }));
    }
    return NightVisionArt::icon(QProxyStyle::standardIcon(icon, option, widget));
}
