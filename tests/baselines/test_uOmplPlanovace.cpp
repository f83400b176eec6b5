/*
 * Runs the OMPL planners through the same entry points as the program's own: the planner table,
 * queries in memory, the command line and the benchmark. Geometric planners return a polyline for
 * a point or curves for a car, control planners return a list of the model's actions, and in both
 * cases the path counts as found only when the analysis accepts it. The parameterized tests take
 * their planner names from the tables, so a new row is tested without a change here. Helpers build
 * the scenes and queries, with a start and goal of the length the planner or robot needs.
 */
#include "uOmplPlanovace.h"
#include "uOmplRizeni.h"

#include "BehyLogu.h"
#include "Dotaz.h"
#include "SceneBuilders.h"
#include "SpustPrikazy.h"
#include "TempDir.h"
#include "Vystup.h"
#include "uTests.h"

#include <gtest/gtest.h>
#include <ompl/base/ScopedState.h>
#include <ompl/base/spaces/SE2StateSpace.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace ob = ompl::base;
namespace og = ompl::geometric;

namespace {

// 300 × 300 with a wall across the middle that leaves a gap at the top.
std::unique_ptr<TScene> Scena() {
    auto s = std::make_unique<TScene>(300, 300);
    // The wall takes x 140 to 160 and y 100 to 300. A path from x = 50 to x = 250 at y = 200
    // therefore has to pass through y below 100.
    PridejObdelnik(*s, 140, 100, 160, 300);
    return s;
}

TDotaz Dotaz(const TScene& scena, const std::string& planovac) {
    TDotaz d;
    // The query holds a pointer to the scene, so the scene must outlive the query and its run.
    d.scenaVPameti = &scena;
    d.planovac = planovac;
    d.robot = "car";
    // The result is used without a null check, so the name must be in the planner table. Holonomic
    // planners take x and y, the others also a heading.
    const bool bod = DruhPlanovace(planovac)->holonomni;
    d.start = bod ? std::vector<double>{50, 200} : std::vector<double>{50, 200, 0};
    d.cil = bod ? std::vector<double>{250, 200} : std::vector<double>{250, 200, 0};
    d.casovyLimit = 5;
    return d;
}

std::vector<std::string> JmenaRizeni() {
    std::vector<std::string> jmena;
    for (const TPlanovacRizeniOMPL& p : planovaceRizeniOMPL) {
        jmena.push_back("ompl-" + std::string(p.jmeno));
    }
    return jmena;
}

// The rows of the geometric planners.
std::vector<std::string> JmenaOMPL() {
    const auto rizeni = JmenaRizeni();
    std::vector<std::string> jmena;
    for (const TDruhPlanovace& d : PlanovaceDotazu()) {
        // Control planners share the ompl- prefix, so the prefix alone is not enough and their
        // names are taken out.
        if (std::string_view(d.jmeno).starts_with("ompl-") &&
            std::find(rizeni.begin(), rizeni.end(), d.jmeno) == rizeni.end()) {
            jmena.emplace_back(d.jmeno);
        }
    }
    return jmena;
}

} // namespace

TEST(OmplPlanovaceTest, RadkyVTabulcePlanovacu) {
    // A planner has up to three rows: the bare name for a point, and -rs and -dubins for a car.
    // Hence three times the table's size, less the one row that is absent.
    const auto jmena = JmenaOMPL();
    // PRM*'s roadmap has no Dubins row.
    ASSERT_EQ(jmena.size(), 3 * planovaceOMPL.size() - 1);
    EXPECT_EQ(PlanovacDotazu("ompl-prmstar-dubins"), nullptr);
    for (const std::string& j : jmena) {
        const TPlanovacDotazu* p = PlanovacDotazu(j);
        ASSERT_NE(p, nullptr) << j;
        // Pointers are compared: both lookups must lead to the same row, not to an equal copy.
        EXPECT_EQ(PlanovacPythonu(j), p);
        EXPECT_EQ(p->Druh().holonomni, !j.ends_with("-rs") && !j.ends_with("-dubins")) << j;
        EXPECT_EQ(PlanujePro(*p, "car"), true);
        // The curves of -rs and -dubins fit a car, not a tractor with its trailer; a holonomic
        // planner is offered for either robot.
        EXPECT_EQ(PlanujePro(*p, "tractor"), p->Druh().holonomni) << j;
    }
}

