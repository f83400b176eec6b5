#pragma once

#include "Dotaz.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// A text benchmark log in the layout of the most widely used open-source motion-planning
// library's benchmarking tools (the log its statistics script turns into a database for the
// web-based plotting front end): one experiment, the planners with their common properties, then
// one line of values per run. Travik writes the layout as its 1.x releases do, with the
// "experiment properties" block and without progress properties.
struct TLogBenchmarku {
    struct TPlanovac {
        std::string nazev;
        std::vector<std::pair<std::string, std::string>> spolecne; // common properties
        std::vector<std::vector<std::string>> behy; // per run, one value per property ("" none)
    };
    std::string verze;   // of the program that wrote it
    std::string nazev;   // the experiment
    std::string pocitac; // host name
    double zacatek = 0;  // date-time, days
    std::string nastaveni;
    std::string procesor;
    std::uint64_t seed = 0;
    double sekundNaBeh = 0;
    long long behuNaPlanovac = 0;
    double celkemSekund = 0;
    std::vector<std::string> vlastnosti; // "time REAL", … in the order of a run's values
    std::vector<TPlanovac> planovace;
};

// The statuses of the log's one enum, in their order.
inline const std::vector<std::string> stavyBehu{
    "Unknown status",         "Invalid start", "Invalid goal",
    "Unrecognized goal type", "Timeout",       "Approximate solution",
    "Exact solution",         "Crash",         "Abort"};

std::string TextLoguBenchmarku(const TLogBenchmarku& log);

// Runs the chosen planners (of PlanovaceBenchmarku(): a robot's planners for a robot's set, a
// point's for a set of points) between consecutive configurations of the test set, pair k with the
// seed derived from (seed, k), and writes the log, the robot's dimensions among each planner's
// common properties. Exit code as an experiment's: 3 when stopped by a signal (the log holds the
// finished runs).
struct TVolbyBenchmarku {
    std::string scena;
    std::string mnozina;
    std::vector<std::string> planovace{"rrt-b"};
    std::uint64_t seed = 1;
    double casovyLimit = 10; // seconds per run
    std::string vystup;
    TZadaneRozmery rozmery;                   // of the set's robot
    TJmenaPoli jmenaPoli = TJmenaPoli::volby; // how a refusal of them names one
};
int SpustBenchmark(const TVolbyBenchmarku& volby, std::ostream& chyby);
// The planners a benchmark runs, each variant its own: those for robots first, then for points.
std::vector<std::string> PlanovaceBenchmarku();
// Those for points (holonomni) or those for robots alone.
std::vector<std::string> PlanovaceBenchmarku(bool holonomni);
// The same as the help of --planners writes them: "rrt-b, rrt-z, …, trans (roboti); gv, ga (body)".
std::string NapovedaPlanovacuBenchmarku();
