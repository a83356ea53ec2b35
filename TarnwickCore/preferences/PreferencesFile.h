// The preferences store's file on disk: its JSON layout, how it is read without trusting what
// lies at its path, and what is done with damaged files and the leftovers of interrupted writes.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>
#include <variant>

namespace PreferencesFile {

// Layout: {"format": "tarnwick-preferences", "version": 1, "values": {key: value}}.
inline constexpr int formatVersion = 1;
// Far above any real file; a larger one is not a preferences file.
inline constexpr qint64 sizeLimit = 8 * 1024 * 1024;

// Nothing at the path (or a folder on the way to it is missing).
struct Missing {};
// Something is there that must not be read or replaced: it is not a regular file (a FIFO, a
// device, a folder), it is larger than `sizeLimit`, or it cannot be opened.
struct Refused {
    QString reason;
};
using Read = std::variant<Missing, QByteArray, Refused>;

// Opens without blocking (a FIFO never hangs the caller) and follows symbolic links only to a
// regular file; reads at most `sizeLimit` bytes.
Read read(const QString& path);

struct Contents {
    int version = formatVersion;
    QJsonObject values;
};
struct Damaged {
    QString reason;
};

std::variant<Contents, Damaged> parse(const QByteArray& bytes);
QByteArray serialize(const QJsonObject& values);

// Renames the damaged file to "<path>.corrupt-<UTC time>" (with a counter when that is taken);
// the new path, or none when it could not be renamed.
std::optional<QString> moveAside(const QString& path);

// The names of "<path>.XXXXXX" beside the file: temporary files of writes that were interrupted
// before they replaced it, or of a write in progress.
QStringList unfinishedWrites(const QString& path);
// Removes those files; how many were removed. Only while holding the store's write lock, so no
// write in progress loses its file.
int removeUnfinishedWrites(const QString& path);

} // namespace PreferencesFile