class OmplKazdyPlanovac : public ::testing::TestWithParam<std::string> {};

TEST_P(OmplKazdyPlanovac, NajdeCestuKolemZdi) {
    const auto scena = Scena();
    const TDotaz d = Dotaz(*scena, GetParam());
    // An empty text means that the query passed its checks; a wrong length of start or goal would
    // show here, before the planner runs.
    ASSERT_EQ(ChybaDotazu(d), "");
    const TVysledekDotazu v = SpustDotaz(d);
    // This has to be an ASSERT, because the analysis and the path are dereferenced below. The
    // message gives the reason for refusal, or says that there was no path to analyse.
    ASSERT_TRUE(v.Nalezena()) << (v.analyza ? NazevNeplatnosti(v.analyza->neplatnost)
                                            : std::string_view("bez cesty"));
    EXPECT_GT(v.uzlu, 0);
    const TAnalyzaCesty& a = *v.analyza;
    EXPECT_TRUE(a.metriky.platna);
    if (DruhPlanovace(GetParam())->holonomni) {
        // A point's path carries no poses of its own in the result; those read here come from the
        // analysis.
        EXPECT_TRUE(v.polohy.empty());
        EXPECT_EQ(a.pocetNatoceni, 0);
        EXPECT_NEAR(a.polohy.back().x, 250, 1);
    } else {
        // Poses one time unit apart at most, the first the start, the last in the goal.
        ASSERT_EQ(a.polohy.size(), v.polohy.size());
        EXPECT_EQ(a.polohy.front().x, 50);
        for (std::size_t i = 1; i < a.polohy.size(); ++i) {
            // The difference in travelled length between neighbouring poses is the step; the small
            // allowance covers rounding in the running sum.
            const double krok = a.polohy[i].draha - a.polohy[i - 1].draha;
            ASSERT_LE(krok, 1 + 1e-9);
        }
        EXPECT_LT(std::hypot(a.polohy.back().x - 250, a.polohy.back().y - 200), 1);
        for (const auto& s : v.cesta->segmenty) {
            // Curves are not made of the model's actions: their segments hold a configuration
            // instead, and code that replays actions would find nothing here.
            EXPECT_TRUE(s->akce.empty());
            EXPECT_NE(s->k1, nullptr);
        }
        // Dubins curves drive forward only, while Reeds-Shepp curves may reverse, so backing is
        // checked for the former alone.
        if (GetParam().ends_with("-dubins")) {
            EXPECT_EQ(a.metriky.couvani, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Vsechny, OmplKazdyPlanovac, ::testing::ValuesIn(JmenaOMPL()),
                         [](const auto& info) {
                             std::string j = info.param;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so ompl-rrtstar-rs becomes ompl_rrtstar_rs.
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
    // The model is owned by the result and lent to the space information, so v has to stay alive
    // as long as si is used.
    const auto si =
        InformaceOMPL(TProstorOMPL::reedsShepp, scena, static_cast<TAuto*>(v.model.get()));
    og::PathGeometric cesta(si);
    // Two poses with the same heading and y make the curve a straight drive of 100 units right
    // over the speck.
    for (const double x : {100.0, 200.0}) {
        ob::ScopedState<ob::SE2StateSpace> s(si);
        s->setXY(x, 150);
        s->setYaw(0);
        ASSERT_TRUE(si->isValid(s.get()));
        cesta.append(s.get());
    }
    // OMPL has to accept the path first; otherwise the refusal below would not show that the
    // analysis is the stricter of the two.
    ASSERT_TRUE(cesta.check());
    CestaOMPL(cesta, TProstorOMPL::reedsShepp, v);
    const TKonfiguraceAuto cil(200, 150, 0);
    // The poses come from CestaOMPL, so it must run before the analysis. The last pose is in the
    // goal, which leaves the collision as the reason for refusal.
    v.analyza = AnalyzujPolohy(v.polohy, *v.model, scena, {&cil, 1, 0.1, true});
    EXPECT_EQ(v.analyza->neplatnost, TNeplatnost::kolize);
    EXPECT_FALSE(v.Nalezena());
}

TEST(OmplPlanovaceTest, ParametryZDeklaraciOMPL) {
    // The number is the planner's index in planovaceOMPL; the same 1 is used below to create the
    // planner and to set its parameters, and the three must agree.
    const auto& popis = PopisParametruOMPL(1); // RRT*
    const TParametryModulu vychozi = popis.Vychozi();
    // An unknown key gives the end iterator, so each lookup is asserted before it is dereferenced.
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
    // Being a whole number is not enough: 5 is refused, since a value must also lie in the
    // parameter's range.
    EXPECT_FALSE(pokusy->Prijme(5));
    const auto sousede = entry("use_k_nearest");
    ASSERT_NE(sousede, popis.pole.end());
    EXPECT_EQ(sousede->Hodnota(vychozi), 1);
    // A switch that is on by default gets an option that turns it off, hence the no- in its name;
    // its value is kept as the number 1.
    EXPECT_TRUE(sousede->vypina);
    EXPECT_EQ(sousede->volba, "no-use-k-nearest");
    EXPECT_EQ(PopisParametruOMPL(3).pole.size(), 0U); // PRM* declares none

    // A changed value reaches OMPL's planner.
    TScene scena(100, 100);
    const auto si = InformaceOMPL(TProstorOMPL::rovina, scena, nullptr);
    const ob::PlannerPtr p = planovaceOMPL[1].vytvor(si);
    TParametryModulu s = vychozi;
    // clen holds a pointer to a member of one of several types. std::get throws if the type is
    // wrong, so this works for a real parameter such as goal_bias.
    s.*std::get<double TParametryModulu::*>(bias->clen) = 0.25;
    NastavParametryOMPL(*p, 1, s);
    // OMPL hands parameter values back as text, so the value is parsed before the comparison.
    EXPECT_DOUBLE_EQ(std::stod(p->params().getParams().at("goal_bias")->getValue()), 0.25);
}

TEST(OmplPlanovaceTest, VolbyPrikazoveRadkyAKliceVystupu) {
    const TDocasnyAdresar adresar("travik_ompl_");
    const std::string soubor = adresar.Soubor("zed.sce");
    // The command reads its scene from a file, so it is saved first; the directory object has to
    // live until the last command has run.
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
    // The whole output is parsed, so any other text printed beside the JSON would fail the test.
    const TJson j = TJson::parse(vystup.str());
    EXPECT_EQ(j["planner"], "ompl-rrtstar-rs");
    EXPECT_EQ(j["parameters"]["goal_bias"], 0.2);
    // Options are written with dashes and the output keys with underscores; the no- option shows
    // up as false under the plain key.
    EXPECT_EQ(j["parameters"]["use_k_nearest"], false);
    EXPECT_EQ(j["parameters"]["time_limit"], 5);
    EXPECT_EQ(j["found"], true);

    EXPECT_EQ(SpustSArgumenty({"query", "--scene", soubor, "--planner", "ompl-kpiece-dubins",
                               "--robot", "diff"},
                              vystup, chyby),
              2);
    // The whole stream is compared, so the successful run before must have written nothing to it.
    EXPECT_EQ(chyby.str(), "Plánovač ompl-kpiece-dubins neplánuje pro robota diff\n");
    EXPECT_EQ(SpustSArgumenty({"query", "--scene", soubor, "--planner", "ompl-rrtstar",
                               "--ompl-rrtstar-goal-bias", "2"},
                              vystup, chyby),
              2);
    // The stream still holds the previous message, so the option's name is searched for. The value
    // 2 is above the upper limit of 1.
    EXPECT_NE(chyby.str().find("--ompl-rrtstar-goal-bias"), std::string::npos) << chyby.str();
}

TEST(OmplPlanovaceTest, RadkyRizeniProKazdehoRobota) {
    for (const std::string& j : JmenaRizeni()) {
        const TPlanovacDotazu* p = PlanovacDotazu(j);
        ASSERT_NE(p, nullptr) << j;
        EXPECT_EQ(PlanovacPythonu(j), p);
        EXPECT_FALSE(p->Druh().holonomni);
        // Unlike the curve planners, the control planners work with any of the three robots, since
        // they drive the model's own actions.
        for (const char* robot : {"car", "tractor", "diff"}) {
            EXPECT_TRUE(PlanujePro(*p, robot)) << j << " " << robot;
        }
    }
}

namespace {

struct TDotazRizeni {
    std::string planovac;
    std::string robot;
};

// GoogleTest finds this function by the argument's type and uses it to print the parameter when a
// test fails.
void PrintTo(const TDotazRizeni& d, std::ostream* os) {
    *os << d.planovac << " " << d.robot;
}

TDotaz DotazRizeni(const TScene& scena, const TDotazRizeni& p) {
    TDotaz d;
    d.scenaVPameti = &scena;
    d.planovac = p.planovac;
    d.robot = p.robot;
    const bool tahac = p.robot == "tractor";
    // The tractor's configuration has five values, the others three. In each case the goal lies 30
    // units straight ahead with the same heading.
    d.start = tahac ? std::vector<double>{40, 75, 0, 0, 0} : std::vector<double>{40, 75, 0};
    d.cil = tahac ? std::vector<double>{70, 75, 0, 0, 0} : std::vector<double>{70, 75, 0};
    d.casovyLimit = 5;
    // The seed is fixed to make the random search more repeatable between runs.
    d.seed = 2;
    return d;
}

std::vector<TDotazRizeni> DotazyRizeni() {
    std::vector<TDotazRizeni> dotazy;
    for (const std::string& j : JmenaRizeni()) {
        for (const char* robot : {"car", "tractor", "diff"}) {
            dotazy.push_back({j, robot});
        }
    }
    return dotazy;
}

} // namespace

class OmplRizeniKazdyRobot : public ::testing::TestWithParam<TDotazRizeni> {};

// A small empty scene, the goal ahead of the start: the path is the robot's actions from the start,
// which the analysis drives and finds in the goal.
TEST_P(OmplRizeniKazdyRobot, NajdeCestuAkciModelu) {
    const TScene scena(150, 150);
    const TDotaz d = DotazRizeni(scena, GetParam());
    ASSERT_EQ(ChybaDotazu(d), "");
    const TVysledekDotazu v = SpustDotaz(d);
    ASSERT_TRUE(v.Nalezena()) << (v.analyza ? NazevNeplatnosti(v.analyza->neplatnost)
                                            : std::string_view("bez cesty"));
    EXPECT_GT(v.uzlu, 1);
    EXPECT_TRUE(v.polohy.empty());
    ASSERT_NE(v.cesta->start, nullptr);
    // All actions are in one segment, which has no ends of its own; the path's start says where
    // the drive begins.
    ASSERT_EQ(v.cesta->segmenty.size(), 1U);
    const TSeznamAkci& akce = v.cesta->segmenty[0]->akce;
    ASSERT_FALSE(akce.empty());
    // A control lasts dobaAkceOMPL time units and is stored as one entry per unit, so the count
    // has to be a multiple of it.
    EXPECT_EQ(akce.size() % dobaAkceOMPL, 0U);
    for (const TAkce* a : akce) {
        // The entries are pointers into the action list of the model in the result, not copies, so
        // the path can be used only while that model lives.
        EXPECT_NE(std::find(v.model->akce.begin(), v.model->akce.end(), a), v.model->akce.end());
    }
    const TAnalyzaCesty& a = *v.analyza;
    EXPECT_EQ(a.polohy.front().x, 40);
    // The goal's tolerance is the default one of the program's own RRT.
    EXPECT_LT(std::hypot(a.polohy.back().x - 70, a.polohy.back().y - 75),
              TParametryRRT{}.maxVzdalenostCile);
}

INSTANTIATE_TEST_SUITE_P(Vsechny, OmplRizeniKazdyRobot, ::testing::ValuesIn(DotazyRizeni()),
                         [](const auto& info) {
                             std::string j = info.param.planovac + "_" + info.param.robot;
                             std::replace(j.begin(), j.end(), '-', '_');
                             return j;
                         });

TEST(OmplPlanovaceTest, RizeniOdmitneStartVKolizi) {
    const auto scena = Scena();
    TDotaz d = DotazRizeni(*scena, {"ompl-sst", "car"});
    // The point (150, 200) is inside the wall. The query must end with its own state and no path,
    // rather than use up the time limit.
    d.start = {150, 200, 0}; // in the wall
    const TVysledekDotazu v = SpustDotaz(d);
    EXPECT_EQ(v.stav, TStavVysledku::vKolizi);
    EXPECT_EQ(v.cesta, nullptr);
}

TEST(OmplPlanovaceTest, DotazSstZPrikazoveRadky) {
    const TDocasnyAdresar adresar("travik_ompl_");
    const std::string soubor = adresar.Soubor("zed.sce");
    Scena()->Uloz(soubor);
    std::ostringstream vystup;
    std::ostringstream chyby;
    // Start and goal are both on the left of the wall, 60 units apart, so no way round is needed.
    ASSERT_EQ(SpustSArgumenty({"query", "--scene", soubor, "--planner", "ompl-sst", "--robot",
                               "car", "--start", "50,250,0", "--goal", "110,250,0", "--time-limit",
                               "10", "--ompl-sst-selection-radius", "0.5", "--poses", "none"},
                              vystup, chyby),
              0)
        << chyby.str();
    const TJson j = TJson::parse(vystup.str());
    EXPECT_EQ(j["planner"], "ompl-sst");
    EXPECT_EQ(j["robot"], "car");
    EXPECT_EQ(j["parameters"]["selection_radius"], 0.5);
    // This radius was not given on the command line: the output lists defaults beside the values
    // that were set.
    EXPECT_EQ(j["parameters"]["pruning_radius"], 0.1);
    EXPECT_EQ(j["parameters"]["time_limit"], 10);
    EXPECT_EQ(j["found"], true);
    EXPECT_GT(j["nodes"].get<long long>(), 1);
}

// The benchmark log holds one entry per planner, the control planner's beside Travik's RRT.
TEST(OmplPlanovaceTest, SstVBenchmarkuVedleRrt) {
    const TDocasnyAdresar adresar("travik_ompl_");
    const std::string scena = adresar.Soubor("zed.sce");
    Scena()->Uloz(scena);
    TestMnozina mnozina;
    mnozina.typ = typAuto;
    mnozina.model = ModelTypu(typAuto);
    // The first configuration is the start and the second the goal, so the set yields one run per
    // planner.
    mnozina.konfigurace.push_back(std::make_unique<TKonfiguraceAuto>(50, 250, 0));
    mnozina.konfigurace.push_back(std::make_unique<TKonfiguraceAuto>(110, 250, 0));
    const std::string auta = adresar.Soubor("auta.mn");
    mnozina.Uloz(auta);
    std::ostringstream vystup;
    std::ostringstream chyby;
    ASSERT_EQ(SpustSArgumenty({"benchmark", "--scene", scena, "--set", auta, "--planners",
                               "rrt-z,ompl-sst", "--time-limit", "10", "--seed", "3", "--output",
                               adresar.Soubor("b.log")},
                              vystup, chyby),
              0)
        << chyby.str();
    std::ifstream soubor(adresar.Soubor("b.log"));
    const std::string log{std::istreambuf_iterator<char>(soubor), {}};
    // The log names planners with a travik_ prefix and underscores for dashes; rrt-z becomes
    // travik_rrt_z.
    EXPECT_NE(log.find("\n2 planners\ntravik_rrt_z\n"), std::string::npos) << log;
    // The line with a single dot closes the block of the planner before, so this also checks the
    // order of the two.
    EXPECT_NE(log.find("\n.\ntravik_ompl_sst\n"), std::string::npos) << log;
    // Each planner's one run: found, and correct by the analysis.
    const auto behy = BehyLogu(log);
    ASSERT_EQ(behy.size(), 2U) << log;
    for (const auto& beh : behy) {
        // The size is asserted before the fields are read by index; a shorter row would otherwise
        // be read past its end.
        ASSERT_EQ(beh.size(), 11U);
        EXPECT_EQ(beh[5], "1");
        EXPECT_EQ(beh[8], "1");
        EXPECT_GT(std::stoi(beh[0]), 1);
    }
}
