#pragma once

// The planner kinds the front ends offer, one row each: the command line dispatches on these
// names and the window takes its time limits from here.

#include "Clock.h"

#include <span>
#include <string>
#include <string_view>

struct TDruhPlanovace {
    std::string_view jmeno;       // the command line's name
    std::string_view popisek;     // the window's group of the planner
    std::string_view kratce;      // its short name in help texts
    bool holonomni;               // plans for a point, not for a robot
    std::string_view casovyLimit; // the window's limit of a run, "hh:mm:ss"; empty: none
    std::string_view varianty;    // letters of its variants or orderings; empty: none
};

// gv, ga, rrt, sampling, trans, then the kinds of the optional modules' planners: the order of
// the command line's lists.
std::span<const TDruhPlanovace> DruhyPlanovacu();
// Adds the kind of an optional module's planner (see PridejPlanovac, which calls it); false when
// the name is taken.
bool PridejDruhPlanovace(const TDruhPlanovace& druh);
// The kind of a name; null for an unknown one.
const TDruhPlanovace* DruhPlanovace(std::string_view jmeno);
// The planner's window limit; 0 for a planner without one.
TSekundy CasovyLimit(const TDruhPlanovace& druh);
// The same as the window's text.
std::string TextLimitu(std::string_view jmeno);
