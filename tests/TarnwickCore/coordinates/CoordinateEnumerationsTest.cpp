/*
 * Pins the fixed raw values of the coordinate enumerations against the texts shown to users. Raw
 * values are the same in any language and are matched exactly, while symbols, titles and messages
 * depend on the QLocale passed in. The two locales below are shared by the tests, so nothing here
 * depends on the machine's own language.
 */
#include "coordinates/CoordinateEntryMode.h"
#include "coordinates/CoordinateFormError.h"
#include "coordinates/Hemisphere.h"

#include <QtCore/QSet>

#include <gtest/gtest.h>

namespace {

const QLocale english(QLocale::English);
const QLocale spanish(QLocale::Spanish);

} // namespace

TEST(Hemisphere, lettersSignsAndLocalizedSymbols)
{
    // West is the row that matters most: its raw value stays "W" while Spanish shows "O". The raw
    // value in this table only labels a failure.
    const struct {
        QString rawValue;
        bool isNegative;
        QString english, spanish;
        QString (*symbol)(const QLocale&);
    } cases[] = {
        {"N", false, "N", "N",
         [](const QLocale& l) { return LatitudeHemisphere(LatitudeHemisphere::north).localizedSymbol(l); }},
        {"S", true, "S", "S",
         [](const QLocale& l) { return LatitudeHemisphere(LatitudeHemisphere::south).localizedSymbol(l); }},
        {"E", false, "E", "E",
         [](const QLocale& l) { return LongitudeHemisphere(LongitudeHemisphere::east).localizedSymbol(l); }},
        {"W", true, "W", "O",
         [](const QLocale& l) { return LongitudeHemisphere(LongitudeHemisphere::west).localizedSymbol(l); }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.symbol(english), c.english) << c.rawValue.toStdString();
        EXPECT_EQ(c.symbol(spanish), c.spanish) << c.rawValue.toStdString();
    }

    // The argument means "is negative", so true gives south or west. Zero counts as not negative
    // and so belongs to north or east.
    EXPECT_EQ(LatitudeHemisphere::forSign(true), LatitudeHemisphere::south);
    EXPECT_EQ(LatitudeHemisphere::forSign(false), LatitudeHemisphere::north);
    EXPECT_EQ(LongitudeHemisphere::forSign(true), LongitudeHemisphere::west);
    EXPECT_EQ(LongitudeHemisphere::forSign(false), LongitudeHemisphere::east);
    // Raw value and sign each lead back to the same case, so either is enough to restore a
    // hemisphere.
    for (const auto hemisphere : LatitudeHemisphere::allCases()) {
        EXPECT_EQ(LatitudeHemisphere::fromRawValue(hemisphere.rawValue()), hemisphere);
        EXPECT_EQ(hemisphere.id(), hemisphere.rawValue());
        EXPECT_EQ(LatitudeHemisphere::forSign(hemisphere.isNegative()), hemisphere);
    }
    for (const auto hemisphere : LongitudeHemisphere::allCases())
        EXPECT_EQ(LongitudeHemisphere::fromRawValue(hemisphere.rawValue()), hemisphere);
    EXPECT_EQ(LatitudeHemisphere::allCases().front().rawValue(), QStringLiteral("N"));
    EXPECT_EQ(LongitudeHemisphere::allCases().back().rawValue(), QStringLiteral("W"));
    // "E" is a valid letter, but for the other axis, and lower case is not accepted either.
    EXPECT_EQ(LatitudeHemisphere::fromRawValue(QStringLiteral("E")), std::nullopt);
    EXPECT_EQ(LongitudeHemisphere::fromRawValue(QStringLiteral("w")), std::nullopt);
}

TEST(CoordinateEntryMode, rawValuesInOrderAndTitles)
{
    // The order of allCases() is part of the contract, since the modes are checked by index.
    const auto modes = CoordinateEntryMode::allCases();
    EXPECT_EQ(modes[0], CoordinateEntryMode::decimal);
    EXPECT_EQ(modes[0].rawValue(), QStringLiteral("Decimal"));
    EXPECT_EQ(modes[1].rawValue(), QStringLiteral("DMS"));
    EXPECT_EQ(CoordinateEntryMode::fromRawValue(QStringLiteral("DMS")), CoordinateEntryMode::dms);
    EXPECT_EQ(CoordinateEntryMode::fromRawValue(QStringLiteral("dms")), std::nullopt);
    EXPECT_EQ(CoordinateEntryMode(CoordinateEntryMode::decimal).title(english), QStringLiteral("Decimal"));
    EXPECT_EQ(CoordinateEntryMode(CoordinateEntryMode::dms).title(spanish), QStringLiteral("GMS"));
}

TEST(CoordinateFormError, everyCaseHasItsOwnMessageInEveryShippedLanguage)
{
    const CoordinateFormError errors[] = {CoordinateFormError::missingName, CoordinateFormError::badLatitude,
                                          CoordinateFormError::badLongitude, CoordinateFormError::badElevation};
    for (const QLocale& locale : {english, spanish}) {
        QSet<QString> messages;
        for (const CoordinateFormError error : errors) {
            const QString message = error.message(locale);
            // A text that still starts with the key prefix is a lookup key and not a message.
            EXPECT_FALSE(message.startsWith(QStringLiteral("form.error."))) << message.toStdString();
            messages.insert(message);
        }
        // The set drops duplicates, so two errors sharing one text would leave 3 here.
        EXPECT_EQ(messages.size(), 4);
    }
    // Catches both locales getting the same language, which the loop above would let through.
    EXPECT_NE(CoordinateFormError(CoordinateFormError::badLatitude).message(english),
              CoordinateFormError(CoordinateFormError::badLatitude).message(spanish));
    // Inserting one error twice must leave one entry, which needs hashing and equality to agree.
    EXPECT_EQ(QSet<CoordinateFormError>({CoordinateFormError::badLatitude, CoordinateFormError::badLatitude}).size(),
              1);
}
