/*
 * Saves lists of named targets through Preferences and reads them back, checking both the round
 * trip and the JSON text stored under one key. A list with an invalid entry is refused whole, and
 * an unreadable stored value must survive a later save under another key. Each case builds its own
 * Preferences, and the refusal test needs that to start with nothing under the key.
 */
#include "targets/TargetList.h"

#include "preferences/Preferences.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

const QList<NamedTarget> someTargets{
    {QStringLiteral("M42"), Sky::CatalogueCoordinates{83.8221, -5.3911}},
    {QStringLiteral("Betelgeuse"), Sky::CatalogueCoordinates{88.79293899, 7.40706399, 27.54, 11.3, 6.55}},
    {QStringLiteral("Moon"), Sky::Body::moon},
    {QStringLiteral("Júpiter"), Sky::Body::jupiter},
};

TEST(TargetList, aSavedListLoadsBackInItsOrderInEveryWindowsStore)
{
    Preferences preferences;
    TargetList list(preferences);
    ASSERT_TRUE(list.save(someTargets));
    // A second TargetList does the loading, so the result has to come from the stored bytes and
    // not from the first object's memory.
    EXPECT_EQ(TargetList(preferences).load(), someTargets);
    // The documented format, readable by a person and by other programs.
    EXPECT_EQ(preferences.data(TargetList::defaultKey)->left(32), QByteArray(R"({"targets":[{"declinationDegrees)"));
    EXPECT_TRUE(preferences.data(TargetList::defaultKey)->contains(R"("version":1)"));
    EXPECT_TRUE(preferences.data(TargetList::defaultKey)->contains(R"({"body":"moon","name":"Moon"})"));
}

TEST(TargetList, aListThatCannotBeStoredWritesNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Right ascension stops short of 360, declination ends at 90, and a name of spaces counts as
    // empty.
    for (const NamedTarget& bad : {NamedTarget{QStringLiteral("x"), Sky::CatalogueCoordinates{nan, 0}},
                                   NamedTarget{QStringLiteral("x"), Sky::CatalogueCoordinates{10, 91}},
                                   NamedTarget{QStringLiteral("x"), Sky::CatalogueCoordinates{360, 0}},
                                   NamedTarget{QStringLiteral(" "), Sky::Body::sun}}) {
        Preferences preferences;
        // The valid first entry shows that one bad target rejects the whole list, with no partial
        // write.
        EXPECT_FALSE(TargetList(preferences).save({someTargets.first(), bad}));
        EXPECT_FALSE(preferences.data(TargetList::defaultKey));
    }
}

TEST(TargetList, aStoredValueThatDoesNotReadIsKeptAsideNotOverwritten)
{
    // Five ways to be unreadable: a later version, no enclosing object, an unknown body, a missing
    // declination, and text that is not JSON.
    for (const QByteArray& stored :
         {QByteArray(R"({"version":2,"targets":[{"name":"M1","future":true}]})"), QByteArray(R"([{"name":"M1"}])"),
          QByteArray(R"({"version":1,"targets":[{"name":"M1","body":"pluto"}]})"),
          QByteArray(R"({"version":1,"targets":[{"name":"M1","rightAscensionDegrees":1}]})"), QByteArray("not json")}) {
        Preferences preferences;
        preferences.setData(TargetList::defaultKey, stored);
        TargetList list(preferences);
        EXPECT_TRUE(list.load().isEmpty()) << stored.constData();
        ASSERT_TRUE(list.save(someTargets));
        EXPECT_EQ(list.load(), someTargets);
        bool keptAside = false;
        // The key of the kept copy is left open, so every other key is searched for the identical
        // bytes.
        for (const QString& key : preferences.keys())
            keptAside = keptAside || (key != TargetList::defaultKey && preferences.data(key) == stored);
        EXPECT_TRUE(keptAside) << stored.constData();
    }
}

} // namespace
