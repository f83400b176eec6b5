/*
 * Maps each status of a run to its output key and its message through one table, which both
 * lookups read by position.
 */
#include "uStav.h"

#include "uAnalyza.h"

namespace {

struct TPopisStavu {
    TStavVysledku stav;
    std::string_view klic;
    const char* text;
};

// Shared by the statuses whose message does not tell the reason; their keys still differ.
constexpr const char* textNenalezena = "Cesta nenalezena";

// One row per status, in the enumeration's order.
constexpr TPopisStavu popisyStavu[] = {
    {TStavVysledku::nalezena, "found", "Cesta nalezena"},
    {TStavVysledku::casovyLimit, "time_limit", textNenalezena},
    {TStavVysledku::zastaveno, "stopped", textNenalezena},
    {TStavVysledku::mezUzlu, "node_limit", zpravaMaxUzlu},
    {TStavVysledku::mimoScenu, "outside_scene", zpravaMimoScenu},
    {TStavVysledku::vKolizi, "in_collision", zpravaVPrekazce},
    {TStavVysledku::vycerpano, "exhausted", textNenalezena},
    {TStavVysledku::neplatnaCesta, "invalid_path", textNenalezena},
};

const TPopisStavu& Popis(TStavVysledku stav) {
    // The enumerator's value is the row index, with no search or bounds test. A new status needs
    // its row at the same position, or later statuses get the wrong key and text.
    return popisyStavu[static_cast<int>(stav)];
}

} // namespace

std::string_view KlicStavu(TStavVysledku stav) {
    return Popis(stav).klic;
}

const char* TextStavu(TStavVysledku stav) {
    return Popis(stav).text;
}

bool Odmitnuto(TStavVysledku stav) {
    return stav == TStavVysledku::mimoScenu || stav == TStavVysledku::vKolizi;
}
