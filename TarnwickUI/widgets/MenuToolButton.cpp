#include "widgets/MenuToolButton.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QMenu>

MenuToolButton::MenuToolButton(QWidget* parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
}

void MenuToolButton::setPullDownMenu(QMenu* menu)
{
    setMenu(menu);
    // After the menu has gone and the pointer is back with the widgets under it.
    connect(menu, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, &MenuToolButton::refreshHover); });
}

void MenuToolButton::refreshHover()
{
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    setAttribute(Qt::WA_UnderMouse, false);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(this, &leave);
    update();
}
