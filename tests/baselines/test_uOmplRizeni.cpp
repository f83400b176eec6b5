#include "uOmplRizeni.h"

#include "SceneBuilders.h"
#include "uAnalyza.h"

#include <gtest/gtest.h>
#include <ompl/base/ScopedState.h>
#include <ompl/base/spaces/RealVectorStateSpace.h>
#include <ompl/control/spaces/DiscreteControlSpace.h>

#include <functional>
#include <memory>
#include <string>

namespace ob = ompl::base;
namespace oc = ompl::control;

namespace {

const double* Hodnoty(const ob::State* s) {
    return s->as<ob::RealVectorStateSpace::StateType>()->values;
}

struct TRobot {
    std::string jmeno;
    std::function<std::unique_ptr<TModel>()> model;
    std::function<std::unique_ptr<TKonfigurace>(double x, double y)> poloha;
    unsigned int rozmer;
};

std::vector<TRobot> Roboti() {
    return {
        {"car", [] { return std::make_unique<TAuto>(); },
         [](double x, double y) { return std::make_unique<TKonfiguraceAuto>(x, y, 0.3); }, 3},
        {"diff", [] { return std::make_unique<TDiff>(); },
         [](double x, double y) { return std::make_unique<TKonfiguraceDiff>(x, y, 0.3); }, 3},
        {"tractor", [] { return std::make_unique<TTahac>(); },
         [](double x, double y) {
             return std::make_unique<TKonfiguraceTahac>(x, y, 0.3, 0.2, 0.1);
         },
         5},
    };
}

// The values of a configuration as the space keeps them.
std::vector<double> HodnotyKonfigurace(const TModel& model, const TKonfigurace& k,
                                       const oc::SpaceInformationPtr& si, unsigned int rozmer) {
    ob::ScopedState<> s(si);
    NastavStavRizeni(s.get(), model, k);
    return {Hodnoty(s.get()), Hodnoty(s.get()) + rozmer};
}

void NastavAkci(oc::Control* c, int akce) {
    c->as<oc::DiscreteControlSpace::ControlType>()->value = akce;
}

} // namespace

// Every action of every robot, propagated one step, ends where the model's own integration for
// that many time units ends, bit for bit.
TEST(OmplRizeniTest, KrokJeIntegraceModelu) {
    const TScene scena(500, 500);
    for (const TRobot& r : Roboti()) {
        const auto model = r.model();
        const auto si = InformaceRizeni(scena, *model, dobaAkceOMPL);
        EXPECT_EQ(si->getStateDimension(), r.rozmer) << r.jmeno;
        EXPECT_EQ(si->getPropagationStepSize(), dobaAkceOMPL);
        const auto start = r.poloha(250, 250);
        ob::ScopedState<> s(si);
        NastavStavRizeni(s.get(), *model, *start);
        ob::ScopedState<> konec(si);
        oc::Control* c = si->allocControl();
        for (std::size_t a = 0; a < model->akce.size(); ++a) {
            NastavAkci(c, static_cast<int>(a));
            ASSERT_EQ(si->propagateWhileValid(s.get(), c, 1, konec.get()), 1U) << r.jmeno << a;
            bool kolize = false;
            const auto k =
                model->ProvedAkci(*model->akce[a], *start, nullptr, kolize, dobaAkceOMPL);
            const auto ocekavane = HodnotyKonfigurace(*model, *k, si, r.rozmer);
            for (unsigned int i = 0; i < r.rozmer; ++i) {
                EXPECT_EQ(Hodnoty(konec.get())[i], ocekavane[i]) << r.jmeno << " akce " << a;
            }
        }
        si->freeControl(c);
    }
}

// A state is valid inside the scene with its body clear; the distance is the model's.
TEST(OmplRizeniTest, PlatnostAVzdalenostModelu) {
    TScene scena(300, 300);
    PridejObdelnik(scena, 140, 100, 160, 200);
    for (const TRobot& r : Roboti()) {
        const auto model = r.model();
        const auto si = InformaceRizeni(scena, *model, dobaAkceOMPL);
        const struct {
            double x, y;
            bool platny;
        } pripady[] = {{60, 250, true},
                       {150, 150, false},
                       {140, 150, false},
                       {-5, 150, false},
                       {2, 250, false}};
        for (const auto& p : pripady) {
            ob::ScopedState<> s(si);
            NastavStavRizeni(s.get(), *model, *r.poloha(p.x, p.y));
            EXPECT_EQ(si->isValid(s.get()), p.platny) << r.jmeno << " " << p.x << ", " << p.y;
        }
        const auto a = r.poloha(60, 250);
        const auto b = r.poloha(90, 210);
        ob::ScopedState<> sa(si);
        ob::ScopedState<> sb(si);
        NastavStavRizeni(sa.get(), *model, *a);
        NastavStavRizeni(sb.get(), *model, *b);
        EXPECT_EQ(si->distance(sa.get(), sb.get()), model->Vzdalenost(*a, *b)) << r.jmeno;
    }
}

