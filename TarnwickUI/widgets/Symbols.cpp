#include "widgets/Symbols.h"

#include "widgets/SymbolIconEngine.h"

#include <QtCore/QFile>
#include <QtCore/QHash>

namespace {

// Freedesktop icon-naming names with the same meaning, shown except in night vision. Symbols without an entry (check marks,
// location arrows, the appearance choices) have no standard counterpart, and a theme's nearest
// look-alike (a coloured weather sun) would read differently, so they always use our own drawing.
const QHash<QString, QString>& themeNames()
{
    static const QHash<QString, QString> names{
        {QStringLiteral("recents"), QStringLiteral("document-open-recent")},
        {QStringLiteral("edit"), QStringLiteral("document-edit")},
        {QStringLiteral("add"), QStringLiteral("list-add")},
        {QStringLiteral("remove"), QStringLiteral("list-remove")},
        {QStringLiteral("delete"), QStringLiteral("edit-delete")},
        {QStringLiteral("add-window"), QStringLiteral("window-new")},
        {QStringLiteral("search"), QStringLiteral("edit-find")},
    };
    return names;
}

// Qt falls back to hicolor when the desktop names no icon theme. That theme holds the icons
// applications install for themselves; an action icon there comes from whichever program put it
// there, and reading hicolor's index (thousands of lines) took longer than building the whole
// clock window. So the theme is asked only when the desktop chose one.
bool desktopChoseIconTheme()
{
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != QLatin1String("hicolor");
}

QString ownPath(const QString& name)
{
    return QStringLiteral(":/TarnwickUI/icons/%1.svg").arg(name);
}

} // namespace

namespace Symbols {

QIcon ownIcon(const QString& name)
{
    const QString path = ownPath(name);
    if (name.isEmpty() || !QFile::exists(path))
        return {};
    return QIcon(new SymbolIconEngine(path));
}

QIcon icon(const QString& name)
{
    const QIcon own = ownIcon(name);
    const auto theme = themeNames().constFind(name);
    if (theme == themeNames().constEnd() || own.isNull() || !desktopChoseIconTheme())
        return own;
    const QIcon themed = QIcon::fromTheme(*theme);
    if (themed.isNull() || themed.availableSizes().isEmpty())
        return own;
    return QIcon(new SymbolIconEngine(ownPath(name), themed));
}

} // namespace Symbols
