/*
 * Checks fixed-decimal number text against printf's rounding, then signs, infinities, language
 * separators and independence from the process locale. One table drives both the function and the
 * platform's snprintf, so a failure shows which of the two departs from the expected text.
 */
#include "strings/DecimalText.h"

#include "coordinates/CommaDecimalLocale.h"

#include <QtCore/QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

struct Case {
    double value;
    int decimals;
    const char* expected;
};

// Exact binary ties go to the even digit, as printf does; everything else rounds to nearest.
constexpr Case cases[] = {
    {2460310.515625, 5, "2460310.51562"}, // a Julian date that is an exact tie
    {2460310.515635, 5, "2460310.51564"}, // not a tie in binary: nearest
    {1.25, 1, "1.2"},
    {1.35, 1, "1.4"}, // 1.35 is stored a little above the tie
    {2.5, 0, "2"},
    {3.5, 0, "4"},
    {0.125, 2, "0.12"},
    {46.87215, 4, "46.8721"}, // stored just below the tie
    {-1.25, 1, "-1.2"},
    {-0.04, 1, "-0.0"},
    {0, 4, "0.0000"},
    {93.265, 4, "93.2650"},
    {1e21, 1, "1000000000000000000000.0"},
};

} // namespace

TEST(DecimalText, writesWhatPrintfWritesIncludingExactTies)
{
    for (const Case& c : cases) {
        EXPECT_EQ(DecimalText::fixed(c.value, c.decimals), QString::fromLatin1(c.expected))
            << c.value << " to " << c.decimals;
        // The longest row, 1e21 with one decimal, needs 24 characters and a terminator, so 64
        // leaves room; a longer row must still fit.
        char printed[64];
        std::snprintf(printed, sizeof printed, "%.*f", c.decimals, c.value);
        EXPECT_STREQ(printed, c.expected) << "the table disagrees with this machine's printf";
    }
}

TEST(DecimalText, signsAndNonFiniteValues)
{
    // The sign comes from the value before rounding, so a small positive number keeps its plus
    // although its digits are all zero. 3.25 is an exact binary tie and goes to the even 2.
    EXPECT_EQ(DecimalText::fixedSigned(0.00325, 1), QStringLiteral("+0.0"));
    EXPECT_EQ(DecimalText::fixedSigned(3.25, 1), QStringLiteral("+3.2"));
    EXPECT_EQ(DecimalText::fixedSigned(-3.25, 1), QStringLiteral("-3.2"));
    EXPECT_EQ(DecimalText::fixed(std::numeric_limits<double>::infinity(), 2), QStringLiteral("inf"));
    EXPECT_EQ(DecimalText::fixed(-std::numeric_limits<double>::infinity(), 2), QStringLiteral("-inf"));
}

TEST(DecimalText, localizedTakesTheLanguagesSeparatorAndMinus)
{
    // 2.45 is stored slightly above the tie and rounds up to 2,5, while 2.25 is an exact tie and
    // goes to the even 2,2.
    EXPECT_EQ(DecimalText::localized(2.45, 1, QLocale(QLocale::Spanish, QLocale::Spain)), QStringLiteral("2,5"));
    EXPECT_EQ(DecimalText::localized(2.25, 1, QLocale(QLocale::Spanish, QLocale::Spain)), QStringLiteral("2,2"));
    EXPECT_EQ(DecimalText::localized(2.25, 1, QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("2.2"));
    EXPECT_EQ(DecimalText::localized(-1.5, 1, QLocale::c()), QStringLiteral("-1.5"));
}

TEST(DecimalText, ignoresTheProcessLocale)
{
    const CommaDecimalLocale comma;
    // Without a comma locale in force the check below would pass without proving anything, so the
    // test is skipped instead.
    if (!comma.isActive())
        GTEST_SKIP() << "no locale with a decimal comma can be made here";
    EXPECT_EQ(DecimalText::fixed(2460310.515625, 5), QStringLiteral("2460310.51562"));
}
