#include "Cesty.h"
#include "Random.h"
#include "RecordingCanvas.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "uPozorovatel.h"
#include "uTrans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

double Delka(const TSegment& s) {
    return std::hypot(s.x2 - s.x1, s.y2 - s.y1);
}

// A transformation whose local searches answer from a script: a negative entry fails (null), any
// other entry gives a path of that many copies of one action. Every call is recorded.
class TSkriptovanaTransformace : public Ttrans {
public:
    struct TVolani {
        bool jemne;
        double x, y, natoceni; // where the search started
        const TKonfigurace* cil;
        bool presnyCil;
    };

    TSkriptovanaTransformace(const TParametryTrans& p, const TAkce& akce0)
        : Ttrans(p, GeneratorVlakna()), akce(akce0) {}

    std::deque<int> odpovedi;
    TSeznamAkci prvniJizda; // when set, the first successful answer drives these instead
    std::vector<TVolani> volani;
    const TAkce& akce;

protected:
    std::unique_ptr<TCesta> HledejUsek(const TKonfigurace& z, const TKonfigurace& k,
                                       const TNastaveniUseku& nastaveni, bool presnyCil) override {
        volani.push_back({nastaveni.zavisleAkce, z.x, z.y, parametry.model->NatoceniKonfigurace(z),
                          &k, presnyCil});
        if (odpovedi.empty()) {
            ADD_FAILURE() << "a search the script did not expect";
            return nullptr;
        }
        const int n = odpovedi.front();
        odpovedi.pop_front();
        if (n < 0) {
            return nullptr;
        }
        auto cesta = std::make_unique<TCesta>();
        cesta->start = parametry.model->KopieKonfigurace(z);
        cesta->segmenty.push_back(std::make_unique<TSegment>());
        cesta->segmenty[0]->akce.assign(static_cast<std::size_t>(n), &akce);
        if (n > 0 && !prvniJizda.empty()) {
            cesta->segmenty[0]->akce = std::move(prvniJizda);
            prvniJizda.clear();
        }
        return cesta;
    }
};

class TransTest : public ::testing::Test {
protected:
    TransTest() {
        parametry.scena = &scena;
        parametry.model = &model;
        parametry.parametryGA = VychoziParametryGATransformace();
        parametry.viceVlaken = false;
    }

    // A path along the given vertices, its subgoals placed and its start at the first vertex
    // with heading natoceni.
    std::unique_ptr<TCesta> Cesta(const std::vector<TBod>& vrcholy, double natoceni = 0) {
        auto cesta = std::make_unique<TCesta>();
        for (std::size_t i = 0; i + 1 < vrcholy.size(); ++i) {
            cesta->segmenty.push_back(
                Segment(vrcholy[i].x, vrcholy[i].y, vrcholy[i + 1].x, vrcholy[i + 1].y));
        }
        Ttrans(parametry, GeneratorVlakna()).DopocitejKonfigurace(*cesta);
        cesta->start = std::make_unique<TKonfiguraceAuto>(vrcholy[0].x, vrcholy[0].y, natoceni);
        return cesta;
    }

    // The car's action straight ahead: one scene unit per time unit along the heading.
    const TAkce& Rovne() const {
        for (const TAkce* a : model.akce) {
            if (a->u1 > 0 && a->u2 == 0) {
                return *a;
            }
        }
        throw std::logic_error("no straight action");
    }

    TScriptedUserInterface ui;
    TAuto model;
    TScene scena{999, 999};
    TParametryTrans parametry;
};

