// Whether a time zone name is one the system's zone database holds, aliases included
// ("Asia/Calcutta", "EST5EDT", "Etc/UTC", "GMT"), as the C library's TZ reads it.
#pragma once

#include <QtCore/QString>

namespace ZoneDatabase {

// Qt's list of zones leaves out the database's aliases, and QTimeZone takes any other word as a
// POSIX rule and any path as a zone file: a name passes only when it is written as the database
// writes its names (letters, digits, "_", "+", "-" between slashes, no "." or ".." part) and
// names a zone file (TZif) there, or when Qt lists it.
bool holds(const QString& name);

} // namespace ZoneDatabase
