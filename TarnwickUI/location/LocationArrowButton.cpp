#include "location/LocationArrowButton.h"

#include "widgets/Symbols.h"

#include <utility>

namespace {

QString arrowSymbol(bool active)
{
    return active ? QStringLiteral("location.fill") : QStringLiteral("location");
}

} // namespace

LocationArrowButton::LocationArrowButton(const QString& title, const std::optional<QString>& help, bool isActive,
                                         bool isDisabled, std::function<void()> action, QWidget* parent)
    : QToolButton(parent)
    , m_active(isActive)
{
    setText(title);
    setToolTip(help.value_or(title));
    setIcon(Symbols::icon(arrowSymbol(m_active)));
    setEnabled(!isDisabled);
    connect(this, &QToolButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
}

void LocationArrowButton::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    setIcon(Symbols::icon(arrowSymbol(m_active)));
}
