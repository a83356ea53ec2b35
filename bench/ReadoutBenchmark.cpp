// The readout texts of one tick as the clock makes them: local and UTC "HH:mm:ss", their two date
// stamps, the local zone's abbreviation, the Julian date text and the sidereal clock text, each
// rebuilt only when it changes. Target: at most 15 us per tick. An application object runs, so
// the formatter follows the zone through its watch, as in the clock. The Qt-conversion variant
// measures the straightforward QDateTime/QTimeZone path the formatter replaces, for comparison.

#include "readouts/DateStamp.h"
#include "readouts/ReadoutFormatter.h"
#include "sidereal/SiderealMath.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

// With TZ set the zone is the variable's; without it (the usual desktop) it is /etc/localtime's.
void useZone(const char* zone)
{
    if (zone)
        setenv("TZ", zone, 1);
    else
        unsetenv("TZ");
}

void tickReadouts(benchmark::State& state, double tickSeconds, const char* zone)
{
    useZone(zone);
    ReadoutFormatter formatter;
    double instant = 1717121703.25;
    std::optional<std::int64_t> siderealSeconds;
    QString sidereal;
    for (auto _ : state) {
        const ReadoutFormatter::Reading& local = formatter.local(instant);
        const ReadoutFormatter::Reading& utc = formatter.utc(instant);
        const double julianDate = SiderealMath::julianDate(instant);
        QString julian = formatter.julianDate(julianDate);
        const auto seconds =
            SiderealMath::clockSeconds(SiderealMath::greenwichSiderealHours(julianDate, SiderealTimeKind::mean));
        if (seconds != siderealSeconds) {
            sidereal = SiderealMath::clockTextOfSeconds(seconds);
            siderealSeconds = seconds;
        }
        benchmark::DoNotOptimize(local);
        benchmark::DoNotOptimize(utc);
        benchmark::DoNotOptimize(julian);
        benchmark::DoNotOptimize(sidereal);
        instant += tickSeconds;
    }
}

// Twenty ticks a second: the usual case, a new second every twentieth tick.
void BM_ReadoutsPerTick(benchmark::State& state)
{
    tickReadouts(state, 0.05, nullptr);
}
void BM_ReadoutsPerTickWithTZ(benchmark::State& state)
{
    tickReadouts(state, 0.05, "Europe/Berlin");
}
// Every tick in a new second (and a new day every 86400): the formatter's worst case.
void BM_ReadoutsNewSecondEveryTick(benchmark::State& state)
{
    tickReadouts(state, 1.0, nullptr);
}

void BM_ReadoutsThroughQtConversions(benchmark::State& state)
{
    useZone(nullptr);
    double instant = 1717121703.25;
    const QString pattern = QStringLiteral("HH:mm:ss");
    for (auto _ : state) {
        const QTimeZone zone = QTimeZone::systemTimeZone();
        const auto seconds = static_cast<qint64>(std::floor(instant));
        const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds, zone);
        const QDateTime utc = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
        QString localText = local.toString(pattern);
        QString utcText = utc.toString(pattern);
        QString abbreviation = zone.abbreviation(local);
        auto localDate = DateStamp::make(instant, zone);
        auto utcDate = DateStamp::make(instant, QTimeZone::utc());
        benchmark::DoNotOptimize(localText);
        benchmark::DoNotOptimize(utcText);
        benchmark::DoNotOptimize(abbreviation);
        benchmark::DoNotOptimize(localDate);
        benchmark::DoNotOptimize(utcDate);
        instant += 0.05;
    }
}

} // namespace

BENCHMARK(BM_ReadoutsPerTick);
BENCHMARK(BM_ReadoutsPerTickWithTZ);
BENCHMARK(BM_ReadoutsNewSecondEveryTick);
BENCHMARK(BM_ReadoutsThroughQtConversions);
