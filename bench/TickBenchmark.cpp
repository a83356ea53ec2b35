// One whole tick of the clock model (everything it computes and publishes for an instant), for a
// saved location and for the device position, warm and with cold caches (as the live clock ticks,
// after 50 ms of other programs), the heap allocations of a tick, and a million ticks to show that
// memory does not grow. Target: at most 20 us per tick, none of the allocations on a tick that
// changes nothing.

#include "AllocationCounter.h"
#include "ClockViewModel.h"
#include "QuietSystemEvents.h"
#include "async/WaitScheduler.h"
#include "location/LocationManagerDelegate.h"
#include "preferences/Preferences.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFuture>

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double startInstant = 1717121703.25;
constexpr double tickSeconds = 0.05;

// A location service that reports one position as soon as updates start.
class FixedLocation final : public LocationManaging {
public:
    LocationManagerDelegate* delegate() const override { return m_delegate; }
    void setDelegate(LocationManagerDelegate* delegate) override { m_delegate = delegate; }
    double desiredAccuracy() const override { return 0; }
    void setDesiredAccuracy(double) override {}
    LocationAuthorizationStatus authorizationStatus() const override
    {
        return LocationAuthorizationStatus::authorizedAlways;
    }
    void requestWhenInUseAuthorization() override {}
    void startUpdatingLocation() override
    {
        if (m_delegate)
            m_delegate->locationManagerDidUpdateLocations(*this, {QGeoCoordinate(46.8772, -96.7898)});
    }
    void stopUpdatingLocation() override {}

private:
    LocationManagerDelegate* m_delegate = nullptr;
};

class NoWaits final : public WaitScheduler {
public:
    Handle start(double, std::function<void()>) override { return std::make_unique<Wait>(); }
};

// Services running but nothing external: no timer (the benchmark ticks), no checks, a namer that
// answers at once.
struct Bench {
    Preferences preferences;
    NoWaits waits;
    SystemEvents events{quietSystemEvents()};
    std::unique_ptr<ClockViewModel> model;

    // `device`: services run and the device position is found; otherwise `place` is shown, or,
    // without one, the device position that never comes.
    explicit Bench(bool device, bool place = true)
    {
        preferences.setBoolean(QStringLiteral("checkTimeServer"), false);
        ClockViewModel::Dependencies dependencies;
        dependencies.preferences = &preferences;
        dependencies.startServices = device;
        dependencies.locationManager = std::make_unique<FixedLocation>();
        dependencies.placeNamer = [](const QGeoCoordinate&) {
            return QtFuture::makeReadyFuture(std::optional<QString>(QStringLiteral("Fargo")));
        };
        dependencies.systemEvents = &events;
        dependencies.tickTimer = [](std::function<void()>) { return std::unique_ptr<QObject>(); };
        dependencies.waits = &waits;
        model = std::make_unique<ClockViewModel>(std::move(dependencies));
        if (!device && place)
            model->useEnteredLocation(QStringLiteral("Home"), 44.9778, -93.265);
        QCoreApplication::processEvents(); // the name arrives
    }
};

void runTicks(benchmark::State& state, Bench& bench)
{
    double instant = startInstant;
    for (auto _ : state) {
        bench.model->tick(instant);
        instant += tickSeconds;
    }
    benchmark::DoNotOptimize(bench.model->readouts()->lstString());
}

void BM_TickSavedLocation(benchmark::State& state)
{
    Bench bench(false);
    runTicks(state, bench);
    state.counters["title_is_place"] = bench.model->windowTitle() == QStringLiteral("Home");
}
void BM_TickDevicePosition(benchmark::State& state)
{
    Bench bench(true);
    runTicks(state, bench);
    state.counters["title_is_place"] = bench.model->windowTitle() == QStringLiteral("Fargo");
}
// No position yet: the window says it is still looking, then that none was found.
void BM_TickAwaitingDevicePosition(benchmark::State& state)
{
    Bench bench(false, false);
    runTicks(state, bench);
    state.counters["says_why"] = !bench.model->windowSubtitle().isEmpty();
}

// Larger than every cache level of these machines (32 MiB of L3), so writing it evicts the tick's
// code and data.
void evictCaches()
{
    static std::vector<char> sweep(64 << 20);
    for (std::size_t i = 0; i < sweep.size(); i += 64)
        sweep[i] = char(sweep[i] + 1);
    benchmark::ClobberMemory();
}

