// ProvedAkci with the collision test: the step of every sampling planner.
#include "SceneBuilders.h"
#include "uModel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

// Times single ProvedAkci steps of the car, the differential robot and the tractor, and bare
// Kolize checks of the car, on one generated scene. Starty draws the collision-free poses that
// BM_ProvedAkci steps from, while BM_KolizeAuta keeps the colliding ones as well. Fixed seeds make
// the inputs repeat from run to run. The scene is built on the first call here and then reused by
// every benchmark.
const TScene& Scena() {
    static const auto scena = GenerujScenu(1, 150);
    return *scena;
}

// Free start configurations spread over the scene, drawn once.
std::vector<std::unique_ptr<TKonfigurace>> Starty(const TModel& model) {
    std::mt19937_64 gen(17);
    std::uniform_real_distribution<double> poloha(60, 940);
    std::uniform_real_distribution<double> uhel(-3, 3);
    std::vector<std::unique_ptr<TKonfigurace>> starty;
    while (starty.size() < 256) {
        // Named locals fix the order of the draws. As function arguments they could be evaluated
        // in another order, and the same seed would give other poses.
        const double x = poloha(gen);
        const double y = poloha(gen);
        const double t = uhel(gen);
        std::unique_ptr<TKonfigurace> k;
        if (dynamic_cast<const TTahac*>(&model) != nullptr) {
            k = std::make_unique<TKonfiguraceTahac>(x, y, t, t, t);
        } else if (dynamic_cast<const TDiff*>(&model) != nullptr) {
            k = std::make_unique<TKonfiguraceDiff>(x, y, t);
        } else {
            k = std::make_unique<TKonfiguraceAuto>(x, y, t);
        }
        // Only accepted poses count towards the 256, so the loop ends only if the scene leaves the
        // model enough free room.
        if (!model.Kolize(Scena(), *k)) {
            starty.push_back(std::move(k));
        }
    }
    return starty;
}

template <class Model> void BM_ProvedAkci(benchmark::State& state) {
    const Model model;
    const auto starty = Starty(model);
    std::size_t i = 0;
    for (auto _ : state) {
        bool kolize = true;
        // Actions and starts advance together but wrap separately: at i = 256 the start is the
        // first one again, with action 256 % akce.size().
        const TAkce& a = *model.akce[i % model.akce.size()];
        auto k = model.ProvedAkci(a, *starty[i % starty.size()], &Scena(), kolize, 5);
        benchmark::DoNotOptimize(k);
        benchmark::DoNotOptimize(kolize);
        ++i;
    }
    // A call counts once, though it holds its action for 5 time units.
    state.counters["integrations/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Car pose checks on the dense scene: uniform positions and headings over the whole scene, the
// colliding ones included, as the samples of a planner fall.
void BM_KolizeAuta(benchmark::State& state) {
    const TAuto model;
    std::mt19937_64 gen(29);
    std::uniform_real_distribution<double> poloha(0, 999);
    std::uniform_real_distribution<double> uhel(-3.14, 3.14);
    std::vector<TKonfiguraceAuto> pozy;
    for (int i = 0; i < 4096; ++i) {
        const double x = poloha(gen);
        const double y = poloha(gen);
        pozy.emplace_back(x, y, uhel(gen));
    }
    std::size_t i = 0;
    int koliznich = 0;
    for (auto _ : state) {
        koliznich += model.Kolize(Scena(), pozy[i++ % pozy.size()]) ? 1 : 0;
    }
    benchmark::DoNotOptimize(koliznich);
    state.counters["poses/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The share of colliding poses: 1024 hits in 4096 checks give 0.25.
    state.counters["colliding"] = koliznich / static_cast<double>(state.iterations());
}
BENCHMARK(BM_KolizeAuta);

BENCHMARK(BM_ProvedAkci<TAuto>);
BENCHMARK(BM_ProvedAkci<TDiff>);
BENCHMARK(BM_ProvedAkci<TTahac>);

} // namespace
