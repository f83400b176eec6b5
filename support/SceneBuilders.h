#pragma once

#include "uScene.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Scenes for tests and benchmarks, built without going through the pixel scale.

// Appends an obstacle with the given vertices in scene units.
TObs& PridejObs(TScene& scena, const std::vector<TBod>& vrcholy);
// Appends the axis-aligned rectangle [x1, x2] × [y1, y2].
TObs& PridejObdelnik(TScene& scena, double x1, double y1, double x2, double y2);

// Four bars 0.2 from the body of a car (rear overhang 2, length 14, width 8) standing at
// (100, 500) with heading 0: every action's first step touches one, so no action can move it.
void ZavriAutoNa100x500(TScene& scena);

// A file of the benchmark scenes kept in the repository's scenes/ folder ("b_random.sce").
std::string SouborSceny(const std::string& jmeno);

// One start/goal pair of a benchmark scene's ".cfg" list: positions and headings.
struct TDvojiceCfg {
    double sx, sy, sf, gx, gy, gf;
};
// The pairs of a ".cfg" file: "sx sy sθ gx gy gθ" a line, '#' comments; none when it cannot be
// read.
std::vector<TDvojiceCfg> NactiDvojice(const std::string& soubor);

// A 999 × 999 scene with about pocet obstacles (rectangles, rotated rectangles and triangles)
// placed from a seeded generator of its own, so the scene does not depend on the process's one.
std::unique_ptr<TScene> GenerujScenu(std::uint64_t seed, int pocet);
