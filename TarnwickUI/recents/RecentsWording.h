// Every text of the recents list, in the list's language; the row button's tooltip and the first
// context-menu item depend on the primary action.
#pragma once

#include "recents/RecentsPrimaryAction.h"

#include <QtCore/QLocale>
#include <QtCore/QString>

#include <optional>

struct RecentsWording {
    RecentsPrimaryAction action = RecentsPrimaryAction::use;
    std::optional<QLocale> locale;

    QString title() const;
    QString emptyTitle() const;
    QString emptyHint() const;
    QString addTitle() const;
    QString addHelp() const;
    QString removeTitle() const;
    QString removeHelp() const;
    QString clearTitle() const;
    QString clearHelp() const;
    QString clearDialog() const;
    QString clearCancel() const;
    QString rowEditHelp() const;
    QString rowPrimaryHelp() const;
    QString menuPrimary() const;
    QString menuEdit() const;
    QString makeDefault() const;

private:
    QString text(const char* key) const;
};
