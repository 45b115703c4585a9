#pragma once

#include <benchmark/benchmark.h>

// The body of a benchmark main, once the Qt application it needs exists.
inline int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
