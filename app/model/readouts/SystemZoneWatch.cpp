#include "readouts/SystemZoneWatch.h"

#include <QtCore/QString>

#include <cstring>
#include <unistd.h>

namespace {

const QString zoneFile = QStringLiteral("/etc/localtime");
const QString zoneFolder = QStringLiteral("/etc");

} // namespace

SystemZoneWatch::SystemZoneWatch()
{
    m_watcher.addPath(zoneFolder);
    watchZoneFile();
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        m_changed = true;
        watchZoneFile(); // a replaced file is no longer watched
    });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        m_changed = true;
        watchZoneFile();
    });
}

void SystemZoneWatch::watchZoneFile()
{
    if (!m_watcher.files().contains(zoneFile))
        m_watcher.addPath(zoneFile); // fails quietly while there is none; the folder's watch sees it come
}

bool SystemZoneWatch::environmentMoved()
{
    // setenv, putenv and unsetenv replace, add or remove entries of the table (or the table itself);
    // an entry's text changes in place only for a buffer handed to putenv, so TZ's text is compared
    // too. Reading the table's pointers touches a few cache lines; looking TZ up reads every entry.
    char** table = environ;
    std::size_t count = 0;
    while (table && table[count])
        ++count;
    const bool same = m_environmentSeen && table == m_environment && count == m_entries.size()
        && (count == 0 || std::memcmp(table, m_entries.data(), count * sizeof(char*)) == 0)
        && (m_tzEntry < 0 || m_tz == table[m_tzEntry] + 3);
    if (same)
        return false;
    m_environmentSeen = true;
    m_environment = table;
    m_entries.assign(table, table + count);
    m_tzEntry = -1;
    for (std::size_t i = 0; i < count; ++i) {
        if (std::strncmp(table[i], "TZ=", 3) == 0) {
            m_tzEntry = std::ptrdiff_t(i);
            break;
        }
    }
    return true;
}

bool SystemZoneWatch::takeChange()
{
    if (environmentMoved()) {
        const char* tz = m_tzEntry >= 0 ? m_entries[std::size_t(m_tzEntry)] + 3 : nullptr;
        const bool hasTZ = tz != nullptr;
        if (hasTZ != m_hasTZ || (hasTZ && m_tz != tz)) {
            m_hasTZ = hasTZ;
            m_tz = hasTZ ? QByteArray(tz) : QByteArray();
            m_changed = true;
        }
    }
    const bool changed = m_changed;
    m_changed = false;
    return changed;
}

// Its meta-object is built into this object file, not into the library's shared one, so a program
// that needs only the readouts (velmora-cli's `now`) does not pull in the whole model with it.
#include "moc_SystemZoneWatch.cpp"
