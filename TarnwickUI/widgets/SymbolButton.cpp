/*
 * Sets up a flat tool button from a symbol name and a tooltip, leaving keyboard focus where it is.
 */
#include "widgets/SymbolButton.h"

#include "widgets/Symbols.h"

SymbolButton::SymbolButton(const QString& symbol, const QString& tooltip, QWidget* parent) : QToolButton(parent)
{
    setIcon(Symbols::icon(symbol));
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}
