#pragma once

// The real maps the window's tests and benchmarks plan on.

#include "Mapy.h"
#include "uModel.h"
#include "uMovingAi.h"
#include "uScene.h"

#include <filesystem>
#include <string>
#include <vector>

// A file of the real maps kept for the tests ("movingai/den520d.map").
inline std::filesystem::path SouborMapy(const std::string& jmeno) {
    return std::filesystem::path(TRAVIK_MAPS_DIR) / jmeno;
}

// Puts the scene's start and goal on the longest query of a Moving AI scenario (imported at the
// cell bunka) whose car poses, headed along x, are free; false when none is.
inline bool NejdelsiVolnyDotaz(TScene& scena, const std::filesystem::path& scen, double bunka) {
    const TAuto model;
    const auto stred = [bunka](int b) { return (b + 0.5) * bunka; };
    const std::vector<TDotazScen> dotazy = NactiScen(scen);
    for (auto d = dotazy.rbegin(); d != dotazy.rend(); ++d) {
        const TKonfiguraceAuto s(stred(d->sx), stred(d->sy), 0);
        const TKonfiguraceAuto c(stred(d->gx), stred(d->gy), 0);
        if (!model.Kolize(scena, s) && !model.Kolize(scena, c)) {
            scena.start = {s.x, s.y};
            scena.cil = {c.x, c.y};
            return true;
        }
    }
    return false;
}
