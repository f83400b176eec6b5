/*
 * Pins down what AnalyzujCestu reports about a path (poses, verdicts, metrics and the first
 * failing step) and what related checks say about a run's start and goal. Most tests put obstacles
 * into the fixture's 999 × 999 scene, build a path with Jizda (model actions) or Lomena (a
 * polyline) and compare the analysis with figures worked out by hand. A path with a model is
 * replayed action by action, while a null model means a point following straight pieces. Later
 * tests replay random actions independently, run the real planners and feed the poses back through
 * AnalyzujPolohy. The expected numbers rest on the models' action order, where index 10 drives the
 * car straight ahead and 31 straight back.
 */
#include "Cesty.h"
#include "Random.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "uAnalyza.h"
#include "uAstar.h"
#include "uGvisib.h"
#include "uRRT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;
// Time limits for the planners are written as multiples of this, such as 20 * sekunda.
constexpr TSekundy sekunda{1};

// A driven path from start: one segment per list of action indices (into model.akce), each action
// held one time unit.
std::unique_ptr<TCesta> Jizda(const TModel& model, std::unique_ptr<TKonfigurace> start,
                              const std::vector<std::vector<int>>& segmenty) {
    // Takes ownership of start but stores the action pointers as they stand in model.akce, so the
    // model has to outlive the path. Indices are not checked: one outside the model's list is
    // undefined behaviour.
    auto cesta = std::make_unique<TCesta>();
    cesta->start = std::move(start);
    for (const auto& indexy : segmenty) {
        auto s = std::make_unique<TSegment>();
        for (const int i : indexy) {
            s->akce.push_back(model.akce[static_cast<std::size_t>(i)]);
        }
        cesta->segmenty.push_back(std::move(s));
    }
    return cesta;
}

// n times the action i.
std::vector<int> Krat(int n, int i) {
    // n must not be negative: the cast would turn it into a huge size and the vector's constructor
    // would throw. Zero gives an empty list.
    return std::vector<int>(static_cast<std::size_t>(n), i);
}

