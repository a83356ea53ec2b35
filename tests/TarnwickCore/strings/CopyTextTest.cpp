// The layout of the Copy Times report.
#include "strings/CopyText.h"
#include "coordinates/CoordinateFormatting.h"

#include <gtest/gtest.h>

namespace {

// The expected coordinates come from the same formatter and locale as the report, so this test
// pins the order, punctuation and line feeds without depending on how a latitude is written.
TEST(CopyTextReport, namesThePlaceThenOneLinePerReadoutJoinedWithoutATrailingLineFeed)
{
    const QLocale english(QLocale::English);
    const QString report = CopyText::report(QStringLiteral("Velmora"), QStringLiteral("Home"), 44.9778, -93.265,
                                            {{QStringLiteral("UTC"), QStringLiteral("2024-05-31 02:15:03")},
                                             {QStringLiteral("Clock"), QStringLiteral("verified")}},
                                            english);
    EXPECT_EQ(report,
              QStringLiteral("Velmora\nHome (") + CoordinateFormatting::formatLatitude(44.9778, english)
                  + QStringLiteral(", ") + CoordinateFormatting::formatLongitude(-93.265, english)
                  + QStringLiteral(")\nUTC: 2024-05-31 02:15:03\nClock: verified"));
}

TEST(CopyTextReport, withoutLinesIsTwoLines)
{
    // With no readouts only the name line and the place line remain, separated by a single line
    // feed. A line feed at the end, or an empty readout line, would raise the count to two.
    const QString report = CopyText::report(QStringLiteral("Velmora"), QStringLiteral("Null Island"), 0, 0, {});
    EXPECT_EQ(report.count(QLatin1Char('\n')), 1);
}

} // namespace
