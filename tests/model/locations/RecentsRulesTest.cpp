/*
 * Exercises the rules that keep a list of recent places: finding a free name, finding a close
 * neighbour, adding, refining and replacing. The tests build lists from the small helpers below,
 * call static RecentsRules functions and compare the result with the expected entry or list. Lists
 * run from newest to oldest, so adding and refining put their entry in front, while replacing
 * leaves it where it was. Two thresholds shape most cases: 0.00001 degree per axis for the same
 * spot and 100 m for a neighbour.
 */
#include "recents/RecentsRules.h"
#include "locations/SavedLocation.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Length of one degree along a meridian. It uses the GreatCircle radius so that offsets made by
// the helpers can be compared with the distances reported by the rules to within a centimetre.
constexpr double metersPerDegreeOfLatitude = std::numbers::pi * GreatCircle::meanEarthRadiusMeters / 180.0;

SavedLocation at(const char* name, double latitude, double longitude)
{
    return SavedLocation::create(QString::fromUtf8(name), latitude, longitude);
}

// A place `meters` north of (latitude, longitude).
SavedLocation north(const char* name, double latitude, double longitude, double meters)
{
    // Moving along a meridian needs no correction for latitude. 40 m is about 0.00036 degree, and
    // negative metres go south.
    return at(name, latitude + meters / metersPerDegreeOfLatitude, longitude);
}

QStringList names(const QList<SavedLocation>& list)
{
    QStringList result;
    for (const auto& entry : list)
        result.append(entry.name);
    return result;
}

} // namespace

TEST(RecentsRules, uniqueNameCountsUpPastClashesOfAnyCase)
{
    // "-2" is already taken by "observatory-2" when case is ignored, so counting for "Observatory"
    // has to go on to 3.
    const QList<SavedLocation> list{at("Observatory", 1, 1), at("observatory-2", 2, 2), at("Home", 3, 3)};
    const struct {
        const char* name;
        const char* unique;
    } cases[] = {
        {"Observatory", "Observatory-3"}, {"OBSERVATORY", "OBSERVATORY-3"},
        {"  Home \n", "Home-2"},          {"Field", "Field"},
        {"  Field\t", "Field"},           {"observatory-2", "observatory-2-2"},
    };
    // The result keeps the caller's spelling and loses the surrounding white space, even when
    // nothing clashes. A suffix already in the name is not counted up: "observatory-2" becomes
    // "observatory-2-2", not "observatory-3".
    for (const auto& c : cases)
        EXPECT_EQ(RecentsRules::uniqueName(QString::fromUtf8(c.name), list), QString::fromUtf8(c.unique)) << c.name;

    // The entry whose id is passed is left out of the comparison, so a place does not clash with
    // its own name.
    EXPECT_EQ(RecentsRules::uniqueName(QStringLiteral("Home"), list, std::optional(list.at(2).id)),
              QStringLiteral("Home"));
}

TEST(RecentsRules, namesCompareByTheFullUnicodeLowerCase)
{
    // U+0130 lower-cases to "i" followed by a combining dot, in every locale.
    const QList<SavedLocation> list{at("\xC4\xB0stanbul", 41, 29)};
    EXPECT_EQ(RecentsRules::uniqueName(QString::fromUtf8("i\xCC\x87stanbul"), list),
              QString::fromUtf8("i\xCC\x87stanbul-2"));
    // Plain "istanbul" lacks the combining dot, so it is a different name and gets no number.
    EXPECT_EQ(RecentsRules::uniqueName(QStringLiteral("istanbul"), list), QStringLiteral("istanbul"));
}

TEST(RecentsRules, nearestLooksWithinAHundredMetresAndSkipsTheSameSpot)
{
    const SavedLocation place = at("New", 46.8721, -96.7898);
    // Half of the same-spot limit on both axes, roughly half a metre away. It is the closest entry
    // in the lists below, so it would win if it were not skipped.
    const SavedLocation sameSpot = at("Here", place.latitude + 0.000005, place.longitude - 0.000005);
    const SavedLocation at40 = north("Forty", place.latitude, place.longitude, 40);
    const SavedLocation at60 = north("Sixty", place.latitude, place.longitude, -60);
    // 99.95 m and 100.05 m bracket the limit. The result at exactly 100 m is left open here.
    const SavedLocation inside = north("Inside", place.latitude, place.longitude, 99.95);
    const SavedLocation outside = north("Outside", place.latitude, place.longitude, 100.05);

    EXPECT_EQ(RecentsRules::nearest(place, QList{sameSpot}), std::nullopt);
    EXPECT_EQ(RecentsRules::nearest(place, QList{outside, sameSpot}), std::nullopt);

    // The 40 m entry stands behind one at 60 m and before one at 99.95 m, so distance decides and
    // not the position in the list.
    const auto found = RecentsRules::nearest(place, QList{outside, sameSpot, at60, at40, inside});
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->existing, at40);
    EXPECT_NEAR(found->distance, 40, 0.01);

    const auto edge = RecentsRules::nearest(place, QList{inside});
    ASSERT_TRUE(edge.has_value());
    EXPECT_NEAR(edge->distance, 99.95, 0.01);

    // On a tie the earlier entry wins.
    const SavedLocation mirror = north("Mirror", place.latitude, place.longitude, -40);
    EXPECT_EQ(RecentsRules::nearest(place, QList{at60, at40, mirror})->existing, at40);
}

