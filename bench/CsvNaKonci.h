#pragma once

#include <benchmark/benchmark.h>

#include <vector>

BENCHMARK_DISABLE_DEPRECATED_WARNING
// --benchmark_format=csv for a program whose benchmarks report different counters: every run is
// written at the end, under one header with the counters of all of them. The library's own
// reporter takes its header from the first benchmark and aborts at a counter it lacks.
class TCsvNaKonci final : public benchmark::CSVReporter {
public:
    void ReportRuns(const std::vector<Run>& behy) override;
    void Finalize() override;

private:
    std::vector<Run> behy_;
};
BENCHMARK_RESTORE_DEPRECATED_WARNING

// Whether the command line asks for the CSV on the standard output.
bool ChceCsv(int argc, const char* const* argv);