// Joins two action lists into one segment's list. The first is taken by value and extended, so
// calls nest: Spoj(Spoj(Krat(10, 10), {31}), Krat(10, 10)) gives 21 actions with the single
// backward one at index 10.
std::vector<int> Spoj(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds a polyline path with one segment between each two neighbouring vertices, so n vertices
// give n - 1 segments. It sets no start. Writing the bound as i + 1 < size keeps an empty list
// from wrapping the unsigned subtraction; fewer than two vertices give a path without segments.
std::unique_ptr<TCesta> Lomena(const std::vector<TBod>& vrcholy) {
    auto cesta = std::make_unique<TCesta>();
    for (std::size_t i = 0; i + 1 < vrcholy.size(); ++i) {
        cesta->segmenty.push_back(
            Segment(vrcholy[i].x, vrcholy[i].y, vrcholy[i + 1].x, vrcholy[i + 1].y));
    }
    return cesta;
}

// Gives each test a new empty scene and one model of each kind. ui is declared first on purpose:
// members are built in order and destroyed in reverse, so the scripted services are installed
// before the scene and models exist and stay until these are gone.
class AnalyzaTest : public ::testing::Test {
protected:
    TScriptedUserInterface ui;
    TScene scena{999, 999};
    TAuto auto_;
    TDiff diff;
    TTahac tahac;
};

// The car drives 10 straight ahead below a long bar: its side stays 16 from the bar all the way.
TEST_F(AnalyzaTest, RovnaJizda) {
    // The body reaches 4 to each side of the axle, so its upper side is at y = 504 and the bar
    // begins at 520. The bar spans x from 50 to 300, more than the body ever covers (98 to 122),
    // so the nearest distance is straight up at every pose.
    PridejObdelnik(scena, 50, 520, 300, 540);
    const auto cesta =
        Jizda(auto_, std::make_unique<TKonfiguraceAuto>(100, 500, 0), {Krat(10, 10)});
    const TKonfiguraceAuto cil(110, 500, 0);
    const TAnalyzaCesty a = AnalyzujCestu(*cesta, &auto_, scena, {&cil, 0.5, 0.01, true});
    // Ten actions give eleven poses, because the start is pose 0. The assertion has to stop the
    // test here, as the loop below relies on the poses being there.
    ASSERT_EQ(a.polohy.size(), 11U);
    EXPECT_EQ(a.pocetNatoceni, 1);
    for (std::size_t i = 0; i < a.polohy.size(); ++i) {
        // Exact comparison works because at heading 0 the car advances by 1 along x each time unit
        // and nothing is rounded.
        EXPECT_EQ(a.polohy[i].x, 100.0 + static_cast<double>(i));
        EXPECT_EQ(a.polohy[i].y, 500.0);
        EXPECT_EQ(a.polohy[i].natoceni[0], 0.0);
        EXPECT_EQ(a.polohy[i].draha, static_cast<double>(i));
    }
    const TMetrikyCesty& m = a.metriky;
    EXPECT_TRUE(m.platna);
    EXPECT_EQ(a.neplatnost, TNeplatnost::zadna);
    EXPECT_EQ(a.chybnyKrok, -1);
    EXPECT_EQ(m.delka, 10);
    EXPECT_EQ(m.kroku, 10);
    EXPECT_NEAR(m.vzdalenostMin, 16, 1e-12);
    EXPECT_NEAR(m.vzdalenostPrumer, 16, 1e-12);
    EXPECT_EQ(m.hladkost, 0);
    EXPECT_EQ(m.maxKrivost, 0);
    EXPECT_EQ(m.couvani, 0);
}

// Arcs of one action: the heading turns by the same angle every time unit, so the curvature is that
// angle over the distance of a time unit and the smoothness its square over the same distance.
TEST_F(AnalyzaTest, ObloukZnameKrivosti) {
    const TKonfiguraceAuto startAuto(500, 500, 0);
    const TKonfiguraceDiff startDiff(500, 500, 0);
    const TKonfiguraceTahac startTahac(500, 500, 0, 0, 0);
    const struct {
        const char* nazev;
        const TModel* model;
        const TKonfigurace* start;
        int akce;
        double zatoceni; // per time unit
        double draha;    // per time unit
    } pripady[] = {
        {"auto vlevo", &auto_, &startAuto, 20, 0.1, 1},
        {"auto vpravo", &auto_, &startAuto, 0, -0.1, 1},
        {"diff kolem kola", &diff, &startDiff, 1, 0.125, 0.5},
        {"tahac", &tahac, &startTahac, 20, 0.1, 1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Jizda takes over the start it is given, while the table only points at configurations on
        // the stack, hence the copy.
        const auto cesta = Jizda(*p.model, p.model->KopieKonfigurace(*p.start), {Krat(10, p.akce)});
        const TAnalyzaCesty a = AnalyzujCestu(*cesta, p.model, scena);
        ASSERT_EQ(a.polohy.size(), 11U);
        for (std::size_t i = 0; i < a.polohy.size(); ++i) {
            EXPECT_NEAR(a.polohy[i].natoceni[0], p.zatoceni * static_cast<double>(i), 1e-12);
            EXPECT_NEAR(a.polohy[i].draha, p.draha * static_cast<double>(i), 1e-12);
        }
        const TMetrikyCesty& m = a.metriky;
        EXPECT_TRUE(m.platna);
        EXPECT_NEAR(m.delka, 10 * p.draha, 1e-12);
        // Curvature is unsigned: the car's right turn of -0.1 over a distance of 1 gives 0.1, the
        // differential drive's 0.125 over 0.5 gives 0.25.
        EXPECT_NEAR(m.maxKrivost, std::fabs(p.zatoceni) / p.draha, 1e-12);
        // Squared turns are summed and divided by the whole length. For the differential drive
        // that is 10 · 0.125² / (10 · 0.5) = 0.15625 / 5 = 0.03125.
        EXPECT_NEAR(m.hladkost, 10 * p.zatoceni * p.zatoceni / (10 * p.draha), 1e-12);
        EXPECT_EQ(m.couvani, 0);
    }
}

// The car's rear axle on full lock runs on a circle of radius 10 about a point 10 to its left;
// the two half-steps of every time unit leave it slightly outside.
TEST_F(AnalyzaTest, ObloukAutaNaKruznici) {
    // Thirty time units at 0.1 each turn the car by 3 radians, almost half the circle, whose
    // centre is (500, 510).
    const auto cesta =
        Jizda(auto_, std::make_unique<TKonfiguraceAuto>(500, 500, 0), {Krat(30, 20)});
    const TAnalyzaCesty a = AnalyzujCestu(*cesta, &auto_, scena);
    for (const TPoloha& p : a.polohy) {
        const double r = std::hypot(p.x - 500, p.y - 510);
        // The start lies exactly on the circle, so the lower bound needs a little slack for
        // rounding.
        EXPECT_GE(r, 10 - 1e-9);
        EXPECT_LT(r, 10.8);
    }
}

// Forward, backward, forward: two cusps. The differential drive turns on the spot between; that
// drives neither way and does not count, but its curvature has no bound.
TEST_F(AnalyzaTest, DvaBodyCouvani) {
    {
        // The first cusp falls between the two segments and the second inside the later one, so
        // direction has to be carried over a segment boundary to count both. The car goes 200,
        // 205, 200, 205, which is no net gain beyond 5 but a driven length of 15.
        const auto cesta = Jizda(auto_, std::make_unique<TKonfiguraceAuto>(200, 500, 0),
                                 {Krat(5, 10), Spoj(Krat(5, 31), Krat(5, 10))});
        const TAnalyzaCesty a = AnalyzujCestu(*cesta, &auto_, scena);
        EXPECT_EQ(a.metriky.couvani, 2);
        EXPECT_EQ(a.metriky.delka, 15);
        EXPECT_EQ(a.metriky.kroku, 15);
        EXPECT_EQ(a.polohy[5].x, 205);
        EXPECT_EQ(a.polohy[10].x, 200);
        EXPECT_EQ(a.polohy.back().x, 205);
        EXPECT_EQ(a.polohy.back().draha, 15);
        EXPECT_EQ(a.metriky.maxKrivost, 0);
        EXPECT_TRUE(a.metriky.platna);
    }
    {
        // Actions 0 and 4 drive 1 forward and back, 2 and 6 turn on the spot by 0.25. The turns
        // stand exactly where the direction changes, so a cusp is found only if the direction
        // before the turn is compared with the one after it.
        const auto cesta = Jizda(diff, std::make_unique<TKonfiguraceDiff>(200, 500, 0),
                                 {Krat(3, 0), Krat(2, 2), Krat(3, 4), Krat(2, 6), Krat(3, 0)});
        const TAnalyzaCesty a = AnalyzujCestu(*cesta, &diff, scena);
        EXPECT_EQ(a.metriky.couvani, 2);
        EXPECT_EQ(a.metriky.delka, 9);
        // A turn over zero distance gives infinity rather than an error or a skipped value.
        EXPECT_EQ(a.metriky.maxKrivost, std::numeric_limits<double>::infinity());
        // Smoothness stays finite, since it divides by the length of the whole path: four turns of
        // 0.25 over 9 give 0.25 / 9, about 0.028.
        EXPECT_NEAR(a.metriky.hladkost, 4 * 0.25 * 0.25 / 9, 1e-12);
    }
}

// The polyline passes the triangle's top vertex 12 below its first piece and its nearest corner
// 30 beside its second; the turn between the two is a right angle.
TEST_F(AnalyzaTest, LomenaKolemVrcholu) {
    // The top vertex (250, 112) is 12 from the piece along y = 100, and the corner (270, 140) is
    // 30 from the piece along x = 300.
    PridejObs(scena, {{250, 112}, {270, 140}, {230, 140}});
    const auto cesta = Lomena({{100, 100}, {300, 100}, {300, 300}});
    const TKonfigurace cil(300, 300);
    const TAnalyzaCesty a = AnalyzujCestu(*cesta, nullptr, scena, {&cil, 0, 0, false});
    ASSERT_EQ(a.polohy.size(), 3U);
    EXPECT_EQ(a.pocetNatoceni, 0);
    EXPECT_EQ(a.polohy[1].x, 300);
    EXPECT_EQ(a.polohy[1].draha, 200);
    const TMetrikyCesty& m = a.metriky;
    EXPECT_TRUE(m.platna);
    EXPECT_EQ(m.delka, 400);
    EXPECT_EQ(m.kroku, 2);
    EXPECT_NEAR(m.vzdalenostMin, 12, 1e-12);
    // The mean is weighted by the length of each piece: (2400 + 6000) / 400 = 21.
    EXPECT_NEAR(m.vzdalenostPrumer, (200 * 12 + 200 * 30) / 400.0, 1e-12);
    EXPECT_NEAR(m.hladkost, (pi / 2) * (pi / 2) / 400, 1e-12);
    // Both pieces next to the corner are 200 long, so the turn of π/2 is spread over 200, giving
    // about 0.00785.
    EXPECT_NEAR(m.maxKrivost, (pi / 2) / 200, 1e-12);
    EXPECT_EQ(m.couvani, 0);
}

// Forward 10, back 1, forward 10 ends 0.7 short of a wall; with the backward action changed to a
// forward one the front reaches the wall in the second half of time unit 20.
TEST_F(AnalyzaTest, ZmenenaAkceNarazi) {
    // The rear axle ends at 100 + 10 - 1 + 10 = 119 and the front is 12 ahead of it, at 131, hence
    // 0.7 to the wall at 131.7.
    PridejObdelnik(scena, 131.7, 450, 150, 550);
    const auto spravna = Jizda(auto_, std::make_unique<TKonfiguraceAuto>(100, 500, 0),
                               {Spoj(Spoj(Krat(10, 10), {31}), Krat(10, 10))});
    const TAnalyzaCesty a = AnalyzujCestu(*spravna, &auto_, scena);
    EXPECT_TRUE(a.metriky.platna);
    EXPECT_NEAR(a.metriky.vzdalenostMin, 0.7, 1e-9);
    EXPECT_EQ(a.metriky.couvani, 2);

    // Index 10 is the lone backward action, right after the first ten forward ones. Replacing it
    // makes 21 forward actions in a row.
    spravna->segmenty[0]->akce[10] = auto_.akce[10];
    const TAnalyzaCesty b = AnalyzujCestu(*spravna, &auto_, scena);
    EXPECT_FALSE(b.metriky.platna);
    EXPECT_EQ(b.neplatnost, TNeplatnost::kolize);
    // Time unit 20 takes the axle from 119 to 120 and the front from 131 to 132. At the half-step
    // the front is at 131.5, still clear of 131.7, so the hit comes in the second half and is
    // reported at the pose that ends the unit, x = 120.
    EXPECT_EQ(b.chybnyKrok, 20);
    EXPECT_EQ(b.chybnaPoloha.x, 120);
    EXPECT_EQ(b.chybnaPoloha.draha, 20);
    EXPECT_EQ(b.metriky.vzdalenostMin, 0);
    EXPECT_EQ(b.polohy.size(), 22U); // the whole path is still replayed and measured
}

// One case or more for each reason a path can be invalid, with the step at which it has to be
// reported. Step 0 means the start itself fails, and -1 that there is no pose to blame.
TEST_F(AnalyzaTest, NeplatneCesty) {
    PridejObdelnik(scena, 400, 400, 600, 600);
    // Small enough to lie wholly inside the body of a car at (800, 500), which covers 798 to 812
    // by 496 to 504. The block above is the opposite case, as it can hold a whole car. In neither
    // do the outlines cross, so testing edges alone would miss both.
    PridejObs(scena, {{804.5, 500.5}, {805.5, 500.5}, {805, 499.5}});
    const TKonfiguraceAuto daleko(200, 500, 0);
    // The folded truck stands where the same truck with straight trailers is free (see
    // KonceVKolizi), so its collision comes from its own parts. The missed goal is blamed on the
    // last pose, 10. The polyline ending at x = 0 shows that a point on the scene's very edge
    // already counts as outside. In the case that leaves the scene, the front starts at 8.25, is
    // at 0.25 after eight units and passes zero in the ninth.
    const struct {
        const char* nazev;
        const TModel* model;
        std::unique_ptr<TCesta> cesta;
        const TKonfigurace* cil;
        TNeplatnost neplatnost;
        int krok;
    } pripady[] = {
        // heading π: the front is 12 left of the axle and crosses x = 0 in time unit 9
        {"mimo scenu", &auto_,
         Jizda(auto_, std::make_unique<TKonfiguraceAuto>(20.25, 300, pi), {Krat(12, 10)}), nullptr,
         TNeplatnost::mimoScenu, 9},
        {"cele v prekazce", &auto_,
         Jizda(auto_, std::make_unique<TKonfiguraceAuto>(500, 500, 0), {Krat(3, 10)}), nullptr,
         TNeplatnost::kolize, 0},
        {"prekazka v aute", &auto_,
         Jizda(auto_, std::make_unique<TKonfiguraceAuto>(800, 500, 0), {Krat(3, 31)}), nullptr,
         TNeplatnost::kolize, 0},
        {"zalomeny tahac", &tahac,
         Jizda(tahac, std::make_unique<TKonfiguraceTahac>(300, 200, 0, 1.5, 1.5), {Krat(3, 10)}),
         nullptr, TNeplatnost::kolize, 0},
        {"cil minut", &auto_,
         Jizda(auto_, std::make_unique<TKonfiguraceAuto>(100, 200, 0), {Krat(10, 10)}), &daleko,
         TNeplatnost::cilMinut, 10},
        {"lomena pres prekazku", nullptr, Lomena({{100, 100}, {300, 300}, {300, 500}, {700, 500}}),
         nullptr, TNeplatnost::kolize, 3},
        {"lomena na okraji", nullptr, Lomena({{100, 100}, {0, 100}}), nullptr,
         TNeplatnost::mimoScenu, 1},
        {"prazdna", nullptr, std::make_unique<TCesta>(), nullptr, TNeplatnost::prazdna, -1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Only the missed-goal case has a goal; the others pass null, so the tolerances play no
        // part in their verdicts.
        const TAnalyzaCesty a = AnalyzujCestu(*p.cesta, p.model, scena, {p.cil, 4.5, 0.3, true});
        EXPECT_FALSE(a.metriky.platna);
        EXPECT_EQ(a.neplatnost, p.neplatnost);
        EXPECT_FALSE(NazevNeplatnosti(a.neplatnost).empty());
        // Asserted rather than expected, because the step is used as an index just below.
        ASSERT_EQ(a.chybnyKrok, p.krok);
        // The empty path reports -1, which the cast would turn into a huge index.
        if (p.krok >= 0) {
            const TPoloha& q = a.polohy[static_cast<std::size_t>(p.krok)];
            EXPECT_EQ(a.chybnaPoloha.x, q.x);
            EXPECT_EQ(a.chybnaPoloha.y, q.y);
        }
    }
}

// A single query's start or goal: a point robot's against the enlarged outlines, a robot's body
// as the analysis sees it; either end alone makes the pair collide.
TEST_F(AnalyzaTest, KonceVKolizi) {
    PridejObdelnik(scena, 400, 400, 600, 600);
    PridejObs(scena, {{804.5, 500.5}, {805.5, 500.5}, {805, 499.5}});
    // Comes after the obstacles are in. The outlines grow by 10 for the point robot, so (395,
    // 500), 5 away from the block, collides as a point.
    scena.ZvetsiPrekazky(10);
    const auto bod = [](double x, double y) { return std::make_unique<TKonfigurace>(x, y); };
    const auto autem = [](double x, double y) {
        return std::make_unique<TKonfiguraceAuto>(x, y, 0);
    };
    const auto tahacem = [](double x, double y, double privesy) {
        return std::make_unique<TKonfiguraceTahac>(x, y, 0, privesy, privesy);
    };
    // A point at (2, 500) is free, but a car there has its rear at exactly x = 0 and is refused,
    // as the body has to stay off the edge. At (395, 500) the car's body runs from 393 to 407 and
    // crosses the block's side at 400.
    const struct {
        const char* nazev;
        const TModel* model;
        std::unique_ptr<TKonfigurace> k;
        std::unique_ptr<TKonfigurace> volna; // a free configuration of the same kind
        bool kolize;
    } pripady[] = {
        {"bod volny", nullptr, bod(300, 300), bod(100, 100), false},
        {"bod v prekazce", nullptr, bod(500, 500), bod(100, 100), true},
        {"bod ve zvetsene", nullptr, bod(395, 500), bod(100, 100), true},
        {"bod u okraje", nullptr, bod(2, 500), bod(100, 100), false},
        {"auto volne", &auto_, autem(300, 300), autem(100, 100), false},
        {"auto pres hranu", &auto_, autem(395, 500), autem(100, 100), true},
        {"auto cele v prekazce", &auto_, autem(500, 500), autem(100, 100), true},
        {"prekazka v aute", &auto_, autem(800, 500), autem(100, 100), true},
        {"auto pres okraj", &auto_, autem(2, 500), autem(100, 100), true},
        {"auto ve zvetsene", &auto_, autem(300, 392), autem(100, 100), false},
        {"diff v prekazce", &diff, std::make_unique<TKonfiguraceDiff>(500, 500, 0),
         std::make_unique<TKonfiguraceDiff>(100, 100, 0), true},
        {"privesy za okrajem", &tahac, tahacem(30, 500, 0), tahacem(300, 300, 0), true},
        {"zalomeny tahac", &tahac, tahacem(300, 200, 1.5), tahacem(300, 300, 0), true},
        {"tahac volny", &tahac, tahacem(300, 200, 0), tahacem(300, 300, 0), false},
    };
    // By reference, since the rows own their configurations through unique_ptr and cannot be
    // copied.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // The free partner goes in once as the goal and once as the start, so a check that looked
        // at only one end would fail one of the two lines.
        EXPECT_EQ(KonceVKolizi(scena, p.model, *p.k, *p.volna), p.kolize);
        EXPECT_EQ(KonceVKolizi(scena, p.model, *p.volna, *p.k), p.kolize);
    }
}

// Outside the scene is said before a collision, whichever end it is.
TEST_F(AnalyzaTest, OdmitnutiKoncu) {
    PridejObdelnik(scena, 400, 400, 600, 600);
    const TKonfiguraceAuto volne(100, 100, 0);
    const TKonfiguraceAuto vPrekazce(500, 500, 0);
    const TKonfiguraceAuto venku(-5, 500, 0);
    // A null result means that nothing is refused; otherwise the result is the message to show.
    EXPECT_EQ(OdmitnutiKoncu(scena, &auto_, volne, TKonfiguraceAuto(300, 300, 0)), nullptr);
    EXPECT_STREQ(OdmitnutiKoncu(scena, &auto_, volne, vPrekazce), zpravaVPrekazce);
    // The start is in the obstacle and the goal is outside, so checking the ends one after the
    // other, collision first, would give the wrong message.
    EXPECT_STREQ(OdmitnutiKoncu(scena, &auto_, vPrekazce, venku), zpravaMimoScenu);
    EXPECT_STREQ(OdmitnutiKoncu(scena, nullptr, TKonfigurace(100, 1000), volne), zpravaMimoScenu);
    // Pins the wording itself; the comparisons above would pass with any text.
    EXPECT_STREQ(zpravaVPrekazce, "Start nebo cíl leží v překážce");
}

// The one check of a run's ends: a point outside is refused before anything is asked for, a
// cancelled asking refuses nothing and runs nothing, and the given ends are then checked.
TEST_F(AnalyzaTest, PripravKonce) {
    PridejObdelnik(scena, 400, 400, 600, 600);
    // Only a point outside the scene is refused before asking; a goal inside the block still leads
    // to the question, since the check needs headings. The last two rows show why: at (392, 500)
    // with heading 0 the front reaches 404 and hits the block at 400, while turned by π/2 the body
    // spans only 388 to 396 in x and is clear.
    const struct {
        const char* nazev;
        TBod start;
        TBod cil;
        bool zadano;         // the front end gives the ends (else the user cancels)
        double natoceniCile; // the heading it gives the goal
        bool zadava;         // whether the check asks for the ends at all
        std::optional<TStavVysledku> stav;
        bool bezi;
    } pripady[] = {
        {"volne", {100, 100}, {300, 300}, true, 0, true, std::nullopt, true},
        {"start venku", {-5, 100}, {300, 300}, true, 0, false, TStavVysledku::mimoScenu, false},
        {"cil venku", {100, 100}, {300, 1000}, true, 0, false, TStavVysledku::mimoScenu, false},
        {"cil v prekazce", {100, 100}, {500, 500}, true, 0, true, TStavVysledku::vKolizi, false},
        {"zruseno", {100, 100}, {300, 300}, false, 0, true, std::nullopt, false},
        {"zruseno v prekazce", {100, 100}, {500, 500}, false, 0, true, std::nullopt, false},
        {"k prekazce", {100, 100}, {392, 500}, true, 0, true, TStavVysledku::vKolizi, false},
        {"od prekazky", {100, 100}, {392, 500}, true, 1.5707963, true, std::nullopt, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        bool zadava = false;
        TKonceBehu konce;
        const std::optional<TStavVysledku> stav = PripravKonce(
            scena, &auto_, p.start, p.cil,
            [&](TKonceBehu& k) {
                // Records that the callback was reached, which is how the test sees whether the
                // question came before or after the refusal.
                zadava = true;
                if (p.zadano) {
                    k.start = std::make_unique<TKonfiguraceAuto>(p.start.x, p.start.y, 0);
                    k.cil = std::make_unique<TKonfiguraceAuto>(p.cil.x, p.cil.y, p.natoceniCile);
                }
                return p.zadano;
            },
            konce);
        // An empty status covers two outcomes, ends that passed and a cancelled question. The
        // caller tells them apart by whether konce was filled, which is checked below.
        EXPECT_EQ(stav, p.stav);
        EXPECT_EQ(zadava, p.zadava);
        // In the refused cases the callback did supply both ends, yet konce must not come back
        // complete, or a caller looking only at it would start the run.
        EXPECT_EQ(konce.start != nullptr && konce.cil != nullptr, p.bezi);
        if (p.bezi) {
            EXPECT_EQ(konce.cil->x, p.cil.x);
        }
    }
}

// The poses are the configurations the window's replay reaches: ProvedAkci of every action for
// one time unit from the previous configuration, bit for bit, over random actions.
TEST_F(AnalyzaTest, PolohyJakoPrehravani) {
    const struct {
        const TModel* model;
        std::unique_ptr<TKonfigurace> start;
    } pripady[] = {
        {&auto_, std::make_unique<TKonfiguraceAuto>(500, 500, 0.3)},
        {&diff, std::make_unique<TKonfiguraceDiff>(500, 500, -2)},
        {&tahac, std::make_unique<TKonfiguraceTahac>(500, 500, 1, 0.8, 0.5)},
    };
    // A fixed seed, shared by the cases in turn, so changing their order or number changes the
    // actions of the later ones. The distribution's output may differ between standard libraries;
    // the test holds for any sequence.
    std::mt19937 nahoda(7);
    for (const auto& p : pripady) {
        std::vector<std::vector<int>> segmenty(3);
        std::uniform_int_distribution<int> akce(0, static_cast<int>(p.model->akce.size()) - 1);
        for (auto& s : segmenty) {
            for (int i = 0; i < 70; ++i) {
                s.push_back(akce(nahoda));
            }
        }
        const auto cesta = Jizda(*p.model, p.model->KopieKonfigurace(*p.start), segmenty);
        const TAnalyzaCesty a = AnalyzujCestu(*cesta, p.model, scena);
        // Three segments of 70 actions plus the start. Segment boundaries must not add poses of
        // their own.
        ASSERT_EQ(a.polohy.size(), 211U);
        auto k = p.model->KopieKonfigurace(*p.start);
        std::size_t i = 0;
        double draha = 0;
        for (const auto& s : cesta->segmenty) {
            for (const TAkce* x : s->akce) {
                bool kolize = false;
                k = p.model->ProvedAkci(*x, *k, nullptr, kolize, 1);
                // Added up in path order, one action at a time, since floating-point sums depend
                // on the order and the comparison below is exact.
                draha += p.model->DelkaAkce(*x);
                // Incremented before use, because pose 0 is the start and the first action leads
                // to pose 1.
                const TPoloha& q = a.polohy[++i];
                EXPECT_EQ(q.x, k->x);
                EXPECT_EQ(q.y, k->y);
                EXPECT_EQ(q.natoceni[0], p.model->NatoceniKonfigurace(*k));
                EXPECT_EQ(q.draha, draha);
                if (const auto* t = dynamic_cast<const TKonfiguraceTahac*>(k.get())) {
                    // The truck's headings are its own at index 0, then the first and the second
                    // trailer's.
                    EXPECT_EQ(a.pocetNatoceni, 3);
                    EXPECT_EQ(q.natoceni[1], t->natoceniPrivesu1);
                    EXPECT_EQ(q.natoceni[2], t->natoceniPrivesu2);
                }
            }
        }
    }
}

// Paths of the real planners on a small scene are valid by the independent check.
class AnalyzaPlanovace : public AnalyzaTest {
protected:
    // Runs before each test of this fixture, so every planner meets a newly seeded generator and
    // the same three obstacles whichever tests ran before it. The enlargement comes last, when all
    // of them are in.
    void SetUp() override {
        RandSeed(2026);
        PridejObdelnik(scena, 300, 300, 500, 500);
        PridejObdelnik(scena, 600, 200, 700, 700);
        PridejObs(scena, {{100, 700}, {250, 650}, {180, 850}});
        scena.ZvetsiPrekazky(10);
    }
    const TKonfiguraceAuto start{60, 200, 0};
    const TKonfiguraceAuto cil{240, 120, 0.5};
};

TEST_F(AnalyzaPlanovace, RRTPlatna) {
    for (const char varianta : {'B', 'Z', 'R'}) {
        SCOPED_TRACE(std::string(1, varianta));
        TMetodaRRT rrt(auto_, scena, GeneratorVlakna());
        // Searches with the same goal tolerances, 4.5 and 0.3, that the analysis is given below;
        // with tighter ones there, a path the planner accepts could be reported as missing the
        // goal.
        ASSERT_TRUE(rrt.HledejCestu(start, cil, nullptr, 5, 4.5, 0.3, varianta, 20 * sekunda));
        const auto cesta = rrt.VytvorCestu();
        const TAnalyzaCesty a = AnalyzujCestu(*cesta, &auto_, scena, {&cil, 4.5, 0.3, true});
        // The reason is an enum class and cannot be streamed, so a failure prints its number and
        // the failing step.
        EXPECT_TRUE(a.metriky.platna) << static_cast<int>(a.neplatnost) << " " << a.chybnyKrok;
        EXPECT_GT(a.metriky.vzdalenostMin, 0);
        // The planner returns the whole drive as one segment, so its action count is the number of
        // steps.
        EXPECT_EQ(a.metriky.kroku, static_cast<int>(cesta->segmenty[0]->akce.size()));
    }
}

// The sampling search may find nothing and return null, so that is asserted before the path is
// used. The last of the tolerances it gets match those of the analysis.
TEST_F(AnalyzaPlanovace, VzorkovaniPlatne) {
    TMetodaA m(auto_, scena, nullptr);
    const auto cesta = m.HledejCestu(start, cil, 'A', 4.5, 0.3, 4.5, 0.3, 4.5, 0.3, false, 5, false,
                                     true, 20 * sekunda);
    ASSERT_NE(cesta, nullptr);
    const TAnalyzaCesty a = AnalyzujCestu(*cesta, &auto_, scena, {&cil, 4.5, 0.3, true});
    EXPECT_TRUE(a.metriky.platna) << static_cast<int>(a.neplatnost) << " " << a.chybnyKrok;
}

// Checks a point robot's path. The graph has to be built before it is searched, and it runs along
// the enlarged outlines, while the analysis measures to the original ones; otherwise a path
// touching an enlarged corner would have distance 0.
TEST_F(AnalyzaPlanovace, GrafViditelnostiPlatny) {
    TGrafViditelnosti g(scena);
    g.VytvorGraf();
    const auto cesta = g.HledejAStar(std::make_unique<TKonfigurace>(60, 200),
                                     std::make_unique<TKonfigurace>(900, 900));
    ASSERT_NE(cesta, nullptr);
    // A second copy of the goal, since the search took over the one it was given. With zero
    // tolerances the polyline has to end at this very point.
    const TKonfigurace konec(900, 900);
    const TAnalyzaCesty a = AnalyzujCestu(*cesta, nullptr, scena, {&konec, 0, 0, false});
    EXPECT_TRUE(a.metriky.platna) << static_cast<int>(a.neplatnost) << " " << a.chybnyKrok;
    // The graph keeps the enlargement's distance from the edges, less at sharp corners.
    EXPECT_GT(a.metriky.vzdalenostMin, 10 / std::sqrt(2.0) - 1e-9);
}

// Poses given as configurations are measured as the same poses of a driven path: each pose's
// verdict and the figures of distance and direction alike; the length is the chords' only.
TEST_F(AnalyzaTest, PolohyMereneJakoJizda) {
    PridejObdelnik(scena, 131.7, 450, 150, 550);
    // The second car hits the wall on its way, 120 + 12 = 132 against 131.7, and keeps driving, so
    // verdicts from the failing pose onwards are compared too.
    const struct {
        const char* nazev;
        const TModel* model;
        std::unique_ptr<TCesta> cesta;
    } pripady[] = {
        {"auto s couvanim", &auto_,
         Jizda(auto_, std::make_unique<TKonfiguraceAuto>(100, 500, 0),
               {Spoj(Spoj(Krat(10, 10), {31}), Krat(10, 10))})},
        {"auto narazi", &auto_,
         Jizda(auto_, std::make_unique<TKonfiguraceAuto>(100, 500, 0), {Krat(25, 10)})},
        {"tahac zataci", &tahac,
         Jizda(tahac, std::make_unique<TKonfiguraceTahac>(300, 200, 0, 0, 0),
               {Krat(15, 3), Krat(5, 10)})},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const TAnalyzaCesty jizda = AnalyzujCestu(*p.cesta, p.model, scena);
        std::vector<std::unique_ptr<TKonfigurace>> konfigurace;
        for (const TPoloha& q : jizda.polohy) {
            // Three headings mark the truck; the other cases are all cars. A differential-drive
            // case would need a branch of its own here.
            if (jizda.pocetNatoceni == 3) {
                konfigurace.push_back(std::make_unique<TKonfiguraceTahac>(
                    q.x, q.y, q.natoceni[0], q.natoceni[1], q.natoceni[2]));
            } else {
                konfigurace.push_back(std::make_unique<TKonfiguraceAuto>(q.x, q.y, q.natoceni[0]));
            }
        }
        const TAnalyzaCesty polohy = AnalyzujPolohy(konfigurace, *p.model, scena);
        // With a model there is one verdict for each pose, the start included, unlike a polyline's
        // one for each piece.
        ASSERT_EQ(polohy.posudky.size(), jizda.polohy.size());
        for (std::size_t i = 0; i < polohy.posudky.size(); ++i) {
            EXPECT_EQ(polohy.posudky[i].neplatnost, jizda.posudky[i].neplatnost) << i;
            EXPECT_EQ(polohy.posudky[i].vzdalenost, jizda.posudky[i].vzdalenost) << i;
            EXPECT_EQ(polohy.polohy[i].x, jizda.polohy[i].x);
        }
        EXPECT_EQ(polohy.metriky.platna, jizda.metriky.platna);
        EXPECT_EQ(polohy.neplatnost, jizda.neplatnost);
        EXPECT_EQ(polohy.chybnyKrok, jizda.chybnyKrok);
        EXPECT_EQ(polohy.metriky.vzdalenostMin, jizda.metriky.vzdalenostMin);
        EXPECT_EQ(polohy.metriky.vzdalenostPrumer, jizda.metriky.vzdalenostPrumer);
        EXPECT_EQ(polohy.metriky.couvani, jizda.metriky.couvani);
        EXPECT_EQ(polohy.metriky.kroku, jizda.metriky.kroku);
        // The straight line between two poses cuts the bend the truck drove, so its length is
        // slightly shorter; a thousandth of the length is allowed for that.
        EXPECT_NEAR(polohy.metriky.delka, jizda.metriky.delka, 1e-3 * jizda.metriky.delka);
    }
    // No poses at all is invalid with its own reason, not a path that is trivially fine.
    EXPECT_FALSE(AnalyzujPolohy(std::span<const std::unique_ptr<TKonfigurace>>{}, auto_, scena)
                     .metriky.platna);
    EXPECT_EQ(
        AnalyzujPolohy(std::span<const std::unique_ptr<TKonfigurace>>{}, auto_, scena).neplatnost,
        TNeplatnost::prazdna);
}

// A polyline's verdicts are its pieces', the failing one ending at the failing pose.
TEST_F(AnalyzaTest, PosudkyLomenePoUsecich) {
    PridejObdelnik(scena, 400, 400, 600, 600);
    const TAnalyzaCesty a =
        AnalyzujCestu(*Lomena({{100, 100}, {300, 300}, {300, 500}, {700, 500}}), nullptr, scena);
    // Four vertices make three pieces and so three verdicts.
    ASSERT_EQ(a.posudky.size(), 3U);
    EXPECT_EQ(a.posudky[0].neplatnost, TNeplatnost::zadna);
    EXPECT_EQ(a.posudky[1].neplatnost, TNeplatnost::zadna);
    // The second piece runs along x = 300, 100 from the block's side at 400.
    EXPECT_EQ(a.posudky[1].vzdalenost, 100);
    EXPECT_EQ(a.posudky[2].neplatnost, TNeplatnost::kolize);
    EXPECT_EQ(a.posudky[2].vzdalenost, 0);
    // Steps count vertices from 0, so the piece with verdict index 2 ends at vertex 3. Here the
    // failing step is one more than the index of its verdict.
    EXPECT_EQ(a.chybnyKrok, 3);
}

// Fixes the exact strings, so renaming one is noticed here. A valid path has the empty name, and
// NeplatneCesty relies on the other reasons having a non-empty one. A new reason needs its own
// line.
TEST(NazevNeplatnosti, KazdyDuvodSvymJmenem) {
    EXPECT_EQ(NazevNeplatnosti(TNeplatnost::zadna), "");
    EXPECT_EQ(NazevNeplatnosti(TNeplatnost::kolize), "collision");
    EXPECT_EQ(NazevNeplatnosti(TNeplatnost::mimoScenu), "outside_scene");
    EXPECT_EQ(NazevNeplatnosti(TNeplatnost::cilMinut), "goal_missed");
    EXPECT_EQ(NazevNeplatnosti(TNeplatnost::prazdna), "empty");
}

} // namespace