TEST(RecentsRules, addingAtTheSameSpotTakesOverTheIdentity)
{
    const SavedLocation home = at("Home", 10, 20);
    const SavedLocation other = at("Field", 11, 21);
    const QList<SavedLocation> list{other, home};

    // Off by 0.000009 degree on each axis, which is still the same spot. The old entry gives its
    // id and disappears, so its name is free for the newcomer, while the new coordinates are kept.
    const auto sameName = RecentsRules::adding(at("Home", 10.000009, 19.999991), list);
    EXPECT_EQ(sameName.entry.id, home.id);
    EXPECT_EQ(sameName.entry.name, QStringLiteral("Home"));
    EXPECT_EQ(sameName.entry.latitude, 10.000009);
    EXPECT_EQ(sameName.list, (QList{sameName.entry, other}));

    // The spot belongs to "Home", but the newcomer's name counts. It clashes with "Field"
    // elsewhere in the list and becomes "field-2".
    const auto renamed = RecentsRules::adding(at("field", 10, 20), list);
    EXPECT_EQ(renamed.entry.id, home.id);
    EXPECT_EQ(renamed.entry.name, QStringLiteral("field-2"));
    EXPECT_EQ(names(renamed.list), (QStringList{QStringLiteral("field-2"), QStringLiteral("Field")}));

    // A little more than 0.00001 degree apart is no longer the same spot.
    const auto apart = RecentsRules::adding(at("Home", 10.000011, 20), list);
    EXPECT_NE(apart.entry.id, home.id);
    EXPECT_EQ(apart.list.size(), 3);
}

TEST(RecentsRules, addingTheSameNameElsewhereNumbersIt)
{
    QList<SavedLocation> list{at("Home", 10, 20)};
    // 0.05 degree is over 5 km, so each call adds an entry. "home" becomes "home-2", and the next
    // "Home" finds both the plain name and "-2" taken and becomes "Home-3".
    list = RecentsRules::adding(at("home", 10.05, 20), list).list;
    list = RecentsRules::adding(at("Home", 10.10, 20), list).list;
    EXPECT_EQ(names(list), (QStringList{QStringLiteral("Home-3"), QStringLiteral("home-2"), QStringLiteral("Home")}));

    // At the spot of "home-2", the name "Home" still clashes with the first "Home".
    const SavedLocation second = list.at(1);
    // "home-2" is about to be replaced and no longer blocks its own number, so the result is
    // "Home-2" and not "Home-4".
    const auto back = RecentsRules::adding(at("Home", 10.05, 20), list);
    EXPECT_EQ(back.entry.id, second.id);
    EXPECT_EQ(back.entry.name, QStringLiteral("Home-2"));
}

TEST(RecentsRules, addingRemovesEveryEntryAtTheSpot)
{
    // New lies 0.000002 degree from A and 0.000003 from C, so both are at its spot and both go. A,
    // the first and closer of them, hands on its id.
    const QList<SavedLocation> list{at("A", 10, 20), at("B", 30, 40), at("C", 10.000005, 20)};
    const auto added = RecentsRules::adding(at("New", 10.000002, 20), list);
    EXPECT_EQ(added.entry.id, list.at(0).id);
    EXPECT_EQ(names(added.list), (QStringList{QStringLiteral("New"), QStringLiteral("B")}));
}

// Supplies a list that is already at its maximum length, so that one more place forces an entry
// out.
class RecentsTrimming : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Entry i is named after its index and lies at (i, i), which keeps names and spots
        // distinct. The last index is the oldest entry.
        for (int i = 0; i < RecentsRules::maxCount; ++i)
            full.append(at(QByteArray::number(i).constData(), i, i));
    }
    QList<SavedLocation> full;
};

