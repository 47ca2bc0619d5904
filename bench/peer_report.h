#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace lirafon::bench {

// The console report that also keeps each benchmark's real time per iteration (in the unit the
// benchmark was registered with), for the comparison lines printed at the end. A benchmark
// registered several times under one name (see registerRounds) keeps every run's time, and its
// `millis` is the median of them.
class PeerReport : public benchmark::ConsoleReporter
{
public:
    PeerReport() : ConsoleReporter(OO_None) {}

    std::map<std::string, std::vector<double>> runs;
    std::map<std::string, double> millis;

    void ReportRuns(const std::vector<Run>& reported) override
    {
        for (const Run& run : reported) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            std::vector<double>& times = runs[run.run_name.function_name];
            times.push_back(run.GetAdjustedRealTime());
            millis[run.run_name.function_name] = median(times);
        }
        ConsoleReporter::ReportRuns(reported);
    }

    static double median(std::vector<double> times)
    {
        if (times.empty())
            return 0;
        std::sort(times.begin(), times.end());
        const size_t middle = times.size() / 2;
        return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    }
};

// A benchmark of ours or of a peer, timed in milliseconds of real time.
struct Measured
{
    std::string name;
    std::function<void(benchmark::State&)> function;
};

// Rounds of every comparison: a machine shared with other work slows down in bursts, so ours and
// the peer take turns, round after round, and their medians are compared.
constexpr int comparisonRounds = 7;

// Registers the benchmarks `rounds` times over, in turns: the first of each, then the second of
// each, and so on. Each run is long enough for a steady time (at least `minSeconds`).
inline void registerRounds(const std::vector<Measured>& measured, int rounds = comparisonRounds,
                           double minSeconds = 0.2)
{
    for (int round = 0; round < rounds; ++round) {
        for (const Measured& m : measured) {
            benchmark::RegisterBenchmark(m.name.c_str(), m.function)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(minSeconds);
        }
    }
}

// One comparison: the names of ours and of the peer as registered, and what the ratio says.
struct Comparison
{
    std::string what;
    std::string ours;
    std::string peer;
};

// A comparison that is no time, such as memory beside a size: what it says and its value.
struct Ratio
{
    std::string what;
    double value = 0;
};

// The medians of both sides beside their ratio, then one `ratio <what>: <ours / peer>` line per
// comparison, and one for each of the other ratios, which close the output.
inline void printComparisons(const PeerReport& report, const std::vector<Comparison>& comparisons,
                             const std::vector<Ratio>& others = {})
{
    const auto medianOf = [&](const std::string& name) {
        const auto found = report.millis.find(name);
        return found == report.millis.end() ? 0.0 : found->second;
    };
    std::vector<Ratio> ratios;
    for (const Comparison& c : comparisons) {
        const double peer = medianOf(c.peer);
        ratios.push_back({c.what, peer > 0 ? medianOf(c.ours) / peer : 0.0});
    }
    std::printf("\n%-48s %14s %14s %8s\n", "medians (ms)", "ours", "peer", "ratio");
    for (size_t i = 0; i < comparisons.size(); ++i) {
        const Comparison& c = comparisons[i];
        std::printf("%-48s %14.2f %14.2f %8.2f\n", c.what.c_str(), medianOf(c.ours), medianOf(c.peer), ratios[i].value);
    }
    ratios.insert(ratios.end(), others.begin(), others.end());
    for (const Ratio& ratio : ratios)
        std::printf("ratio %s: %.2f\n", ratio.what.c_str(), ratio.value);
}

} // namespace lirafon::bench
