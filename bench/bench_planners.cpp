// Whole planners on fixed scenes: the visibility graph, the genetic algorithm, the RRT for the
// three robots and the incremental sampling search in one thread and in two.
#include "Clock.h"
#include "Random.h"
#include "SceneBuilders.h"
#include "uAstar.h"
#include "uFce.h"
#include "uGA.h"
#include "uGvisib.h"
#include "uRRT.h"
#include "uTrans.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Runs whole planners on scenes that do not change between runs and reports speed, size of the
// result and success as counters. Three getters build the shared scenes once, on first use; the
// genetic benchmarks get a scene of their own from a factory function. Plain cases register
// through BENCHMARK_CAPTURE, while the Registruj functions build the RRT and sampling-search cases
// in loops as the namespace constants are initialised, before the benchmarks run. RandSeed
// restarts the shared random generator before the RRT and genetic work, and the transformation
// mode is a global that BM_GAGenerace sets and clears.
const TScene& Generovana() {
    static const auto scena = [] {
        auto s = GenerujScenu(1, 150);
        s->ZvetsiPrekazky(5);
        return s;
    }();
    return *scena;
}

// A hand-made scene with two rectangles and a triangle. ZvetsiPrekazky comes last, so that it
// works on all three.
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

// The benchmark scene with gaps of 30.
const TScene& Nahodna() {
    // The lambda runs on the first call only, so the file is read once however many benchmarks
    // share the scene.
    static const std::unique_ptr<TScene> scena = [] {
        auto s = NactiScenu(SouborSceny("b_random.sce"));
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
        // The vertex count is read after VytvorGraf, when the graph is complete. The rate is per
        // unordered pair: 600 vertices make 600 * 599 / 2 = 179700 pairs.
        const double n = static_cast<double>(g.uzly.size());
        dvojic += n * (n - 1) / 2;
        benchmark::DoNotOptimize(g.hrany.size());
    }
    state.counters["vertex_pairs/s"] = benchmark::Counter(dvojic, benchmark::Counter::kIsRate);
}
// The captured arguments are evaluated when the benchmark is called, ahead of its timed loop, so
// building the scene on first use stays out of the figures.
BENCHMARK_CAPTURE(BM_VytvorGraf, generated_150, &Generovana())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VytvorGraf, few_obstacles, &Mala())->Unit(benchmark::kMillisecond);

void BM_Hledej(benchmark::State& state, const TScene* scena, bool astar) {
    for (auto _ : state) {
        // Only the query is to be measured, so the graph is built with the clock stopped. Each
        // iteration needs its own end points, because the search takes ownership of them, and a
        // new graph keeps one query from building on what the last one left.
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
        TMetodaRRT rrt(model, *scena, GeneratorVlakna());
        nalezeno += rrt.HledejCestu(start, cil, nullptr, TParametryRRT{}, TSekundy(60));
        uzlu += static_cast<double>(rrt.uzly.size());
    }
    state.counters["nodes/s"] = benchmark::Counter(uzlu, benchmark::Counter::kIsRate);
    state.counters["nodes"] = uzlu / static_cast<double>(state.iterations());
    state.counters["found"] = nalezeno / static_cast<double>(state.iterations());
}

// Registers six benchmarks, three robots on two scenes, with names such as
// "BM_RRT/car/few_obstacles". The library copies the name and the arguments, so the temporary
// strings and configurations may go when the statement ends. The scene is passed as a pointer and
// must outlive the run, which the static scenes of the getters do.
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

// The comma expression calls a void function and yields true, which lets a constant's initialiser
// do the registration before the benchmarks are run. Calling the getters there also builds both
// scenes at program start, even if a filter later selects neither.
const bool registrovano = (RegistrujRRT(), true);