// The live clock ticks every 50 ms after other programs had the processor: every tick starts from
// caches that hold none of it.
void BM_TickSavedLocationColdCache(benchmark::State& state)
{
    Bench bench(false);
    double instant = startInstant;
    for (auto _ : state) {
        evictCaches();
        const auto began = std::chrono::steady_clock::now();
        bench.model->tick(instant);
        const auto ended = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(ended - began).count());
        instant += tickSeconds;
    }
}

// What a tick publishes, to tell a tick that changed something from one that did not.
struct Shown {
    QString local, utc, sidereal, julian, title, subtitle, zone;
    std::optional<DateStamp> localDate, utcDate;
    bool operator==(const Shown&) const = default;
};

Shown shown(const ClockViewModel& model)
{
    const ClockReadouts& r = *model.readouts();
    return {r.localTimeString(),    r.greenwichTimeString(), r.lstString(), r.julianDate(), model.windowTitle(),
            model.windowSubtitle(), model.localZoneName(),   r.localDate(), r.utcDate()};
}

// Allocations over a thousand ticks at twenty a second: on the ticks that change nothing (most of
// them) there should be none.
void tickAllocations(benchmark::State& state, Bench& bench)
{
    double instant = startInstant;
    for (int i = 0; i < 100; ++i, instant += tickSeconds) // warm up: caches, string tables
        bench.model->tick(instant);
    std::size_t changedTicks = 0, changedAllocations = 0, unchangedAllocations = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i, instant += tickSeconds) {
            const Shown before = shown(*bench.model);
            const std::size_t allocationsBefore = AllocationCounter::count();
            AllocationCounter::start();
            bench.model->tick(instant);
            AllocationCounter::stop();
            const std::size_t made = AllocationCounter::count() - allocationsBefore;
            if (shown(*bench.model) == before) {
                unchangedAllocations += made;
            } else {
                ++changedTicks;
                changedAllocations += made;
            }
        }
    }
    const auto ticks = double(state.iterations()) * 1000;
    state.counters["unchanged_ticks"] = (ticks - double(changedTicks)) / ticks;
    state.counters["allocs_per_unchanged_tick"] = double(unchangedAllocations) / (ticks - double(changedTicks));
    state.counters["allocs_per_changing_tick"] = changedTicks ? double(changedAllocations) / double(changedTicks) : 0;
}

void BM_TickAllocationsSavedLocation(benchmark::State& state)
{
    Bench bench(false);
    tickAllocations(state, bench);
}
void BM_TickAllocationsDevicePosition(benchmark::State& state)
{
    Bench bench(true);
    tickAllocations(state, bench);
}
void BM_TickAllocationsAwaitingDevicePosition(benchmark::State& state)
{
    Bench bench(false, false);
    tickAllocations(state, bench);
}

// The process's private dirty memory in kibibytes (what it holds of its own: heap, stacks,
// written data), from /proc/self/smaps_rollup.
double privateDirtyKiB()
{
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string field;
    while (rollup >> field) {
        double kib = 0;
        if (field == "Private_Dirty:" && rollup >> kib)
            return kib;
    }
    return 0;
}

// Fifteen hours of ticks at twenty a second.
void BM_MillionTicksMemory(benchmark::State& state)
{
    Bench bench(true);
    double instant = startInstant;
    for (int i = 0; i < 10000; ++i, instant += tickSeconds) // warm up: caches, string tables
        bench.model->tick(instant);
    const double before = privateDirtyKiB();
    for (auto _ : state) {
        for (int i = 0; i < 1000000; ++i, instant += tickSeconds)
            bench.model->tick(instant);
    }
    const double after = privateDirtyKiB();
    state.counters["private_dirty_before_KiB"] = before;
    state.counters["private_dirty_after_KiB"] = after;
    state.counters["private_dirty_growth_KiB"] = after - before;
}

BENCHMARK(BM_TickSavedLocation);
BENCHMARK(BM_TickDevicePosition);
BENCHMARK(BM_TickAwaitingDevicePosition);
BENCHMARK(BM_TickSavedLocationColdCache)->UseManualTime()->Iterations(300);
BENCHMARK(BM_TickAllocationsSavedLocation)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickAllocationsDevicePosition)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickAllocationsAwaitingDevicePosition)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MillionTicksMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
