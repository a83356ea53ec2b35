/*
 * Each getter looks its key up at the moment of the call and stores nothing here, so a change of
 * locale or action shows in the next call.
 */
#include "recents/RecentsWording.h"

#include "strings/UIStrings.h"

// Keys are plain Latin-1 literals; an unset locale is passed on as it is.
QString RecentsWording::text(const char* key) const
{
    return UIStrings::text(QString::fromLatin1(key), locale);
}

QString RecentsWording::title() const
{
    return text("recents.title");
}
QString RecentsWording::emptyTitle() const
{
    return text("recents.empty.title");
}
QString RecentsWording::emptyHint() const
{
    return text("recents.empty.hint");
}
QString RecentsWording::addTitle() const
{
    return text("recents.add.title");
}
QString RecentsWording::addHelp() const
{
    return text("recents.add.help");
}
QString RecentsWording::removeTitle() const
{
    return text("recents.remove.title");
}
QString RecentsWording::removeHelp() const
{
    return text("recents.remove.help");
}
QString RecentsWording::clearTitle() const
{
    return text("recents.clear.title");
}
QString RecentsWording::clearHelp() const
{
    return text("recents.clear.help");
}
QString RecentsWording::clearDialog() const
{
    return text("recents.clear.dialog");
}
QString RecentsWording::clearCancel() const
{
    return text("recents.clear.cancel");
}
QString RecentsWording::rowEditHelp() const
{
    return text("recents.row.edit.help");
}
QString RecentsWording::menuEdit() const
{
    return text("recents.menu.edit");
}
// This key sits under "default.", not "recents." like the others, so a search by that prefix
// misses it.
QString RecentsWording::makeDefault() const
{
    return text("default.makeRow");
}

QString RecentsWording::rowPrimaryHelp() const
{
    return text(action == RecentsPrimaryAction::openInNewWindow ? "recents.row.openNew.help" : "recents.row.use.help");
}

// Uses the same test as rowPrimaryHelp(), so tooltip and menu item agree. A new action value would
// get the "use" text in both until it is handled here.
QString RecentsWording::menuPrimary() const
{
    return text(action == RecentsPrimaryAction::openInNewWindow ? "recents.menu.openNew" : "recents.menu.use");
}
