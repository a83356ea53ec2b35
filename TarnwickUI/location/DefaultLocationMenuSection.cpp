/*
 * Appends the default-location items to a menu, as they stand when it is filled. The actions hold
 * copies of the callbacks and of the toggle's state, so later changes to the section do not reach
 * a filled menu.
 */
#include "location/DefaultLocationMenuSection.h"

#include "strings/UIStrings.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

namespace {

void run(const std::function<void()>& action)
{
    if (action)
        action();
}

} // namespace

void DefaultLocationMenuSection::fill(QMenu* menu) const
{
    menu->addSeparator();
    if (canMakeInUseDefault)
        menu->addAction(UIStrings::text(QStringLiteral("default.makeThis"), locale), menu,
                        [action = makeInUseDefault] { run(action); });

    QAction* useCurrent = menu->addAction(UIStrings::text(QStringLiteral("default.useCurrent"), locale));
    useCurrent->setCheckable(true);
    useCurrent->setChecked(isCurrentLocationDefault);
    const bool wasOn = isCurrentLocationDefault;
    // Qt flips a checkable action before it emits triggered, so the argument is the new state.
    // Restoring the tick in code emits toggled but not triggered, so this handler does not run
    // again.
    QObject::connect(useCurrent, &QAction::triggered, menu,
                     [useCurrent, wasOn, action = makeCurrentLocationDefault](bool on) {
                         if (on) {
                             run(action);
                             return;
                         }
                         // Switching it off removes nothing (clearing is the next item), so the
                         // toggle goes back to what is true.
                         if (wasOn)
                             useCurrent->setChecked(true);
                     });

    // Clearing is offered when there is a default to clear.
    if (hasDefault)
        menu->addAction(UIStrings::text(QStringLiteral("default.clear"), locale), menu,
                        [action = clearDefault] { run(action); });
}
