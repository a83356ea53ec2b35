#include "widgets/SymbolButton.h"

#include "widgets/Symbols.h"

#include <utility>

SymbolButton::SymbolButton(const QString& symbol, const QString& tooltip, std::function<void()> onClick,
                           QWidget* parent)
    : QToolButton(parent)
{
    setIcon(Symbols::icon(symbol));
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    connect(this, &QToolButton::clicked, this, [onClick = std::move(onClick)] {
        if (onClick)
            onClick();
    });
}
