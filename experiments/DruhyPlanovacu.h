#pragma once

// What a planner is to the front ends: its names, captions, variants and the window's time limit.
// Each planner's description is the head of its one row of the planner table (Planovace.h);
// the look-ups below are defined with that table.

#include "Clock.h"

#include <string>
#include <string_view>

// How the benchmark's help writes a planner's variants: each by its whole name ("rrt-b, rrt-z"),
// or the name once with the letters by slashes ("sampling-f/d").
enum class TZapisVariant { jmeny, lomitky };

struct TDruhPlanovace {
    std::string_view jmeno;       // the command line's name
    std::string_view popisek;     // the window's group of the planner
    std::string_view kratce;      // its short name in help texts
    bool holonomni;               // plans for a point, not for a robot
    std::string_view casovyLimit; // the window's limit of a run, "hh:mm:ss"; empty: none
    std::string_view varianty;    // letters of its variants or orderings; empty: none
    TZapisVariant zapisVariant = TZapisVariant::jmeny;
    // Its name in the experiments' results and logs; a variant's is it with "-" and the letter.
    // Empty: no experiment runs it.
    std::string_view experiment = {};
};

// The description of the planner of a name; null for an unknown one.
const TDruhPlanovace* DruhPlanovace(std::string_view jmeno);
// The planner's window limit; 0 for a planner without one.
TSekundy CasovyLimit(const TDruhPlanovace& druh);
// The same as the window's text.
std::string TextLimitu(std::string_view jmeno);
// The experiments' name of the planner of a name ("GA"), or of its variant ("RRT-Z").
std::string JmenoVExperimentu(std::string_view jmeno, char varianta = '\0');