// Nodes made per second of wall time by the incremental sampling search (A*, default tolerances,
// one search of at most 5 s) across the scene, in one thread and in two; the two-thread speed-up
// is the ratio of the two rates. Building and freeing the trees is not timed.
template <class Model, class Konfigurace>
void BM_Astar(benchmark::State& state, const TScene* scena, Konfigurace start, Konfigurace cil,
              bool viceVlaken) {
    const Model model;
    if (model.Kolize(*scena, start) || model.Kolize(*scena, cil)) {
        state.SkipWithError("start or goal collides");
        return;
    }
    double uzlu = 0;
    int nalezeno = 0;
    for (auto _ : state) {
        auto m = std::make_unique<TMetodaA>(model, *scena, nullptr);
        TParametryVzorkovani p;
        p.viceVlaken = viceVlaken;
        const auto cesta = m->HledejCestu(start, cil, p, true, TSekundy(5));
        state.PauseTiming();
        nalezeno += cesta != nullptr ? 1 : 0;
        uzlu += static_cast<double>(m->uzlyStart.size() + m->uzlyCil.size());
        m.reset();
        state.ResumeTiming();
    }
    state.counters["nodes/s"] = benchmark::Counter(uzlu, benchmark::Counter::kIsRate);
    state.counters["nodes"] = uzlu / static_cast<double>(state.iterations());
    state.counters["found"] = nalezeno / static_cast<double>(state.iterations());
}

void RegistrujAstar() {
    const struct {
        const char* nazev;
        const TScene* scena;
    } sceny[] = {{"generated_150", &Generovana()}, {"b_random", &Nahodna()}};
    for (const auto& s : sceny) {
        for (const bool vice : {false, true}) {
            const std::string jmeno =
                std::string(s.nazev) + (vice ? "/two_threads" : "/one_thread");
            // UseRealTime matters here: by default the library divides by the processor time of
            // the main thread, which would leave out the work of a second thread and spoil the
            // comparison. Two scenes, two thread settings and two robots give eight benchmarks.
            benchmark::RegisterBenchmark(
                ("BM_Astar/car/" + jmeno).c_str(), BM_Astar<TAuto, TKonfiguraceAuto>, s.scena,
                TKonfiguraceAuto{30, 30, 0.785}, TKonfiguraceAuto{960, 960, 0.785}, vice)
                ->Unit(benchmark::kSecond)
                ->UseRealTime()
                ->Iterations(1);
            benchmark::RegisterBenchmark(("BM_Astar/tractor/" + jmeno).c_str(),
                                         BM_Astar<TTahac, TKonfiguraceTahac>, s.scena,
                                         TKonfiguraceTahac{30, 30, 0.785, 0.785, 0.785},
                                         TKonfiguraceTahac{960, 960, 0.785, 0.785, 0.785}, vice)
                ->Unit(benchmark::kSecond)
                ->UseRealTime()
                ->Iterations(1);
        }
    }
}

const bool registrovanoAstar = (RegistrujAstar(), true);

// The whole visibility-graph command on the dense scene: building the graph and one A* query.
void BM_GrafAHledani(benchmark::State& state, const TScene* scena) {
    std::size_t segmentu = 0;
    for (auto _ : state) {
        TGrafViditelnosti g(*scena);
        g.VytvorGraf();
        auto cesta = g.HledejAStar(std::make_unique<TKonfigurace>(60, 60),
                                   std::make_unique<TKonfigurace>(940, 940));
        // Keeps the count of the last iteration only, and 0 when no path was found.
        segmentu = cesta ? cesta->segmenty.size() : 0;
        benchmark::DoNotOptimize(cesta);
    }
    state.counters["path_segments"] = static_cast<double>(segmentu);
}
BENCHMARK_CAPTURE(BM_GrafAHledani, generated_150, &Generovana())->Unit(benchmark::kMillisecond);

// Car start/goal pairs of a shared scene's ".cfg" file.
std::vector<std::pair<TKonfiguraceAuto, TKonfiguraceAuto>> DvojiceAuta(const std::string& soubor) {
    std::vector<std::pair<TKonfiguraceAuto, TKonfiguraceAuto>> dvojice;
    for (const TDvojiceCfg& d : NactiDvojice(soubor)) {
        // The file's order is kept, as RegistrujRRTAuta names its benchmarks by the position of
        // the pair.
        dvojice.push_back({{d.sx, d.sy, d.sf}, {d.gx, d.gy, d.gf}});
    }
    return dvojice;
}

