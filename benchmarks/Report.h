#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace bench {

/// For `Apply`: single passes, each with its own setting up, of which the median counts.
template <int TIMES>
void repeated(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Repetitions(TIMES)->ReportAggregatesOnly();
}

/// Prints the benchmarks as they run, and afterwards each figure beside its baseline and its limit.
class Report : public benchmark::ConsoleReporter {
public:
    /// By the benchmark's name and argument: "resume/1000".
    using Results = std::map<std::string, Run>;

    Report() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    /// Leaves out the figures whose benchmarks were filtered out. Answers whether the others are within their limits.
    bool printFigures() const;

private:
    Results _results;
};

} // namespace bench
