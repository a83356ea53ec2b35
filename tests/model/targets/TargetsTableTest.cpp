// The table's refresh: what a view is told about each second, and the local times written
// again when the computer's time zone changes.

#include "targets/TargetsTable.h"

#include "ScopedTimeZone.h"
#include "preferences/Preferences.h"
#include "targets/TargetList.h"

#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

#include <set>
#include <utility>

namespace {

const QList<NamedTarget> someTargets{
    {QStringLiteral("Vega"), Sky::CatalogueCoordinates{279.23473479, 38.78368896}},
    {QStringLiteral("Sirius"), Sky::CatalogueCoordinates{101.28715533, -16.71611586}},
    {QStringLiteral("Polaris"), Sky::CatalogueCoordinates{37.95456067, 89.26410897}},
    {QStringLiteral("Moon"), Sky::Body::moon},
};
const Sky::Observer greenwich{51.4769, -0.0005, 0};
constexpr double start = 1699999990.0; // 2023-11-14 22:13 UTC

QList<QStringList> texts(const TargetsTable& table)
{
    QList<QStringList> rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList line;
        for (int column = 0; column < TargetsTable::columns; ++column)
            line.append(table.data(table.index(row, column)).toString());
        rows.append(line);
    }
    return rows;
}

TEST(TargetsTable, eachRefreshAnnouncesExactlyTheCellsWhoseTextChanged)
{
    Preferences preferences;
    ASSERT_TRUE(TargetList(preferences).save(someTargets));
    TargetsTable table(preferences);
    table.setObserver(greenwich);
    table.refresh(start);
    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);

    table.refresh(start);
    EXPECT_EQ(changed.count(), 0) << "nothing changed at the same instant";

    // Over three minutes (the countdowns turn over at least once, the frame is renewed), every
    // second's texts are those of a table that computes them afresh, and the cells announced,
    // once each, are those whose text differs from the second before.
    QList<QStringList> before = texts(table);
    for (double now = start + 1; now <= start + 180; now += 1) {
        changed.clear();
        table.refresh(now);
        TargetsTable fresh(preferences);
        fresh.setObserver(greenwich);
        fresh.refresh(now);
        const QList<QStringList> after = texts(table);
        ASSERT_EQ(after, texts(fresh)) << "at " << now - start << " s";

        std::set<std::pair<int, int>> announced;
        int hourAngleAnnouncements = 0;
        for (const QList<QVariant>& signal : changed) {
            const auto topLeft = signal[0].value<QModelIndex>();
            const auto bottomRight = signal[1].value<QModelIndex>();
            hourAngleAnnouncements += topLeft.column() == TargetsTable::hourAngle;
            for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                for (int column = topLeft.column(); column <= bottomRight.column(); ++column)
                    ASSERT_TRUE(announced.emplace(row, column).second) << "announced twice";
            }
        }
        for (int row = 0; row < after.size(); ++row) {
            for (int column = 0; column < TargetsTable::columns; ++column)
                EXPECT_EQ(announced.contains({row, column}), after[row][column] != before[row][column])
                    << "row " << row << ", column " << column << " at " << now - start << " s";
        }
        // The hour angles of rows next to each other, which change together, come as one range.
        EXPECT_LE(hourAngleAnnouncements, 1);
        before = after;
    }
}

TEST(TargetsTable, aNewTimeZoneRewritesTheLocalTimes)
{
    Preferences preferences;
    ASSERT_TRUE(TargetList(preferences).save(someTargets));
    const ScopedTimeZone utc("UTC");
    TargetsTable table(preferences);
    table.setObserver(greenwich);
    table.refresh(start);
    const QList<QStringList> inUtc = texts(table);

    const ScopedTimeZone india("Asia/Kolkata");
    table.rewriteLocalTimes();
    TargetsTable fresh(preferences);
    fresh.setObserver(greenwich);
    fresh.refresh(start);
    EXPECT_EQ(texts(table), texts(fresh));
    EXPECT_EQ(table.tonightText(), fresh.tonightText());
    EXPECT_NE(texts(table)[0][TargetsTable::transitAt], inUtc[0][TargetsTable::transitAt]);
}

} // namespace
