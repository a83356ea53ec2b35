// Tells the clock when the computer's time zone may have changed, so the C library's zone is
// looked up again (tzset) only then instead of on every tick.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QObject>

// Watches the TZ variable (compared on each call) and /etc/localtime with its folder, where the
// link is usually replaced by renaming a new one over it. Changes arrive through the event loop.
class SystemZoneWatch : public QObject {
    Q_OBJECT

public:
    SystemZoneWatch();

    // True on the first call and whenever TZ or the zone file changed since the previous one.
    bool takeChange();

private:
    void watchZoneFile();

    QFileSystemWatcher m_watcher;
    bool m_changed = true;
    bool m_hasTZ = false;
    QByteArray m_tz;
};
