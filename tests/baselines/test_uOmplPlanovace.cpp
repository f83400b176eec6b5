#include "uOmplPlanovace.h"

#include "Dotaz.h"
#include "SceneBuilders.h"
#include "SpustPrikazy.h"
#include "TempDir.h"
#include "Vystup.h"

#include <gtest/gtest.h>
#include <ompl/base/ScopedState.h>
#include <ompl/base/spaces/SE2StateSpace.h>

#include <algorithm>
#include <string>

namespace ob = ompl::base;
namespace og = ompl::geometric;

namespace {

// 300 × 300 with a wall across the middle that leaves a gap at the top.
std::unique_ptr<TScene> Scena() {
    auto s = std::make_unique<TScene>(300, 300);
    PridejObdelnik(*s, 140, 100, 160, 300);
    return s;
}

TDotaz Dotaz(const TScene& scena, const std::string& planovac) {
    TDotaz d;
    d.scenaVPameti = &scena;
    d.planovac = planovac;
    d.robot = "car";
    const bool bod = DruhPlanovace(planovac)->holonomni;
    d.start = bod ? std::vector<double>{50, 200} : std::vector<double>{50, 200, 0};
    d.cil = bod ? std::vector<double>{250, 200} : std::vector<double>{250, 200, 0};
    d.casovyLimit = 5;
    return d;
}

std::vector<std::string> JmenaOMPL() {
    std::vector<std::string> jmena;
    for (const TDruhPlanovace& d : DruhyPlanovacu()) {
        if (std::string_view(d.jmeno).starts_with("ompl-")) {
            jmena.emplace_back(d.jmeno);
        }
    }
    return jmena;
}

} // namespace

TEST(OmplPlanovaceTest, RadkyVTabulcePlanovacu) {
    const auto jmena = JmenaOMPL();
    // PRM*'s roadmap has no Dubins row.
    ASSERT_EQ(jmena.size(), 3 * planovaceOMPL.size() - 1);
    EXPECT_EQ(PlanovacDotazu("ompl-prmstar-dubins"), nullptr);
    for (const std::string& j : jmena) {
        const TPlanovacDotazu* p = PlanovacDotazu(j);
        ASSERT_NE(p, nullptr) << j;
        EXPECT_EQ(PlanovacPythonu(j), p);
        EXPECT_EQ(p->Druh().holonomni, !j.ends_with("-rs") && !j.ends_with("-dubins")) << j;
        EXPECT_EQ(PlanujePro(*p, "car"), true);
        EXPECT_EQ(PlanujePro(*p, "tractor"), p->Druh().holonomni) << j;
    }
}

class OmplKazdyPlanovac : public ::testing::TestWithParam<std::string> {};

