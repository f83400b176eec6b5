// Segment queries of the scene: the innermost operations of every collision test.
#include "SceneBuilders.h"
#include "uFce.h"
#include "uScene.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// Times the segment intersection function alone, then the scene's collision counts with and
// without enlarged obstacles, for short and long segments. Usecky prepares 4096 seeded segments
// before the clock starts, and the loops cycle through them. BM_Dotaz holds the common query loop
// and Vykaz turns its iterations into rates; thin wrappers and lambdas supply the scene and the
// length. The generated scene is registered by macro, the two loaded ones by a function run during
// static initialisation.
struct TUsecka {
    TBod a;
    TBod b;
};

// Segments of a body edge's size spread over the scene, and long ones as in a visibility graph.
std::vector<TUsecka> Usecky(double delka, std::uint64_t seed) {
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> poloha(0, 999);
    // The limit applies to each axis, so delka = 14 allows lengths up to about 19.8. The second
    // end may leave the scene: 995 + 14 = 1009.
    std::uniform_real_distribution<double> smer(-delka, delka);
    std::vector<TUsecka> usecky(4096);
    for (auto& u : usecky) {
        // Braces evaluate the draws from left to right, which keeps the seeded segments
        // reproducible.
        u.a = {poloha(gen), poloha(gen)};
        u.b = {u.a.x + smer(gen), u.a.y + smer(gen)};
    }
    return usecky;
}

const TScene& Generovana() {
    static const auto scena = GenerujScenu(1, 150);
    return *scena;
}

// Edge tests the plain loop would make per query: every obstacle edge and the four borders.
double TestuNaDotaz(const TScene& scena) {
    return scena.PocetVrcholu() + 4.0;
}

void Vykaz(benchmark::State& state, const TScene& scena) {
    state.counters["queries/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // A nominal figure: with 600 vertices each query counts as 604 tests, however many the scene
    // really makes.
    state.counters["segment_tests/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * TestuNaDotaz(scena), benchmark::Counter::kIsRate);
}

void BM_PrusecikUsecek(benchmark::State& state) {
    const auto usecky = Usecky(50, 7);
    std::size_t i = 0;
    for (auto _ : state) {
        const TUsecka& p = usecky[i % usecky.size()];
        // Pairs each segment with the next; at i = 4095 the partner wraps round to segment 0.
        const TUsecka& q = usecky[(i + 1) % usecky.size()];
        double x = 0;
        double y = 0;
        benchmark::DoNotOptimize(
            PrusecikUsecek(x, y, p.a.x, p.a.y, p.b.x, p.b.y, q.a.x, q.a.y, q.b.x, q.b.y));
        ++i;
    }
    state.counters["segment_tests/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrusecikUsecek);

// As a template argument the choice of query is settled at compile time and adds no branch to the
// timed loop.
template <bool zvetsene> void BM_Dotaz(benchmark::State& state, const TScene& scena, double delka) {
    const auto usecky = Usecky(delka, 3);
    std::size_t i = 0;
    for (auto _ : state) {
        const TUsecka& u = usecky[i++ % usecky.size()];
        benchmark::DoNotOptimize(zvetsene ? scena.PocetKoliziZvetsene(u.a, u.b)
                                          : scena.PocetKolizi(u.a, u.b));
    }
    Vykaz(state, scena);
}

void BM_PocetKolizi_hrana(benchmark::State& s) {
    BM_Dotaz<false>(s, Generovana(), 14);
}
void BM_PocetKolizi_dlouha(benchmark::State& s) {
    BM_Dotaz<false>(s, Generovana(), 400);
}
void BM_PocetKoliziZvetsene_hrana(benchmark::State& s) {
    BM_Dotaz<true>(s, Generovana(), 14);
}
void BM_PocetKoliziZvetsene_dlouha(benchmark::State& s) {
    BM_Dotaz<true>(s, Generovana(), 400);
}
BENCHMARK(BM_PocetKolizi_hrana);
BENCHMARK(BM_PocetKolizi_dlouha);
BENCHMARK(BM_PocetKoliziZvetsene_hrana);
BENCHMARK(BM_PocetKoliziZvetsene_dlouha);

// Two of the benchmark scenes.
void RegistrujSdileneSceny() {
    for (const char* jmeno : {"b_random.sce", "c_maze.sce"}) {
        // Shared ownership, because both lambdas below hold the scene and run long after this
        // function has returned.
        std::shared_ptr<TScene> scena = NactiScenu(SouborSceny(jmeno));
        scena->ZvetsiPrekazky(10);
        benchmark::RegisterBenchmark(
            (std::string("BM_PocetKolizi_hrana/") + jmeno).c_str(),
            [scena](benchmark::State& s) { BM_Dotaz<false>(s, *scena, 14); });
        benchmark::RegisterBenchmark(
            (std::string("BM_PocetKoliziZvetsene_dlouha/") + jmeno).c_str(),
            [scena](benchmark::State& s) { BM_Dotaz<true>(s, *scena, 400); });
    }
}

const bool registrovano = (RegistrujSdileneSceny(), true);

} // namespace
