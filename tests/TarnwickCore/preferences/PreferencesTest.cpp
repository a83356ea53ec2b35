/*
 * Exercises a key-value store kept in a JSON file: typed reads, change signals, saving, and
 * recovery from files it cannot use. Most tests build a path in a temporary folder, optionally
 * plant a file there, open a store on it, and then judge the result through a second store or the
 * raw bytes. A second store matters because the first answers from memory even when its write
 * failed. Stores built without a path serve the tests that need no file. Watching for outside
 * changes needs a running event loop, while merging with other writers has to work without one.
 */
#include "preferences/Preferences.h"

#include "LogCapture.h"
#include "TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLoggingCategory>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString preferencesPath(const QTemporaryDir& dir)
{
    // The "nested" folder does not exist yet in a new temporary folder, so a store's first write
    // also has to create its parent.
    return dir.filePath(QStringLiteral("nested/preferences.json"));
}

// Returns void because ASSERT_TRUE needs that; a failure leaves this helper but not the calling
// test. The QFile closes on return, so the bytes can be read by the next statement.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray fileBytes(const QString& path)
{
    // A file that is missing or cannot be opened gives the same empty result as an empty file, so
    // callers compare against content known not to be empty.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Wraps the values in the envelope the store recognises. The text is inserted as it is, so it must
// already be a JSON object; passing version 2 makes a file from a newer format.
QByteArray preferencesFile(const QByteArray& values, int version = 1)
{
    return "{\"format\":\"tarnwick-preferences\",\"version\":" + QByteArray::number(version) + ",\"values\":" + values
        + "}";
}

} // namespace

TEST(Preferences, readersNeverTakeAValueOfAnotherType)
{
    Preferences store;
    store.setString(QStringLiteral("flag"), QStringLiteral("true"));
    store.setBoolean(QStringLiteral("text"), true);
    store.setData(QStringLiteral("bytes"), QByteArray("true"));

    EXPECT_EQ(store.boolean(QStringLiteral("flag")), std::nullopt);
    // The stored text is "true", so converting it would give true; getting the default false shows
    // that a value of the wrong type is treated like a missing one.
    EXPECT_FALSE(store.boolean(QStringLiteral("flag"), false));
    EXPECT_EQ(store.string(QStringLiteral("text")), std::nullopt);
    EXPECT_EQ(store.string(QStringLiteral("bytes")), std::nullopt);
    EXPECT_EQ(store.data(QStringLiteral("flag")), std::nullopt);
    EXPECT_EQ(store.string(QStringLiteral("flag")), QStringLiteral("true"));
    EXPECT_EQ(store.boolean(QStringLiteral("missing"), true), true);
}

TEST(Preferences, everyTypeSurvivesAFreshStoreOnTheSameFile)
{
    QTemporaryDir dir;
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end. The 14 bytes are the 13 spelled out plus the literal's own terminating zero.
    const QByteArray binary("\x00\xff{\"json\":1}\n", 14);
    {
        // This store is destroyed at the end of the block, so what the reopened one knows can only
        // have come from the file.
        Preferences store(preferencesPath(dir));
        store.setBoolean(QStringLiteral("checkTimeServer"), false);
        store.setString(QStringLiteral("appearance"), QStringLiteral("dark"));
        store.setString(QStringLiteral("textThatLooksBoolean"), QStringLiteral("false"));
        store.setData(QStringLiteral("savedLocations"), binary);
        store.setString(QStringLiteral("gone"), QStringLiteral("soon"));
        store.remove(QStringLiteral("gone"));
        EXPECT_TRUE(store.isPersisted());
    }
    Preferences reopened(preferencesPath(dir));
    EXPECT_EQ(reopened.boolean(QStringLiteral("checkTimeServer")), false);
    EXPECT_EQ(reopened.string(QStringLiteral("appearance")), QStringLiteral("dark"));
    EXPECT_EQ(reopened.string(QStringLiteral("textThatLooksBoolean")), QStringLiteral("false"));
    EXPECT_EQ(reopened.boolean(QStringLiteral("textThatLooksBoolean")), std::nullopt);
    EXPECT_EQ(reopened.data(QStringLiteral("savedLocations")), binary);
    // The key was written and then removed, so the removal must have reached the file too.
    EXPECT_EQ(reopened.object(QStringLiteral("gone")), std::nullopt);
}