TEST_P(OmplKazdyPlanovac, NajdeCestuKolemZdi) {
    const auto scena = Scena();
    const TDotaz d = Dotaz(*scena, GetParam());
    ASSERT_EQ(ChybaDotazu(d), "");
    const TVysledekDotazu v = SpustDotaz(d);
    ASSERT_TRUE(v.Nalezena()) << (v.analyza ? NazevNeplatnosti(v.analyza->neplatnost)
                                            : std::string_view("bez cesty"));
    EXPECT_GT(v.uzlu, 0);
    const TAnalyzaCesty& a = *v.analyza;
    EXPECT_TRUE(a.metriky.platna);
    if (DruhPlanovace(GetParam())->holonomni) {
        EXPECT_TRUE(v.polohy.empty());
        EXPECT_EQ(a.pocetNatoceni, 0);
        EXPECT_NEAR(a.polohy.back().x, 250, 1);
    } else {
        // Poses one time unit apart at most, the first the start, the last in the goal.
        ASSERT_EQ(a.polohy.size(), v.polohy.size());
        EXPECT_EQ(a.polohy.front().x, 50);
        for (std::size_t i = 1; i < a.polohy.size(); ++i) {
            const double krok = a.polohy[i].draha - a.polohy[i - 1].draha;
            ASSERT_LE(krok, 1 + 1e-9);
        }
        EXPECT_LT(std::hypot(a.polohy.back().x - 250, a.polohy.back().y - 200), 1);
        for (const auto& s : v.cesta->segmenty) {
            EXPECT_TRUE(s->akce.empty());
            EXPECT_NE(s->k1, nullptr);
        }
        if (GetParam().ends_with("-dubins")) {
            EXPECT_EQ(a.metriky.couvani, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Vsechny, OmplKazdyPlanovac, ::testing::ValuesIn(JmenaOMPL()),
                         [](const auto& info) {
                             std::string j = info.param;
                             std::replace(j.begin(), j.end(), '-', '_');
                             return j;
                         });

TEST(OmplPlanovaceTest, NeplatnaCestaNeniNalezena) {
    // A speck that fits inside the body between the poses the planners check: the edges never
    // cross it, the analysis finds it inside the robot.
    TScene scena(300, 300);
    PridejObdelnik(scena, 150.1, 149.9, 150.4, 150.2);
    TVysledekDotazu v;
    v.model = std::make_unique<TAuto>();
    const auto si =
        InformaceOMPL(TProstorOMPL::reedsShepp, scena, static_cast<TAuto*>(v.model.get()));
    og::PathGeometric cesta(si);
    for (const double x : {100.0, 200.0}) {
        ob::ScopedState<ob::SE2StateSpace> s(si);
        s->setXY(x, 150);
        s->setYaw(0);
        ASSERT_TRUE(si->isValid(s.get()));
        cesta.append(s.get());
    }
    ASSERT_TRUE(cesta.check());
    CestaOMPL(cesta, TProstorOMPL::reedsShepp, v);
    const TKonfiguraceAuto cil(200, 150, 0);
    v.analyza = AnalyzujPolohy(v.polohy, *v.model, scena, {&cil, 1, 0.1, true});
    EXPECT_EQ(v.analyza->neplatnost, TNeplatnost::kolize);
    EXPECT_FALSE(v.Nalezena());
}

TEST(OmplPlanovaceTest, ParametryZDeklaraciOMPL) {
    const auto& popis = PopisParametruOMPL(1); // RRT*
    const TParametryModulu vychozi = popis.Vychozi();
    const auto entry = [&](std::string_view klic) {
        return std::find_if(popis.pole.begin(), popis.pole.end(),
                            [&](const auto& p) { return p.klic == klic; });
    };
    const auto bias = entry("goal_bias");
    ASSERT_NE(bias, popis.pole.end());
    EXPECT_TRUE(bias->Realny());
    EXPECT_EQ(bias->volba, "goal-bias");
    EXPECT_DOUBLE_EQ(bias->Hodnota(vychozi), 0.05);
    EXPECT_EQ(bias->rozsah.od, 0);
    EXPECT_EQ(bias->rozsah.do_, 1);
    const auto pokusy = entry("number_sampling_attempts");
    ASSERT_NE(pokusy, popis.pole.end());
    EXPECT_TRUE(pokusy->Cely());
    EXPECT_EQ(pokusy->Hodnota(vychozi), 100);
    EXPECT_FALSE(pokusy->Prijme(5));
    const auto sousede = entry("use_k_nearest");
    ASSERT_NE(sousede, popis.pole.end());
    EXPECT_EQ(sousede->Hodnota(vychozi), 1);
    EXPECT_TRUE(sousede->vypina);
    EXPECT_EQ(sousede->volba, "no-use-k-nearest");
    EXPECT_EQ(PopisParametruOMPL(3).pole.size(), 0U); // PRM* declares none

    // A changed value reaches OMPL's planner.
    TScene scena(100, 100);
    const auto si = InformaceOMPL(TProstorOMPL::rovina, scena, nullptr);
    const ob::PlannerPtr p = planovaceOMPL[1].vytvor(si);
    TParametryModulu s = vychozi;
    s.*std::get<double TParametryModulu::*>(bias->clen) = 0.25;
    NastavParametryOMPL(*p, 1, s);
    EXPECT_DOUBLE_EQ(std::stod(p->params().getParams().at("goal_bias")->getValue()), 0.25);
}

TEST(OmplPlanovaceTest, VolbyPrikazoveRadkyAKliceVystupu) {
    const TDocasnyAdresar adresar("travik_ompl_");
    const std::string soubor = adresar.Soubor("zed.sce");
    Scena()->Uloz(soubor);
    std::ostringstream vystup;
    std::ostringstream chyby;
    ASSERT_EQ(SpustSArgumenty({"query", "--scene", soubor, "--planner", "ompl-rrtstar-rs",
                               "--start", "50,200,0", "--goal", "250,200,0", "--time-limit", "5",
                               "--ompl-rrtstar-goal-bias", "0.2", "--ompl-rrtstar-no-use-k-nearest",
                               "--poses", "none"},
                              vystup, chyby),
              0)
        << chyby.str();
    const TJson j = TJson::parse(vystup.str());
    EXPECT_EQ(j["planner"], "ompl-rrtstar-rs");
    EXPECT_EQ(j["parameters"]["goal_bias"], 0.2);
    EXPECT_EQ(j["parameters"]["use_k_nearest"], false);
    EXPECT_EQ(j["parameters"]["time_limit"], 5);
    EXPECT_EQ(j["found"], true);

    EXPECT_EQ(SpustSArgumenty({"query", "--scene", soubor, "--planner", "ompl-kpiece-dubins",
                               "--robot", "diff"},
                              vystup, chyby),
              2);
    EXPECT_EQ(chyby.str(), "Plánovač ompl-kpiece-dubins neplánuje pro robota diff\n");
    EXPECT_EQ(SpustSArgumenty({"query", "--scene", soubor, "--planner", "ompl-rrtstar",
                               "--ompl-rrtstar-goal-bias", "2"},
                              vystup, chyby),
              2);
    EXPECT_NE(chyby.str().find("--ompl-rrtstar-goal-bias"), std::string::npos) << chyby.str();
}
