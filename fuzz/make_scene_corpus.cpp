// Writes the seed scenes of the scene harness into the folder given as the argument:
//   build/fuzz/fuzz/make_scene_corpus fuzz/corpus/scene
// The benchmark scenes of scenes/ join these seeds when scripts/fuzz.sh runs the harness.

#include "RecordFile.h"
#include "uScene.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr std::size_t velikostZaznamu = 1608;
constexpr std::size_t offsetPoctu = 1600;

void Pridej(TScene& scena, const std::vector<TBod>& vrcholy) {
    scena.prekazky.push_back(std::make_unique<TObs>(vrcholy));
}

// A regular polygon of n vertices around (x, y).
std::vector<TBod> Mnohouhelnik(double x, double y, double r, int n) {
    std::vector<TBod> body;
    for (int k = 0; k < n; ++k) {
        const double uhel = 2 * std::numbers::pi * k / n;
        body.push_back({x + r * std::cos(uhel), y + r * std::sin(uhel)});
    }
    return body;
}

// Rewrites a saved file with one record changed.
template <class Zmena> void Prepis(const std::string& soubor, std::size_t cislo, Zmena zmena) {
    TRecordReader cteni(soubor, velikostZaznamu);
    std::vector<TRecord> zaznamy;
    while (!cteni.Eof()) {
        zaznamy.push_back(cteni.Read());
    }
    zmena(zaznamy.at(cislo));
    TRecordWriter zapis(soubor, velikostZaznamu);
    for (const TRecord& r : zaznamy) {
        zapis.Write(r);
    }
    zapis.Commit();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path adresar = argv[1];
    std::filesystem::create_directories(adresar);
    const auto soubor = [&](const char* jmeno) { return (adresar / jmeno).string(); };

    meritko = 1.0;
    TScene prazdna(640, 480);
    prazdna.start = {20, 20};
    prazdna.cil = {600, 440};
    prazdna.Uloz(soubor("empty.sce"));

    TScene trojuhelnik(500, 400);
    trojuhelnik.start = {5, 5};
    trojuhelnik.cil = {480, 380};
    Pridej(trojuhelnik, {{100, 100}, {300, 120}, {180, 300}});
    trojuhelnik.Uloz(soubor("triangle.sce"));

    // Convex, concave, thin, repeated-vertex and many-vertex obstacles at scale 1.5.
    TScene nekolik(800, 600);
    nekolik.start = {10, 590};
    nekolik.cil = {790, 10};
    Pridej(nekolik, {{50, 50}, {150, 50}, {150, 150}, {50, 150}});
    Pridej(nekolik, {{300, 100}, {500, 100}, {500, 140}, {340, 140}, {340, 300}, {300, 300}});
    Pridej(nekolik, {{600, 400}, {700, 401}, {600, 402}});
    Pridej(nekolik, {{200, 400}, {200, 400}, {260, 450}, {200, 500}});
    Pridej(nekolik, Mnohouhelnik(650, 200, 60, 24));
    meritko = 1.5;
    nekolik.Uloz(soubor("few.sce"));
    meritko = 1.0;

    TScene plna(1000, 1000);
    plna.start = {1, 1};
    plna.cil = {999, 999};
    Pridej(plna, Mnohouhelnik(500, 500, 300, maxVrcholu));
    plna.Uloz(soubor("max_vertices.sce"));

    // Two triangles; the first obstacle record then claims too few or too many vertices.
    TScene spatna(500, 400);
    Pridej(spatna, {{10, 10}, {50, 10}, {30, 40}});
    Pridej(spatna, {{110, 10}, {150, 10}, {130, 40}});
    for (const auto& [jmeno, pocet] :
         {std::pair{"bad_count_low.sce", 2}, std::pair{"bad_count_high.sce", maxVrcholu + 1}}) {
        spatna.Uloz(soubor(jmeno));
        Prepis(soubor(jmeno), 1, [n = pocet](TRecord& r) { r.PutInt32(offsetPoctu, n); });
    }

    // Values the reader should refuse: non-finite and absurd size, coordinates and scale.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    TScene divna(nan, inf);
    divna.start = {-inf, 1e308};
    divna.cil = {nan, -0.0};
    Pridej(divna, {{nan, 10}, {1e308, -1e308}, {inf, 5e-324}});
    Pridej(divna, {{10, 10}, {10, 10}, {10, 10}});
    meritko = 1e300;
    divna.Uloz(soubor("absurd.sce"));
    meritko = 1.0;

    // A header without its two marks loads at scale 1.
    meritko = 3.0;
    trojuhelnik.Uloz(soubor("no_marks.sce"));
    meritko = 1.0;
    Prepis(soubor("no_marks.sce"), 0, [](TRecord& r) {
        r.PutUInt32(56, 0);
        r.PutUInt32(60, 0);
    });
    return 0;
}
