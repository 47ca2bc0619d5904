#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace lirafon::bench {

// The console report that also keeps each benchmark's real time per iteration (in the unit the
// benchmark was registered with), for the comparison lines printed at the end.
class PeerReport : public benchmark::ConsoleReporter
{
public:
    PeerReport() : ConsoleReporter(OO_None) {}

    std::map<std::string, double> millis;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                millis[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace lirafon::bench
