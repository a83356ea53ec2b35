/*
 * Checks the written forms of positions: a plain editable number, a compact pair and single values
 * with localized symbols. One set of expectations runs under the normal process locale and again
 * under one with a decimal comma, so both runs must give identical text.
 */
#include "coordinates/CoordinateText.h"
#include "coordinates/CommaDecimalLocale.h"
#include "coordinates/CoordinateFormatting.h"

#include <gtest/gtest.h>

namespace {

const QLocale english(QLocale::English);
const QLocale spanish(QLocale::Spanish);

void expectTexts()
{
    EXPECT_EQ(CoordinateText::editable(46.8721), QStringLiteral("46.872100"));
    // Rounds to zero at six decimals but keeps its minus sign.
    EXPECT_EQ(CoordinateText::editable(-0.0000004), QStringLiteral("-0.000000"));
    EXPECT_EQ(CoordinateText::format(46.8721, -96.7898), QString::fromUtf8("46.8721°N / 96.7898°W"));
    EXPECT_EQ(CoordinateText::format(0, 0), QString::fromUtf8("0.0000°N / 0.0000°E"));
    EXPECT_EQ(CoordinateText::format(-33.86882, 151.20929), QString::fromUtf8("33.8688°S / 151.2093°E"));
    EXPECT_EQ(CoordinateFormatting::formatLatitude(-33.86882, english), QString::fromUtf8("33.8688° S"));
    EXPECT_EQ(CoordinateFormatting::formatLongitude(-96.7898, english), QString::fromUtf8("96.7898° W"));
    // Only the letter follows the language; the decimal point stays even in Spanish.
    EXPECT_EQ(CoordinateFormatting::formatLongitude(-96.7898, spanish), QString::fromUtf8("96.7898° O"));
    EXPECT_EQ(CoordinateFormatting::formatLatitude(0, spanish), QString::fromUtf8("0.0000° N"));
    EXPECT_EQ(CoordinateFormatting::formatLongitude(2.35, spanish), QString::fromUtf8("2.3500° E"));
}

} // namespace

TEST(CoordinateText, writesFixedDecimalsWithLettersOrSymbols)
{
    expectTexts();
}

TEST(CoordinateText, writesAPointWhateverTheProcessLocale)
{
    // Has to stay alive until expectTexts() returns, as its destructor restores the previous
    // locale.
    const CommaDecimalLocale comma;
    if (!comma.isActive())
        GTEST_SKIP() << "no locale with a decimal comma can be made here";
    expectTexts();
}
