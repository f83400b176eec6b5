#pragma once

// Why a planner's run ended, for every front end: one key for the outputs and Python, one text
// for the window and the command line's messages.

#include <string_view>

enum class TStavVysledku {
    nalezena,      // a path the analysis finds valid
    casovyLimit,   // nothing valid by the end of the time limit
    zastaveno,     // the user's stop request ended it
    mezUzlu,       // the trees reached their node bound
    mimoScenu,     // refused: the start or the goal outside the scene
    vKolizi,       // refused: the start or the goal colliding
    vycerpano,     // the search ran out of options before its limit
    neplatnaCesta, // the planner's path, which the analysis finds invalid
};

// The window's message of a search that ended at its node bound.
inline constexpr const char* zpravaMaxUzlu = "Cesta nenalezena: dosažen nejvyšší počet uzlů";

// The key of the outputs: "found", "time_limit", "stopped", "node_limit", "outside_scene",
// "in_collision", "exhausted", "invalid_path".
std::string_view KlicStavu(TStavVysledku stav);
// The text the window shows for it: "Cesta nalezena", the refusals' and the node bound's own, else
// "Cesta nenalezena".
const char* TextStavu(TStavVysledku stav);
// Whether the run was refused before it started.
bool Odmitnuto(TStavVysledku stav);
