// ProvedAkci with the collision test: the step of every sampling planner.
#include "NahodnePolohy.h"
#include "SceneBuilders.h"
#include "uFce.h"
#include "uModel.h"

#include <benchmark/benchmark.h>

#include <array>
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
        const TAkce& a = *model.akce[i % model.akce.size()];
        auto k = model.ProvedAkci(a, *starty[i % starty.size()], &Scena(), kolize, 5);
        benchmark::DoNotOptimize(k);
        benchmark::DoNotOptimize(kolize);
        ++i;
    }
    state.counters["integrations/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Uniform positions and headings over the whole scene, the colliding ones included, as the
// samples of a planner fall.
std::vector<TKonfiguraceAuto> NahodnePozy() {
    return NahodnePolohy(29, 4096, 0, 999, 999, 3.14);
}

// Pose checks of model on the dense scene, cycling through pozy.
template <class M, class K>
void MerKolize(benchmark::State& state, const M& model, const std::vector<K>& pozy) {
    std::size_t i = 0;
    int koliznich = 0;
    for (auto _ : state) {
        koliznich += model.Kolize(Scena(), pozy[i++ % pozy.size()]) ? 1 : 0;
    }
    benchmark::DoNotOptimize(koliznich);
    state.counters["poses/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["colliding"] = koliznich / static_cast<double>(state.iterations());
}

// Car pose checks on the dense scene.
void BM_KolizeAuta(benchmark::State& state) {
    MerKolize(state, TAuto(), NahodnePozy());
}
BENCHMARK(BM_KolizeAuta);

// The same poses' body rectangles tested by the scene, their corners computed beforehand: the
// outline test alone.
void BM_KolizeObrysuAuta(benchmark::State& state) {
    const TAuto model;
    std::vector<TObdelnik> obdelniky;
    for (const TKonfiguraceAuto& k : NahodnePozy()) {
        obdelniky.push_back(model.Obrys(k).telesa[0]);
    }
    std::size_t i = 0;
    int koliznich = 0;
    for (auto _ : state) {
        koliznich += Scena().KolizeObrysu(obdelniky[i++ % obdelniky.size()]) ? 1 : 0;
    }
    benchmark::DoNotOptimize(koliznich);
    state.counters["poses/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KolizeObrysuAuta);

// How the pose check grows with the obstacles: generated scenes of range(0) obstacles, the poses
// at random (range(1) 0) or only the free ones among them (1).
void BM_KolizeAutaPrekazek(benchmark::State& state) {
    const TAuto model;
    const auto scena = GenerujScenu(3, static_cast<int>(state.range(0)));
    std::vector<TKonfiguraceAuto> pozy;
    for (const TKonfiguraceAuto& k : NahodnePozy()) {
        if (state.range(1) == 0 || !model.Kolize(*scena, k)) {
            pozy.push_back(k);
        }
    }
    std::size_t i = 0;
    int koliznich = 0;
    for (auto _ : state) {
        koliznich += model.Kolize(*scena, pozy[i++ % pozy.size()]) ? 1 : 0;
    }
    benchmark::DoNotOptimize(koliznich);
    state.counters["poses/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KolizeAutaPrekazek)->ArgsProduct({{25, 50, 100, 200, 400, 800}, {0, 1}});

// Tractor poses at the car's positions and headings, the trailers turned from the vehicle in
// front of them by up to 1.3 rad either way, within the jack-knife limits, as a planner samples.
std::vector<TKonfiguraceTahac> NahodnePozyTahace() {
    std::mt19937_64 gen(31);
    std::uniform_real_distribution<double> ohyb(-1.3, 1.3);
    std::vector<TKonfiguraceTahac> pozy;
    for (const TKonfiguraceAuto& k : NahodnePozy()) {
        const double t1 = SoucetUhlu(k.natoceni, ohyb(gen));
        pozy.emplace_back(k.x, k.y, k.natoceni, t1, SoucetUhlu(t1, ohyb(gen)));
    }
    return pozy;
}

// Tractor pose checks on the dense scene.
void BM_KolizeTahace(benchmark::State& state) {
    MerKolize(state, TTahac(), NahodnePozyTahace());
}
BENCHMARK(BM_KolizeTahace);

// The limit a pose check is measured against: only the plain segment tests that the same poses
// need, with nothing to find them, in the order of the plain count, up to the first crossing of a
// colliding pose. Argument 1: the outline's segments against the border's and every obstacle edge
// whose box meets theirs (the pairs no box rules out). Argument 0: against every edge of the
// obstacles whose box meets the segment's body's box (a drawbar's own), and the border's when that
// box reaches it.
void SegmentoveTesty(benchmark::State& state, const std::vector<TObrys>& obrysy) {
    const TScene& scena = Scena();
    const std::array<TBod, 5> okraj{
        {{0, 0}, {0, scena.vyska}, {scena.sirka, scena.vyska}, {scena.sirka, 0}, {0, 0}}};
    struct TDvojice {
        TBod a1, a2, b1, b2;
    };
    std::vector<TDvojice> dvojice;
    std::vector<std::size_t> zacatky{0};
    const bool poHranach = state.range(0) == 1;
    for (const TObrys& obrys : obrysy) {
        bool protnuta = false;
        const auto pridej = [&](TBod a1, TBod a2, TBod b1, TBod b2) {
            if (protnuta || (poHranach && ObalkaUsecky(a1, a2).Miji(ObalkaUsecky(b1, b2)))) {
                return;
            }
            dvojice.push_back({a1, a2, b1, b2});
            double x = 0;
            double y = 0;
            protnuta = PrusecikUsecek(x, y, a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y);
        };
        const auto useckaTela = [&](TBod b1, TBod b2, const TObalka& telo) {
            for (const auto& p : scena.prekazky) {
                for (int j = 0; j < p->pocet && (poHranach || !p->Obalka().Miji(telo)); ++j) {
                    pridej(p->body[j], p->body[j + 1], b1, b2);
                }
            }
            const bool uvnitr = telo.minX > 0 && telo.maxX < scena.sirka && telo.minY > 0 &&
                                telo.maxY < scena.vyska;
            for (std::size_t j = 0; j < 4 && (poHranach || !uvnitr); ++j) {
                pridej(okraj[j], okraj[j + 1], b1, b2);
            }
        };
        for (int t = 0; t < obrys.pocetTeles; ++t) {
            const TObdelnik& o = obrys.telesa[static_cast<std::size_t>(t)];
            TObalka telo = ObalkaUsecky(o[0], o[2]);
            for (const TBod& b : o) {
                telo = {std::min(telo.minX, b.x), std::min(telo.minY, b.y),
                        std::max(telo.maxX, b.x), std::max(telo.maxY, b.y)};
            }
            for (std::size_t e = 0; e < 4; ++e) {
                useckaTela(o[e], o[(e + 1) % 4], telo);
            }
        }
        for (int j = 0; j < obrys.pocetOji; ++j) {
            const auto& oj = obrys.oje[static_cast<std::size_t>(j)];
            useckaTela(oj[0], oj[1], ObalkaUsecky(oj[0], oj[1]));
        }
        zacatky.push_back(dvojice.size());
    }
    std::size_t i = 0;
    int koliznich = 0;
    for (auto _ : state) {
        const std::size_t poza = i++ % (zacatky.size() - 1);
        bool kolize = false;
        for (std::size_t j = zacatky[poza]; j < zacatky[poza + 1] && !kolize; ++j) {
            const TDvojice& d = dvojice[j];
            double x = 0;
            double y = 0;
            kolize = PrusecikUsecek(x, y, d.a1.x, d.a1.y, d.a2.x, d.a2.y, d.b1.x, d.b1.y, d.b2.x,
                                    d.b2.y);
        }
        koliznich += kolize ? 1 : 0;
    }
    benchmark::DoNotOptimize(koliznich);
    state.counters["poses/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["tests/pose"] =
        static_cast<double>(dvojice.size()) / static_cast<double>(zacatky.size() - 1);
}

void BM_SegmentoveTestyPozy(benchmark::State& state) {
    const TAuto model;
    std::vector<TObrys> obrysy;
    for (const TKonfiguraceAuto& k : NahodnePozy()) {
        obrysy.push_back(model.Obrys(k));
    }
    SegmentoveTesty(state, obrysy);
}
BENCHMARK(BM_SegmentoveTestyPozy)->Arg(0)->Arg(1);

// The tractor's: its three bodies and two drawbars, for poses within the jack-knife limits.
void BM_SegmentoveTestyPozyTahace(benchmark::State& state) {
    const TTahac model;
    std::vector<TObrys> obrysy;
    for (const TKonfiguraceTahac& k : NahodnePozyTahace()) {
        obrysy.push_back(model.Obrys(k));
    }
    SegmentoveTesty(state, obrysy);
}
BENCHMARK(BM_SegmentoveTestyPozyTahace)->Arg(0)->Arg(1);

BENCHMARK(BM_ProvedAkci<TAuto>);
BENCHMARK(BM_ProvedAkci<TDiff>);
BENCHMARK(BM_ProvedAkci<TTahac>);

} // namespace
