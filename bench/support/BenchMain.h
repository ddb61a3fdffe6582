#pragma once

// The main of a benchmark program: the registered benchmarks run inside an application
// object of the given kind (QCoreApplication, or QApplication for benchmarks of views).

#include <QCoreApplication>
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

// The program's main: makes the application (App: QApplication for benchmarks that show
// widgets) and the bench B, then runs the benchmarks, which reach B through `current`.
template <class B, class App = QCoreApplication>
int runWithBench(int argc, char** argv, B*& current) {
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    B bench;
    current = &bench;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    current = nullptr;
    return 0;
}

} // namespace benchsupport
