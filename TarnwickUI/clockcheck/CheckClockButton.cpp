/*
 * A menu action that runs a callback handed in at construction; the callback is moved into the
 * triggered connection, and an empty one makes triggering do nothing.
 */
#include "clockcheck/CheckClockButton.h"

#include "strings/UIStrings.h"

#include <utility>

CheckClockButton::CheckClockButton(bool isDisabled, const std::optional<QLocale>& locale, std::function<void()> action,
                                   QObject* parent)
    : QAction(title(locale), parent)
{
    setEnabled(!isDisabled);
    connect(this, &QAction::triggered, this, [action = std::move(action)] {
        if (action)
            action();
    });
}

QString CheckClockButton::title(const std::optional<QLocale>& locale)
{
    return UIStrings::text(QStringLiteral("menu.checkClock"), locale);
}
