// Tells the clock when the computer's time zone may have changed, so the C library's zone is
// looked up again (tzset) only then instead of on every tick.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QObject>

// Watches the TZ variable and /etc/localtime with its folder, where the link is usually replaced
// by renaming a new one over it. File changes arrive through the event loop. The variable can only
// change through the process's own environment table, so each call checks the few slots of that
// table that any change of it moves (see environmentMoved()), and reads TZ again only then.
class SystemZoneWatch : public QObject {
    Q_OBJECT

public:
    SystemZoneWatch();

    // True on the first call and whenever TZ or the zone file changed since the previous one.
    bool takeChange();

private:
    void watchZoneFile();
    // Whether the environment table differs from the one seen last; remembers it if so.
    bool environmentMoved();

    QFileSystemWatcher m_watcher;
    bool m_changed = true;
    bool m_hasTZ = false;
    QByteArray m_tz;
    // The environment table as seen last: where it was, how many entries it had, its last entry,
    // and TZ's entry (its slot and text) when it had one.
    char** m_environment = nullptr;
    std::ptrdiff_t m_entries = 0;
    const char* m_lastEntry = nullptr;
    std::ptrdiff_t m_tzEntry = -1;
    const char* m_tzText = nullptr;
    bool m_environmentSeen = false;
};
