// The application's top-level Location menu: use the device's location and edit the location of
// the active clock window (enabled only while a window offers them), then the recents submenu.
#pragma once

#include "location/LocationMenuActions.h"

#include <QtCore/QLocale>
#include <QtCore/QObject>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QMenuBar;

class LocationCommands : public QObject {
    Q_OBJECT

public:
    using ActionsProvider = std::function<std::optional<LocationMenuActions>()>;

    // Adds the menu to `menuBar`, before `before` when given (else at the end). `actions` is asked
    // whenever the menu opens and whenever the active window changes; `recents` fills the recents
    // submenu each time it opens.
    LocationCommands(QMenuBar* menuBar, const QString& useTitle, const QString& editTitle,
                     const std::optional<QLocale>& locale, ActionsProvider actions, std::function<void(QMenu*)> recents,
                     QAction* before = nullptr);

    QMenu* menu() const { return m_menu; }
    QMenu* recentsMenu() const { return m_recents; }
    QAction* useAction() const { return m_use; }
    QAction* editAction() const { return m_edit; }

public Q_SLOTS:
    // Re-reads the active window's actions (the owner calls it when, say, isLocating changes).
    void refresh();

private:
    QMenu* m_menu = nullptr;
    QMenu* m_recents = nullptr;
    QAction* m_use = nullptr;
    QAction* m_edit = nullptr;
    ActionsProvider m_actions;
};
