// The OMPL baselines' collision callback beside Travik's own pose check: the same poses of the
// car in the same scene, one through OMPL's state validity checker, one through TModel::Kolize.
// And OMPL's control RRT beside Travik's RRT: the nodes each adds per processor second.
#include "Clock.h"
#include "NahodnePolohy.h"
#include "Random.h"
#include "SceneBuilders.h"
#include "uModel.h"
#include "uOmplKontrola.h"
#include "uOmplPlanovace.h"
#include "uOmplRizeni.h"
#include "uRRT.h"

#include <benchmark/benchmark.h>
#include <ompl/base/PlannerData.h>
#include <ompl/base/ProblemDefinition.h>
#include <ompl/base/ScopedState.h>
#include <ompl/base/spaces/SE2StateSpace.h>
#include <ompl/control/planners/rrt/RRT.h>

#include <array>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ob = ompl::base;
namespace oc = ompl::control;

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

// Nodes added per processor second by OMPL's control RRT over the car's 42 actions and by
// Travik's RRT in its three variants, on the first five car pairs of each shared scene: every run
// seeded alike and given the same time, ending at its goal or its limit. OMPL's nodes are the
// vertices of its tree (PlannerData), Travik's the nodes of its tree, the root counted in both.
// OMPL's seed is process-wide: it is set once, so its later runs go on from its generators.
constexpr double sekundNaBeh = 2;
constexpr std::uint64_t seminko = 2026;

struct TBehUzlu {
    double uzlu = 0;
    double sekundCpu = 0;
    bool nalezeno = false;
};

TBehUzlu BehOMPL(const TScene& scena, const TAuto& model, const TKonfiguraceAuto& start,
                 const TKonfiguraceAuto& cil) {
    NastavSeminkoOMPL(seminko);
    const auto si = InformaceRizeni(scena, model, dobaAkceOMPL);
    auto problem = std::make_shared<ob::ProblemDefinition>(si);
    ob::ScopedState<> s(si);
    NastavStavRizeni(s.get(), model, start);
    problem->addStartState(s);
    const TParametryRRT rrt;
    problem->setGoal(CilRizeni(si, model, cil, rrt.maxVzdalenostCile, rrt.maxUhelCile));
    oc::RRT planovac(si);
    planovac.setProblemDefinition(problem);
    planovac.setup();
    TBehUzlu beh;
    const std::clock_t c0 = std::clock();
    beh.nalezeno = planovac.solve(ob::timedPlannerTerminationCondition(sekundNaBeh)) ==
                   ob::PlannerStatus::EXACT_SOLUTION;
    beh.sekundCpu = static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
    ob::PlannerData data(si);
    planovac.getPlannerData(data);
    beh.uzlu = static_cast<double>(data.numVertices());
    return beh;
}

TBehUzlu BehRRT(const TScene& scena, const TAuto& model, const TKonfiguraceAuto& start,
                const TKonfiguraceAuto& cil, char varianta) {
    RandSeed(seminko);
    TMetodaRRT rrt(model, scena, GeneratorVlakna());
    TParametryRRT p;
    p.varianta = varianta;
    TBehUzlu beh;
    const std::clock_t c0 = std::clock();
    beh.nalezeno = rrt.HledejCestu(start, cil, nullptr, p, TSekundy(sekundNaBeh));
    beh.sekundCpu = static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
    beh.uzlu = static_cast<double>(rrt.uzly.size());
    return beh;
}

struct TScenaUzlu {
    std::string nazev;
    std::unique_ptr<TScene> scena;
    std::vector<std::pair<TKonfiguraceAuto, TKonfiguraceAuto>> dvojice;
};

// One scene's pairs, each run by every variant: per variant its nodes per processor second over
// the scene's runs and the pairs it solved, and Travik's rate over OMPL's.
void BM_UzlyZaSekundu(benchmark::State& state, const TScenaUzlu* s) {
    const TAuto model;
    constexpr std::array<std::pair<char, std::string_view>, 3> varianty{
        {{'B', "rrt_b"}, {'Z', "rrt_z"}, {'R', "rrt_r"}}};
    for (auto _ : state) {
        TBehUzlu ompl;
        std::array<TBehUzlu, varianty.size()> travik{};
        std::array<int, varianty.size() + 1> nalezeno{};
        for (const auto& [start, cil] : s->dvojice) {
            const TBehUzlu o = BehOMPL(*s->scena, model, start, cil);
            ompl.uzlu += o.uzlu;
            ompl.sekundCpu += o.sekundCpu;
            nalezeno.back() += o.nalezeno;
            for (std::size_t v = 0; v < varianty.size(); ++v) {
                const TBehUzlu t = BehRRT(*s->scena, model, start, cil, varianty[v].first);
                travik[v].uzlu += t.uzlu;
                travik[v].sekundCpu += t.sekundCpu;
                nalezeno[v] += t.nalezeno;
            }
        }
        const double rychlostOMPL = ompl.uzlu / ompl.sekundCpu;
        state.counters["pairs"] = static_cast<double>(s->dvojice.size());
        state.counters["ompl_nodes/cpu_s"] = rychlostOMPL;
        state.counters["ompl_found"] = nalezeno.back();
        for (std::size_t v = 0; v < varianty.size(); ++v) {
            const std::string jmeno(varianty[v].second);
            const double rychlost = travik[v].uzlu / travik[v].sekundCpu;
            state.counters[jmeno + "_nodes/cpu_s"] = rychlost;
            state.counters[jmeno + "_found"] = nalezeno[v];
            state.counters[jmeno + "/ompl"] = rychlost / rychlostOMPL;
        }
    }
}

void RegistrujUzly() {
    for (const char* jmeno : {"a_empty", "b_random", "c_maze", "d_narrow", "e_dense"}) {
        auto s = std::make_unique<TScenaUzlu>();
        s->nazev = jmeno;
        s->scena = NactiScenu(SouborSceny(s->nazev + ".sce"));
        s->scena->ZvetsiPrekazky(5);
        const TAuto model;
        for (const TDvojiceCfg& d : NactiDvojice(SouborSceny(s->nazev + ".cfg"))) {
            const TKonfiguraceAuto start(d.sx, d.sy, d.sf);
            const TKonfiguraceAuto cil(d.gx, d.gy, d.gf);
            if (s->dvojice.size() < 5 && !model.Kolize(*s->scena, start) &&
                !model.Kolize(*s->scena, cil)) {
                s->dvojice.push_back({start, cil});
            }
        }
        const TScenaUzlu* scena = s.release(); // lives as long as the benchmarks
        benchmark::RegisterBenchmark(("BM_UzlyZaSekundu/" + scena->nazev).c_str(), BM_UzlyZaSekundu,
                                     scena)
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    }
}

const bool registrovano = (RegistrujUzly(), true);

} // namespace
