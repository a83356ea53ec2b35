/*
 * Checks how the list of saved places is written to the preferences as a JSON array and read back.
 * The tests work on both sides of the store: they put raw values under its key and load them, or
 * save a list and look at what was stored. Reading is all or nothing, so one bad element makes the
 * whole list empty but leaves the stored value alone. Saving is the step that moves an unreadable
 * value to another key before writing the new one.
 */
#include "locations/SavedLocationStore.h"
#include "preferences/Preferences.h"

#include "LogCapture.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <gtest/gtest.h>

#include <limits>

namespace {

const QUuid idA = QUuid::fromString(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
const QUuid idB = QUuid::fromString(QStringLiteral("0B0D3E4A-1C2F-4A5B-9C8D-7E6F5A4B3C2D"));

class SavedLocationStoreTest : public ::testing::Test {
protected:
    // Writes under the default key while other tests ask the store for its key. The store reads
    // this value only as long as both are the same.
    void storeJson(const char* json) { preferences.setData(SavedLocationStore::defaultKey(), QByteArray(json)); }

    // Must be declared before the store, since members are built in order and the store is
    // constructed from it.
    Preferences preferences;
    SavedLocationStore store{preferences};
};

} // namespace

TEST_F(SavedLocationStoreTest, writesTheFourMembersWithAnUpperCaseID)
{
    store.save({SavedLocation{idA, QStringLiteral("Fargo"), 46.8721, -96.7898}});
    // The key is spelled out here rather than taken from the store, so a changed key, which would
    // lose existing lists, fails this test.
    const auto data = preferences.data(QStringLiteral("savedLocations"));
    ASSERT_TRUE(data.has_value());
    const QJsonDocument document = QJsonDocument::fromJson(*data);
    ASSERT_TRUE(document.isArray());
    const QJsonObject expected{
        {QStringLiteral("id"), QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF")},
        {QStringLiteral("name"), QStringLiteral("Fargo")},
        {QStringLiteral("latitude"), 46.8721},
        {QStringLiteral("longitude"), -96.7898},
    };
    // JSON objects compare without regard to member order, so this fixes the names, values and
    // number of members but not their sequence.
    EXPECT_EQ(document.array(), QJsonArray{expected});
}

TEST_F(SavedLocationStoreTest, roundTripsEveryDoubleExactlyAndKeepsTheOrder)
{
    // 0.1 + 0.2 is 0.30000000000000004 and needs 17 significant digits. The smallest denormal, an
    // empty name and a nil id must survive as well.
    const QList<SavedLocation> list{
        {idA, QString::fromUtf8("Île \"de\" la Cité\n"), 0.1 + 0.2, 46.87210000000001},
        {idB, QString(), -89.99999999999999, std::numeric_limits<double>::denorm_min()},
        {QUuid(), QStringLiteral("nil id"), 1e-300, -180},
    };
    store.save(list);
    // A second store does the reading, so the list has to come from the preferences and not from
    // anything the first one holds.
    EXPECT_EQ(SavedLocationStore(preferences).load(), list);
}

TEST_F(SavedLocationStoreTest, anythingUnreadableLoadsAsNoRecentsAndStaysStored)
{
    // A good element with a lower-case id. Placed beside a bad one it shows that the readable part
    // is not salvaged.
    const char* valid = R"({"id":"6f9619ff-8b86-d011-b42d-00c04fc964ff","name":"A","latitude":1,"longitude":2})";
    const struct {
        const char* what;
        QByteArray json;
    } cases[] = {
        {"not JSON", "[{"},
        {"not an array", R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF"})"},
        {"missing latitude",
         QByteArray("[") + valid + R"(,{"id":"0B0D3E4A-1C2F-4A5B-9C8D-7E6F5A4B3C2D","name":"B","longitude":2}])"},
        {"missing name", R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","latitude":1,"longitude":2}])"},
        {"missing id", R"([{"name":"A","latitude":1,"longitude":2}])"},
        {"latitude as text",
         R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","name":"A","latitude":"1","longitude":2}])"},
        {"name as number", R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","name":5,"latitude":1,"longitude":2}])"},
        {"id in braces", R"([{"id":"{6F9619FF-8B86-D011-B42D-00C04FC964FF}","name":"A","latitude":1,"longitude":2}])"},
        {"id without hyphens", R"([{"id":"6F9619FF8B86D011B42D00C04FC964FF","name":"A","latitude":1,"longitude":2}])"},
        {"element not an object", QByteArray("[") + valid + ",3]"},
        {"number out of range",
         R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","name":"A","latitude":1e400,"longitude":2}])"},
    };
    for (const auto& c : cases) {
        preferences.setData(store.key(), c.json);
        EXPECT_EQ(store.load(), QList<SavedLocation>()) << c.what;
        EXPECT_EQ(preferences.data(store.key()), c.json) << c.what;
    }

    // The same element loads when it stands alone, so in the cases above its neighbours were the
    // cause. The lower-case id equals idA.
    preferences.setData(store.key(), QByteArray("[") + valid + "]");
    EXPECT_EQ(store.load(), (QList{SavedLocation{idA, QStringLiteral("A"), 1, 2}}));
}

TEST_F(SavedLocationStoreTest, readsMembersInAnyOrderAndIgnoresExtras)
{
    storeJson(
        R"([{"longitude":-96.7898,"extra":null,"latitude":46.8721,"name":"Fargo","id":"6F9619FF-8B86-D011-B42D-00C04FC964FF"}])");
    EXPECT_EQ(store.load(), (QList{SavedLocation{idA, QStringLiteral("Fargo"), 46.8721, -96.7898}}));
}

TEST_F(SavedLocationStoreTest, aValueThatIsNotDataLoadsAsNoRecents)
{
    // The text "[]" would be an empty list if it were bytes. The stored type counts, not only the
    // content.
    preferences.setString(store.key(), QStringLiteral("[]"));
    EXPECT_TRUE(store.load().isEmpty());
    EXPECT_TRUE(SavedLocationStore(preferences).load().isEmpty());
}

TEST_F(SavedLocationStoreTest, aListThatCannotBeEncodedWritesNothing)
{
    const QList<SavedLocation> kept{{idA, QStringLiteral("A"), 1, 2}};
    store.save(kept);
    // JSON has no form for NaN or infinity. The save is given up as a whole and the earlier list
    // stays in place.
    store.save({{idB, QStringLiteral("B"), std::numeric_limits<double>::quiet_NaN(), 2}});
    store.save({{idB, QStringLiteral("B"), 1, std::numeric_limits<double>::infinity()}});
    EXPECT_EQ(store.load(), kept);
}

TEST_F(SavedLocationStoreTest, aStoredValueThatCannotBeReadIsKeptAsideBeforeItIsReplaced)
{
    const QList<SavedLocation> next{{idB, QStringLiteral("B"), 1, 2}};
    const struct {
        const char* what;
        Preferences::Value stored;
    } cases[] = {
        {"an element without latitude",
         QByteArray(R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","name":"A","longitude":2}])")},
        {"a text instead of data", QStringLiteral("[]")},
    };
    // Each case gets its own preferences and store, which hide the fixture's, so the keys counted
    // below belong to this case alone.
    for (const auto& c : cases) {
        Preferences preferences;
        SavedLocationStore store(preferences);
        preferences.set(store.key(), c.stored);
        // Has to exist before the first save, which is the one that logs.
        LogCapture log("tarnwick.preferences");
        store.save(next);
        // By now the stored value is readable, so this save puts nothing aside: one extra key and
        // one message remain after two saves. The list holds the same entry twice and is stored
        // that way.
        store.save(next + next);

        EXPECT_EQ(store.load(), next + next) << c.what;
        QStringList aside = preferences.keys();
        aside.removeAll(store.key());
        ASSERT_EQ(aside.size(), 1) << c.what;
        EXPECT_TRUE(aside.first().startsWith(QLatin1String("savedLocations.unreadable-"))) << c.what;
        // The value set aside keeps its type, so a text comes back as a text and not as bytes.
        EXPECT_EQ(preferences.object(aside.first()), c.stored) << c.what;
        EXPECT_EQ(log.messages().size(), 1) << c.what;
    }
}
