/*
 * Reads a menu's actions as they stand at the moment of the call, so a menu that fills itself must
 * go through openAndClose before texts or action.
 */
#include "MenuProbe.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

namespace MenuProbe {

QStringList texts(const QMenu* menu)
{
    QStringList result;
    for (const QAction* item : menu->actions())
        result << (item->isSeparator() ? QStringLiteral("---") : item->text());
    return result;
}

QAction* action(const QMenu* menu, const QString& text)
{
    for (QAction* item : menu->actions())
        if (item->text() == text)
            return item;
    return nullptr;
}

void openAndClose(QMenu* menu)
{
    // popup returns at once, where exec would wait for a choice.
    menu->popup(QPoint(0, 0));
    menu->close();
}

} // namespace MenuProbe
