/*
 * Builds one menu action, owned by the command, whose trigger opens the shared about panel.
 */
#include "about/AboutCommand.h"

#include "about/AboutPanel.h"

#include <QtGui/QAction>

AboutCommand::AboutCommand(const QString& appName, const QString& acknowledgements,
                           const std::optional<QString>& dedication, const std::optional<QLocale>& locale,
                           QObject* parent)
    : QObject(parent)
{
    m_action = new QAction(AboutPanel::title(appName, locale), this);
    m_action->setMenuRole(QAction::AboutRole);
    // Captures copies, since the caller's strings may be gone by the time of a click.
    connect(m_action, &QAction::triggered, this,
            [=] { AboutPanel::show(appName, acknowledgements, dedication, locale); });
}
