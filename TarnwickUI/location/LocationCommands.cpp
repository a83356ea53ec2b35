/*
 * Builds the Location menu once and afterwards only toggles its two actions. Opening the menu or a
 * change of focus window runs refresh, which asks the m_actions provider what is on offer now;
 * choosing an entry asks the provider again and calls the closure it returns. The recents submenu
 * is emptied and refilled by the caller's function at each opening.
 */
#include "location/LocationCommands.h"

#include "strings/UIStrings.h"

#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <utility>

LocationCommands::LocationCommands(QMenuBar* menuBar, const QString& useTitle, const QString& editTitle,
                                   const std::optional<QLocale>& locale, ActionsProvider actions,
                                   std::function<void(QMenu*)> recents, QAction* before)
    : QObject(menuBar)
    , m_actions(std::move(actions))
{
    m_menu = new QMenu(UIStrings::text(QStringLiteral("menu.location"), locale), menuBar);
    if (before)
        menuBar->insertMenu(before, m_menu);
    else
        menuBar->addMenu(m_menu);

    // The closures are fetched when chosen, so a window that changed since the menu opened is
    // never called through a stale one.
    m_use = m_menu->addAction(useTitle, this, [this] {
        // The locating state is tested again here, because it may have changed since refresh last
        // enabled the action.
        if (const auto current = m_actions ? m_actions() : std::nullopt; current && current->useCurrentLocation)
            if (!current->isLocating)
                current->useCurrentLocation();
    });
    m_edit = m_menu->addAction(editTitle, this, [this] {
        if (const auto current = m_actions ? m_actions() : std::nullopt; current && current->editLocation)
            current->editLocation();
    });
    m_menu->addSeparator();
    m_recents = m_menu->addMenu(UIStrings::text(QStringLiteral("recents.title"), locale));
    // Clearing first keeps entries from piling up over repeated openings.
    connect(m_recents, &QMenu::aboutToShow, m_recents, [menu = m_recents, recents = std::move(recents)] {
        menu->clear();
        if (recents)
            recents(menu);
    });

    connect(m_menu, &QMenu::aboutToShow, this, &LocationCommands::refresh);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &LocationCommands::refresh);
    // Sets the enabled states once now, before either signal has fired.
    refresh();
}

void LocationCommands::refresh()
{
    // A missing provider counts as no active window, which disables both actions.
    const std::optional<LocationMenuActions> current = m_actions ? m_actions() : std::nullopt;
    m_use->setEnabled(current.has_value() && !current->isLocating);
    m_edit->setEnabled(current.has_value());
}
