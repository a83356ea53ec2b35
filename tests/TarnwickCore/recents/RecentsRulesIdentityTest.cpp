/*
 * Checks that the merge rules accept a type that offers no keepIdentity, using a minimal recent
 * with only an identifier, a name and coordinates.
 */
#include "recents/RecentsRules.h"

#include <gtest/gtest.h>

namespace {

// A recent whose identity need not survive a merge: it has no keepIdentity.
struct PlainRecent {
    using ID = int;
    int id = 0;
    QString name;
    double latitude = 0;
    double longitude = 0;

    bool isSameSpot(const PlainRecent& other) const
    {
        return latitude == other.latitude && longitude == other.longitude;
    }
    PlainRecent withCoordinates(const PlainRecent& other) const { return {id, name, other.latitude, other.longitude}; }
};

} // namespace

TEST(RecentsRules, aTypeWithoutKeepIdentityKeepsItsOwnWhenMerged)
{
    const QList<PlainRecent> list{{1, QStringLiteral("Home"), 10, 20}};
    // Name and spot both match the stored entry, so the two merge into one. The new entry's
    // identifier 2 survives and the stored 1 is gone.
    const auto added = RecentsRules::adding(PlainRecent{2, QStringLiteral("Home"), 10, 20}, list);
    EXPECT_EQ(added.entry.id, 2);
    ASSERT_EQ(added.list.size(), 1);
    EXPECT_EQ(added.list.at(0).id, 2);
    EXPECT_EQ(added.list.at(0).name, QStringLiteral("Home"));
}
