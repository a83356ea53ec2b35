/*
 * A tool button set up entirely in its constructor, with a fixed icon and no state.
 */
#include "location/LocationPinButton.h"

#include "widgets/Symbols.h"

LocationPinButton::LocationPinButton(const QString& title, const std::optional<QString>& help, QWidget* parent)
    : QToolButton(parent)
{
    setText(title);
    setToolTip(help.value_or(title));
    setIcon(Symbols::icon(QStringLiteral("place")));
}
