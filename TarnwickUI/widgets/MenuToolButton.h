// A toolbar button that opens a menu at once (a pull-down), and looks hovered only while the
// pointer is over it: also after its menu closed somewhere else.
#pragma once

#include <QtWidgets/QToolButton>

class QMenu;

// The open menu takes the pointer, so the button never hears it leave and would keep its hover
// look until the pointer crossed it again.
class MenuToolButton : public QToolButton {
    Q_OBJECT

public:
    explicit MenuToolButton(QWidget* parent = nullptr);

    // Makes `menu` (owned by the caller, usually a child) the button's pull-down.
    void setPullDownMenu(QMenu* menu);

private:
    void refreshHover();
};
