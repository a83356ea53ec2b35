#include "location/LocationPinButton.h"

#include "widgets/Symbols.h"

#include <utility>

LocationPinButton::LocationPinButton(const QString& title, const std::optional<QString>& help,
                                     std::function<void()> action, QWidget* parent)
    : QToolButton(parent)
{
    setText(title);
    setToolTip(help.value_or(title));
    setIcon(Symbols::icon(QStringLiteral("mappin.and.ellipse")));
    connect(this, &QToolButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
}
