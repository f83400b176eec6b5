// The benchmark programs' main: the library's, with a CSV that takes every benchmark's counters.
#include "CsvNaKonci.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    const bool csv = ChceCsv(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (csv) {
        TCsvNaKonci reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