TEST(Preferences, notifiesOnceForEveryChangeAndNeverForANoOp)
{
    Preferences store;
    QSignalSpy spy(&store, &Preferences::changed);
    store.setBoolean(QStringLiteral("a"), true);
    EXPECT_EQ(spy.count(), 1);
    store.setBoolean(QStringLiteral("a"), true);
    EXPECT_EQ(spy.count(), 1);
    store.setString(QStringLiteral("a"), QStringLiteral("true")); // same key, new type: a change
    EXPECT_EQ(spy.count(), 2);
    store.remove(QStringLiteral("a"));
    EXPECT_EQ(spy.count(), 3);
    store.remove(QStringLiteral("a"));
    EXPECT_EQ(spy.count(), 3);
}

// The slot runs directly inside setBoolean. If the signal came before the value was stored, or did
// not come at all, seen would stay empty and the comparison with true would fail.
TEST(Preferences, aWriteIsVisibleToTheNextReadBeforeTheSignal)
{
    Preferences store;
    std::optional<bool> seen;
    QObject::connect(&store, &Preferences::changed, [&] { seen = store.boolean(QStringLiteral("k")); });
    store.setBoolean(QStringLiteral("k"), true);
    EXPECT_EQ(seen, true);
}

// One damaged input: the name labels the test case, and the bytes are what is planted and later
// expected back unchanged.
struct DamagedFile {
    const char* name;
    QByteArray bytes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DamagedFile. It makes failure messages show the short name in place of the raw content.
void PrintTo(const DamagedFile& file, std::ostream* os)
{
    *os << file.name;
}

class DamagedPreferencesFile : public testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedPreferencesFile, isMovedAsideAndTheStoreStartsEmpty)
{
    QTemporaryDir dir;
    const QString path = preferencesPath(dir);
    writeFile(path, GetParam().bytes);

    Preferences store(path);
    EXPECT_EQ(store.object(QStringLiteral("appearance")), std::nullopt);
    const QStringList aside =
        QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("preferences.json.corrupt-*")}, QDir::Files);
    // Stops the test when there is no match, since first() below needs a non-empty list.
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QFileInfo(path).absolutePath() + QLatin1Char('/') + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), GetParam().bytes);

    // With the damaged file moved away its name is free again, so a new write must produce a file
    // that a fresh store can read.
    store.setString(QStringLiteral("appearance"), QStringLiteral("light"));
    EXPECT_EQ(Preferences(path).string(QStringLiteral("appearance")), QStringLiteral("light"));
}

// The inputs fail at different stages: some do not parse, the array parses but is not an object,
// and foreignObject is a valid object without the format marker. The binary case gives its length
// because its first byte is zero. Names must be unique and limited to letters, digits and
// underscores, as they become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Preferences, DamagedPreferencesFile,
    testing::Values(DamagedFile{"truncated",
                                "{\"format\":\"tarnwick-preferences\",\"version\":1,\"values\":{\"appearance\":\"da"},
                    DamagedFile{"notJson", "not json at all"}, DamagedFile{"empty", ""},
                    DamagedFile{"array", "[1,2,3]"},
                    DamagedFile{"foreignObject", "{\"values\":{\"appearance\":\"dark\"}}"},
                    DamagedFile{"binary", QByteArray("\x00\x01\x02", 3)}),
    [](const testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

TEST(Preferences, damagedFilesInTheSameSecondAreEachMovedAsideAndTheStoreStillSaves)
{
    QTemporaryDir dir;
    const QString path = preferencesPath(dir);
    for (const char* damage : {"first", "second", "third"}) {
        // From the second round on, this overwrites the valid file saved by the round before, so
        // each new store meets fresh damage. Moves this close together would collide if the new
        // name depended on the time in seconds alone; all three files must still be there at the
        // end.
        writeFile(path, damage);
        Preferences store(path);
        store.setString(QStringLiteral("appearance"), QStringLiteral("dark"));
        EXPECT_TRUE(store.isPersisted()) << damage;
    }
    const QStringList aside =
        QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("preferences.json.corrupt-*")}, QDir::Files);
    EXPECT_EQ(aside.size(), 3) << aside.join(u' ').toStdString();
}

