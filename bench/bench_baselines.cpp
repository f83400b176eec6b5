// The OMPL baselines' collision callback beside Travik's own pose check: the same poses of the
// car in the same scene, one through OMPL's state validity checker, one through TModel::Kolize.
#include "NahodnePolohy.h"
#include "SceneBuilders.h"
#include "uModel.h"
#include "uOmplKontrola.h"

#include <benchmark/benchmark.h>
#include <ompl/base/spaces/SE2StateSpace.h>

#include <random>
#include <vector>

namespace ob = ompl::base;

namespace {

const TScene& Scena() {
    static const auto scena = GenerujScenu(1, 150);
    return *scena;
}

// Poses spread over the scene, free or not, drawn once.
std::vector<TKonfiguraceAuto> Polohy() {
    return NahodnePolohy(17, 1024, 20, 980, 980, 3);
}

void BM_KolizeModelu(benchmark::State& state) {
    const TAuto model;
    const auto polohy = Polohy();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.Kolize(Scena(), polohy[i++ % polohy.size()]));
    }
}
BENCHMARK(BM_KolizeModelu);

void BM_PlatnostOMPL(benchmark::State& state) {
    const TAuto model;
    const auto si = InformaceOMPL(TProstorOMPL::reedsShepp, Scena(), &model);
    std::vector<ob::State*> stavy;
    for (const TKonfiguraceAuto& k : Polohy()) {
        auto* s = si->allocState()->as<ob::SE2StateSpace::StateType>();
        s->setXY(k.x, k.y);
        s->setYaw(k.natoceni);
        stavy.push_back(s);
    }
    const ob::StateValidityChecker& kontrola = *si->getStateValidityChecker();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kontrola.isValid(stavy[i++ % stavy.size()]));
    }
    for (ob::State* s : stavy) {
        si->freeState(s);
    }
}
BENCHMARK(BM_PlatnostOMPL);

} // namespace
