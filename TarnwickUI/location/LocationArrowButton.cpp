/*
 * A tool button whose icon follows one flag, while its text and tooltip are set once at
 * construction. The flag and the icon change together in setActive, so isActive agrees with the
 * arrow shown.
 */
#include "location/LocationArrowButton.h"

#include "widgets/Symbols.h"

namespace {

QString arrowSymbol(bool active)
{
    return active ? QStringLiteral("device-location-active") : QStringLiteral("device-location");
}

} // namespace

LocationArrowButton::LocationArrowButton(const QString& title, const std::optional<QString>& help, bool isActive,
                                         bool isDisabled, QWidget* parent)
    : QToolButton(parent)
    , m_active(isActive)
{
    setText(title);
    setToolTip(help.value_or(title));
    setIcon(Symbols::icon(arrowSymbol(m_active)));
    setEnabled(!isDisabled);
}

void LocationArrowButton::setActive(bool active)
{
    // Repeating the current state leaves the icon untouched.
    if (active == m_active)
        return;
    m_active = active;
    setIcon(Symbols::icon(arrowSymbol(m_active)));
}
