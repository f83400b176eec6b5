#pragma once

#include "uAnalyza.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The case graph's name in Test 3's results. It is no planner of the planner table, whose rows
// name the others (JmenoVExperimentu): it answers from the cases it learnt.
inline constexpr std::string_view planovacCG = "CG";

// One planner run of an experiment over one pair of configurations, as a row of the results
// file beside the logs: what plots and statistics read, and what the merge of shards rebuilds
// the logs from. Numbers are written so that they read back as the same doubles.
struct TVysledekDvojice {
    int experiment = 0;    // 1 … 4
    std::string planovac;  // "GA", "GV", "CG", "GA-TRpar", "RRT-Z", "RRT-R"
    long long dvojice = 0; // the index in the experiment's list of pairs
    int start = 0;         // configuration indices of the test set
    int cil = 0;
    std::optional<int> generace; // Test 1: the generation and the individual
    std::optional<int> jedinec;
    bool vyreseno = false;
    double sekund = 0;                    // computing time of the run
    std::optional<double> pripravaSekund; // GV: building the graph
    std::optional<double> vzdalenost;     // Test 4: the distance from start to goal
    std::optional<double> delka;          // length of the path (driven, for a robot)
    std::optional<double> zmeny;          // sum of the changes between consecutive actions
    std::optional<double> fitness;        // GA, GV: the polyline's fitness (1 without a path)
    std::optional<long long> uzlu;        // RRT: tree nodes
    std::optional<long long> cekani;      // Test 3 with an unknown obstacle: the waiting total
    std::string zdroj;                    // Test 3: 'C', 'U', 'G', 'A', or "-"
    // The found path's figures (the path analysis); none in files written before they were kept.
    std::optional<bool> platna;
    std::optional<double> vzdalenostMin;
    std::optional<double> vzdalenostPrumer;
    std::optional<double> hladkost;
    std::optional<long long> couvani;
    std::optional<double> maxKrivost; // infinite for a turn on the spot
    std::optional<long long> kroku;

    bool operator==(const TVysledekDvojice&) const = default;
};

// Keeps the figures of a found path in v.
void ZapisMetriky(TVysledekDvojice& v, const TMetrikyCesty& m);

// The first line of a results file; its columns, in order:
// experiment, planner, pair, start, goal, generation, individual, solved (1/0), seconds,
// setup_seconds, distance, length, changes, fitness, nodes, waiting, source, valid (1/0),
// clearance_min, clearance_mean, smoothness, cusps, max_curvature, steps.
// An empty cell is a value the run does not have. Files written before the figures were kept end
// with source; they still read, without the figures.
std::string HlavickaVysledku();
std::string RadekVysledku(const TVysledekDvojice& v);

// The results file of experiment cislo, named the same by the window and the command line.
std::string SouborVysledku(int cislo);

// Reads a results file; a last line without its "\n" (cut by the end of the writing process) is
// left out. Raises EInOutError naming the file and the line for a file that cannot
// be read, lacks the header or has a row that is not one of ours. pokracovat, when given, is
// asked with the number of rows read so far every thousand rows; false stops the reading with
// EInOutError.
std::vector<TVysledekDvojice>
NactiVysledky(const std::string& soubor,
              const std::function<bool(long long radku)>& pokracovat = nullptr);