TEST_F(TransTest, DlouheUseckySePuliNaStejneDily) {
    parametry.maxDelkaHrany = 300;
    TCesta cesta;
    cesta.segmenty.push_back(Segment(100, 100, 800, 100)); // 700 → four of 175
    cesta.segmenty.push_back(Segment(800, 100, 800, 400)); // exactly the limit: kept
    EXPECT_TRUE(Ttrans(parametry, GeneratorVlakna()).RozdelDlouheUsecky(cesta));
    ASSERT_EQ(cesta.segmenty.size(), 5U);
    double x = 100;
    for (int i = 0; i < 4; ++i) {
        const TSegment& s = *cesta.segmenty[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(s.x1, x);
        EXPECT_DOUBLE_EQ(Delka(s), 175);
        EXPECT_EQ(s.y1, 100);
        EXPECT_EQ(s.y2, 100);
        x += 175;
    }
    EXPECT_EQ(cesta.segmenty[3]->x2, 800);
    EXPECT_EQ(cesta.segmenty[4]->y2, 400);
    EXPECT_FALSE(Ttrans(parametry, GeneratorVlakna()).RozdelDlouheUsecky(cesta));
    EXPECT_EQ(cesta.segmenty.size(), 5U);
}

TEST_F(TransTest, PodcileNaUsecceAKratkaUseckaMaJedenUprostred) {
    parametry.vzdalenostPodcile = 30;
    TCesta cesta;
    cesta.segmenty.push_back(Segment(100, 100, 190, 100)); // exactly 3 · 30: two subgoals
    cesta.segmenty.push_back(Segment(190, 100, 190, 189)); // 89: the midpoint alone
    Ttrans(parametry, GeneratorVlakna()).DopocitejKonfigurace(cesta);
    const TSegment& dlouha = *cesta.segmenty[0];
    ASSERT_TRUE(dlouha.k1 && dlouha.k2);
    EXPECT_DOUBLE_EQ(dlouha.k1->x, 130);
    EXPECT_DOUBLE_EQ(dlouha.k2->x, 160);
    EXPECT_DOUBLE_EQ(model.NatoceniKonfigurace(*dlouha.k1), 0);
    const TSegment& kratka = *cesta.segmenty[1];
    ASSERT_TRUE(kratka.k1);
    EXPECT_FALSE(kratka.k2);
    EXPECT_DOUBLE_EQ(kratka.k1->y, 144.5);
    EXPECT_DOUBLE_EQ(model.NatoceniKonfigurace(*kratka.k1), std::numbers::pi / 2);
    EXPECT_TRUE(ui.zpravy.empty());
}

TEST_F(TransTest, UseckaBezDelkyNedostanePodcilAJizdaJiMine) {
    auto cesta = Cesta({{100, 500}, {200, 500}});
    cesta->segmenty.push_back(Segment(200, 500, 200, 500));
    Ttrans(parametry, GeneratorVlakna()).DopocitejKonfigurace(*cesta);
    ASSERT_EQ(ui.zpravy.size(), 1U);
    EXPECT_EQ(ui.zpravy[0], "Chyba v Ttrans.DopocitejKonfigurace");
    EXPECT_FALSE(cesta->segmenty[1]->k1);

    TSkriptovanaTransformace t(parametry, Rovne());
    t.odpovedi = {30, 40, 30}; // k1, k2 of the first segment, the goal
    const TKonfiguraceAuto cil(200, 500, 0);
    EXPECT_TRUE(t.TransformujCestu(*cesta, cil));
    EXPECT_EQ(t.volani.size(), 3U);
}

// The close search first when the headings differ by at most 0.35 (exactly 0.35 included);
// the coarse one when it finds nothing, or alone above 0.35. A path without actions is a failed
// attempt, not a reason for the coarse search. Only the final goal is exact.
TEST_F(TransTest, JemneHledaniDoRozdiluNatoceni035) {
    struct TPripad {
        double natoceniCile;
        std::deque<int> odpovedi;
        std::vector<bool> jemne; // the searches made, in order
        bool uspech = true;
    };
    const std::vector<TPripad> pripady = {
        {0.35, {5}, {true}},
        {0.35, {-1, 5}, {true, false}},
        {-0.35, {0}, {true}, false}, // nothing driven yet to back up from: the end
        {std::nextafter(0.35, 1.0), {5}, {false}},
    };
    for (const TPripad& p : pripady) {
        TSkriptovanaTransformace t(parametry, Rovne());
        TCesta cesta;
        cesta.segmenty.push_back(Segment(100, 500, 110, 500));
        cesta.start = std::make_unique<TKonfiguraceAuto>(100, 500, 0);
        const TKonfiguraceAuto cil(110, 500, p.natoceniCile);
        t.odpovedi = p.odpovedi;
        ui.zpravy.clear();
        EXPECT_EQ(t.TransformujCestu(cesta, cil), p.uspech) << p.natoceniCile;
        ASSERT_EQ(t.volani.size(), p.jemne.size()) << p.natoceniCile;
        for (std::size_t i = 0; i < p.jemne.size(); ++i) {
            EXPECT_EQ(t.volani[i].jemne, p.jemne[i]) << p.natoceniCile << " search " << i;
            EXPECT_EQ(t.volani[i].cil, &cil);
            EXPECT_TRUE(t.volani[i].presnyCil);
        }
        const std::vector<std::string> zpravy = {
            "Chyba v Ttrans.TransformujCestu: Cesta.segmenty.akce.count = 0"};
        EXPECT_EQ(ui.zpravy, p.uspech ? std::vector<std::string>{} : zpravy);
    }
}

TEST_F(TransTest, NavratOKrokAZpetAzNaStartASedmyNeuspechKonci) {
    // Subgoals headed across the drive, so every attempt is one coarse search.
    TCesta cesta;
    cesta.segmenty.push_back(Segment(100, 500, 400, 500));
    cesta.segmenty[0]->k1 = std::make_unique<TKonfiguraceAuto>(200, 500, 2);
    cesta.segmenty[0]->k2 = std::make_unique<TKonfiguraceAuto>(300, 500, 2);
    cesta.start = std::make_unique<TKonfiguraceAuto>(100, 500, 0);
    const TKonfiguraceAuto cil(400, 500, 2);

    struct TPripad {
        std::deque<int> odpovedi;
        bool uspech;
    };
    const std::vector<TPripad> pripady = {
        // Seven failures in a row end it, after six back-ups of five actions.
        {{40, -1, -1, -1, -1, -1, -1, -1}, false},
        // A success in between starts the count again.
        {{40, -1, -1, -1, -1, -1, -1, 40, -1, -1, -1, -1, -1, -1, 5}, true},
        {{40, -1, -1, -1, -1, -1, -1, 40, -1, -1, -1, -1, -1, -1, -1}, false},
        // Backing up past the first step drives again from the start; with nothing left to
        // take back the next failure ends it.
        {{5, -1, -1}, false},
        {{5, -1, 5, 5}, true},
        {{-1}, false},
    };
    for (const TPripad& p : pripady) {
        TSkriptovanaTransformace t(parametry, Rovne());
        t.odpovedi = p.odpovedi;
        EXPECT_EQ(t.TransformujCestu(cesta, cil), p.uspech);
        EXPECT_TRUE(t.odpovedi.empty()) << "searches left: " << t.odpovedi.size();
        std::size_t akci = 0;
        for (const auto& s : cesta.segmenty) {
            akci += s->akce.size();
        }
        if (!p.uspech) {
            EXPECT_EQ(akci, 0U);
            EXPECT_TRUE(cesta.start && cesta.segmenty[0]->k1 && cesta.segmenty[0]->k2);
        }
        cesta.segmenty[0]->akce.clear();
    }

    // Where each retry starts: one step (five units straight on) back per failure.
    TSkriptovanaTransformace t(parametry, Rovne());
    t.odpovedi = {15, -1, -1, -1, -1}; // the fourth failure has nothing left to take back
    EXPECT_FALSE(t.TransformujCestu(cesta, cil));
    ASSERT_EQ(t.volani.size(), 5U);
    const std::vector<double> xStartu = {100, 115, 110, 105, 100};
    for (std::size_t i = 0; i < xStartu.size(); ++i) {
        EXPECT_DOUBLE_EQ(t.volani[i].x, xStartu[i]) << "search " << i;
        EXPECT_FALSE(t.volani[i].jemne);
    }
    EXPECT_EQ(t.volani[0].cil, cesta.segmenty[0]->k1.get());
    EXPECT_EQ(t.volani[1].cil, cesta.segmenty[0]->k2.get());
    EXPECT_FALSE(t.volani[1].presnyCil);
}

TEST_F(TransTest, JedinaUseckaDostaneVsechnyAkce) {
    auto cesta = Cesta({{100, 500}, {300, 500}});
    TSkriptovanaTransformace t(parametry, Rovne());
    t.odpovedi = {30, 140, 30};
    const TKonfiguraceAuto cil(300, 500, 0);
    ASSERT_TRUE(t.TransformujCestu(*cesta, cil));
    EXPECT_EQ(cesta->segmenty[0]->akce.size(), 200U);
}

// Straight on along three collinear segments of 100: each action goes to the segment whose far
// vertex is still ahead, the last one taking the rest.
TEST_F(TransTest, AkceSeRozdeliPoUseckachVPoradi) {
    auto cesta = Cesta({{100, 500}, {200, 500}, {300, 500}, {400, 500}});
    TSkriptovanaTransformace t(parametry, Rovne());
    t.odpovedi = {30, 40, 60, 40, 60, 40, 60}; // six subgoals and the goal: 330 units
    const TKonfiguraceAuto cil(400, 500, 0);
    ASSERT_TRUE(t.TransformujCestu(*cesta, cil));
    EXPECT_EQ(cesta->segmenty[0]->akce.size(), 100U); // up to and including the vertex
    EXPECT_EQ(cesta->segmenty[1]->akce.size(), 100U);
    EXPECT_EQ(cesta->segmenty[2]->akce.size(), 130U); // past the goal as well
    EXPECT_GT(ui.zpracovaniUdalosti, 0);              // nothing drawn, yet the window is served
}

TEST_F(TransTest, AkceZaOhybemPatriDalsiUsecce) {
    // Straight on to the corner (200, 500), then a left turn and on: the first segment's
    // actions end where the angle at the corner favours the second segment.
    auto cesta = Cesta({{100, 500}, {200, 500}, {200, 700}});
    const TAkce* vlevo = nullptr;
    for (const TAkce* a : model.akce) {
        if (a->u1 > 0 && a->u2 > 0 && (vlevo == nullptr || a->u2 > vlevo->u2)) {
            vlevo = a;
        }
    }
    ASSERT_NE(vlevo, nullptr);
    TSkriptovanaTransformace t(parametry, Rovne());
    t.prvniJizda.assign(100, &Rovne());
    t.prvniJizda.insert(t.prvniJizda.end(), 50, vlevo);
    t.prvniJizda.insert(t.prvniJizda.end(), 100, &Rovne());
    t.odpovedi = {1, 1, 1, 1, 1}; // the drive at the first subgoal, then a step per subgoal
    const TKonfiguraceAuto cil(200, 700, std::numbers::pi / 2);
    const TSeznamAkci jizda = t.prvniJizda;
    ASSERT_TRUE(t.TransformujCestu(*cesta, cil));
    EXPECT_TRUE(t.odpovedi.empty());
    TSeznamAkci vse;
    for (const auto& s : cesta->segmenty) {
        vse.insert(vse.end(), s->akce.begin(), s->akce.end());
    }
    TSeznamAkci ocekavane = jizda;
    ocekavane.insert(ocekavane.end(), 4, &Rovne());
    EXPECT_EQ(vse, ocekavane); // every action once, in driving order
    EXPECT_GE(cesta->segmenty[0]->akce.size(), 100U);
    EXPECT_LT(cesta->segmenty[0]->akce.size(), 150U);
}

// The stop button during the drive: the attempt under way fails and the drive ends there, as a
// failed transformation, without backing up or trying the coarse search.
TEST_F(TransTest, ZastavenaJizdaJeNeuspech) {
    auto cesta = Cesta({{100, 500}, {300, 500}});
    TSkriptovanaTransformace t(parametry, Rovne());
    t.odpovedi = {30, -1};
    ui.priZpracovaniUdalosti = [this] { ui.RequestStop(); };
    const TKonfiguraceAuto cil(300, 500, 0);
    EXPECT_FALSE(t.TransformujCestu(*cesta, cil));
    EXPECT_EQ(t.volani.size(), 2U);
    EXPECT_TRUE(t.volani[1].jemne);
    EXPECT_TRUE(cesta->segmenty[0]->akce.empty());
    ASSERT_EQ(ui.behy.size(), 1U);
    EXPECT_EQ(ui.behy[0], "Podcíl");
}

TEST_F(TransTest, CestaBezUsekuJeNeuspech) {
    TSkriptovanaTransformace t(parametry, Rovne());
    TCesta cesta;
    cesta.start = std::make_unique<TKonfiguraceAuto>(100, 500, 0);
    EXPECT_FALSE(t.TransformujCestu(cesta, TKonfiguraceAuto(200, 500, 0)));
    EXPECT_TRUE(t.volani.empty());
}

} // namespace

