// Looks into menus the way a user sees them: their item texts, an item by its text, and opening
// a menu (which makes a self-filling menu fill itself).
#pragma once

#include <QtCore/QStringList>

class QAction;
class QMenu;

namespace MenuProbe {

// The item texts in order, "---" for a divider.
QStringList texts(const QMenu* menu);

// The first item with `text`, or null.
QAction* action(const QMenu* menu, const QString& text);

// Opens the menu and closes it again.
void openAndClose(QMenu* menu);

} // namespace MenuProbe
