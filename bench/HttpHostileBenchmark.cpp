// What a hostile web server costs the program while a request to it runs: the growth of private
// memory while an endless body or an endless header streams as fast as loopback goes, and the
// longest stall of the caller's event loop while a server drips its header until the deadline.
// Memory is Private_Dirty from /proc/self/smaps_rollup, reported beside the body cap it should
// stay near.
//
// Run: cmake --build build/release --target HttpHostileBenchmark && build/release/bench/HttpHostileBenchmark
#include "LoopbackHttpServer.h"
#include "TestSupport.h"
#include "network/HttpGet.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTimer>

#include <algorithm>

namespace {

constexpr qint64 bodyCap = 1 << 20;

qint64 privateDirtyKb()
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        if (line.startsWith("Private_Dirty:"))
            return line.mid(14).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

HttpGet::Request requestTo(const LoopbackHttpServer& server, int timeoutMs)
{
    HttpGet::Request request;
    request.url = server.url();
    request.timeoutMs = timeoutMs;
    request.maxBodyBytes = bodyCap;
    return request;
}

// The largest growth of private memory seen every millisecond while the request runs, and at its end.
void streamWithoutEnd(benchmark::State& state, const LoopbackHttpServer::Response& answer)
{
    LoopbackHttpServer server;
    if (!server.listen()) {
        state.SkipWithError("no loopback port");
        return;
    }
    server.setHandler([&answer](const LoopbackHttpServer::Request&) { return answer; });
    qint64 largestGrowthKb = 0;
    for (auto _ : state) {
        const qint64 before = privateDirtyKb();
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout,
                         [&] { largestGrowthKb = std::max(largestGrowthKb, privateDirtyKb() - before); });
        sampler.start(1);
        const QFuture<HttpGet::Result> future = HttpGet::get(requestTo(server, 5000));
        benchmark::DoNotOptimize(TestSupport::await(future, 15000));
        largestGrowthKb = std::max(largestGrowthKb, privateDirtyKb() - before);
    }
    state.counters["privateGrowthKB"] = double(largestGrowthKb);
    state.counters["bodyCapKB"] = double(bodyCap / 1024);
}

void endlessBody(benchmark::State& state)
{
    streamWithoutEnd(state, {.endlessChunked = true});
}

void endlessHeader(benchmark::State& state)
{
    streamWithoutEnd(state, {.endlessHeader = true});
}

void drippedHeaderUntilTheDeadline(benchmark::State& state)
{
    LoopbackHttpServer server;
    if (!server.listen()) {
        state.SkipWithError("no loopback port");
        return;
    }
    server.setHandler(
        [](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Response{.dripHeadersMs = 5}; });
    qint64 longestGapMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        qint64 lastTick = 0;
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            longestGapMs = std::max(longestGapMs, clock.elapsed() - lastTick);
            lastTick = clock.elapsed();
        });
        clock.start();
        ticks.start(10);
        const QFuture<HttpGet::Result> future = HttpGet::get(requestTo(server, 400));
        benchmark::DoNotOptimize(TestSupport::await(future, 10000));
        // The request's end (its connection, its thread) happens meanwhile.
        TestSupport::spinEventLoop(500);
    }
    state.counters["longestCallerStallMs"] = double(longestGapMs);
}

BENCHMARK(endlessBody)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(endlessHeader)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(drippedHeaderUntilTheDeadline)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
