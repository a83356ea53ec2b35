// How steady the clock check's measurement is against a real NTP server: 100 measurements of
// chronyd on loopback (serving this machine's own clock, so the true offset is zero) with the
// shipped settings (4 exchanges 0.25 s apart), reporting the spread of the measured offset and
// the median round trip.
//
// Run (about 75 s; needs the Debian package chrony, never touches the system clock):
//   cmake --build build/dev --target NtpLoopbackBenchmark && build/dev/bench/NtpLoopbackBenchmark
#include "ChronyServer.h"
#include "timecheck/UDPTimeSource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int checks = 100;
constexpr double microseconds = 1e6;

void checkAgainstChronyOnLoopback(benchmark::State& state)
{
    const ChronyServer server;
    if (!server.isServing()) {
        state.SkipWithError(server.failure().toStdString().c_str());
        return;
    }
    UDPTimeSource source;
    source.port = server.port();

    std::vector<double> offsets;
    std::vector<double> roundTrips;
    int failures = 0;
    for (auto _ : state) {
        const std::optional<TimeSample> sample = source.sample(server.host()).result();
        if (!sample) {
            ++failures;
            continue;
        }
        offsets.push_back(sample->offset);
        roundTrips.push_back(sample->roundTrip);
    }
    if (offsets.empty()) {
        state.SkipWithError("no measurement succeeded");
        return;
    }

    double mean = 0;
    for (double offset : offsets)
        mean += offset;
    mean /= static_cast<double>(offsets.size());
    double squares = 0;
    for (double offset : offsets)
        squares += (offset - mean) * (offset - mean);
    std::sort(roundTrips.begin(), roundTrips.end());
    const size_t middle = roundTrips.size() / 2;
    const double medianRoundTrip =
        roundTrips.size() % 2 == 1 ? roundTrips[middle] : (roundTrips[middle - 1] + roundTrips[middle]) / 2;

    const auto [lowest, highest] = std::minmax_element(offsets.begin(), offsets.end());
    state.counters["offset_min_us"] = *lowest * microseconds;
    state.counters["offset_max_us"] = *highest * microseconds;
    state.counters["offset_mean_us"] = mean * microseconds;
    state.counters["offset_stddev_us"] = std::sqrt(squares / static_cast<double>(offsets.size())) * microseconds;
    state.counters["roundtrip_median_us"] = medianRoundTrip * microseconds;
    state.counters["failures"] = failures;
}

BENCHMARK(checkAgainstChronyOnLoopback)->Iterations(checks)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
