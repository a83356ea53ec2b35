/*
 * Asks StringTableCheck for mismatches in the embedded tables and expects none.
 */
#include "StringTableCheck.h"

#include <gtest/gtest.h>

TEST(UIStrings, everyShippedTableHasTheEnglishKeysAndPlaceholders)
{
    EXPECT_EQ(StringTableCheck::mismatches(QStringLiteral(":/TarnwickUI/i18n")), QStringList());
}
