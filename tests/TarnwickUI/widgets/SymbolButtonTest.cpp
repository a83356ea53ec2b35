/*
 * Checks that a symbol button's tooltip text also serves as its accessible name.
 */
#include "widgets/SymbolButton.h"

#include <gtest/gtest.h>

TEST(SymbolButton, aScreenReaderNamesItByItsTooltip)
{
    const SymbolButton button(QStringLiteral("add"), QStringLiteral("Add a Place"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Add a Place"));
    EXPECT_EQ(button.accessibleName(), QStringLiteral("Add a Place"));
}
