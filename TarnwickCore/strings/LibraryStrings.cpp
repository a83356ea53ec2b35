/*
 * Resolves the language first, then takes that language's table from a process-wide cache keyed by
 * file path and looks the key up in it. A file is read on the first request for its path, so later
 * changes to it are not seen. When the table or the key is absent the caller gets the key itself
 * back, not the text of another language.
 */
#include "strings/LibraryStrings.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QMutex>

namespace {

using Table = QHash<QString, QString>;

// Tables are read once per process; an absent or unreadable table is remembered as absent.
const std::optional<Table>& table(const QString& folder, const QString& language)
{
    static QMutex mutex;
    static QHash<QString, std::optional<Table>> tables;
    const QMutexLocker lock(&mutex);
    // The core's folder with "es" gives ":/TarnwickCore/i18n/es.json".
    const QString path = folder + QLatin1Char('/') + language + QStringLiteral(".json");
    auto it = tables.find(path);
    if (it == tables.end()) {
        std::optional<Table> loaded;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
            if (document.isObject()) {
                Table entries;
                const QJsonObject object = document.object();
                for (auto entry = object.constBegin(); entry != object.constEnd(); ++entry) {
                    // A value that is not a string is skipped, so its key counts as missing.
                    if (entry.value().isString())
                        entries.insert(entry.key(), entry.value().toString());
                }
                loaded = std::move(entries);
            }
        }
        it = tables.insert(path, std::move(loaded));
    }
    return *it;
}

} // namespace

namespace LibraryStrings {

QString string(const QString& key, const LibraryBundle& bundle, const std::optional<QLocale>& forcing,
               const QStringList& hostLocalizations)
{
    const auto& entries = table(bundle.folder, LibraryLanguage::resolve(forcing, hostLocalizations));
    if (!entries)
        return key;
    return entries->value(key, key);
}

} // namespace LibraryStrings
