// One evaluation of the sidereal engine as the tick makes it: Julian date, Greenwich sidereal
// time, local sidereal time and its clock text. Target: at most 0.3 us.

#include "sidereal/SiderealMath.h"

#include <benchmark/benchmark.h>

namespace {

void evaluate(benchmark::State& state, SiderealTimeKind kind)
{
    double instant = 1717121703.25;
    const double longitude = -96.7;
    for (auto _ : state) {
        const double jd = SiderealMath::julianDate(instant);
        const double greenwich = SiderealMath::greenwichSiderealHours(jd, kind);
        QString text = SiderealMath::clockText(SiderealMath::localSiderealHours(greenwich, longitude));
        benchmark::DoNotOptimize(text);
        instant += 0.05; // one tick later
    }
}

void BM_SiderealApparent(benchmark::State& state)
{
    evaluate(state, SiderealTimeKind::apparent);
}
void BM_SiderealMean(benchmark::State& state)
{
    evaluate(state, SiderealTimeKind::mean);
}

} // namespace

BENCHMARK(BM_SiderealApparent);
BENCHMARK(BM_SiderealMean);
BENCHMARK_MAIN();
