// The benchmark program: runs the selected benchmarks in rounds, every one once a round in the order
// they are registered (the two sides of each ratio next to each other), then prints the figures each
// benchmark file registered, each ratio as the median of its rounds with their spread.
#include "bench/Figures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <vector>

namespace bench {
namespace {

std::vector<std::function<void(const Times&)>>& printers() {
    static std::vector<std::function<void(const Times&)>> all;
    return all;
}

// Where printRatio also writes each ratio as a tab-separated line, for tools (--ratios_out).
std::unique_ptr<std::ofstream>& ratiosOut() {
    static std::unique_ptr<std::ofstream> out;
    return out;
}

// Keeps each benchmark's time per iteration, one figure a round; prints the context once.
class Collector : public benchmark::ConsoleReporter {
public:
    Collector() : ConsoleReporter(::isatty(1) ? OO_Defaults : OO_Tabular) {}
    bool ReportContext(const Context& context) override {
        if (contextShown_) return true;
        contextShown_ = true;
        return ConsoleReporter::ReportContext(context);
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times.rounds[run.run_name.function_name].push_back(
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
        ConsoleReporter::ReportRuns(runs);
    }
    Times times;

private:
    bool contextShown_ = false;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Takes "--name=value" out of the arguments; returns the value, or `fallback` when it is not there.
std::string takeFlag(int& argc, char** argv, const char* name, const std::string& fallback) {
    const std::string prefix = std::string("--") + name + "=";
    std::string value = fallback;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0)
            value = argv[i] + prefix.size();
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return value;
}

bool hasFlag(int argc, char** argv, const char* name) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, std::strlen(name)) == 0) return true;
    return false;
}

} // namespace

int addFigures(std::function<void(const Times&)> printer) {
    printers().push_back(std::move(printer));
    return static_cast<int>(printers().size());
}

void printRatio(const Times& times, const char* what, const char* numerator, const char* denominator,
                double goal) {
    const auto n = times.rounds.find(numerator), d = times.rounds.find(denominator);
    if (n == times.rounds.end() || d == times.rounds.end()) return;
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(n->second.size(), d->second.size()); ++i)
        if (d->second[i] > 0) ratios.push_back(n->second[i] / d->second[i]);
    if (ratios.empty()) return;
    const double middle = median(ratios);
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("%-34s %6.3f  [%.3f-%.3f of %zu]  (goal %.2f)\n", what, middle, *low, *high, ratios.size(),
                goal);
    if (const auto& out = ratiosOut())
        *out << numerator << '\t' << denominator << '\t' << goal << '\t' << middle << '\t' << *low << '\t'
             << *high << '\t' << what << '\n';
}

} // namespace bench

int main(int argc, char** argv) {
    const int rounds = std::max(1, std::atoi(bench::takeFlag(argc, argv, "rounds", "5").c_str()));
    if (const std::string path = bench::takeFlag(argc, argv, "ratios_out", ""); !path.empty())
        bench::ratiosOut() = std::make_unique<std::ofstream>(path);
    const bool listing = bench::hasFlag(argc, argv, "--benchmark_list_tests");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::Collector collector;
    for (int round = 1; round <= (listing ? 1 : rounds); ++round) {
        if (round > 1) std::printf("round %d of %d\n", round, rounds);
        benchmark::RunSpecifiedBenchmarks(&collector);
    }
    bench::Times& times = collector.times;
    for (const auto& [name, figures] : times.rounds)
        times[name] = bench::median(figures);
    for (const auto& printer : bench::printers())
        printer(times);
    benchmark::Shutdown();
    return 0;
}
