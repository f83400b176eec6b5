#pragma once

// The path's figures described once: what every front end calls them, shows them as and reads
// them from.

#include "uAnalyza.h"

#include <array>
#include <string_view>

// How a figure's value reads: a yes/no (1 or 0), a count or a real.
enum class TDruhMetriky { anoNe, pocet, realne };

struct TPopisMetriky {
    const char* nazev;    // in JSON, CSV and the results files: "clearance_min"
    const char* popisek;  // the window's caption: "Min. vzdálenost od překážek"
    const char* slovy;    // written out in lower case, as a chart's axis: "min. vzdálenost od …"
    const char* jednotka; // "rad²/jednotku"; empty for none
    TDruhMetriky druh;
    int desetinnych;             // in the window's line of figures; −1: not in it
    const char* vLoguBenchmarku; // the benchmark log's property; nullptr: not in it
    double (*hodnota)(const TMetrikyCesty&);
};

// Every figure of TMetrikyCesty in the outputs' order: valid, length, clearance_min,
// clearance_mean, smoothness, cusps, max_curvature, steps.
extern const std::array<TPopisMetriky, 8> popisyMetrik;

// The figure of that name; raises std::out_of_range for a name that is none.
const TPopisMetriky& PopisMetriky(std::string_view nazev);