TEST(Preferences, aValueOfAKindItDoesNotKnowReadsAsAbsentAndSurvivesOtherWrites)
{
    QTemporaryDir dir;
    const QString path = preferencesPath(dir);
    writeFile(path,
              "{\"format\":\"tarnwick-preferences\",\"version\":1,\"values\":"
              "{\"zoom\":1.5,\"future\":[1,2],\"appearance\":\"dark\"}}");
    {
        Preferences store(path);
        // The number is valid JSON but not one of the kinds the store reads, so it counts as
        // absent here, while the file check below shows that it was carried through the write.
        EXPECT_EQ(store.object(QStringLiteral("zoom")), std::nullopt);
        EXPECT_EQ(store.string(QStringLiteral("appearance")), QStringLiteral("dark"));
        store.setBoolean(QStringLiteral("animateDigits"), false);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is parsed directly because the store itself would report these values as absent.
    const QJsonObject values =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("values")).toObject();
    EXPECT_EQ(values.value(QStringLiteral("zoom")).toDouble(), 1.5);
    EXPECT_EQ(values.value(QStringLiteral("future")).toArray().size(), 2);
    // The default of true makes a missing key fail the check; a default of false would hide it.
    EXPECT_EQ(values.value(QStringLiteral("animateDigits")).toBool(true), false);

    // Setting or removing such a key replaces it like any other.
    Preferences store(path);
    QSignalSpy changes(&store, &Preferences::changed);
    // Removing this key counts as a change although object() reports such values as absent, which
    // gives two signals together with the write to zoom.
    store.remove(QStringLiteral("future"));
    store.setString(QStringLiteral("zoom"), QStringLiteral("large"));
    EXPECT_EQ(changes.count(), 2);
    Preferences reread(path);
    EXPECT_EQ(reread.string(QStringLiteral("zoom")), QStringLiteral("large"));
    EXPECT_EQ(reread.object(QStringLiteral("future")), std::nullopt);
}

