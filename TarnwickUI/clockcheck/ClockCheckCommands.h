// Places the clock-check command in the View menu: a divider, then the owner's item, right after
// the menu's toolbar commands.
#pragma once

class QAction;
class QMenu;

namespace ClockCheckCommands {

// Inserts a divider and `item` before `before` (the first item after the toolbar commands), or at
// the end of `viewMenu` when there is none.
void place(QMenu* viewMenu, QAction* item, QAction* before = nullptr);

} // namespace ClockCheckCommands
