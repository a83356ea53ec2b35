// The entry point of the benchmarks that run code needing a Qt core application (timers, file
// watches, child processes), so they run it as the programs do; those that paint widgets get a
// widget application, off screen unless told otherwise.
#ifdef VELMORA_BENCHMARK_GUI
#include <QtWidgets/QApplication>
#else
#include <QtCore/QCoreApplication>
#endif

#include <cstdlib>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
#ifdef VELMORA_BENCHMARK_GUI
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
#else
    QCoreApplication application(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
