#pragma once

// The main of a benchmark program: the registered benchmarks run inside an application
// object of the given kind (QCoreApplication, or QApplication for benchmarks of views).

#include <benchmark/benchmark.h>

namespace benchsupport {

template <class Application>
int runBenchmarksIn(int argc, char** argv) {
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchsupport
