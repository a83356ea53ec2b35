// The preferences file, as a hand edit, another program or a damaged disk may leave it. Whatever
// the file holds, the store opens it and, at its next write, loses nothing: every value it read
// comes back from the rewritten file, a value of a kind it does not know is written back as it
// was, a damaged file is kept aside byte for byte, and a newer version's file is not touched.

#include "FuzzSupport.h"

#include "preferences/Preferences.h"
#include "preferences/PreferencesFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

const QString probe = QStringLiteral("fuzz.probe");

// Memory-backed when the machine has it: every input is written and read back twice.
QTemporaryDir* makeFolder()
{
    const QString shm = QStringLiteral("/dev/shm");
    return QDir(shm).exists() ? new QTemporaryDir(shm + QStringLiteral("/velmora-fuzz-XXXXXX")) : new QTemporaryDir;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList setAside(const QDir& dir)
{
    return dir.entryList({QStringLiteral("preferences.json.corrupt-*")}, QDir::Files);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir* const folder = makeFolder();
    const QDir dir(folder->path());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
    const QString path = dir.filePath(QStringLiteral("preferences.json"));
    const QByteArray original = Fuzz::bytes(data, size);
    {
        QFile file(path);
        Fuzz::require(file.open(QIODevice::WriteOnly) && file.write(original) == original.size(),
                      "the input is written");
    }
    const auto parsed = PreferencesFile::parse(original);

    Preferences store(path);
    QHash<QString, Preferences::Value> read;
    for (const QString& key : store.keys()) {
        const auto value = store.object(key);
        if (value && key != probe) // the probe is about to be written over
            read.insert(key, *value);
    }
    store.setString(probe, QStringLiteral("written"));

    const auto* file = std::get_if<PreferencesFile::Contents>(&parsed);
    if (!file) {
        Fuzz::require(read.isEmpty(), "a damaged file gives no values");
        const QStringList aside = setAside(dir);
        Fuzz::require(aside.size() == 1 && contents(dir.filePath(aside.first())) == original,
                      "a damaged file is kept aside byte for byte");
        Fuzz::require(store.isPersisted(), "the store writes again after moving a damaged file aside");
        return 0;
    }
    if (file->version > PreferencesFile::formatVersion) {
        Fuzz::require(!store.isPersisted() && contents(path) == original, "a newer version's file is not touched");
        return 0;
    }
    Fuzz::require(store.isPersisted(), "a readable file is written again");

    Preferences reopened(path);
    Fuzz::require(reopened.string(probe) == QLatin1String("written"), "the write reached the file");
    for (auto it = read.constBegin(); it != read.constEnd(); ++it)
        Fuzz::require(reopened.object(it.key()) == it.value(), "every value read survives the rewrite");
    const auto rewritten = PreferencesFile::parse(contents(path));
    const auto* again = std::get_if<PreferencesFile::Contents>(&rewritten);
    Fuzz::require(again != nullptr, "the rewritten file reads as a preferences file");
    for (auto it = file->values.constBegin(); it != file->values.constEnd(); ++it) {
        if (it.key() == probe || read.contains(it.key()))
            continue;
        Fuzz::require(again->values.value(it.key()) == it.value(),
                      "a value of an unknown kind is written back as it was");
    }
    Fuzz::require(again->values.size() == file->values.size() + (file->values.contains(probe) ? 0 : 1),
                  "the rewritten file holds every key and the new one");
    return 0;
}
