#include "locations/RecentsWindow.h"

#include "locations/RecentsView.h"
#include "recents/RecentsList.h"
#include "windows/WindowSetup.h"

#include <QtGui/QAction>
#include <QtGui/QScreen>
#include <QtWidgets/QToolBar>

#include <algorithm>

RecentsWindow::RecentsWindow(ClockViewModel& model, Preferences& preferences, QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("recents"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_view = new RecentsView(model, this);
    setCentralWidget(m_view);
    RecentsList* list = m_view->list();
    setWindowTitle(list->navigationTitle());

    auto* toolbar = addToolBar(list->navigationTitle());
    toolbar->setObjectName(QStringLiteral("recentsToolbar"));
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar->addActions(list->toolbarActions());
    // A tool bar keeps its buttons out of the Tab chain; here they are the window's only way to add
    // or clear, so the keyboard reaches them.
    for (QAction* action : list->toolbarActions())
        if (QWidget* button = toolbar->widgetForAction(action))
            button->setFocusPolicy(Qt::TabFocus);

    // The platform's delete command removes the selected row wherever the focus is in the window.
    QAction* remove = list->removeSelectedAction();
    remove->setShortcuts({QKeySequence(QKeySequence::Delete), QKeySequence(Qt::Key_Backspace)});
    remove->setShortcutContext(Qt::WindowShortcut);

    resize(defaultSize);
    new WindowSetup(this, RecentsList::autosaveName(), preferences);
    m_view->setFocus();
}

void RecentsWindow::placeBeside(const QWidget* other)
{
    if (!other || !other->isVisible())
        return;
    const QRect anchor = other->frameGeometry();
    // The frame this window will have: its size with the decorations the other window has.
    const QSize frame = size() + (anchor.size() - other->size());
    const QScreen* screen = other->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(anchor.topLeft(), frame);
    // QRect::right() is the last pixel inside, hence the +1. An anchor at 100, 400 wide, gives x =
    // 512; a 420-wide frame would pass the edge of a 900-wide screen, so x becomes -332 and is
    // then clamped to 0.
    int x = anchor.right() + 1 + gap;
    if (x + frame.width() > available.right() + 1)
        x = anchor.left() - gap - frame.width();
    x = std::clamp(x, available.left(), std::max(available.left(), available.right() + 1 - frame.width()));
    const int y =
        std::clamp(anchor.top(), available.top(), std::max(available.top(), available.bottom() + 1 - frame.height()));
    move(x, y);
}