// Whatever a damaged or hand-edited file holds, the store opens, reads only well-typed values
// and saves again.
TEST(Preferences, anyFileContentOpensAndTheStoreStaysUsable)
{
    // The fixed seed gives the same sequence of damaged files in each run, so a failure can be
    // repeated.
    std::mt19937 random(1234);
    // Produces one valid file holding all three value types and returns its bytes; the temporary
    // folder disappears when the lambda returns. The store is still alive when the file is read,
    // so each setter must have saved by the time it returned.
    const QByteArray good = [] {
        QTemporaryDir dir;
        Preferences store(preferencesPath(dir));
        store.setBoolean(QStringLiteral("checkTimeServer"), false);
        store.setString(QStringLiteral("appearance"), QStringLiteral("dark"));
        store.setData(QStringLiteral("savedLocations"), QByteArray("[{\"name\":\"Chur\"}]"));
        QFile file(preferencesPath(dir));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // Besides proving that the file was written, this keeps the modulo by bytes.size() below from
    // dividing by zero.
    ASSERT_FALSE(good.isEmpty());
    // Mostly JSON punctuation, digits and letters, so that many changes leave text that is still
    // close to valid and reaches past the first parsing step.
    const QByteArray alphabet("{}[]\":,.-0123456789 abcdefnrstuv\\=+/");
    // Each damaged file is logged; three hundred of them would bury the test's own output.
    QLoggingCategory::setFilterRules(QStringLiteral("tarnwick.preferences.warning=false"));
    for (int i = 0; i < 300; ++i) {
        // Each round starts again from the intact bytes and overwrites one to three of them. The
        // length never changes, and a replacement may happen to equal the old byte, so an
        // undamaged file is possible too.
        QByteArray bytes = good;
        for (int changes = 1 + int(random() % 3); changes > 0; --changes)
            bytes[qsizetype(random() % bytes.size())] = alphabet[qsizetype(random() % alphabet.size())];
        QTemporaryDir dir;
        const QString path = preferencesPath(dir);
        writeFile(path, bytes);
        Preferences store(path);
        for (const char* key : {"checkTimeServer", "appearance", "savedLocations"}) {
            const auto value = store.object(QString::fromLatin1(key));
            if (value) {
                // Whatever object() hands out must be readable through one of the typed readers.
                // The optionals are tested for having a value, so a stored false passes as well.
                ASSERT_TRUE(store.boolean(QString::fromLatin1(key)) || store.string(QString::fromLatin1(key))
                            || store.data(QString::fromLatin1(key)));
            }
        }
        // Written before the two outcomes are told apart, because the store has to accept a value
        // in memory in either case.
        store.setString(QStringLiteral("probe"), QStringLiteral("written"));
        // A file that still reads as a newer version's is read as far as it goes and kept as it is.
        const QJsonObject root = QJsonDocument::fromJson(bytes).object();
        // One changed digit can turn version 1 into, say, version 7 while the rest stays valid.
        // Such a file must keep its exact bytes, so the probe is not expected in it.
        if (root.value(QStringLiteral("format")) == QLatin1String("tarnwick-preferences")
            && root.value(QStringLiteral("values")).isObject() && root.value(QStringLiteral("version")).toInt() > 1) {
            ASSERT_FALSE(store.isPersisted()) << bytes.constData();
            ASSERT_EQ(fileBytes(path), bytes);
            continue;
        }
        ASSERT_TRUE(store.isPersisted()) << bytes.constData();
        ASSERT_EQ(Preferences(path).string(QStringLiteral("probe")), QStringLiteral("written")) << bytes.constData();
    }
    // The filter rules apply to the whole process, so they are cleared for the tests that follow.
    QLoggingCategory::setFilterRules(QString());
}

TEST(Preferences, aFailedWriteKeepsTheValueInMemoryAndTheOldFileUntouched)
{
    QTemporaryDir dir;
    const QString path = preferencesPath(dir);
    {
        Preferences store(path);
        store.setString(QStringLiteral("appearance"), QStringLiteral("light"));
    }
    // A folder that is a plain file cannot hold the store: every write fails, even for root.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    writeFile(blocker, "not a folder");
    Preferences unwritable(blocker + QStringLiteral("/preferences.json"));
    QSignalSpy spy(&unwritable, &Preferences::changed);
    unwritable.setString(QStringLiteral("appearance"), QStringLiteral("dark"));
    EXPECT_FALSE(unwritable.isPersisted());
    // The signal reports the change in memory, so it is sent although nothing reached the disk.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(unwritable.string(QStringLiteral("appearance")), QStringLiteral("dark"));

    // Root is not held back by folder permissions, so this part would not fail as intended for it.
    if (geteuid() != 0) {
        // A read-only folder: the existing file stays as it was.
        chmod(QFileInfo(path).absolutePath().toLocal8Bit().constData(), 0500);
        Preferences readOnly(path);
        readOnly.setString(QStringLiteral("appearance"), QStringLiteral("dark"));
        EXPECT_FALSE(readOnly.isPersisted());
        EXPECT_EQ(readOnly.string(QStringLiteral("appearance")), QStringLiteral("dark"));
        // Write permission has to come back, or the temporary folder could not be cleaned up.
        chmod(QFileInfo(path).absolutePath().toLocal8Bit().constData(), 0700);
    }
    // Read from the file by a new store: "light" is the last value that was saved, whatever the
    // two failing stores hold in memory.
    EXPECT_EQ(Preferences(path).string(QStringLiteral("appearance")), QStringLiteral("light"));
}

TEST(Preferences, twoStoresOnOneFileNeverLoseEachOthersWrites)
{
    QTemporaryDir dir;
    const QString path = preferencesPath(dir);
    // Both stores open before anything is written, so neither starts with the other's values. The
    // test does not run the event loop, so each has to pick up the other's changes while making
    // its own write.
    Preferences first(path);
    Preferences second(path);
    first.setString(QStringLiteral("fromFirst"), QStringLiteral("1"));
    second.setString(QStringLiteral("fromSecond"), QStringLiteral("2"));
    first.setBoolean(QStringLiteral("animateDigits"), false);
    // A removal is a write too: the other store must not bring the value back.
    second.remove(QStringLiteral("animateDigits"));
    // The first store set animateDigits itself and has not been told of the removal. Saving its
    // memory as it stands would bring the key back, so it must work from the file's current
    // content.
    first.setString(QStringLiteral("appearance"), QStringLiteral("dark"));

    Preferences reread(path);
    EXPECT_EQ(reread.string(QStringLiteral("fromFirst")), QStringLiteral("1"));
    EXPECT_EQ(reread.string(QStringLiteral("fromSecond")), QStringLiteral("2"));
    EXPECT_EQ(reread.object(QStringLiteral("animateDigits")), std::nullopt);
    EXPECT_EQ(reread.string(QStringLiteral("appearance")), QStringLiteral("dark"));
    // Each writer has taken in what the other wrote before it.
    EXPECT_EQ(first.string(QStringLiteral("fromSecond")), QStringLiteral("2"));
    EXPECT_EQ(second.string(QStringLiteral("fromFirst")), QStringLiteral("1"));
}

TEST(Preferences, writersInSeparateProcessesKeepEveryValue)
{
    QTemporaryDir dir;
    const QString path = preferencesPath(dir);
    constexpr int writers = 4;
    constexpr int keysEach = 40;
    // QProcess cannot be copied or moved, so the vector holds pointers to them.
    std::vector<std::unique_ptr<QProcess>> processes;
    // All writers are started before any is waited for, so that their writes overlap.
    for (int w = 0; w < writers; ++w) {
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->start(QStringLiteral(PREFERENCES_WRITER_PATH),
                                {path, QStringLiteral("writer%1.").arg(w), QString::number(keysEach)});
    }
    for (auto& process : processes) {
        // The limit is two minutes per process. An exit code of 0 then means that the writer saw
        // each of its own writes saved; whether another process later overwrote them is checked
        // below.
        ASSERT_TRUE(process->waitForFinished(120000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().constData();
    }
    // The keys are rebuilt the way the writers form them, prefix plus index, for example
    // "writer2.17". Four writers with 40 keys each must leave 160 values.
    Preferences reread(path);
    int kept = 0;
    for (int w = 0; w < writers; ++w) {
        for (int i = 0; i < keysEach; ++i)
            kept += reread.string(QStringLiteral("writer%1.%2").arg(w).arg(i)).has_value() ? 1 : 0;
    }
    EXPECT_EQ(kept, writers * keysEach);
}

TEST(Preferences, changesMadeOutsideTheStoreAreTakenInAndAnnounced)
{
    QTemporaryDir dir;
    const QString path = preferencesPath(dir);
    Preferences store(path);
    // The event loop runs before the store's folder exists: its first write makes it.
    TestSupport::spinEventLoop(50);
    store.setString(QStringLiteral("appearance"), QStringLiteral("light"));
    // Created after the first write, so the counts below start from zero with the outside changes.
    QSignalSpy changes(&store, &Preferences::changed);

    // Another copy of the program writes.
    Preferences(path).setString(QStringLiteral("appearance"), QStringLiteral("dark"));
    // The change arrives through the event loop some time after the other store's write, so the
    // test waits for the value before it counts signals.
    ASSERT_TRUE(
        TestSupport::waitUntil([&] { return store.string(QStringLiteral("appearance")) == QLatin1String("dark"); }));
    EXPECT_EQ(changes.count(), 1);

    // A hand edit rewrites the file in place.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The enclosing block closes the file before the wait starts, so the complete text is on
        // disk by then.
        file.write(preferencesFile(R"({"appearance":"system","animateDigits":false})"));
    }
    // An absent value does not compare equal to false, so the wait ends only once the key has
    // really been read from the file.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return store.boolean(QStringLiteral("animateDigits")) == false; }));
    EXPECT_EQ(store.string(QStringLiteral("appearance")), QStringLiteral("system"));
    // The edit changed appearance and added animateDigits, yet the count rises by just one: a
    // reload is announced once, not once per key.
    EXPECT_EQ(changes.count(), 2);

    // The store's own write is announced once, not again when the file tells of it.
    store.setString(QStringLiteral("appearance"), QStringLiteral("light"));
    // Leaves time for a late file notification to arrive; a second announcement of the store's own
    // write would raise the count to 4.
    TestSupport::spinEventLoop(400);
    EXPECT_EQ(changes.count(), 3);
}

TEST(Preferences, temporaryFilesOfInterruptedWritesAreRemovedAtStart)
{
    QTemporaryDir dir;
    const QString path = preferencesPath(dir);
    Preferences(path).setString(QStringLiteral("appearance"), QStringLiteral("dark"));
    const QString leftover = path + QStringLiteral(".Ab12Cd");
    // Near misses that must stay: a damaged file set aside earlier, a backup whose suffix also has
    // six letters, and a temporary file that belongs to a different file name.
    const QStringList others{path + QStringLiteral(".corrupt-20240101-000000"), path + QStringLiteral(".backup"),
                             QFileInfo(path).absolutePath() + QStringLiteral("/other.json.Ab12Cd")};
    writeFile(leftover, "{\"format\":");
    for (const QString& other : others)
        writeFile(other, "not ours to remove");

    // Cleaning up is part of opening the store, so the checks can follow without any write.
    Preferences store(path);
    EXPECT_FALSE(QFileInfo::exists(leftover));
    for (const QString& other : others)
        EXPECT_TRUE(QFileInfo::exists(other)) << other.toStdString();
    EXPECT_EQ(store.string(QStringLiteral("appearance")), QStringLiteral("dark"));
}

TEST(Preferences, onlyNamesLikeASaveFilesTemporaryCountAsInterruptedWrites)
{
    QTemporaryDir dir;
    const QString path = preferencesPath(dir);
    Preferences(path).setString(QStringLiteral("appearance"), QStringLiteral("dark"));
    // Together the cases pin the rule: a dot, then exactly six letters or digits, with at least
    // one lowercase letter, one uppercase letter and one digit. Thus ".a1B2c3" goes, while
    // ".Backup" stays for want of a digit and ".ABC123" for want of a lowercase letter. The others
    // fail on length, on the hyphen or on the missing dot.
    const struct {
        const char* suffix;
        bool removed;
    } cases[] = {
        {".a1B2c3", true},  {".XyZ0q9", true}, {".Backup", false},  {".backup", false}, {".ABC123", false},
        {".abc123", false}, {".Ab12C", false}, {".Ab12Cde", false}, {".Ab-2Cd", false}, {"_Ab12Cd", false},
    };
    for (const auto& c : cases)
        writeFile(path + QString::fromLatin1(c.suffix), "{\"format\":");

    Preferences store(path);
    for (const auto& c : cases)
        EXPECT_EQ(QFileInfo::exists(path + QString::fromLatin1(c.suffix)), !c.removed) << c.suffix;
}

TEST(Preferences, aFileOfANewerFormatIsReadButNeverRewritten)
{
    QTemporaryDir dir;
    const QString path = preferencesPath(dir);
    const QByteArray newer = preferencesFile(R"({"appearance":"dark","zoom":1.5})", 2);
    writeFile(path, newer);

    // Set up before the store opens, so that messages from opening and from writing are both
    // captured.
    LogCapture log("tarnwick.preferences");
    Preferences store(path);
    EXPECT_EQ(store.string(QStringLiteral("appearance")), QStringLiteral("dark"));
    store.setString(QStringLiteral("appearance"), QStringLiteral("light"));
    store.setBoolean(QStringLiteral("animateDigits"), false);
    // The new values live in memory for as long as this store does; the file keeps its version 2
    // bytes, including the zoom value.
    EXPECT_EQ(store.string(QStringLiteral("appearance")), QStringLiteral("light"));
    EXPECT_FALSE(store.isPersisted());
    EXPECT_EQ(fileBytes(path), newer);
    EXPECT_TRUE(log.messages().join(u'\n').contains(QLatin1String("newer version")))
        << log.messages().join(u'\n').toStdString();
}

namespace {

bool isFifoMade(const QString& path)
{
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool isFifo(const QString& path)
{
    // lstat examines the path itself without following a link or opening it, so this check cannot
    // block on a FIFO.
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

} // namespace

// Each case puts an obstacle at the preferences path or its lock path, and pairs the function that
// creates it with one that recognises it afterwards. The store must open empty, work in memory,
// report that it is not saved and leave the obstacle alone. A store that tried to read a FIFO or
// the endless device would hang the test instead of failing it.
TEST(Preferences, anythingButARegularFileOfBoundedSizeIsNeitherReadNorReplaced)
{
    const struct {
        const char* what;
        // Made beside the preferences file's name: "" for the file itself, ".lock" for its lock.
        const char* at;
        std::function<bool(const QString&)> make;
        std::function<bool(const QString&)> isUntouched;
    } cases[] = {
        {"a FIFO", "", isFifoMade, isFifo},
        // Opened to read its owner, a FIFO as the lock would wait for a writer forever.
        {"a FIFO as the lock", ".lock", isFifoMade, isFifo},
        {"a link to an endless device", "",
         [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); },
         [](const QString& path) { return QFileInfo(path).symLinkTarget() == QLatin1String("/dev/zero"); }},
        {"a file over 8 MiB", "",
         [](const QString& path) {
             QFile file(path);
             // Resizing sets the length without writing the content: 9 MiB is 9,437,184 bytes,
             // above the limit of 8,388,608.
             return file.open(QIODevice::WriteOnly) && file.resize(9 * 1024 * 1024);
         },
         [](const QString& path) { return QFileInfo(path).size() == 9 * 1024 * 1024; }},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString preferences = preferencesPath(dir);
        const QString path = preferences + QLatin1String(c.at);
        // The obstacle is created before any store has run, so the parent folder has to be made
        // here.
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(c.make(path)) << c.what;

        LogCapture log("tarnwick.preferences");
        Preferences store(preferences);
        EXPECT_TRUE(store.keys().isEmpty()) << c.what;
        store.setString(QStringLiteral("appearance"), QStringLiteral("dark"));
        EXPECT_EQ(store.string(QStringLiteral("appearance")), QStringLiteral("dark")) << c.what;
        EXPECT_FALSE(store.isPersisted()) << c.what;
        EXPECT_TRUE(c.isUntouched(path)) << c.what;
        // Opening and writing both run into the obstacle, but it must be logged just once.
        EXPECT_EQ(log.messages().size(), 1) << c.what << ": " << log.messages().join(u'\n').toStdString();
    }
}

TEST(Preferences, aLinkToARegularFileIsReadAndWrittenThroughTheLink)
{
    QTemporaryDir dir;
    // The target lies in a different folder from the link, so the write has to follow the link to
    // get there.
    const QString target = dir.filePath(QStringLiteral("dotfiles/preferences.json"));
    const QString path = preferencesPath(dir);
    writeFile(target, preferencesFile(R"({"appearance":"dark"})"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(QFile::link(target, path));

    Preferences store(path);
    EXPECT_EQ(store.string(QStringLiteral("appearance")), QStringLiteral("dark"));
    store.setString(QStringLiteral("appearance"), QStringLiteral("light"));
    EXPECT_TRUE(store.isPersisted());
    // Renaming a new file over the link would leave a plain file here and the target unchanged;
    // this check and the next one rule that out.
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(Preferences(target).string(QStringLiteral("appearance")), QStringLiteral("light"));
}
