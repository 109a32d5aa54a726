#pragma once
// The main of a benchmark program: the offscreen platform, one QApplication, the benchmarks run,
// then whatever the program made for them is dropped before the application object goes.

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

namespace hk::test {

inline int runBenchmarks(int argc, char **argv, const std::function<void()> &beforeExit = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeExit)
        beforeExit();
    return 0;
}

} // namespace hk::test
