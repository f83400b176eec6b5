// Planning on real maps: the Moving AI maps den520d (256 × 257 cells) and brc202d (530 × 481),
// imported at the default cell, beside the generated scene of 150 obstacles. The visibility
// graph's build, a seeded car RRT's node rate on the maps' longest scenario queries and car pose
// checks spread over each scene.
#include "Clock.h"
#include "Mapy.h"
#include "NahodnePolohy.h"
#include "Random.h"
#include "SceneBuilders.h"
#include "uGvisib.h"
#include "uModel.h"
#include "uMovingAi.h"
#include "uRRT.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The obstacles enlarged as the other planner benchmarks enlarge them.
constexpr double zvetseni = 5;

struct TMapaBench {
    std::string nazev;
    std::unique_ptr<TScene> scena;
    double bunka = 0;    // scene units per cell; 0 for the generated scene
    std::string scenare; // the map's .scen, or empty
};

std::vector<TMapaBench>& Mapy() {
    static std::vector<TMapaBench> mapy = [] {
        std::vector<TMapaBench> m;
        auto generovana = GenerujScenu(1, 150);
        generovana->ZvetsiPrekazky(zvetseni);
        m.push_back({"generated_150", std::move(generovana), 0, {}});
        for (const char* jmeno : {"den520d", "brc202d"}) {
            const fs::path slozka = fs::path(TRAVIK_MAPS_DIR) / "movingai";
            TVysledekImportu v = ImportujMapu(slozka / (std::string(jmeno) + ".map"), {});
            v.scena->ZvetsiPrekazky(zvetseni);
            m.push_back({jmeno, std::move(v.scena), v.bunka,
                         (slozka / (std::string(jmeno) + "-random-1.scen")).string()});
        }
        return m;
    }();
    return mapy;
}

void BM_VytvorGraf(benchmark::State& state, const TMapaBench* mapa) {
    double dvojic = 0;
    double hran = 0;
    for (auto _ : state) {
        TGrafViditelnosti g(*mapa->scena);
        g.VytvorGraf();
        const double n = static_cast<double>(g.uzly.size());
        dvojic += n * (n - 1) / 2;
        hran = static_cast<double>(g.hrany.size());
    }
    state.counters["obstacles"] = static_cast<double>(mapa->scena->prekazky.size());
    state.counters["vertices"] = static_cast<double>(mapa->scena->PocetVrcholu());
    state.counters["edges"] = hran;
    state.counters["vertex_pairs/s"] = benchmark::Counter(dvojic, benchmark::Counter::kIsRate);
}

// The car at a cell's centre, heading to the other end of its query.
TKonfiguraceAuto Poza(const TMapaBench& m, int x, int y, int kx, int ky) {
    return {(x + 0.5) * m.bunka, (y + 0.5) * m.bunka, std::atan2(ky - y, kx - x)};
}

// The longest queries of the map's scenarios whose car poses are free, the longest first.
std::vector<std::pair<TKonfiguraceAuto, TKonfiguraceAuto>> Dotazy(const TMapaBench& m,
                                                                  std::size_t kolik) {
    if (m.scenare.empty()) {
        return {{{30, 30, 0.785}, {960, 960, 0.785}}, {{40, 960, -0.785}, {960, 40, -0.785}}};
    }
    const TAuto model;
    std::vector<std::pair<TKonfiguraceAuto, TKonfiguraceAuto>> dvojice;
    const std::vector<TDotazScen> dotazy = NactiScen(m.scenare);
    for (auto d = dotazy.rbegin(); d != dotazy.rend() && dvojice.size() < kolik; ++d) {
        const TKonfiguraceAuto s = Poza(m, d->sx, d->sy, d->gx, d->gy);
        const TKonfiguraceAuto c = Poza(m, d->gx, d->gy, d->sx, d->sy);
        if (!model.Kolize(*m.scena, s) && !model.Kolize(*m.scena, c)) {
            dvojice.push_back({s, c});
        }
    }
    return dvojice;
}

// One seeded car RRT-GoalZoom, 20 s at most: nodes per second, and the time to the goal (the
// limit when it is not reached).
void BM_RRTAuta(benchmark::State& state, const TMapaBench* mapa, TKonfiguraceAuto start,
                TKonfiguraceAuto cil, std::uint64_t seed) {
    const TAuto model;
    double uzlu = 0;
    double sekund = 0;
    int nalezeno = 0;
    for (auto _ : state) {
        RandSeed(seed);
        TMetodaRRT rrt(model, *mapa->scena, GeneratorVlakna());
        TParametryRRT p;
        p.varianta = 'Z';
        const auto t0 = std::chrono::steady_clock::now();
        nalezeno += rrt.HledejCestu(start, cil, nullptr, p, TSekundy(20));
        sekund += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        uzlu += static_cast<double>(rrt.uzly.size());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["nodes/s"] = uzlu / sekund;
    state.counters["nodes"] = uzlu / n;
    state.counters["found"] = nalezeno / n;
    state.counters["time_to_goal_s"] = sekund / n;
}

// Car poses uniform over the scene, positions and headings, the colliding ones included.
void BM_KolizeAuta(benchmark::State& state, const TMapaBench* mapa) {
    const TAuto model;
    const TScene& scena = *mapa->scena;
    const std::vector<TKonfiguraceAuto> pozy =
        NahodnePolohy(29, 4096, 0, scena.sirka, scena.vyska, 3.14);
    std::size_t i = 0;
    int koliznich = 0;
    for (auto _ : state) {
        koliznich += model.Kolize(scena, pozy[i++ % pozy.size()]) ? 1 : 0;
    }
    state.counters["poses/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["colliding"] = koliznich / static_cast<double>(state.iterations());
}

void Registruj() {
    for (const TMapaBench& m : Mapy()) {
        benchmark::RegisterBenchmark(("BM_VytvorGraf/" + m.nazev).c_str(), BM_VytvorGraf, &m)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2);
        const auto dvojice = Dotazy(m, 2);
        for (std::size_t i = 0; i < dvojice.size(); ++i) {
            benchmark::RegisterBenchmark(
                ("BM_RRTAuta/" + m.nazev + "/query" + std::to_string(i)).c_str(), BM_RRTAuta, &m,
                dvojice[i].first, dvojice[i].second, 2026 + i)
                ->Unit(benchmark::kSecond)
                ->UseRealTime()
                ->Iterations(1);
        }
        benchmark::RegisterBenchmark(("BM_KolizeAuta/" + m.nazev).c_str(), BM_KolizeAuta, &m);
    }
}

const bool registrovano = (Registruj(), true);

} // namespace
