#include "preferences/Preferences.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLoggingCategory>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <random>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString preferencesPath(const QTemporaryDir& dir)
{
    return dir.filePath(QStringLiteral("nested/preferences.json"));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(Preferences, readersNeverTakeAValueOfAnotherType)
{
    Preferences store;
    store.setString(QStringLiteral("flag"), QStringLiteral("true"));
    store.setBoolean(QStringLiteral("text"), true);
    store.setData(QStringLiteral("bytes"), QByteArray("true"));

    EXPECT_EQ(store.boolean(QStringLiteral("flag")), std::nullopt);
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
    const QByteArray binary("\x00\xff{\"json\":1}\n", 14);
    {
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

TEST(Preferences, aWriteIsVisibleToTheNextReadBeforeTheSignal)
{
    Preferences store;
    std::optional<bool> seen;
    QObject::connect(&store, &Preferences::changed, [&] { seen = store.boolean(QStringLiteral("k")); });
    store.setBoolean(QStringLiteral("k"), true);
    EXPECT_EQ(seen, true);
}

struct DamagedFile {
    const char* name;
    QByteArray bytes;
};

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
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QFileInfo(path).absolutePath() + QLatin1Char('/') + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), GetParam().bytes);

    store.setString(QStringLiteral("appearance"), QStringLiteral("light"));
    EXPECT_EQ(Preferences(path).string(QStringLiteral("appearance")), QStringLiteral("light"));
}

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
              "{\"format\":\"tarnwick-preferences\",\"version\":2,\"values\":"
              "{\"zoom\":1.5,\"future\":[1,2],\"appearance\":\"dark\"}}");
    {
        Preferences store(path);
        EXPECT_EQ(store.object(QStringLiteral("zoom")), std::nullopt);
        EXPECT_EQ(store.string(QStringLiteral("appearance")), QStringLiteral("dark"));
        store.setBoolean(QStringLiteral("animateDigits"), false);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject values =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("values")).toObject();
    EXPECT_EQ(values.value(QStringLiteral("zoom")).toDouble(), 1.5);
    EXPECT_EQ(values.value(QStringLiteral("future")).toArray().size(), 2);
    EXPECT_EQ(values.value(QStringLiteral("animateDigits")).toBool(true), false);

    // Setting or removing such a key replaces it like any other.
    Preferences store(path);
    QSignalSpy changes(&store, &Preferences::changed);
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
    std::mt19937 random(1234);
    const QByteArray good = [] {
        QTemporaryDir dir;
        Preferences store(preferencesPath(dir));
        store.setBoolean(QStringLiteral("checkTimeServer"), false);
        store.setString(QStringLiteral("appearance"), QStringLiteral("dark"));
        store.setData(QStringLiteral("savedLocations"), QByteArray("[{\"name\":\"Chur\"}]"));
        QFile file(preferencesPath(dir));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(good.isEmpty());
    const QByteArray alphabet("{}[]\":,.-0123456789 abcdefnrstuv\\=+/");
    // Each damaged file is logged; three hundred of them would bury the test's own output.
    QLoggingCategory::setFilterRules(QStringLiteral("tarnwick.preferences.warning=false"));
    for (int i = 0; i < 300; ++i) {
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
                ASSERT_TRUE(store.boolean(QString::fromLatin1(key)) || store.string(QString::fromLatin1(key))
                            || store.data(QString::fromLatin1(key)));
            }
        }
        store.setString(QStringLiteral("probe"), QStringLiteral("written"));
        ASSERT_TRUE(store.isPersisted()) << bytes.constData();
        ASSERT_EQ(Preferences(path).string(QStringLiteral("probe")), QStringLiteral("written")) << bytes.constData();
    }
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
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(unwritable.string(QStringLiteral("appearance")), QStringLiteral("dark"));

    if (geteuid() != 0) {
        // A read-only folder: the existing file stays as it was.
        chmod(QFileInfo(path).absolutePath().toLocal8Bit().constData(), 0500);
        Preferences readOnly(path);
        readOnly.setString(QStringLiteral("appearance"), QStringLiteral("dark"));
        EXPECT_FALSE(readOnly.isPersisted());
        EXPECT_EQ(readOnly.string(QStringLiteral("appearance")), QStringLiteral("dark"));
        chmod(QFileInfo(path).absolutePath().toLocal8Bit().constData(), 0700);
    }
    EXPECT_EQ(Preferences(path).string(QStringLiteral("appearance")), QStringLiteral("light"));
}
