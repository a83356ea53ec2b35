// The per-user key/value store in which every setting and every piece of stored data lives.
// Values are typed (Boolean, text, bytes); the store persists them as one JSON file.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QFileSystemWatcher;

// What callers may rely on:
// - a missing key, or a value of another type than the caller asks for, reads as absent (the typed
//   readers never convert: the text "true" is not a Boolean); reading never changes what is stored;
// - a write is seen at once by every later read in the process, even when the file cannot be
//   written (read-only folder, full disk): the failure is logged and the value kept in memory;
// - values survive the process: each change rewrites the file atomically (a crash leaves the old
//   file or the new one, never half of one);
// - `changed()` is emitted once after every write or removal that changed what is stored, and
//   once after the file was changed by someone else (another copy of the program, another store
//   on the same file, a hand edit), which the store takes in while the event loop runs;
// - no write loses a value it has not seen: each writer takes a lock beside the file, takes in
//   what the file holds if it changed since it was last seen, and only then replaces it;
// - a stored value of a kind the store does not know reads as absent and is kept in the file;
// - a file that cannot be read as a store is moved aside (never overwritten), logged, and the
//   store starts empty. If it cannot be moved aside, the store keeps it and stops writing to it;
//   so it does with anything at the path that is not a regular file of at most 8 MiB (a FIFO, a
//   device), and with a file written by a newer format version, which it reads as far as it can;
// - the temporary files of writes that were interrupted (a crash) are removed at start.
//
// Every read, write and notification happens on the main thread.
class Preferences : public QObject {
    Q_OBJECT

public:
    using Value = std::variant<bool, QString, QByteArray>;

    // A store that lives in memory only (tests, tools that must not touch the user's settings).
    Preferences();
    // A store persisted in `filePath`; loads it now.
    explicit Preferences(const QString& filePath);
    ~Preferences() override;

    // The process-wide store, in the user's config folder (QStandardPaths::AppConfigLocation).
    // Created on first use; the application names itself before that.
    static Preferences& standard();

    std::optional<Value> object(const QString& key) const;
    std::optional<bool> boolean(const QString& key) const;
    std::optional<QString> string(const QString& key) const;
    std::optional<QByteArray> data(const QString& key) const;
    // The stored Boolean, or `fallback` when the key is missing or holds another type.
    bool boolean(const QString& key, bool fallback) const;
    // Every key that holds a value, of a kind this version reads or not; in no particular order.
    QStringList keys() const;

    void set(const QString& key, const Value& value);
    void setBoolean(const QString& key, bool value) { set(key, Value(value)); }
    void setString(const QString& key, const QString& value) { set(key, Value(value)); }
    void setData(const QString& key, const QByteArray& value) { set(key, Value(value)); }
    void remove(const QString& key);

    // Before `key` is replaced: when it holds something that is not data `readable` accepts
    // (another type, a kind this version does not know, bytes that do not decode), that value
    // moves to the key "<key>.unreadable-<UTC time>", so the user's data is not lost to the
    // replacement; logged. True when something was moved.
    bool keepAsideUnlessReadable(const QString& key, const std::function<bool(const QByteArray&)>& readable);

    // Where the store is persisted; empty for an in-memory store.
    QString filePath() const { return m_filePath; }
    // False after the latest write to the file failed (the values are still kept in memory).
    bool isPersisted() const { return m_persisted; }

Q_SIGNALS:
    void changed();

private:
    // What to do when the file turns out to be damaged.
    enum class OnDamage {
        moveAside,        // holding the write lock: move it aside, keep the values known so far
        keepReadOnly,     // at start without the lock: keep it, stop writing
        waitForNextWrite, // a live reload: keep the values; the next write moves it aside
        readUnderLock     // at start, before taking the lock: change nothing, read it again under the lock
    };

    // `stored` is the value in the file's JSON form; none removes the key.
    void change(const QString& key, const std::optional<QJsonValue>& stored);
    void apply(const QString& key, const std::optional<QJsonValue>& stored);
    QJsonObject storedValues() const;
    void load();
    void persist();
    // Takes in what the file holds when it changed since it was last seen (the values not yet
    // saved stay on top). False when the file must no longer be written, or (readUnderLock) when
    // it could not be taken in as it is.
    bool refresh(OnDamage onDamage);
    // Refreshes from the file; true when that changed what is stored.
    bool takeInOutsideChanges();
    // Stops writing the file for the rest of the run, saying why (once).
    void refuse(const QString& reason);
    void watch();
    void reloadFromDisk();

    QHash<QString, Value> m_values;
    // Values of kinds this version does not know (a newer version's, a hand edit), written back
    // as they were until their key is set or removed.
    QJsonObject m_unknownValues;
    // Changes made in this process that have not reached the file yet (none: a removal).
    QHash<QString, std::optional<QJsonValue>> m_unsaved;
    // The file's bytes as this store last read or wrote them; none while there is no file.
    std::optional<QByteArray> m_seenBytes;
    QByteArray m_reportedDamage; // what a live reload last found damaged, so it is logged once
    QString m_filePath;
    bool m_persisted = true;
    bool m_readOnly = false;        // never replace the file (it cannot be read or moved, or is newer)
    bool m_failureReported = false; // logged once until a write succeeds again
    bool m_watching = false;        // the event loop runs: the file is watched from now on
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    QTimer m_reload;
};
