/*
 * Decides in three steps whether a text names a time zone: its spelling is checked first, then
 * Qt's list is asked, and last the zone folders are searched for a file of that name.
 */
#include "platform/ZoneDatabase.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtCore/QTimeZone>

#include <algorithm>

namespace {

// The longest name in the database is about 30 characters.
constexpr qsizetype longestName = 64;

bool isNameCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'+'
        || c == u'-';
}

bool isWrittenAsAZoneName(const QString& name)
{
    if (name.isEmpty() || name.size() > longestName)
        return false;
    const QStringList parts = name.split(u'/');
    return std::all_of(parts.cbegin(), parts.cend(), [](const QString& part) {
        // split() keeps empty parts, so "/UTC", "Europe/" and "a//b" fail here; a dot is no name
        // character, so ".." cannot climb out of a folder.
        return !part.isEmpty() && !part.startsWith(u'-') && std::all_of(part.cbegin(), part.cend(), isNameCharacter);
    });
}

// Where the C library and Qt look for zone files.
QStringList databaseFolders()
{
    QStringList folders;
    if (const QString own = qEnvironmentVariable("TZDIR"); !own.isEmpty())
        folders.append(own);
    folders << QStringLiteral("/usr/share/zoneinfo") << QStringLiteral("/usr/lib/zoneinfo")
            << QStringLiteral("/usr/share/lib/zoneinfo");
    return folders;
}

bool isZoneFile(const QString& path)
{
    // A region such as "Europe" is well spelled but a folder, so it stops here.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == "TZif";
}

} // namespace

namespace ZoneDatabase {

bool holds(const QString& name)
{
    if (!isWrittenAsAZoneName(name))
        return false;
    // Only ASCII passed the spelling check, so toLatin1() loses nothing.
    if (QTimeZone::isTimeZoneIdAvailable(name.toLatin1()))
        return true;
    const QStringList folders = databaseFolders();
    return std::any_of(folders.cbegin(), folders.cend(),
                       [&name](const QString& folder) { return isZoneFile(folder + u'/' + name); });
}

} // namespace ZoneDatabase
