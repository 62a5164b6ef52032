// The benchmark program: runs the benchmarks, then prints the figures each benchmark file registered.
#include "bench/Figures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace bench {
namespace {

std::vector<std::function<void(const Times&)>>& printers() {
    static std::vector<std::function<void(const Times&)>> all;
    return all;
}

// Keeps each benchmark's time per iteration (the median when runs repeat) for the figures.
class Collector : public benchmark::ConsoleReporter {
public:
    Collector() : ConsoleReporter(::isatty(1) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median)
                times[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    Times times;
};

} // namespace

int addFigures(std::function<void(const Times&)> printer) {
    printers().push_back(std::move(printer));
    return static_cast<int>(printers().size());
}

void printRatio(const Times& times, const char* what, const char* numerator, const char* denominator,
                double goal) {
    const auto n = times.find(numerator), d = times.find(denominator);
    if (n == times.end() || d == times.end() || d->second <= 0) return;
    std::printf("%-34s %6.3f  (goal %.2f)\n", what, n->second / d->second, goal);
}

} // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    for (const auto& printer : bench::printers())
        printer(collector.times);
    benchmark::Shutdown();
    return 0;
}
