#pragma once

// Moving AI grid maps (.map) and their scenarios (.scen).

#include "Mapy.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The grid of a .map's text: "type octile", "height H", "width W", "map", then H rows of W cells
// ('.' and 'G' free, '@', 'O', 'T' and 'W' blocked, 'S' swamp). Raises EChybaMapy naming soubor
// and the line; refuses a size beyond nejvicBunekStrany or nejvicBunek before allocating it.
TMrizka CtiMovingAi(std::string_view text, const std::filesystem::path& soubor);

// The .map file as a scene; the default cell is vychoziBunkaMovingAi.
TVysledekImportu ImportujMovingAi(const std::filesystem::path& soubor, const TVolbyImportu& volby);

// One query of a .scen: cells as column x and row y from the top.
struct TDotazScen {
    int radek = 0; // of the .scen
    int bucket = 0;
    std::string mapa;
    int sirka = 0, vyska = 0; // of the map
    int sx = 0, sy = 0, gx = 0, gy = 0;
    double optimum = 0; // the optimal octile length in cells (√2 a diagonal step)
};

// The queries of a .scen's text ("version 1", then one tab-separated line per query). Raises
// EChybaMapy naming soubor and the line.
std::vector<TDotazScen> CtiScen(std::string_view text, const std::filesystem::path& soubor);
std::vector<TDotazScen> NactiScen(const std::filesystem::path& soubor);

// Raises EChybaMapy naming the .scen file and the query's line when a query does not fit the
// grid: another size, a start or goal in a blocked cell.
void OverScen(const std::vector<TDotazScen>& dotazy, const TMrizka& mrizka, bool neznameBlokovane,
              const std::filesystem::path& soubor);

// The queries at the cells' centres for a map imported at the cell size bunka, with their optimal
// lengths scaled to scene units.
std::vector<TDotazMapy> DotazyScen(const std::vector<TDotazScen>& dotazy, double bunka);
