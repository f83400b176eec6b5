#pragma once

#include "uModel.h"

#include <cstdint>
#include <random>
#include <vector>

// Car poses of a seeded generator of their own, uniform over [od, doX] × [od, doY] with headings
// uniform in ±uhel, the colliding ones included, as the samples of a planner fall.
inline std::vector<TKonfiguraceAuto> NahodnePolohy(std::uint64_t seed, int pocet, double od,
                                                   double doX, double doY, double uhel) {
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> x(od, doX);
    std::uniform_real_distribution<double> y(od, doY);
    std::uniform_real_distribution<double> natoceni(-uhel, uhel);
    std::vector<TKonfiguraceAuto> polohy;
    for (int i = 0; i < pocet; ++i) {
        const double px = x(gen);
        const double py = y(gen);
        polohy.emplace_back(px, py, natoceni(gen));
    }
    return polohy;
}
