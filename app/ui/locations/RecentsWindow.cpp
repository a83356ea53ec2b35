#include "locations/RecentsWindow.h"

#include "locations/RecentsView.h"
#include "recents/RecentsList.h"
#include "windows/WindowSetup.h"

#include <QtGui/QAction>
#include <QtWidgets/QToolBar>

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

    // The platform's delete command removes the selected row wherever the focus is in the window.
    QAction* remove = list->removeSelectedAction();
    remove->setShortcuts({QKeySequence(QKeySequence::Delete), QKeySequence(Qt::Key_Backspace)});
    remove->setShortcutContext(Qt::WindowShortcut);

    resize(defaultSize);
    new WindowSetup(this, RecentsList::autosaveName(), preferences);
    m_view->setFocus();
}
