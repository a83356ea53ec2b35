/*
 * Checks how the default location, either the current location or one recent, is stored as JSON
 * under a single preferences key. The fixture pairs a store with the preferences behind it, so a
 * test can write through one and inspect the other. Writing raw bytes exercises decoding, while
 * reading them back pins the stored format. A second identifier type, whose encoding can fail,
 * covers the path that a QUuid does not reach here.
 */
#include "recents/DefaultLocationStore.h"

#include "LogCapture.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QUuid>

#include <gtest/gtest.h>

namespace {

using Choice = DefaultLocationChoice<QUuid>;

const QString key = QStringLiteral("defaultLocation");
const QUuid idA = QUuid::fromString(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
const QUuid idB = QUuid::fromString(QStringLiteral("0B0D3E4A-1C2F-4A5B-9C8D-7E6F5A4B3C2D"));
const QUuid idC = QUuid::fromString(QStringLiteral("C0FFEE00-0000-4000-8000-000000000001"));

class DefaultLocationStoreTest : public ::testing::Test {
protected:
    // Writes straight to the key, bypassing the store, so that malformed content can be planted.
    void storeJson(const char* json) { preferences.setData(key, QByteArray(json)); }
    QJsonValue storedJson() const
    {
        // An absent key gives a null value. Stored bytes that are not a JSON object give an empty
        // object instead, so the two cases stay distinguishable.
        const auto data = preferences.data(key);
        return data ? QJsonValue(QJsonDocument::fromJson(*data).object()) : QJsonValue();
    }

    // Declared before the store, because members are constructed in this order and the store is
    // constructed from it.
    Preferences preferences;
    DefaultLocationStore<QUuid> store{preferences, key};
};

// An identifier that cannot always be written, to reach the failed-encoding path.
struct FlakyID {
    int value = 0;
    bool operator==(const FlakyID&) const = default;
};

} // namespace

// This specialization has to appear before the first use of a store of FlakyID, since a template
// may not be specialized after it has been instantiated.
template<>
struct IdentifierCoding<FlakyID> {
    static std::optional<QJsonValue> encode(const FlakyID& id)
    {
        // Negative values stand for identifiers that cannot be written: 7 encodes as the number 7,
        // -1 as nothing.
        return id.value < 0 ? std::nullopt : std::optional<QJsonValue>(id.value);
    }
    static std::optional<FlakyID> decode(const QJsonValue& json)
    {
        return json.isDouble() ? std::optional<FlakyID>(FlakyID{json.toInt()}) : std::nullopt;
    }
};

TEST_F(DefaultLocationStoreTest, withNothingStoredThereIsNoDefault)
{
    EXPECT_EQ(store.choice(), std::nullopt);
    EXPECT_FALSE(store.isCurrentLocation());
    EXPECT_EQ(store.recentID(), std::nullopt);
    EXPECT_FALSE(store.isDefault(idA));
    // False means that nothing was dropped; an empty list of recents is no reason to report a
    // change when no default exists.
    EXPECT_FALSE(store.reconcile({}));
    EXPECT_FALSE(preferences.object(key).has_value());
}

TEST_F(DefaultLocationStoreTest, writesTheTwoShapes)
{
    store.setCurrentLocation();
    EXPECT_EQ(storedJson(), QJsonValue(QJsonObject{{QStringLiteral("currentLocation"), QJsonObject()}}));
    EXPECT_TRUE(store.isCurrentLocation());
    EXPECT_EQ(store.recentID(), std::nullopt);

    store.setRecent(idA);
    const QJsonObject recent{{QStringLiteral("_0"), QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF")}};
    EXPECT_EQ(storedJson(), QJsonValue(QJsonObject{{QStringLiteral("recent"), recent}}));
    EXPECT_EQ(store.choice(), Choice::recent(idA));
    EXPECT_TRUE(store.isDefault(idA));
    EXPECT_FALSE(store.isDefault(idB));
    EXPECT_FALSE(store.isCurrentLocation());

    store.clear();
    EXPECT_FALSE(preferences.object(key).has_value());
}

TEST_F(DefaultLocationStoreTest, readsWhatIsStoredAtEveryRead)
{
    store.setRecent(idA);
    // A second store on the same key replaces the value behind the first one's back. The first
    // then answers idB, which it could not do from a cached idA.
    DefaultLocationStore<QUuid>(preferences, key).setRecent(idB);
    EXPECT_EQ(store.recentID(), idB);
    preferences.remove(key);
    EXPECT_EQ(store.choice(), std::nullopt);
}

TEST_F(DefaultLocationStoreTest, decodesOnlyExactlyOneRecognisedMember)
{
    // Unknown members are ignored, but the two known ones exclude each other, so an object holding
    // both gives no choice. Identifier text may be in either letter case, yet the form in braces
    // is refused even though QUuid::fromString itself accepts it.
    const struct {
        const char* json;
        std::optional<Choice> choice;
    } cases[] = {
        {R"({"currentLocation":{}})", Choice::currentLocation()},
        {R"({"currentLocation":{"ignored":1},"extra":true})", Choice::currentLocation()},
        {R"({"recent":{"_0":"6f9619ff-8b86-d011-b42d-00c04fc964ff"}})", Choice::recent(idA)},
        {R"({"recent":{"_0":"6F9619FF-8B86-D011-B42D-00C04FC964FF"},"other":[]})", Choice::recent(idA)},
        {R"({"currentLocation":{},"recent":{"_0":"6F9619FF-8B86-D011-B42D-00C04FC964FF"}})", std::nullopt},
        {R"({})", std::nullopt},
        {R"({"other":{}})", std::nullopt},
        {R"({"currentLocation":true})", std::nullopt},
        {R"({"recent":{}})", std::nullopt},
        {R"({"recent":{"_0":"not a uuid"}})", std::nullopt},
        {R"({"recent":{"_0":"{6F9619FF-8B86-D011-B42D-00C04FC964FF}"}})", std::nullopt},
        {R"({"recent":"6F9619FF-8B86-D011-B42D-00C04FC964FF"})", std::nullopt},
        {R"([{"currentLocation":{}}])", std::nullopt},
        {R"(not json)", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        storeJson(c.json);
        EXPECT_EQ(store.choice(), c.choice) << c.json;
    }
}

TEST_F(DefaultLocationStoreTest, aStoredValueThatIsNotDataReadsAsNoDefaultAndStays)
{
    // The same JSON would decode if stored as data. Stored as a text it reads as no default, and
    // reconcile leaves it in place instead of deleting it.
    preferences.setString(key, QStringLiteral(R"({"currentLocation":{}})"));
    EXPECT_EQ(store.choice(), std::nullopt);
    EXPECT_FALSE(store.reconcile({}));
    EXPECT_TRUE(preferences.string(key).has_value());
}

TEST(DefaultLocationChoice, namesTheWrongNumberOfKeys)
{
    // No known key and two known keys are the same kind of error, with the same description.
    for (const QJsonObject& object :
         {QJsonObject(),
          QJsonObject{{QStringLiteral("currentLocation"), QJsonObject()}, {QStringLiteral("recent"), QJsonObject()}}}) {
        const auto decoded = Choice::fromJson(object);
        const auto* error = std::get_if<DecodingError>(&decoded);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->kind, DecodingError::Kind::typeMismatch);
        EXPECT_EQ(error->description, QStringLiteral("Invalid number of keys found, expected one."));
    }
}

TEST_F(DefaultLocationStoreTest, reconcileDropsOnlyADefaultRecentThatIsGone)
{
    store.setCurrentLocation();
    // The current location does not depend on the list of recents, so even an empty list leaves it
    // alone.
    EXPECT_FALSE(store.reconcile({}));
    EXPECT_TRUE(store.isCurrentLocation());

    store.setRecent(idA);
    EXPECT_FALSE(store.reconcile({idB, idA}));
    EXPECT_EQ(store.recentID(), idA);
    // The default idA is not among idB and idC, so reconcile removes the key and returns true to
    // report the change.
    EXPECT_TRUE(store.reconcile({idB, idC}));
    EXPECT_FALSE(preferences.object(key).has_value());
}

TEST_F(DefaultLocationStoreTest, moveDefaultFollowsOnlyTheDefaultRecent)
{
    store.setCurrentLocation();
    store.moveDefault(idA, idB);
    EXPECT_TRUE(store.isCurrentLocation());

    store.setRecent(idA);
    // The default is idA, so moving idC changes nothing; only a move that starts from the default
    // itself is followed.
    store.moveDefault(idC, idB);
    EXPECT_EQ(store.recentID(), idA);
    store.moveDefault(idA, idB);
    EXPECT_EQ(store.recentID(), idB);
}

TEST(DefaultLocationStore, aChoiceThatCannotBeEncodedRemovesTheKey)
{
    Preferences preferences;
    DefaultLocationStore<FlakyID> store(preferences, key);
    store.setRecent(FlakyID{7});
    EXPECT_EQ(store.recentID(), FlakyID{7});
    // Encoding -1 fails, and the key is removed rather than left holding the earlier 7, which
    // would be a choice the caller has just replaced.
    store.setRecent(FlakyID{-1});
    EXPECT_FALSE(preferences.object(key).has_value());
}

TEST_F(DefaultLocationStoreTest, aStoredValueThatCannotBeReadIsKeptAsideBeforeItIsReplaced)
{
    const QByteArray unreadable(R"({"recent":{"_0":"not an identifier"}})");
    storeJson(unreadable.constData());
    LogCapture log("tarnwick.preferences");
    // The first write meets bytes it cannot decode and copies them to a separate key before
    // replacing them. The clear that follows meets a readable value, so it removes the main key
    // without keeping another copy. That leaves one key and one log message.
    store.setRecent(idA);
    store.clear();

    QStringList aside = preferences.keys();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(aside.first().startsWith(QLatin1String("defaultLocation.unreadable-")));
    EXPECT_EQ(preferences.data(aside.first()), unreadable);
    EXPECT_EQ(log.messages().size(), 1);
}
