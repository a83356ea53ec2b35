/*
 * Creates the two about actions once and adds the same pair to any menu handed in. Choosing About
 * Qt opens Qt's own message box over the active window; the other action comes from the about
 * command.
 */
#include "about/AboutMenuItems.h"

#include "VelmoraBuildInfo.h"
#include "about/AboutCommand.h"
#include "about/Acknowledgements.h"

#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>

AboutMenuItems::AboutMenuItems(QObject* parent) : QObject(parent)
{
    // The application links Qt under its licence; Qt's own box says which and where to find it.
    m_aboutQt = new QAction(tr("About Qt"), this);
    m_aboutQt->setMenuRole(QAction::AboutQtRole);
    connect(m_aboutQt, &QAction::triggered, this, [] { QMessageBox::aboutQt(QApplication::activeWindow()); });
    m_about = new AboutCommand(QString::fromLatin1(VelmoraBuildInfo::name), Acknowledgements::markdown(), std::nullopt,
                               std::nullopt, this);
}

QAction* AboutMenuItems::about() const
{
    return m_about->action();
}

void AboutMenuItems::place(QMenu* help) const
{
    if (!help->isEmpty())
        help->addSeparator();
    // A menu does not take ownership of an action added this way, so one action can sit in several
    // menus.
    help->addAction(m_aboutQt);
    help->addAction(m_about->action());
}
