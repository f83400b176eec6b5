#pragma once

// The test bench described once: the fields of the tab "Testy" and the options of travik-batch's
// testset, obstacles and experiment, with the Python module's keywords.

#include "Parametry.h"

#include <array>

// The enlargement and Test 4's longest run have no field on the tab: the window's tests enlarge
// by "Vzd. od přek.:" of the tabs "HolR." and "Trans." and let every run take its test's limit.
struct TParametryTestu {
    int pocetKonfiguraci = 10; // of a generated test set
    int pocetPrekazek = 1;     // random obstacles added at once
    int seminko = 1;           // the generator's; an empty field of the window draws one
    double zvetseni = 0;       // of the obstacles before drawing a set or running a test
    double nejdelsiBeh = 0;    // Test 4: seconds an RRT run may take at most; 0: the test's limits
};

// The fields in the tab's order, then those of the command line alone. The enlargement's default
// is that of "Vzd. od přek.:" of the tab "HolR.", which the window's "Generovat" takes.
const TPopisParametru<TParametryTestu>& PopisParametruTestu();

// The fields each command takes, in the description's order.
using TPoleTestu = TClenParametru<TParametryTestu>;
inline constexpr std::array<TPoleTestu, 3> poleMnozinyTestu{
    &TParametryTestu::pocetKonfiguraci, &TParametryTestu::seminko, &TParametryTestu::zvetseni};
inline constexpr std::array<TPoleTestu, 2> polePrekazekTestu{&TParametryTestu::pocetPrekazek,
                                                             &TParametryTestu::seminko};
inline constexpr std::array<TPoleTestu, 3> poleExperimentu{
    &TParametryTestu::seminko, &TParametryTestu::zvetseni, &TParametryTestu::nejdelsiBeh};
