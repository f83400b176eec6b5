/*
 * Runs gather in behy_ over all ReportRuns calls and reach the base CSV reporter as one batch in
 * Finalize.
 */
#include "CsvNaKonci.h"

#include <algorithm>
#include <string_view>

void TCsvNaKonci::ReportRuns(const std::vector<Run>& behy) {
    behy_.insert(behy_.end(), behy.begin(), behy.end());
}

void TCsvNaKonci::Finalize() {
    if (!behy_.empty()) {
        BENCHMARK_DISABLE_DEPRECATED_WARNING
        CSVReporter::ReportRuns(behy_);
        BENCHMARK_RESTORE_DEPRECATED_WARNING
    }
    behy_.clear();
}

// Call it before benchmark::Initialize, which removes the flags it recognises from argv; argc must
// be at least 1.
bool ChceCsv(int argc, const char* const* argv) {
    return std::any_of(argv + 1, argv + argc, [](const char* a) {
        return std::string_view(a) == "--benchmark_format=csv";
    });
}
