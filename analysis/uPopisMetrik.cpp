/*
 * Holds one table row per figure, joining its names and display settings to a function that reads
 * it from TMetrikyCesty as a double. Code that writes figures can loop over the rows without
 * naming the fields, and PopisMetriky finds a single row by its machine name.
 */
#include "uPopisMetrik.h"

#include <stdexcept>
#include <string>

// The size must equal the number of rows: with fewer, the rest would be zeroed and have a null
// nazev and hodnota for the loops to trip over.
const std::array<TPopisMetriky, 8> popisyMetrik{{
    {"valid", "Platná", "platná", "", TDruhMetriky::anoNe, 0, "correct solution",
     [](const TMetrikyCesty& m) { return m.platna ? 1.0 : 0.0; }},
    {"length", "Délka", "délka", "", TDruhMetriky::realne, 1, "solution length",
     [](const TMetrikyCesty& m) { return m.delka; }},
    {"clearance_min", "Min. vzdálenost od překážek", "min. vzdálenost od překážek", "",
     TDruhMetriky::realne, 2, "solution clearance",
     [](const TMetrikyCesty& m) { return m.vzdalenostMin; }},
    {"clearance_mean", "Prům. vzdálenost od překážek", "průměrná vzdálenost od překážek", "",
     TDruhMetriky::realne, -1, nullptr, [](const TMetrikyCesty& m) { return m.vzdalenostPrumer; }},
    {"smoothness", "Hladkost", "hladkost", "rad²/jednotku", TDruhMetriky::realne, 4,
     "solution smoothness", [](const TMetrikyCesty& m) { return m.hladkost; }},
    {"cusps", "Počet couvání", "počet couvání", "", TDruhMetriky::pocet, 0, "solution cusps",
     [](const TMetrikyCesty& m) { return static_cast<double>(m.couvani); }},
    {"max_curvature", "Max. křivost", "max. křivost", "rad/jednotku", TDruhMetriky::realne, 3,
     "solution max curvature", [](const TMetrikyCesty& m) { return m.maxKrivost; }},
    {"steps", "Počet kroků", "počet kroků", "", TDruhMetriky::pocet, -1, nullptr,
     [](const TMetrikyCesty& m) { return static_cast<double>(m.kroku); }},
}};

const TPopisMetriky& PopisMetriky(std::string_view nazev) {
    for (const TPopisMetriky& p : popisyMetrik) {
        // The match is exact, including case. The reference returned points into the table, so it
        // stays valid after the call.
        if (nazev == p.nazev) {
            return p;
        }
    }
    throw std::out_of_range("neznámá metrika cesty: " + std::string(nazev));
}
