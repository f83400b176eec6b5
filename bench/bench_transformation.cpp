// Whole transformations on the benchmark scenes, for the car and the tractor, with the local
// searches in one thread and in two; and the case graph answering a query it learned.
#include "Clock.h"
#include "Random.h"
#include "SceneBuilders.h"
#include "uCaseGraph.h"
#include "uTrans.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Obstacles are enlarged less than the window's 20: the maze's gaps are 40 wide.
constexpr double zvetseni = 10;

// The scene lives on the heap and belongs to this struct. Both benchmarks hand its raw pointer to
// the planner's parameters, so the task has to outlive every planner built from them.
struct TUloha {
    std::unique_ptr<TScene> scena;
    TDvojiceCfg d{};
};

// The scene file and the first start/goal pair of its list.
TUloha Nacti(const std::string& jmeno) {
    // Aggregate initialisation follows the member order: scene first, then pair. Swapping the
    // members means swapping these two as well.
    TUloha u{NactiScenu(SouborSceny(jmeno + ".sce")),
             NactiDvojice(SouborSceny(jmeno + ".cfg")).at(0)};
    // With an enlargement of 10 on each side, a 40 wide gap keeps 40 - 2 * 10 = 20 of free width.
    u.scena->ZvetsiPrekazky(zvetseni);
    return u;
}

// The pair list gives one heading per pose; for the tractor it fills all three angles. Returning
// the base type lets the benchmark treat both vehicles alike.
std::unique_ptr<TKonfigurace> Konfigurace(bool tahac, double x, double y, double f) {
    if (tahac) {
        return std::make_unique<TKonfiguraceTahac>(x, y, f, f, f);
    }
    return std::make_unique<TKonfiguraceAuto>(x, y, f);
}

// The steps of Ttrans::HledejCestu, timed apart: the genetic algorithm, then the drive.
void BM_Transformace(benchmark::State& state, const char* scena, bool tahac, bool dveVlakna) {
    TUloha u = Nacti(scena);
    // Both branches are converted to the base pointer first, because unique_ptrs to two different
    // models have no common type for the conditional operator.
    const std::unique_ptr<TModel> model = tahac
                                              ? std::unique_ptr<TModel>(std::make_unique<TTahac>())
                                              : std::unique_ptr<TModel>(std::make_unique<TAuto>());
    TParametryTrans p;
    // The parameters keep raw pointers to the scene and the model; both are locals declared
    // earlier, so they outlive each Ttrans made in the loop.
    p.scena = u.scena.get();
    p.model = model.get();
    p.parametryGA = VychoziParametryGATransformace();
    p.viceVlaken = dveVlakna;
    const auto start = Konfigurace(tahac, u.d.sx, u.d.sy, u.d.sf);
    const auto cil = Konfigurace(tahac, u.d.gx, u.d.gy, u.d.gf);
    double sekundGA = 0;
    double sekundJizdy = 0;
    double uspechu = 0;
    double segmentu = 0;
    double akci = 0;
    for (auto _ : state) {
        // Seeding comes before GeneratorVlakna() in each iteration, so every run starts from the
        // same random state.
        RandSeed(5);
        Ttrans t(p, GeneratorVlakna());
        const TSekundy t0 = MonotonicNow();
        std::unique_ptr<TCesta> cesta = t.SpustGA(*start, *cil, TSekundy(15));
        const TSekundy t1 = MonotonicNow();
        // A null path means the genetic algorithm gave nothing within its 15 s: the drive is
        // skipped and the run adds nothing to the success, segment and action sums.
        if (cesta) {
            t.RozdelDlouheUsecky(*cesta);
            t.DopocitejKonfigurace(*cesta);
            // The path gets its own copy of the start pose, as the original is needed again by the
            // next iteration.
            cesta->start = model->KopieKonfigurace(*start);
            uspechu += t.TransformujCestu(*cesta, *cil) ? 1 : 0;
            // Segments and actions are counted even when the drive fails, so these figures don't
            // describe successful runs alone.
            segmentu += static_cast<double>(cesta->segmenty.size());
            for (const auto& s : cesta->segmenty) {
                akci += static_cast<double>(s->akce.size());
            }
        }
        sekundGA += UplynuleSekundy(t0, t1);
        sekundJizdy += UplynuleSekundy(t1, MonotonicNow());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["GA_s"] = sekundGA / n;
    state.counters["jizda_s"] = sekundJizdy / n;
    state.counters["uspech"] = uspechu / n;
    state.counters["segmentu"] = segmentu / n;
    state.counters["akci"] = akci / n;
}

// The same query twice on an empty graph: the first from the genetic algorithm, stored; the
// second from the graph.
void BM_PripadovyGrafUceni(benchmark::State& state) {
    TUloha u = Nacti("b_random");
    TAuto model;
    TParametryGrafu p;
    p.trans.scena = u.scena.get();
    p.trans.model = &model;
    p.trans.parametryGA = VychoziParametryGATransformace();
    p.trans.viceVlaken = false;
    const TKonfiguraceAuto start(u.d.sx, u.d.sy, u.d.sf);
    const TKonfiguraceAuto cil(u.d.gx, u.d.gy, u.d.gf);
    double prvni = 0;
    double druhy = 0;
    double zGrafu = 0;
    for (auto _ : state) {
        RandSeed(5);
        // A new graph for each iteration; a kept one would already know the query, and the first
        // time would no longer be that of an unlearned one.
        TCaseGraph g(p, GeneratorVlakna());
        const TSekundy t0 = MonotonicNow();
        std::unique_ptr<TCesta> cesta = g.NajdiCestu(start, cil);
        const TSekundy t1 = MonotonicNow();
        // Learning falls between t1 and t2, so neither query time includes it.
        g.Nauc(cesta.get(), {});
        const TSekundy t2 = MonotonicNow();
        // The assignment frees the first path, so that small cost is part of the second time.
        cesta = g.NajdiCestu(start, cil);
        const TSekundy t3 = MonotonicNow();
        // Check this ratio before reading druhy_s: only at 1 did every second answer come from the
        // graph.
        zGrafu += g.zdroj == 'C' ? 1 : 0;
        prvni += UplynuleSekundy(t0, t1);
        druhy += UplynuleSekundy(t2, t3);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["prvni_s"] = prvni / n;
    state.counters["druhy_s"] = druhy / n;
    state.counters["druhy_z_grafu"] = zGrafu / n;
}

} // namespace

// Arguments are the scene, the tractor flag and the two-thread flag. With a single iteration each
// averaged counter is simply that run's value, and uspech is 0 or 1.
BENCHMARK_CAPTURE(BM_Transformace, auto_random_1v, "b_random", false, false)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Transformace, auto_random_2v, "b_random", false, true)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Transformace, tahac_random_1v, "b_random", true, false)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Transformace, tahac_random_2v, "b_random", true, true)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Transformace, auto_maze_1v, "c_maze", false, false)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Transformace, auto_maze_2v, "c_maze", false, true)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Transformace, tahac_maze_1v, "c_maze", true, false)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Transformace, tahac_maze_2v, "c_maze", true, true)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_PripadovyGrafUceni)->Iterations(1)->Unit(benchmark::kSecond);