// One seeded car RRT to a fixed goal, 20 s at most: nodes per second and the time to the goal
// (the limit when it is not reached). The same seed grows the same tree in every build, so the
// figures compare the cost per node.
void BM_RRTAuta(benchmark::State& state, const TScene* scena, TKonfiguraceAuto start,
                TKonfiguraceAuto cil, char varianta, std::uint64_t seed) {
    const TAuto model;
    double uzlu = 0;
    double sekund = 0;
    double sekundCpu = 0;
    int nalezeno = 0;
    for (auto _ : state) {
        RandSeed(seed);
        TMetodaRRT rrt(model, *scena, GeneratorVlakna());
        const auto t0 = std::chrono::steady_clock::now();
        const std::clock_t c0 = std::clock();
        TParametryRRT p;
        p.varianta = varianta;
        nalezeno += rrt.HledejCestu(start, cil, nullptr, p, TSekundy(20));
        sekundCpu += static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
        sekund += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        uzlu += static_cast<double>(rrt.uzly.size());
    }
    // The processor time as well: on a shared machine it is the steadier of the two.
    const double n = static_cast<double>(state.iterations());
    state.counters["nodes/s"] = uzlu / sekund;
    state.counters["nodes/cpu_s"] = uzlu / sekundCpu;
    state.counters["nodes"] = uzlu / n;
    state.counters["found"] = nalezeno / n;
    state.counters["time_to_goal_s"] = sekund / n;
    state.counters["cpu_to_goal_s"] = sekundCpu / n;
}

void RegistrujRRTAuta() {
    const auto nactena = [](const std::string& jmeno) -> const TScene* {
        auto s = NactiScenu(SouborSceny(jmeno));
        s->ZvetsiPrekazky(5);
        return s.release(); // lives as long as the benchmarks
    };
    struct TScenaRRT {
        std::string nazev;
        const TScene* scena;
        std::vector<std::pair<TKonfiguraceAuto, TKonfiguraceAuto>> dvojice;
    };
    std::vector<TScenaRRT> sceny;
    for (const char* jmeno : {"a_empty", "b_random", "c_maze", "d_narrow", "e_dense"}) {
        auto d = DvojiceAuta(SouborSceny(std::string(jmeno) + ".cfg"));
        d.resize(std::min<std::size_t>(d.size(), 3));
        sceny.push_back({jmeno, nactena(std::string(jmeno) + ".sce"), d});
    }
    sceny.push_back(
        {"generated_150",
         &Generovana(),
         {{{30, 30, 0.785}, {960, 960, 0.785}}, {{40, 960, -0.785}, {960, 40, -0.785}}}});
    const TAuto model;
    for (const auto& s : sceny) {
        for (std::size_t i = 0; i < s.dvojice.size(); ++i) {
            const auto& [start, cil] = s.dvojice[i];
            if (model.Kolize(*s.scena, start) || model.Kolize(*s.scena, cil)) {
                continue;
            }
            for (const char varianta : {'B', 'Z', 'R'}) {
                // The region variant's later batches are where its sampler works hardest.
                if (varianta == 'Z' && i > 0) {
                    continue;
                }
                const std::string jmeno = "BM_RRTAuta/" + s.nazev + "/pair" + std::to_string(i) +
                                          "/" + std::string(1, varianta);
                benchmark::RegisterBenchmark(jmeno.c_str(), BM_RRTAuta, s.scena, start, cil,
                                             varianta, 2026 + i)
                    ->Unit(benchmark::kSecond)
                    ->UseRealTime()
                    ->Iterations(1);
            }
        }
    }
}

const bool registrovanoRRTAuta = (RegistrujRRTAuta(), true);