namespace {

// The whole transformation on a fixed scene: a wall across the middle with a gap. The drive
// replayed from the path's start one time unit at a time never collides and ends at the goal
// within the local searches' goal tolerances.
struct TModelPripad {
    const char* nazev;
    std::unique_ptr<TModel> (*model)();
    std::unique_ptr<TKonfigurace> (*konfigurace)(double x, double y, double natoceni);
};

class TransCelaTest : public ::testing::TestWithParam<TModelPripad> {};

TEST_P(TransCelaTest, PrehranaJizdaNekolidujeAKonciVCili) {
    TScriptedUserInterface ui;
    RandSeed(7);
    const std::unique_ptr<TModel> model = GetParam().model();
    TScene scena(999, 999);
    PridejObdelnik(scena, 450, 0, 550, 380);
    PridejObdelnik(scena, 450, 620, 550, 999);
    scena.ZvetsiPrekazky(20);
    TParametryTrans p;
    p.scena = &scena;
    p.model = model.get();
    p.parametryGA = VychoziParametryGATransformace();
    p.viceVlaken = false;
    const auto start = GetParam().konfigurace(150, 300, 0);
    const auto cil = GetParam().konfigurace(850, 700, 0);
    Ttrans t(p, GeneratorVlakna());
    const std::unique_ptr<TCesta> cesta = t.HledejCestu(*start, *cil);
    ASSERT_TRUE(cesta);
    ASSERT_FALSE(cesta->segmenty.empty());
    ASSERT_FALSE(cesta->segmenty[0]->akce.empty()) << "the transformation failed";
    for (std::size_t i = 0; i + 1 < cesta->segmenty.size(); ++i) {
        EXPECT_EQ(cesta->segmenty[i]->x2, cesta->segmenty[i + 1]->x1);
        EXPECT_LE(std::hypot(cesta->segmenty[i]->x2 - cesta->segmenty[i]->x1,
                             cesta->segmenty[i]->y2 - cesta->segmenty[i]->y1),
                  p.maxDelkaHrany);
    }
    std::unique_ptr<TKonfigurace> k = model->KopieKonfigurace(*cesta->start);
    int krok = 0;
    for (const auto& s : cesta->segmenty) {
        for (const TAkce* a : s->akce) {
            bool kolize = true;
            k = model->ProvedAkci(*a, *k, &scena, kolize, 1);
            ASSERT_FALSE(kolize) << "step " << krok;
            ++krok;
        }
    }
    double nejdelsiKrok = 0;
    for (const TAkce* a : model->akce) {
        nejdelsiKrok = std::max(nejdelsiKrok, model->DelkaAkce(*a));
    }
    EXPECT_GE(krok * nejdelsiKrok, std::hypot(700, 400)); // the drive covers the distance
    EXPECT_TRUE(model->ShodaKonfiguraci(*k, *cil, 5.0, 0.3, true))
        << k->x << ", " << k->y << " after " << krok << " steps";
    EXPECT_TRUE(ui.zpravy.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Modely, TransCelaTest,
    ::testing::Values(
        TModelPripad{"Auto", [] { return std::unique_ptr<TModel>(std::make_unique<TAuto>()); },
                     [](double x, double y, double f) {
                         return std::unique_ptr<TKonfigurace>(
                             std::make_unique<TKonfiguraceAuto>(x, y, f));
                     }},
        TModelPripad{"Tahac", [] { return std::unique_ptr<TModel>(std::make_unique<TTahac>()); },
                     [](double x, double y, double f) {
                         return std::unique_ptr<TKonfigurace>(
                             std::make_unique<TKonfiguraceTahac>(x, y, f, f, f));
                     }},
        TModelPripad{
            "Diferencialni", [] { return std::unique_ptr<TModel>(std::make_unique<TDiff>()); },
            [](double x, double y, double f) {
                return std::unique_ptr<TKonfigurace>(std::make_unique<TKonfiguraceDiff>(x, y, f));
            }}),
    [](const ::testing::TestParamInfo<TModelPripad>& info) { return info.param.nazev; });

// The fields as a front end read them, assembled over a scene and a model: the one angle field
// holds for the goal too, the rest stays as given, and the progress goes to the observer given.
TEST(ParametryTransformaceTest, SestaveniZPoli) {
    TScene scena(999, 999);
    TAuto model;
    TRecordingCanvas obraz;
    TKresleniBehu kresleni(obraz, 0.5);
    TParametryTrans pole;
    pole.minUhelStartu = 1.25;
    pole.minUhelCile = 2.8;
    pole.minDelkaHrany = 45;
    pole.viceVlaken = false;
    for (TPozorovatelBehu* kam :
         {static_cast<TPozorovatelBehu*>(nullptr), static_cast<TPozorovatelBehu*>(&kresleni)}) {
        const TParametryTrans p = ParametryTransformace(pole, scena, &model, kam);
        EXPECT_EQ(p.minUhelStartu, 1.25);
        EXPECT_EQ(p.minUhelCile, 1.25);
        EXPECT_EQ(p.minDelkaHrany, 45);
        EXPECT_FALSE(p.viceVlaken);
        EXPECT_EQ(p.scena, &scena);
        EXPECT_EQ(p.model, &model);
        EXPECT_EQ(p.pozorovatel, kam);
    }
}

} // namespace
