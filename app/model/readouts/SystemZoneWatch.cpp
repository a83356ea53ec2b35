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
    // setenv, putenv and unsetenv replace an entry, add one after the last, or move the entries
    // after a removed one down a slot (or put a new table in place): each changes the table's
    // address, the slot after its last entry, its last entry or TZ's entry. A buffer handed to
    // putenv can also change in place, so TZ's text is compared too. Looking TZ up instead reads
    // every entry, a cache line each, on ticks that find nothing changed.
    char** table = environ;
    const auto count = std::size_t(m_entries);
    const bool same = m_environmentSeen && table == m_environment
        && (!table || (table[count] == nullptr && (count == 0 || table[count - 1] == m_lastEntry)))
        && (m_tzEntry < 0 || (table[m_tzEntry] == m_tzText && m_tz == m_tzText + 3));
    if (same)
        return false;
    m_environmentSeen = true;
    m_environment = table;
    m_entries = 0;
    m_tzEntry = -1;
    m_tzText = nullptr;
    for (; table && table[m_entries]; ++m_entries) {
        if (m_tzEntry < 0 && std::strncmp(table[m_entries], "TZ=", 3) == 0) {
            m_tzEntry = m_entries;
            m_tzText = table[m_entries];
        }
    }
    m_lastEntry = m_entries > 0 ? table[m_entries - 1] : nullptr;
    return true;
}

bool SystemZoneWatch::takeChange()
{
    if (environmentMoved()) {
        const char* tz = m_tzText ? m_tzText + 3 : nullptr;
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
