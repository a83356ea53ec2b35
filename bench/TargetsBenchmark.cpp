// One second's refresh of the Targets window's table for 50 targets: the observed places, the
// texts of every cell as the view reads them, and events found again only when due. Target: less
// than 1 ms of CPU. Also the cost of finding every event afresh (a new place or list).

#include "preferences/Preferences.h"
#include "targets/TargetList.h"
#include "targets/TargetsTable.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int targetCount = 50;
constexpr double start = 1717121703.25; // 2024-05-31 02:15 UTC
const Sky::Observer paranal{-24.6272, -70.4042, 2635};

// Stars spread over the sky, and the nine bodies when `withBodies`.
QList<NamedTarget> targets(bool withBodies)
{
    QList<NamedTarget> list;
    if (withBodies) {
        for (const Sky::Body body :
             {Sky::Body::sun, Sky::Body::moon, Sky::Body::mercury, Sky::Body::venus, Sky::Body::mars,
              Sky::Body::jupiter, Sky::Body::saturn, Sky::Body::uranus, Sky::Body::neptune})
            list.append({Sky::bodyKey(body), body});
    }
    for (int i = 0; list.size() < targetCount; ++i)
        list.append(
            {QStringLiteral("Star %1").arg(i),
             Sky::CatalogueCoordinates{i * 137.508 - 360.0 * int(i * 137.508 / 360.0), -80.0 + i * 3.2, 10, -5, 2}});
    return list;
}

void readEveryCell(const TargetsTable& table)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < TargetsTable::columns; ++column) {
            QVariant text = table.data(table.index(row, column));
            benchmark::DoNotOptimize(text);
        }
    }
}

void refreshEverySecond(benchmark::State& state, bool withBodies)
{
    Preferences preferences;
    TargetList(preferences).save(targets(withBodies));
    TargetsTable table(preferences);
    table.setObserver(paranal);
    double now = start;
    table.refresh(now);
    for (auto _ : state) {
        now += 1.0;
        table.refresh(now);
        readEveryCell(table);
    }
}

void BM_RefreshFiftyStars(benchmark::State& state)
{
    refreshEverySecond(state, false);
}
void BM_RefreshFortyOneStarsAndTheNineBodies(benchmark::State& state)
{
    refreshEverySecond(state, true);
}

void BM_FindEveryEventAfresh(benchmark::State& state)
{
    Preferences preferences;
    TargetList(preferences).save(targets(state.range(0) != 0));
    TargetsTable table(preferences);
    Sky::Observer observer = paranal;
    for (auto _ : state) {
        // A new place: every event and the Tonight line are found again.
        observer.eastLongitudeDegrees += 1e-6;
        table.setObserver(observer);
        table.refresh(start);
    }
}

} // namespace

BENCHMARK(BM_RefreshFiftyStars)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshFortyOneStarsAndTheNineBodies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindEveryEventAfresh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