namespace {

// The car heading along x at y = 150 and a block whose near side its front edge passes at a half
// step of the straight step ahead; the step's end has the block inside the body, away from its
// edges, where a test of the end pose alone does not see it.
struct TBlokUvnitr {
    TAuto model;
    TScene scena{300, 300};
    TKonfiguraceAuto start{100, 150, 0};
    static constexpr int rovne = 10; // forward, no steering

    TBlokUvnitr() {
        const double predek = start.x + model.delka - model.zadniPresah;
        PridejObdelnik(scena, predek + 1.2, 149, predek + 1.9, 151);
    }
};

} // namespace

TEST(OmplRizeniTest, KrokSKolizivPulkrokuNeplati) {
    const TBlokUvnitr b;
    const auto si = InformaceRizeni(b.scena, b.model, dobaAkceOMPL);
    ob::ScopedState<> s(si);
    NastavStavRizeni(s.get(), b.model, b.start);
    ASSERT_TRUE(si->isValid(s.get()));
    oc::Control* c = si->allocControl();
    NastavAkci(c, TBlokUvnitr::rovne);
    ob::ScopedState<> konec(si);
    EXPECT_EQ(si->propagateWhileValid(s.get(), c, 1, konec.get()), 0U);
    // The end pose on its own is clear by the model's test.
    bool kolize = false;
    const auto k = b.model.ProvedAkci(*b.model.akce[TBlokUvnitr::rovne], b.start, nullptr, kolize,
                                      dobaAkceOMPL);
    EXPECT_FALSE(b.model.Kolize(b.scena, *k));
    ob::ScopedState<> jenKonec(si);
    NastavStavRizeni(jenKonec.get(), b.model, *k);
    EXPECT_TRUE(si->isValid(jenKonec.get()));
    si->freeControl(c);
}

// A control path becomes the start and its actions, one entry per time unit; driven by the
// analysis it ends on the path's last state, and through the block it is refused.
TEST(OmplRizeniTest, CestaAkciProjdeAnalyzou) {
    const TBlokUvnitr b;
    const auto si = InformaceRizeni(b.scena, b.model, dobaAkceOMPL);
    for (const bool pres : {false, true}) {
        oc::PathControl cesta(si);
        ob::ScopedState<> s(si);
        const TKonfiguraceAuto start(b.start.x, pres ? b.start.y : 60, 0);
        NastavStavRizeni(s.get(), b.model, start);
        cesta.append(s.get());
        for (const int akce : {TBlokUvnitr::rovne, 3, 30}) {
            oc::Control* c = si->allocControl();
            NastavAkci(c, akce);
            ob::ScopedState<> dalsi(si);
            si->propagate(cesta.getState(cesta.getStateCount() - 1), c, 1, dalsi.get());
            cesta.append(dalsi.get(), c, si->getPropagationStepSize());
            si->freeControl(c);
        }
        const auto travik = CestaRizeni(cesta, b.model, start);
        ASSERT_EQ(travik->segmenty.size(), 1U);
        const TSeznamAkci& akce = travik->segmenty[0]->akce;
        ASSERT_EQ(akce.size(), 3U * dobaAkceOMPL);
        EXPECT_EQ(akce.front(), b.model.akce[TBlokUvnitr::rovne]);
        EXPECT_EQ(akce.back(), b.model.akce[30]);
        const double* posledni = Hodnoty(cesta.getStates().back());
        const TKonfiguraceAuto konec(posledni[0], posledni[1], posledni[2]);
        const TAnalyzaCesty a =
            AnalyzujCestu(*travik, &b.model, b.scena, {&konec, 1e-9, 1e-9, true});
        EXPECT_EQ(a.metriky.platna, !pres);
        if (pres) {
            EXPECT_EQ(a.neplatnost, TNeplatnost::kolize);
        } else {
            EXPECT_EQ(a.polohy.back().x, konec.x);
            EXPECT_EQ(a.polohy.back().y, konec.y);
        }
    }
}

// The goal is the model's own test with the tolerances given, its distance the model's.
TEST(OmplRizeniTest, CilJeTestModelu) {
    const TScene scena(300, 300);
    const TTahac model;
    const auto si = InformaceRizeni(scena, model, dobaAkceOMPL);
    const TKonfiguraceTahac cil(150, 150, 0, 0, 0);
    const auto goal = CilRizeni(si, model, cil, 4.5, 0.3);
    const struct {
        TKonfiguraceTahac k;
        bool splneno;
    } pripady[] = {{{152, 151, 0.1, -0.1, 0.2}, true},
                   {{155, 150, 0, 0, 0}, false},
                   {{150, 150, 0, 0, 0.4}, false}};
    for (const auto& p : pripady) {
        ob::ScopedState<> s(si);
        NastavStavRizeni(s.get(), model, p.k);
        double vzdalenost = -1;
        EXPECT_EQ(goal->isSatisfied(s.get(), &vzdalenost), p.splneno) << p.k.x;
        EXPECT_EQ(vzdalenost, model.Vzdalenost(p.k, cil));
    }
}
