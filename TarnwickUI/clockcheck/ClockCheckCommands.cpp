/*
 * Inserts a separator, then the item, before one action, which keeps that order.
 */
#include "clockcheck/ClockCheckCommands.h"

#include <QtWidgets/QMenu>

namespace ClockCheckCommands {

void place(QMenu* viewMenu, QAction* item, QAction* before)
{
    viewMenu->insertSeparator(before);
    viewMenu->insertAction(before, item);
}

} // namespace ClockCheckCommands
