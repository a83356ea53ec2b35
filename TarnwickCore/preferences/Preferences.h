// The per-user key/value store in which every setting and every piece of stored data lives.
// Values are typed (Boolean, text, bytes); the store persists them as one JSON file.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>
#include <optional>
#include <variant>

// What callers may rely on:
// - a missing key, or a value of another type than the caller asks for, reads as absent (the typed
//   readers never convert: the text "true" is not a Boolean); reading never changes what is stored;
// - a write is seen at once by every later read in the process, even when the file cannot be
//   written (read-only folder, full disk): the failure is logged and the value kept in memory;
// - values survive the process: each change rewrites the file atomically (a crash leaves the old
//   file or the new one, never half of one);
// - `changed()` is emitted once after every write or removal that changed what is stored;
// - a stored value of a kind the store does not know reads as absent and is kept in the file;
// - a file that cannot be read as a store is moved aside (never overwritten), logged, and the
//   store starts empty. If it cannot be moved aside, the store keeps it and stops writing to it.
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

    void set(const QString& key, const Value& value);
    void setBoolean(const QString& key, bool value) { set(key, Value(value)); }
    void setString(const QString& key, const QString& value) { set(key, Value(value)); }
    void setData(const QString& key, const QByteArray& value) { set(key, Value(value)); }
    void remove(const QString& key);

    // Where the store is persisted; empty for an in-memory store.
    QString filePath() const { return m_filePath; }
    // False after the latest write to the file failed (the values are still kept in memory).
    bool isPersisted() const { return m_persisted; }

Q_SIGNALS:
    void changed();

private:
    void load();
    void persist();

    QHash<QString, Value> m_values;
    // Values of kinds this version does not know (a newer version's, a hand edit), written back
    // as they were until their key is set or removed.
    QJsonObject m_unknownValues;
    QString m_filePath;
    bool m_persisted = true;
    bool m_fileLocked = false; // an unreadable file we could not move aside: never overwrite it
};
