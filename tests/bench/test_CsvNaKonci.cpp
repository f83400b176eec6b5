/*
 * Checks a benchmark reporter that holds its CSV back until Finalize, when the counters of the
 * whole set of runs are known, and the test of the arguments for a CSV choice. Hand-made runs with
 * one counter each go in through two ReportRuns calls, and the text is read back line by line.
 */
#include "CsvNaKonci.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

benchmark::BenchmarkReporter::Run Beh(const std::string& jmeno, const std::string& citac,
                                      double hodnota) {
    benchmark::BenchmarkReporter::Run beh;
    beh.run_name.function_name = jmeno;
    beh.iterations = 1;
    beh.time_unit = benchmark::kMillisecond;
    // Times are in seconds: over one iteration, printed in milliseconds, they become the 2 and 1
    // of the row "BM_A",1,2,1,ms.
    beh.real_accumulated_time = 0.002;
    beh.cpu_accumulated_time = 0.001;
    beh.counters[citac] = hodnota;
    return beh;
}

TEST(CsvNaKonciTest, JedenRadekZahlaviSCitaciVsechBehu) {
    std::ostringstream vystup;
    std::ostringstream chyby;
    TCsvNaKonci reporter;
    reporter.SetOutputStream(&vystup);
    reporter.SetErrorStream(&chyby);
    reporter.ReportRuns({Beh("BM_A", "poses", 10)});
    // The library's reporter aborts here: "path_steps" is not among the first run's counters.
    reporter.ReportRuns({Beh("BM_B", "path_steps", 7), Beh("BM_C", "poses", 3)});
    EXPECT_EQ(vystup.str(), "");
    reporter.Finalize();
    std::istringstream radky(vystup.str());
    std::string zahlavi;
    std::getline(radky, zahlavi);
    // The names come sorted, not in the order the runs brought them: poses was reported first.
    EXPECT_TRUE(zahlavi.ends_with(",\"path_steps\",\"poses\"")) << zahlavi;
    std::string radek;
    std::getline(radky, radek);
    EXPECT_TRUE(radek.starts_with("\"BM_A\",1,2,1,ms,")) << radek;
    // BM_A has no path_steps, so its cell stays empty and the columns still line up.
    EXPECT_TRUE(radek.ends_with(",,10")) << radek;
    std::getline(radky, radek);
    EXPECT_TRUE(radek.starts_with("\"BM_B\",")) << radek;
    EXPECT_TRUE(radek.ends_with(",7,")) << radek;
    std::getline(radky, radek);
    EXPECT_TRUE(radek.starts_with("\"BM_C\",")) << radek;
    EXPECT_FALSE(std::getline(radky, radek)) << radek;
}

TEST(CsvNaKonciTest, PoznaVolbuCsv) {
    // The similar --benchmark_out_format=csv concerns the output file and must not count.
    const struct {
        std::vector<const char*> argv;
        bool csv;
    } pripady[] = {
        {{"bench", "--benchmark_format=csv"}, true},
        {{"bench", "--benchmark_filter=BM_A", "--benchmark_format=csv"}, true},
        {{"bench", "--benchmark_format=json"}, false},
        {{"bench", "--benchmark_out_format=csv"}, false},
        {{"bench"}, false},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(ChceCsv(static_cast<int>(p.argv.size()), p.argv.data()), p.csv) << p.argv.back();
    }
}

} // namespace
