#include "readouts/SystemZoneWatch.h"

#include <QtCore/QString>

#include <cstdlib>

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

bool SystemZoneWatch::takeChange()
{
    const char* tz = std::getenv("TZ");
    const bool hasTZ = tz != nullptr;
    if (hasTZ != m_hasTZ || (hasTZ && m_tz != tz)) {
        m_hasTZ = hasTZ;
        m_tz = hasTZ ? QByteArray(tz) : QByteArray();
        m_changed = true;
    }
    const bool changed = m_changed;
    m_changed = false;
    return changed;
}
