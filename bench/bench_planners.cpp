// Whole planners on fixed scenes: the visibility graph and the RRT for the three robots.
#include "Clock.h"
#include "Random.h"
#include "SceneBuilders.h"
#include "uGvisib.h"
#include "uRRT.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

const TScene& Generovana() {
    static const auto scena = [] {
        auto s = GenerujScenu(1, 150);
        s->ZvetsiPrekazky(5);
        return s;
    }();
    return *scena;
}

const TScene& Mala() {
    static const auto scena = [] {
        auto s = std::make_unique<TScene>(999, 999);
        PridejObdelnik(*s, 300, 300, 500, 500);
        PridejObdelnik(*s, 600, 200, 700, 700);
        PridejObs(*s, {{100, 700}, {250, 650}, {180, 850}});
        s->ZvetsiPrekazky(10);
        return s;
    }();
    return *scena;
}

// The benchmark scene with gaps of 30 when it is beside the repository, else the generated one.
const TScene& Nahodna() {
    static const std::unique_ptr<TScene> scena = [] {
        const auto cesta = std::filesystem::path(TRAVIK_SCENES_DIR) / "b_random.sce";
        auto s = std::filesystem::exists(cesta) ? NactiScenu(cesta.string()) : GenerujScenu(2, 25);
        s->ZvetsiPrekazky(5);
        return s;
    }();
    return *scena;
}

void BM_VytvorGraf(benchmark::State& state, const TScene* scena) {
    double dvojic = 0;
    for (auto _ : state) {
        TGrafViditelnosti g(*scena);
        g.VytvorGraf();
        const double n = static_cast<double>(g.uzly.size());
        dvojic += n * (n - 1) / 2;
        benchmark::DoNotOptimize(g.hrany.size());
    }
    state.counters["vertex_pairs/s"] = benchmark::Counter(dvojic, benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_VytvorGraf, generated_150, &Generovana())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VytvorGraf, few_obstacles, &Mala())->Unit(benchmark::kMillisecond);

void BM_Hledej(benchmark::State& state, const TScene* scena, bool astar) {
    for (auto _ : state) {
        state.PauseTiming();
        TGrafViditelnosti g(*scena);
        g.VytvorGraf();
        auto s = std::make_unique<TKonfigurace>(60, 60);
        auto c = std::make_unique<TKonfigurace>(940, 940);
        state.ResumeTiming();
        auto cesta = astar ? g.HledejAStar(std::move(s), std::move(c))
                           : g.HledejDijkstra(std::move(s), std::move(c));
        benchmark::DoNotOptimize(cesta);
    }
}
BENCHMARK_CAPTURE(BM_Hledej, astar_generated_150, &Generovana(), true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Hledej, dijkstra_generated_150, &Generovana(), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Hledej, astar_few_obstacles, &Mala(), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Hledej, dijkstra_few_obstacles, &Mala(), false)->Unit(benchmark::kMillisecond);

// One seeded RRT run (goal bias) from a fixed start to a fixed goal, 60 s at most.
template <class Model, class Konfigurace>
void BM_RRT(benchmark::State& state, const TScene* scena, Konfigurace start, Konfigurace cil) {
    const Model model;
    double uzlu = 0;
    int nalezeno = 0;
    for (auto _ : state) {
        RandSeed(2026);
        TMetodaRRT rrt(model, *scena);
        nalezeno += rrt.HledejCestu(start, cil, nullptr, 0, 5, 4.5, 0.3, 'B', 60.0 / 86400);
        uzlu += static_cast<double>(rrt.uzly.size());
    }
    state.counters["nodes/s"] = benchmark::Counter(uzlu, benchmark::Counter::kIsRate);
    state.counters["nodes"] = uzlu / static_cast<double>(state.iterations());
    state.counters["found"] = nalezeno / static_cast<double>(state.iterations());
}

void RegistrujRRT() {
    const struct {
        const char* nazev;
        const TScene* scena;
    } sceny[] = {{"few_obstacles", &Mala()}, {"b_random", &Nahodna()}};
    for (const auto& s : sceny) {
        const std::string jmeno = s.nazev;
        benchmark::RegisterBenchmark(("BM_RRT/car/" + jmeno).c_str(),
                                     BM_RRT<TAuto, TKonfiguraceAuto>, s.scena,
                                     TKonfiguraceAuto{60, 200, 0}, TKonfiguraceAuto{240, 120, 0})
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(("BM_RRT/diff/" + jmeno).c_str(),
                                     BM_RRT<TDiff, TKonfiguraceDiff>, s.scena,
                                     TKonfiguraceDiff{60, 200, 0}, TKonfiguraceDiff{240, 120, 0})
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(
            ("BM_RRT/tractor/" + jmeno).c_str(), BM_RRT<TTahac, TKonfiguraceTahac>, s.scena,
            TKonfiguraceTahac{60, 200, 0, 0, 0}, TKonfiguraceTahac{240, 120, 0, 0, 0})
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    }
}

const bool registrovano = (RegistrujRRT(), true);

} // namespace
