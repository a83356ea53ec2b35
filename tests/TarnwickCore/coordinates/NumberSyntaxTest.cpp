/*
 * Pins which texts count as numbers when coordinates are typed. The decimal reader takes C-style
 * floating-point literals, including hexadecimal, infinity and not-a-number words; the integer
 * reader takes only an optional sign and ASCII digits. Both must use up the whole text, so blanks,
 * units or trailing letters give no value. Range checks are left to the callers.
 */
#include "coordinates/NumberSyntax.h"
#include "coordinates/CommaDecimalLocale.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// No value means the text is refused, which differs from a text read as infinity.
struct DecimalCase {
    const char16_t* text;
    std::optional<double> value;
};

// "0x1.8p1" is 1.5 * 2 = 3. "1e999" is too large for a double and reads as infinity instead of
// being refused, so callers that need a finite number must check for it.
const DecimalCase decimalCases[] = {
    {u"45.5", 45.5},
    {u"+45.5", 45.5},
    {u"-90", -90.0},
    {u".5", 0.5},
    {u"5.", 5.0},
    {u"1e3", 1000.0},
    {u"-2.5E-1", -0.25},
    {u"0x1.8p1", 3.0},
    {u"0X10", 16.0},
    {u"1e999", std::numeric_limits<double>::infinity()},
    {u"-Infinity", -std::numeric_limits<double>::infinity()},
    {u"inf", std::numeric_limits<double>::infinity()},
    {u"", std::nullopt},
    {u" 45.5", std::nullopt},
    {u"45.5 ", std::nullopt},
    {u"\t45.5", std::nullopt},
    {u"45,5", std::nullopt},
    {u"1,000.5", std::nullopt},
    {u"45.5°", std::nullopt},
    {u"1e", std::nullopt},
    {u"+", std::nullopt},
    {u"--1", std::nullopt},
    {u"4\u00A05", std::nullopt},
    {u"\uFF14\uFF15", std::nullopt}, // full-width digits
    {u"12abc", std::nullopt},
};

} // namespace

TEST(NumberSyntax, decimalTakesOnlyAWholeCLocaleLiteral)
{
    for (const auto& c : decimalCases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(NumberSyntax::decimal(text), c.value) << text.toStdString();
    }
}

TEST(NumberSyntax, decimalReadsNotANumberWords)
{
    // Kept out of the table because not-a-number never equals itself, so EXPECT_EQ would fail even
    // on a correct result.
    for (const char16_t* text : {u"nan", u"NaN", u"-nan", u"nan(123)"}) {
        const auto value = NumberSyntax::decimal(QString::fromUtf16(text));
        ASSERT_TRUE(value.has_value()) << QString::fromUtf16(text).toStdString();
        EXPECT_TRUE(std::isnan(*value));
    }
}

TEST(NumberSyntax, decimalIgnoresTheProcessLocale)
{
    // A locale with a decimal comma must neither make "45,5" a number nor stop "45.5" being one.
    const CommaDecimalLocale comma;
    if (!comma.isActive())
        GTEST_SKIP() << "no locale with a decimal comma can be made here";
    EXPECT_EQ(NumberSyntax::decimal(QStringLiteral("45.5")), 45.5);
    EXPECT_EQ(NumberSyntax::decimal(QStringLiteral("45,5")), std::nullopt);
    EXPECT_EQ(NumberSyntax::decimal(QStringLiteral("0x1.8p1")), 3.0);
}

TEST(NumberSyntax, decimalRejectsAnEmbeddedNul)
{
    // The length is passed explicitly so that the NUL gets into the string; without it the text
    // would end there and read as a valid 45.
    EXPECT_EQ(NumberSyntax::decimal(QString(reinterpret_cast<const QChar*>(u"45\0.5"), 5)), std::nullopt);
}

TEST(NumberSyntax, integerIsASignAndDigitsThatFitSixtyFourBits)
{
    // Both ends of the 64-bit range are readable and one step beyond either is not, so overflow
    // neither wraps nor clamps. Leading zeros do not mean octal: "007" is 7.
    const struct {
        const char16_t* text;
        std::optional<qint64> value;
    } cases[] = {
        {u"46", 46},
        {u"+46", 46},
        {u"-46", -46},
        {u"007", 7},
        {u"9223372036854775807", std::numeric_limits<qint64>::max()},
        {u"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {u"9223372036854775808", std::nullopt},
        {u"-9223372036854775809", std::nullopt},
        {u"99999999999999999999999", std::nullopt},
        {u"", std::nullopt},
        {u"+", std::nullopt},
        {u"-", std::nullopt},
        {u"+-4", std::nullopt},
        {u" 4", std::nullopt},
        {u"4 ", std::nullopt},
        {u"4.0", std::nullopt},
        {u"1e3", std::nullopt},
        {u"0x10", std::nullopt},
        {u"\u0664", std::nullopt}, // Arabic-Indic four
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(NumberSyntax::integer(text), c.value) << text.toStdString();
    }
}
