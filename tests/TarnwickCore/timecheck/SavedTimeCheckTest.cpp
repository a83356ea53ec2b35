/*
 * Exercises the record that carries a time check across restarts: its JSON form and the rule for
 * trusting it again. One sample record is encoded, decoded, and damaged in orderly and random
 * ways; decoding must give either nothing or finite numbers. Trust is judged by comparing how far
 * the wall clock and the since-boot clock have moved since the record was saved.
 */
#include "timecheck/SavedTimeCheck.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

// Every field has its own value, so two swapped members would show. The halves are exact in
// binary, which lets the tests compare for equality even after the shift to another epoch.
const SavedTimeCheck saved{0.25, 0.031, QStringLiteral("time.example.net"), true, 1700000000.5, 1700000001.0, 4242.5};

QJsonObject objectOf(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(SavedTimeCheck, isStoredAsSevenMembersWithInstantsCountedFrom2001)
{
    const auto json = saved.toJSON();
    ASSERT_TRUE(json);
    const QJsonObject object = objectOf(*json);
    EXPECT_EQ(object.size(), 7);
    EXPECT_EQ(object.value(QStringLiteral("offset")).toDouble(), 0.25);
    EXPECT_EQ(object.value(QStringLiteral("roundTrip")).toDouble(), 0.031);
    EXPECT_EQ(object.value(QStringLiteral("server")).toString(), QStringLiteral("time.example.net"));
    EXPECT_EQ(object.value(QStringLiteral("corrected")).toBool(), true);
    // 978307200 is 2001-01-01 00:00:00 UTC in seconds since 1970, so 721692800.5 is stored. The
    // since-boot value is a duration and is stored unshifted.
    EXPECT_EQ(object.value(QStringLiteral("checkedAt")).toDouble(), 1700000000.5 - 978307200);
    EXPECT_EQ(object.value(QStringLiteral("wallAtSave")).toDouble(), 1700000001.0 - 978307200);
    EXPECT_EQ(object.value(QStringLiteral("sinceBootAtSave")).toDouble(), 4242.5);
    EXPECT_EQ(SavedTimeCheck::fromJSON(*json), saved);
}

TEST(SavedTimeCheck, decodesOnlyWithAllSevenMembersOfTheRightTypes)
{
    const QJsonObject complete = objectOf(*saved.toJSON());
    for (const QString& key : complete.keys()) {
        QJsonObject missing = complete;
        missing.remove(key);
        EXPECT_EQ(SavedTimeCheck::fromJSON(QJsonDocument(missing).toJson()), std::nullopt) << qPrintable(key);
        QJsonObject mistyped = complete;
        // The server gets a number and every other member the string "1", so a decoder that
        // converts between types would wrongly accept the record.
        mistyped.insert(key, key == QStringLiteral("server") ? QJsonValue(1) : QJsonValue(QStringLiteral("1")));
        EXPECT_EQ(SavedTimeCheck::fromJSON(QJsonDocument(mistyped).toJson()), std::nullopt) << qPrintable(key);
    }
    for (const char* bad : {"", "[]", "{", "null", "{\"offset\": 1}"})
        EXPECT_EQ(SavedTimeCheck::fromJSON(QByteArray(bad)), std::nullopt) << bad;
}

TEST(SavedTimeCheck, aNumberJSONCannotHoldIsNotEncoded)
{
    SavedTimeCheck broken = saved;
    broken.offset = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(broken.toJSON(), std::nullopt);
    // The offset is made finite again so that the infinity set next is the only reason for
    // refusal.
    broken.offset = 0;
    broken.sinceBootAtSave = std::numeric_limits<double>::infinity();
    EXPECT_EQ(broken.toJSON(), std::nullopt);
}

TEST(SavedTimeCheck, isTrustedWhileBothClocksAdvanceAlike)
{
    struct Case {
        double wallAdvance;
        double bootAdvance;
        bool trusted;
        const char* why;
    };
    // The allowance is 50 ms plus 0.18 s per 3600 s, or 0.00005 s for each second since the save.
    // After an hour that makes 0.23 s: 0.3 s apart fails and 0.2 s passes. With no time elapsed
    // only the 50 ms remain. A since-boot clock that went back is refused even when the two
    // advances are equal.
    for (const Case& c : {
             Case{3600.1, 3600.1, true, "both advanced alike"},
             Case{3600.3, 3600.0, false, "0.3 s apart exceeds 0.05 + 0.18 s"},
             Case{3600.2, 3600.0, true, "0.2 s apart is within 0.05 + 0.18 s"},
             Case{0.04, 0, true, "within 50 ms at once"},
             Case{60, -1, false, "the since-boot clock went back: a reboot"},
             Case{-120, -120, false, "a reboot, even when the wall clock agrees"},
             Case{0.5, 0, false, "the wall clock was set"},
         }) {
        const TimeCheckClocks clocks{[&] { return saved.wallAtSave + c.wallAdvance; },
                                     [&] { return saved.sinceBootAtSave + c.bootAdvance; }};
        EXPECT_EQ(saved.isTrusted(clocks), c.trusted) << c.why;
    }
}

// A damaged or hand-edited preference decodes as nothing or as numbers the clock can use.
TEST(SavedTimeCheck, garbageDecodesAsNothingOrAsFiniteNumbers)
{
    std::mt19937 random(7);
    const QByteArray good = *saved.toJSON();
    // Drawing from characters that JSON itself uses keeps many damaged texts parseable, so the
    // walk gets beyond the parser to the member checks.
    const QByteArray alphabet("{}[]\":,.-+eE0123456789 truefalsn\\u");
    int decoded = 0;
    for (int i = 0; i < 3000; ++i) {
        QByteArray json = good;
        for (int changes = 1 + int(random() % 3); changes > 0; --changes)
            json[qsizetype(random() % json.size())] = alphabet[qsizetype(random() % alphabet.size())];
        const auto record = SavedTimeCheck::fromJSON(json);
        if (!record)
            continue;
        ++decoded;
        for (const double number :
             {record->offset, record->roundTrip, record->checkedAt, record->wallAtSave, record->sinceBootAtSave})
            ASSERT_TRUE(std::isfinite(number)) << json.constData();
        // Whatever was decoded must also encode again, so a damaged preference cannot lead to a
        // record that can no longer be saved.
        ASSERT_TRUE(record->toJSON()) << json.constData();
    }
    EXPECT_GT(decoded, 0);
    // Numbers too large for a double are not infinities in disguise.
    for (const char* text : {"1e400", "-1e400"}) {
        QByteArray json = good;
        json.replace(QByteArray("\"offset\":0.25"), QByteArray("\"offset\":") + text);
        // The replacement relies on the exact spelling of the offset in the stored text. If that
        // spelling changed, nothing would be replaced and the check below would pass on the good
        // record, so this stops the test first.
        ASSERT_NE(json, good);
        const auto record = SavedTimeCheck::fromJSON(json);
        EXPECT_TRUE(!record || std::isfinite(record->offset)) << text;
    }
}