// Transformation mode's default limits, both headings along the line from start to goal.
TMezeTransformace MezePrimo(const TScene& scena) {
    const double smer = SmerVektoru(scena.cil.x - scena.start.x, scena.cil.y - scena.start.y);
    const TParametryTrans t = PopisParametruTransformace().Vychozi();
    return {smer, smer, t.minUhelStartu, t.minUhelCile, t.minUhelHran, t.minDelkaHrany};
}

// Generations of a 50-chromosome population, seeded, in either mode with that mode's defaults.
// The scene is its own copy: a run sets its start and goal.
void BM_GAGenerace(benchmark::State& state, std::unique_ptr<TScene> (*vytvor)(),
                   bool transformace) {
    const std::unique_ptr<TScene> scena = vytvor();
    const TParametryGA p =
        transformace ? PopisParametruGATransformace().Vychozi() : PopisParametruGA().Vychozi();
    RandSeed(7);
    const std::unique_ptr<TMetodaGA> ga =
        transformace ? std::make_unique<TMetodaGA>(*scena, p, MezePrimo(*scena), GeneratorVlakna())
                     : std::make_unique<TMetodaGA>(*scena, p, GeneratorVlakna());
    ga->populace = std::make_unique<TPopulace>(p.pocetChromozomu, *scena, p.minGenu, p.maxGenu,
                                               ga->nastaveni, GeneratorVlakna());
    double generaci = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ga->DalsiGenerace(*ga->populace, p, *scena));
        ++generaci;
    }
    state.counters["generations/s"] = benchmark::Counter(generaci, benchmark::Counter::kIsRate);
}

// Enlarges by 10, where Nahodna uses 5, and returns a new scene at each call, so one benchmark's
// changes cannot reach another. Start and goal stay as the loaded scene has them.
std::unique_ptr<TScene> KopieNahodne() {
    auto s = NactiScenu(SouborSceny("b_random.sce"));
    s->ZvetsiPrekazky(10);
    return s;
}

std::unique_ptr<TScene> KopieGenerovane() {
    auto s = GenerujScenu(1, 150);
    // The genetic benchmarks read start and goal from the scene, so they are set here, near
    // opposite corners.
    s->start = {20, 20};
    s->cil = {979, 979};
    s->ZvetsiPrekazky(10);
    return s;
}

BENCHMARK_CAPTURE(BM_GAGenerace, holonomic_b_random, KopieNahodne, false)->MinTime(3);
BENCHMARK_CAPTURE(BM_GAGenerace, holonomic_generated_150, KopieGenerovane, false)->MinTime(3);
BENCHMARK_CAPTURE(BM_GAGenerace, transformation_b_random, KopieNahodne, true)->MinTime(3);
BENCHMARK_CAPTURE(BM_GAGenerace, transformation_generated_150, KopieGenerovane, true)->MinTime(3);

// Whole GA runs through the run control, each seeded alike, to convergence or 2 s: the same
// generations in every build, so the time per generation compares what the run does besides.
void BM_GAHledejCestu(benchmark::State& state, std::unique_ptr<TScene> (*vytvor)()) {
    const std::unique_ptr<TScene> scena = vytvor();
    const TParametryGA p;
    double generaci = 0;
    for (auto _ : state) {
        RandSeed(11);
        TMetodaGA ga(*scena, p, GeneratorVlakna());
        benchmark::DoNotOptimize(ga.HledejCestu(scena->start, scena->cil, TSekundy(2), false));
        generaci += ga.populace->pocitadloGeneraci; // the population counts its run's generations
    }
    state.counters["generations"] = generaci / static_cast<double>(state.iterations());
    state.counters["generations/s"] = benchmark::Counter(generaci, benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(BM_GAHledejCestu, holonomic_b_random, KopieNahodne)->MinTime(3);
BENCHMARK_CAPTURE(BM_GAHledejCestu, holonomic_generated_150, KopieGenerovane)->MinTime(3);

} // namespace
