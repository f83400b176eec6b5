// The path analysis on the dense scene (150 obstacles): a driven path of 10 000 time units and the
// path of a seeded RRT run, beside the time of that run, so the analysis can be weighed against
// the planning it follows.
#include "Clock.h"
#include "Random.h"
#include "SceneBuilders.h"
#include "uAnalyza.h"
#include "uRRT.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

const TScene& Husta() {
    static const std::unique_ptr<TScene> scena = [] {
        auto s = NactiScenu(SouborSceny("e_dense.sce"));
        s->ZvetsiPrekazky(5);
        return s;
    }();
    return *scena;
}

// The first car pair of the dense scene.
std::pair<TKonfiguraceAuto, TKonfiguraceAuto> Dvojice() {
    const auto d = NactiDvojice(SouborSceny("e_dense.cfg"));
    return {{d[0].sx, d[0].sy, d[0].sf}, {d[0].gx, d[0].gy, d[0].gf}};
}

// A seeded random drive among the obstacles: every time unit one of the actions that keeps the
// car free, tried in random order. It weaves between the obstacles as near as a planner's path.
std::unique_ptr<TCesta> NahodnaJizda(const TAuto& model, const TScene& scena, int kroku) {
    auto cesta = std::make_unique<TCesta>();
    cesta->start = model.KopieKonfigurace(Dvojice().first);
    cesta->segmenty.push_back(std::make_unique<TSegment>());
    auto& akce = cesta->segmenty[0]->akce;
    std::mt19937 nahoda(11);
    std::uniform_int_distribution<std::size_t> vyber(0, model.akce.size() - 1);
    auto k = model.KopieKonfigurace(*cesta->start);
    const TAkce* posledni = model.akce[10];
    while (static_cast<int>(akce.size()) < kroku) {
        // Mostly keep the last action, so the drive has runs and turns like a planner's.
        const TAkce* a = nahoda() % 4 != 0 ? posledni : model.akce[vyber(nahoda)];
        bool kolize = true;
        auto dalsi = model.ProvedAkci(*a, *k, &scena, kolize, 1);
        if (!kolize) {
            akce.push_back(a);
            k = std::move(dalsi);
            posledni = a;
        } else {
            posledni = model.akce[vyber(nahoda)];
        }
    }
    return cesta;
}

void BM_AnalyzaJizdy(benchmark::State& state) {
    const TAuto model;
    const TScene& scena = Husta();
    const auto cesta = NahodnaJizda(model, scena, static_cast<int>(state.range(0)));
    double poloh = 0;
    TAnalyzaCesty a;
    for (auto _ : state) {
        a = AnalyzujCestu(*cesta, &model, scena);
        poloh += static_cast<double>(a.polohy.size());
        benchmark::DoNotOptimize(a.metriky);
    }
    state.counters["poses"] = static_cast<double>(a.polohy.size());
    state.counters["poses/s"] = benchmark::Counter(poloh, benchmark::Counter::kIsRate);
    state.counters["valid"] = a.metriky.platna ? 1 : 0;
    state.counters["clearance_min"] = a.metriky.vzdalenostMin;
}
BENCHMARK(BM_AnalyzaJizdy)->Arg(10000)->Unit(benchmark::kMillisecond);

// One seeded RRT (goal bias, action held 5 time units, 60 s at most) on the first pair: the time
// of the planning alone.
void BM_RRTHusta(benchmark::State& state) {
    const TAuto model;
    const auto [start, cil] = Dvojice();
    double kroku = 0;
    for (auto _ : state) {
        RandSeed(2026);
        TMetodaRRT rrt(model, Husta(), GeneratorVlakna());
        rrt.HledejCestu(start, cil, nullptr, TParametryRRT{}, TSekundy(60));
        kroku = static_cast<double>(rrt.VytvorCestu()->segmenty[0]->akce.size());
    }
    state.counters["path_steps"] = kroku;
}
BENCHMARK(BM_RRTHusta)->Unit(benchmark::kMillisecond)->Iterations(1);

// The analysis of that run's path.
void BM_AnalyzaRRT(benchmark::State& state) {
    const TAuto model;
    const auto [start, cil] = Dvojice();
    RandSeed(2026);
    TMetodaRRT rrt(model, Husta(), GeneratorVlakna());
    const bool nalezeno = rrt.HledejCestu(start, cil, nullptr, TParametryRRT{}, TSekundy(60));
    const auto cesta = rrt.VytvorCestu();
    TAnalyzaCesty a;
    for (auto _ : state) {
        a = AnalyzujCestu(*cesta, &model, Husta(), {&cil, 4.5, 0.3, true});
        benchmark::DoNotOptimize(a.metriky);
    }
    state.counters["found"] = nalezeno ? 1 : 0;
    state.counters["poses"] = static_cast<double>(a.polohy.size());
    state.counters["valid"] = a.metriky.platna ? 1 : 0;
}
BENCHMARK(BM_AnalyzaRRT)->Unit(benchmark::kMillisecond);

} // namespace
