/*
 * Builds obstacle scenes in code and reads start/goal pairs from text. Each shape ends up in
 * PridejObs, which hands the new obstacle to the scene's own list; rectangles pass through
 * PridejObdelnik first. GenerujScenu enlarges the obstacles once, after the last is added, while
 * the other builders leave enlarging to the caller.
 */
#include "SceneBuilders.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <sstream>

TObs& PridejObs(TScene& scena, const std::vector<TBod>& vrcholy) {
    scena.prekazky.push_back(std::make_unique<TObs>(vrcholy));
    return *scena.prekazky.back();
}

TObs& PridejObdelnik(TScene& scena, double x1, double y1, double x2, double y2) {
    return PridejObs(scena, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

void ZavriAutoNa100x500(TScene& scena) {
    // The body covers x 98 to 112 and y 496 to 504, so the inner edges lie at 495.8, 504.2, 97.8
    // and 112.2.
    PridejObdelnik(scena, 97, 495, 113, 495.8);
    PridejObdelnik(scena, 97, 504.2, 113, 505);
    PridejObdelnik(scena, 97, 495, 97.8, 505);
    PridejObdelnik(scena, 112.2, 495, 113, 505);
}

std::unique_ptr<TScene> GenerujScenu(std::uint64_t seed, int pocet) {
    auto scena = std::make_unique<TScene>(999, 999);
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> poloha(40, 960);
    std::uniform_real_distribution<double> velikost(8, 30);
    std::uniform_real_distribution<double> uhel(0, std::numbers::pi);
    for (int i = 0; i < pocet; ++i) {
        // Braces fix the order of the draws, x before y; reordering any draw changes the scene a
        // seed gives.
        const TBod s{poloha(gen), poloha(gen)};
        const double a = velikost(gen);
        const double b = velikost(gen);
        const double fi = uhel(gen);
        const double c = std::cos(fi);
        const double d = std::sin(fi);
        const auto bod = [&](double u, double v) {
            return TBod{s.x + u * c - v * d, s.y + u * d + v * c};
        };
        // Indices 2, 5, 8 and so on become triangles.
        if (i % 3 == 2) {
            PridejObs(*scena, {bod(-a, -b), bod(a, -b), bod(0, b)});
        } else {
            PridejObs(*scena, {bod(-a, -b), bod(a, -b), bod(a, b), bod(-a, b)});
        }
    }
    scena->ZvetsiPrekazky(10);
    return scena;
}

std::string SouborSceny(const std::string& jmeno) {
    // An absolute jmeno replaces the folder instead of being appended to it.
    return (std::filesystem::path(TRAVIK_SCENES_DIR) / jmeno).string();
}

std::vector<TDvojiceCfg> NactiDvojice(const std::string& soubor) {
    std::vector<TDvojiceCfg> dvojice;
    std::ifstream vstup(soubor);
    std::string radek;
    while (std::getline(vstup, radek)) {
        if (radek.empty() || radek[0] == '#') {
            continue;
        }
        TDvojiceCfg d{};
        // A line with fewer than six readable numbers is skipped silently; text after the sixth is
        // ignored.
        if (std::istringstream(radek) >> d.sx >> d.sy >> d.sf >> d.gx >> d.gy >> d.gf) {
            dvojice.push_back(d);
        }
    }
    return dvojice;
}