TEST_F(RecentsTrimming, dropsTheOldestEntryButNeverTheKeptOne)
{
    // The indexes 23 and 24 presume a maxCount of 25: the new entry plus the first 24 old ones
    // remain, and the last of those is index 23.
    const auto plain = RecentsRules::adding(at("New", -10, -10), full);
    EXPECT_EQ(plain.list.size(), RecentsRules::maxCount);
    EXPECT_EQ(plain.list.front(), plain.entry);
    EXPECT_EQ(plain.list.back(), full.at(23));

    // The id passed last protects the oldest entry, so the next oldest, index 23, is dropped in
    // its place.
    const auto kept = RecentsRules::adding(at("New", -10, -10), full, std::optional(full.back().id));
    EXPECT_EQ(kept.list.size(), RecentsRules::maxCount);
    EXPECT_EQ(kept.list.back(), full.at(24));
    EXPECT_FALSE(kept.list.contains(full.at(23)));

    // Merging with an entry in the list does not grow it, so nothing is trimmed.
    const auto merged = RecentsRules::adding(at("5", 5, 5), full);
    EXPECT_EQ(merged.list.size(), RecentsRules::maxCount);
    EXPECT_EQ(merged.list.back(), full.back());
}

TEST(RecentsRules, refiningKeepsNameAndIdentityAndRemovesNoOtherPlace)
{
    const SavedLocation existing = at("Dome", 10, 20);
    const SavedLocation atNewSpot = at("Pier", 10.0005, 20);
    const SavedLocation other = at("Field", 30, 40);
    const QList<SavedLocation> list{other, atNewSpot, existing};

    // The new position is 0.000001 degree from Pier. Only the coordinates are taken from it: the
    // name "Somewhere else" is discarded and Dome keeps its own.
    const auto refined = RecentsRules::refining(existing, at("Somewhere else", 10.000501, 20), list);
    EXPECT_EQ(refined.entry.id, existing.id);
    EXPECT_EQ(refined.entry.name, QStringLiteral("Dome"));
    EXPECT_EQ(refined.entry.latitude, 10.000501);
    // The question was about moving Dome only: Pier, though at the new spot, stays.
    EXPECT_EQ(refined.list, (QList{refined.entry, other, atNewSpot}));
}

TEST(RecentsRules, aPlaceAtARecentsVerySpotIsNoRefineCandidate)
{
    const SavedLocation place = at("New", 46.8721, -96.7898);
    const SavedLocation sameSpot = at("Here", place.latitude + 0.000005, place.longitude);
    const SavedLocation at40 = north("Forty", place.latitude, place.longitude, 40);

    // An entry at the very spot rules out any candidate, even with another one 40 m away, whereas
    // nearest merely skips it. Both orders are tried because the result must not depend on which
    // entry is met first.
    EXPECT_EQ(RecentsRules::refineCandidate(place, QList{at40, sameSpot}), std::nullopt);
    EXPECT_EQ(RecentsRules::refineCandidate(place, QList{sameSpot, at40}), std::nullopt);
    EXPECT_EQ(RecentsRules::refineCandidate(place, QList{at40})->existing, at40);
}

TEST(RecentsRules, replacingEditsInPlace)
{
    const SavedLocation a = at("A", 10, 20);
    const SavedLocation b = at("B", 30, 40);
    const SavedLocation c = at("C", 50, 60);
    const QList<SavedLocation> list{a, b, c};

    // The edit triggers two rules at once. " a " is trimmed and clashes with "A", giving "a-2",
    // and the new position is 0.000001 degree from B, so B is removed and two entries remain.
    SavedLocation edited = c;
    edited.name = QStringLiteral(" a ");
    edited.latitude = 30.000001;
    edited.longitude = 40;
    const auto replaced = RecentsRules::replacing(c, edited, list);
    ASSERT_EQ(replaced.size(), 2);
    EXPECT_EQ(replaced.at(0), a);
    EXPECT_EQ(replaced.at(1).id, c.id);
    EXPECT_EQ(replaced.at(1).name, QStringLiteral("a-2"));

    // Keeping its own name is no clash.
    SavedLocation renamedB = b;
    renamedB.name = QStringLiteral("b");
    EXPECT_EQ(names(RecentsRules::replacing(b, renamedB, list)),
              (QStringList{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("C")}));

    // A place that is not in the list changes nothing: the edit is neither added nor merged.
    EXPECT_EQ(RecentsRules::replacing(at("Gone", 0, 0), edited, list), list);
}
