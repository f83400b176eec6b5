#include "Random.h"
#include "RecordingCanvas.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "uPozorovatel.h"
#include "uRRT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <random>
#include <thread>

namespace {

constexpr TSekundy sekunda{1};
constexpr double pi = std::numbers::pi;

// Compares with exact == and no tolerance, because replayed and stored configurations must hold
// the same doubles; a NaN in either one makes them unequal.
bool Stejne(const TKonfiguraceAuto& a, const TKonfiguraceAuto& b) {
    return a.x == b.x && a.y == b.y && a.natoceni == b.natoceni;
}

// The cast is unchecked: use it only on configurations made by the TAuto model, and never on null.
// The reference lasts as long as the configuration it points to.
const TKonfiguraceAuto& Auto(const TKonfigurace* k) {
    return static_cast<const TKonfiguraceAuto&>(*k);
}

class RRTTest : public ::testing::Test {
protected:
    // Reseeding before each test keeps its draws independent of which tests ran earlier in the
    // same process.
    void SetUp() override { RandSeed(123); }
    TScriptedUserInterface ui;
    TAuto model;
    TScene scena{999, 999};
};

TEST_F(RRTTest, NulovyLimitJenKoren) {
    const TKonfiguraceAuto start{100, 100, 0};
    const TKonfiguraceAuto cil{800, 800, 0};
    TMetodaRRT rrt(model, scena, GeneratorVlakna());
    EXPECT_FALSE(rrt.HledejCestu(start, cil, nullptr, 5, 4.5, 0.3, 'B', TSekundy(0)));
    ASSERT_EQ(rrt.uzly.size(), 1U);
    EXPECT_EQ(rrt.nejlepsi, rrt.uzly[0].get());
    const auto cesta = rrt.VytvorCestu();
    ASSERT_NE(cesta->start, nullptr);
    EXPECT_TRUE(Stejne(Auto(cesta->start.get()), start));
    EXPECT_NE(cesta->start.get(), &start);
    ASSERT_EQ(cesta->segmenty.size(), 1U);
    EXPECT_TRUE(cesta->segmenty[0]->akce.empty());
}

// A start or goal outside the scene is refused with the sampling search's message, in every
// variant, before the tree gets its root; the corners are inside.
TEST_F(RRTTest, StartNeboCilMimoScenu) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        TKonfiguraceAuto start;
        TKonfiguraceAuto cil;
        bool mimo;
    } pripady[] = {
        {{-1, 500, 0}, {500, 500, 0}, true},    {{500, 1000, 0}, {500, 500, 0}, true},
        {{500, 500, 0}, {999.5, 5, 0}, true},   {{500, 500, 0}, {5, -0.1, 0}, true},
        {{5000, 5000, 0}, {500, 500, 0}, true}, {{nan, 500, 0}, {500, 500, 0}, true},
        {{0, 0, 0}, {999, 999, 0}, false},
    };
    for (const auto& c : pripady) {
        for (const char varianta : {'B', 'Z', 'R'}) {
            ui.zpravy.clear();
            TMetodaRRT rrt(model, scena, GeneratorVlakna());
            EXPECT_FALSE(
                rrt.HledejCestu(c.start, c.cil, nullptr, 5, 4.5, 0.3, varianta, TSekundy(0)));
            EXPECT_EQ(ui.zpravy.size(), c.mimo ? 1U : 0U) << c.start.x << " " << varianta;
            if (c.mimo) {
                EXPECT_EQ(ui.zpravy[0], "Start nebo cíl leží mimo scénu");
            }
            EXPECT_EQ(rrt.uzly.size(), c.mimo ? 0U : 1U) << c.start.x << " " << varianta;
        }
    }
}

TEST_F(RRTTest, StartVCiliBaZPridajiUzel) {
    const TKonfiguraceAuto k{500, 500, 0.5};
    for (const char varianta : {'B', 'Z'}) {
        TMetodaRRT rrt(model, scena, GeneratorVlakna());
        EXPECT_TRUE(rrt.HledejCestu(k, k, nullptr, 1, 4.5, 0.3, varianta, 10 * sekunda));
        EXPECT_GE(rrt.uzly.size(), 2U) << varianta;
        EXPECT_NE(rrt.nejlepsi, rrt.uzly[0].get());
    }
}

TEST_F(RRTTest, StartVCiliRPoPrvniDavce) {
    const TKonfiguraceAuto k{500, 500, 0.5};
    TMetodaRRT rrt(model, scena, GeneratorVlakna());
    EXPECT_TRUE(rrt.HledejCestu(k, k, nullptr, 5, 4.5, 0.3, 'R', 60 * sekunda));
    EXPECT_GT(rrt.uzly.size(), 1U);
    EXPECT_LE(rrt.uzly.size(), 1002U);
    EXPECT_EQ(rrt.nejlepsi, rrt.uzly[0].get()); // the root, at distance 0, keeps its place
}

TEST_F(RRTTest, UzavrenyRobotNepridaUzel) {
    ZavriAutoNa100x500(scena);
    const TKonfiguraceAuto start{100, 500, 0};
    ASSERT_FALSE(model.Kolize(scena, start));
    const TKonfiguraceAuto cil{800, 800, 0};
    TMetodaRRT rrt(model, scena, GeneratorVlakna());
    EXPECT_FALSE(rrt.HledejCestu(start, cil, nullptr, 5, 4.5, 0.3, 'B', 0.05 * sekunda));
    EXPECT_EQ(rrt.uzly.size(), 1U);
}

// The key property: every node is what replaying its actions one time unit at a time gives, and
// no step on the way collides.
TEST_F(RRTTest, PrehraniReprodukujeKazdyUzel) {
    const auto prekazky = GenerujScenu(9, 40);
    const TKonfiguraceAuto start{60, 60, 0.3};
    const TKonfiguraceAuto cil{300, 250, 0};
    ASSERT_FALSE(model.Kolize(*prekazky, start));
    for (const char varianta : {'B', 'Z', 'R'}) {
        RandSeed(7);
        TMetodaRRT rrt(model, *prekazky, GeneratorVlakna());
        rrt.HledejCestu(start, cil, nullptr, 5, 4.5, 0.3, varianta, 0.3 * sekunda);
        ASSERT_GT(rrt.uzly.size(), 20U) << varianta;
        for (std::size_t i = 1; i < rrt.uzly.size(); ++i) {
            const TUzelRRT& u = *rrt.uzly[i];
            std::unique_ptr<TKonfigurace> k = model.KopieKonfigurace(*u.rodic->konfigurace);
            for (int t = 0; t < rrt.dobaAkce; ++t) {
                bool kolize = true;
                k = model.ProvedAkci(*u.akce, *k, prekazky.get(), kolize, 1);
                ASSERT_FALSE(kolize) << varianta << " node " << i;
            }
            ASSERT_TRUE(Stejne(Auto(k.get()), Auto(u.konfigurace))) << varianta << " node " << i;
        }
        const auto cesta = rrt.VytvorCestu();
        EXPECT_EQ(cesta->segmenty[0]->akce.size() % 5, 0U);
        std::unique_ptr<TKonfigurace> k = model.KopieKonfigurace(*cesta->start);
        for (const TAkce* a : cesta->segmenty[0]->akce) {
            bool kolize = false;
            k = model.ProvedAkci(*a, *k, nullptr, kolize, 1);
        }
        EXPECT_TRUE(Stejne(Auto(k.get()), Auto(rrt.nejlepsi->konfigurace))) << varianta;
    }
}

TEST_F(RRTTest, StejnySeedStejnyStrom) {
    const TKonfiguraceAuto start{100, 100, 0};
    const TKonfiguraceAuto cil{250, 180, 0.5};
    const auto strom = [&] {
        RandSeed(42);
        TMetodaRRT rrt(model, scena, GeneratorVlakna());
        EXPECT_TRUE(rrt.HledejCestu(start, cil, nullptr, 5, 4.5, 0.3, 'B', 60 * sekunda));
        std::vector<double> stopa;
        for (const auto& u : rrt.uzly) {
            stopa.push_back(u->konfigurace->x);
            stopa.push_back(Auto(u->konfigurace).natoceni);
        }
        return stopa;
    };
    const auto prvni = strom();
    EXPECT_GT(prvni.size(), 4U);
    EXPECT_EQ(strom(), prvni);
}

// A run draws only from the generator it is given: two trees grown at once on two threads, each
// from its own seed, are the trees each grows alone, and the thread's own generator is untouched.
TEST_F(RRTTest, DvaBehyNaDvouVlaknechJakoSamotne) {
    PridejObdelnik(scena, 495, -10, 505, 1010); // the goal cannot be reached
    const TKonfiguraceAuto start{300, 500, 0};
    const TKonfiguraceAuto cil{700, 500, 0};
    const auto strom = [&](std::uint64_t seminko, char varianta) {
        TGenerator generator(seminko);
        TMetodaRRT rrt(model, scena, generator);
        TParametryRRT p;
        p.varianta = varianta;
        p.maxUzlu = 300;
        rrt.HledejCestu(start, cil, nullptr, p, 600 * sekunda);
        std::vector<double> stopa;
        for (const auto& u : rrt.uzly) {
            stopa.push_back(u->konfigurace->x);
            stopa.push_back(Auto(u->konfigurace).natoceni);
        }
        return stopa;
    };
    const std::vector<double> prvni = strom(7, 'B');
    const std::vector<double> druhy = strom(8, 'R');
    ASSERT_GT(prvni.size(), 100U);
    ASSERT_NE(prvni, druhy);
    std::vector<double> prvniVedle;
    std::vector<double> druhyVedle;
    // Workers of a parallel run, as the experiments' threads are: their runs leave the window's
    // interface alone.
    const std::atomic<bool> nezastavovat{false};
    const auto vedle = [&](std::vector<double>& stopa, std::uint64_t seminko, char varianta) {
        const TVlaknoPracovnika pracovnik(nezastavovat);
        stopa = strom(seminko, varianta);
    };
    std::thread a(vedle, std::ref(prvniVedle), 7, 'B');
    std::thread b(vedle, std::ref(druhyVedle), 8, 'R');
    a.join();
    b.join();
    EXPECT_EQ(prvniVedle, prvni);
    EXPECT_EQ(druhyVedle, druhy);
    TGenerator nedotceny(123);
    EXPECT_EQ(Random(), Random(nedotceny));
}

// A car given today's dimensions grows today's tree; a longer wheelbase and a smaller lock grow
// another from the same seed.
TEST_F(RRTTest, RozmeryAutaUrcujiStrom) {
    const TKonfiguraceAuto start{100, 100, 0};
    const TKonfiguraceAuto cil{250, 180, 0.5};
    const auto strom = [&](const TAuto& auto_) {
        RandSeed(42);
        TMetodaRRT rrt(auto_, scena, GeneratorVlakna());
        rrt.maxUzlu = 500;
        rrt.HledejCestu(start, cil, nullptr, 5, 4.5, 0.3, 'B', 60 * sekunda);
        std::vector<double> stopa;
        for (const auto& u : rrt.uzly) {
            stopa.push_back(u->konfigurace->x);
            stopa.push_back(u->konfigurace->y);
            stopa.push_back(Auto(u->konfigurace).natoceni);
        }
        return stopa;
    };
    const auto dnes = strom(model);
    EXPECT_EQ(strom(TAuto(TRozmeryAuta{14, 8, 10, 2, pi / 4})), dnes);
    EXPECT_NE(strom(TAuto(TRozmeryAuta{20, 10, 16, 3, 0.4})), dnes);
}

// Each variant ends at its node bound with its own outcome: B and Z with exactly as many nodes,
// R counting its kept samples too (one extension adds a sample and a node). A seed repeats the
// tree; a run that ends at its limit does not claim the bound.
TEST_F(RRTTest, MezUzluUkonciKazdouVariantu) {
    PridejObdelnik(scena, 495, -10, 505, 1010); // the goal cannot be reached
    const TKonfiguraceAuto start{300, 500, 0};
    const TKonfiguraceAuto cil{700, 500, 0};
    for (const char varianta : variantyRRT) {
        const auto strom = [&] {
            RandSeed(42);
            TMetodaRRT rrt(model, scena, GeneratorVlakna());
            TParametryRRT p;
            p.varianta = varianta;
            p.maxUzlu = 40;
            EXPECT_FALSE(rrt.HledejCestu(start, cil, nullptr, p, 600 * sekunda));
            EXPECT_TRUE(rrt.mezUzlu) << varianta;
            const std::size_t drzeno = rrt.uzly.size() + rrt.vzorky.size();
            EXPECT_GE(drzeno, 40U) << varianta;
            EXPECT_LE(drzeno, varianta == 'R' ? 41U : 40U) << varianta;
            std::vector<double> stopa;
            for (const auto& u : rrt.uzly) {
                stopa.push_back(u->konfigurace->x);
                stopa.push_back(Auto(u->konfigurace).natoceni);
            }
            return stopa;
        };
        const std::vector<double> prvni = strom();
        EXPECT_EQ(strom(), prvni) << varianta;

        TMetodaRRT rrt(model, scena, GeneratorVlakna());
        EXPECT_FALSE(rrt.HledejCestu(start, cil, nullptr, 5, 4.5, 0.3, varianta, TSekundy(0)));
        EXPECT_FALSE(rrt.mezUzlu);
    }
    EXPECT_EQ(PopisParametruRRT().Vychozi().maxUzlu, vychoziMaxUzlu);
}

TEST_F(RRTTest, VzorekOblastiSNekonecnymPolomerem) {
    const TKonfiguraceAuto cil{500, 500, 0};
    TMetodaRRT rrt(model, scena, GeneratorVlakna());
    for (int i = 0; i < 200; ++i) {
        RandSeed(static_cast<std::uint64_t>(1000 + i));
        const double R = Random();
        const double x = Random() * 999;
        RandSeed(static_cast<std::uint64_t>(1000 + i));
        const TKonfigurace& s =
            rrt.VzorekOblasti(cil, std::numeric_limits<double>::infinity(), 0.05);
        if (R < 0.05) {
            EXPECT_EQ(&s, &cil);
        } else {
            EXPECT_EQ(s.x, x); // the first configuration drawn is taken
        }
    }
    EXPECT_GT(rrt.vzorky.size(), 150U);
}

TEST_F(RRTTest, VzorekOblastiVPolomeru) {
    const TKonfiguraceAuto cil{500, 500, 0};
    TMetodaRRT rrt(model, scena, GeneratorVlakna());
    for (int i = 0; i < 100; ++i) {
        RandSeed(static_cast<std::uint64_t>(i));
        const double R = Random();
        RandSeed(static_cast<std::uint64_t>(i));
        const TKonfigurace& s = rrt.VzorekOblasti(cil, 300, 0.05);
        if (R >= 0.05 && R < 0.5) {
            EXPECT_LE(model.Vzdalenost(s, cil), 300);
        }
    }
}

TEST_F(RRTTest, NejblizsiUzelPriShodeBerePrvni) {
    const TKonfiguraceAuto start{100, 100, 0};
    TMetodaRRT rrt(model, scena, GeneratorVlakna());
    rrt.HledejCestu(start, start, nullptr, 5, 0, 0, 'B', TSekundy(0));
    rrt.uzly.push_back(std::make_unique<TUzelRRT>(std::make_unique<TKonfiguraceAuto>(100, 100, 0),
                                                  rrt.uzly[0].get(), model.akce[0]));
    EXPECT_EQ(rrt.NejblizsiUzel(TKonfiguraceAuto{100, 100, 0}), rrt.uzly[0].get());
    EXPECT_EQ(rrt.NejblizsiUzel(TKonfiguraceAuto{90, 100, pi}), rrt.uzly[0].get());
}

TEST_F(RRTTest, NejlepsiAkceMireKCiliAVynechaKolize) {
    const TKonfiguraceAuto start{500, 500, 0};
    TMetodaRRT rrt(model, scena, GeneratorVlakna());
    rrt.HledejCestu(start, start, nullptr, 5, 0, 0, 'B', TSekundy(0));
    EXPECT_EQ(rrt.NejlepsiAkce(*rrt.uzly[0], TKonfiguraceAuto{505, 500, 0}), model.akce[10]);
    EXPECT_EQ(rrt.NejlepsiAkce(*rrt.uzly[0], TKonfiguraceAuto{495, 500, 0}), model.akce[31]);
    // A wall just ahead: the straight action collides, and backwards wins.
    PridejObdelnik(scena, 514, 400, 520, 600);
    EXPECT_NE(rrt.NejlepsiAkce(*rrt.uzly[0], TKonfiguraceAuto{530, 500, 0}), model.akce[10]);
}

TEST_F(RRTTest, KresleniStromuAUdalosti) {
    const TKonfiguraceAuto start{100, 100, 0};
    const TKonfiguraceAuto cil{250, 180, 0.5};
    TRecordingCanvas obraz;
    TMetodaRRT rrt(model, scena, GeneratorVlakna());
    TKresleniBehu kresleni(obraz, 2.0);
    rrt.HledejCestu(start, cil, &kresleni, 5, 4.5, 0.3, 'B', 0.2 * sekunda);
    ASSERT_GT(rrt.uzly.size(), 1U);
    const auto body = obraz.Jen(TRecordingCanvas::Druh::SetPixel);
    ASSERT_EQ(body.size(), rrt.uzly.size() - 1); // every node but the root, as it is made
    // After every node drawn, and by time besides.
    EXPECT_GE(ui.zpracovaniUdalosti, static_cast<int>(rrt.uzly.size()) - 1);
    const TKonfigurace& k = *rrt.uzly[1]->konfigurace;
    EXPECT_EQ(body[0].body[0], (TPoint{static_cast<int>(std::trunc(2 * k.x)),
                                       static_cast<int>(std::trunc(2 * k.y))}));
    obraz.volani.clear();
    rrt.VykresliStrom(obraz, 1.0);
    EXPECT_EQ(obraz.Jen(TRecordingCanvas::Druh::SetPixel).size(), rrt.uzly.size());
}

// A start boxed in, no drawing and a long limit: no node can be added, yet the window processes
// its events and shows the run, and the user's stop ends it as the limit would, in every variant.
TEST_F(RRTTest, ZastaveniBezKresleniJakoLimit) {
    ZavriAutoNa100x500(scena);
    const TKonfiguraceAuto start{100, 500, 0};
    const TKonfiguraceAuto cil{800, 800, 0};
    for (const char varianta : {'B', 'Z', 'R'}) {
        int udalosti = 0;
        ui.priZpracovaniUdalosti = [&] {
            if (++udalosti == 3) {
                ui.RequestStop();
            }
        };
        TMetodaRRT rrt(model, scena, GeneratorVlakna());
        EXPECT_FALSE(rrt.HledejCestu(start, cil, nullptr, 5, 4.5, 0.3, varianta, 3600 * sekunda));
        EXPECT_EQ(udalosti, 3) << varianta; // it ended at the first poll after the request
        EXPECT_EQ(rrt.uzly.size(), 1U);
        EXPECT_EQ(rrt.nejlepsi, rrt.uzly[0].get());
    }
    ASSERT_FALSE(ui.prubehy.empty());
    EXPECT_EQ(ui.prubehy.back().Text().rfind("RRT: uzlů: 1, ", 0), 0U);
    EXPECT_EQ(ui.prubehy.back().limit, 3600);
    EXPECT_TRUE(ui.zpravy.empty());
}

// Processing events and stopping never change what is computed: a stopped seeded run grows the
// same tree as an unstopped one, as far as it got.
TEST_F(RRTTest, ZastavenyStromJePocatkemCelehoStromu) {
    const TKonfiguraceAuto start{100, 100, 0};
    const TKonfiguraceAuto cil{900, 900, 0.5};
    const auto strom = [&](int zastavitPoUdalostech) {
        RandSeed(77);
        int udalosti = 0;
        ui.priZpracovaniUdalosti = [&] {
            if (++udalosti == zastavitPoUdalostech) {
                ui.RequestStop();
            }
        };
        TMetodaRRT rrt(model, scena, GeneratorVlakna());
        TRecordingCanvas obraz;
        TKresleniBehu kresleni(obraz, 1);
        rrt.HledejCestu(start, cil, &kresleni, 5, 4.5, 0.3, 'B', 0.3 * sekunda);
        std::vector<double> stopa;
        for (const auto& u : rrt.uzly) {
            stopa.push_back(u->konfigurace->x);
            stopa.push_back(u->konfigurace->y);
            stopa.push_back(Auto(u->konfigurace).natoceni);
        }
        return stopa;
    };
    const auto cely = strom(-1);
    const auto zastaveny = strom(40);
    ASSERT_LT(zastaveny.size(), cely.size());
    EXPECT_GT(zastaveny.size(), 3U);
    EXPECT_TRUE(std::equal(zastaveny.begin(), zastaveny.end(), cely.begin()));
}

// The whole tree in one number: every node's parent, action and configuration, bit for bit.
std::uint64_t OtiskStromu(const TMetodaRRT& rrt, const TModel& model) {
    std::uint64_t h = 14695981039346656037ULL;
    // Takes the eight bytes from the lowest up by shifting, so the result does not depend on the
    // machine's byte order.
    const auto pridej = [&h](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h = (h ^ ((v >> (8 * i)) & 0xFF)) * 1099511628211ULL;
        }
    };
    // Addresses differ between runs, so a parent is hashed by its position in the tree. A node has
    // to come after its parent, otherwise at() throws.
    std::map<const TUzelRRT*, std::int64_t> poradi;
    for (const auto& u : rrt.uzly) {
        poradi.emplace(u.get(), static_cast<std::int64_t>(poradi.size()));
        pridej(static_cast<std::uint64_t>(u->rodic ? poradi.at(u->rodic) : -1));
        const auto a = std::find(model.akce.begin(), model.akce.end(), u->akce);
        // An action is hashed as its index in the model's list; the root, which has none, counts
        // as -1.
        pridej(static_cast<std::uint64_t>(u->akce ? a - model.akce.begin() : -1));
        const TKonfigurace& k = *u->konfigurace;
        // Raw bits are stricter than ==: even 0.0 and -0.0 give different hashes.
        pridej(std::bit_cast<std::uint64_t>(k.x));
        pridej(std::bit_cast<std::uint64_t>(k.y));
        pridej(std::bit_cast<std::uint64_t>(model.NatoceniKonfigurace(k)));
        // Only this configuration type has the two extra angles; for others the cast gives null
        // and five values per node are hashed instead of seven.
        if (const auto* t = dynamic_cast<const TKonfiguraceTahac*>(&k)) {
            pridej(std::bit_cast<std::uint64_t>(t->natoceniPrivesu1));
            pridej(std::bit_cast<std::uint64_t>(t->natoceniPrivesu2));
        }
    }
    return h;
}

// Seeded runs that reach the goal, for every model and variant, against the trees recorded from
// the plain algorithm (a linear scan for the nearest node, every obstacle counted for every body
// edge, the step recomputing all it needs) with the same seeds: the same nodes in the same order,
// bit for bit.
TEST(RRTZaznam, StromyJakoPrimyAlgoritmus) {
    TScriptedUserInterface ui;
    const auto scena = GenerujScenu(9, 40);
    const TAuto autoModel;
    const TDiff diff;
    const TTahac tahac;
    const struct {
        const TModel* model;
        char varianta;
        std::unique_ptr<TKonfigurace> start;
        std::unique_ptr<TKonfigurace> cil;
        std::size_t uzlu;
        std::uint64_t otisk;
    } pripady[] = {
        {&autoModel, 'B', std::make_unique<TKonfiguraceAuto>(60, 60, 0.3),
         std::make_unique<TKonfiguraceAuto>(300, 250, 0), 912, 0xf1204f8454abf523ULL},
        {&autoModel, 'Z', std::make_unique<TKonfiguraceAuto>(60, 60, 0.3),
         std::make_unique<TKonfiguraceAuto>(300, 250, 0), 361, 0x7c3090e72ae08bc2ULL},
        {&autoModel, 'R', std::make_unique<TKonfiguraceAuto>(60, 60, 0.3),
         std::make_unique<TKonfiguraceAuto>(300, 250, 0), 1002, 0x0d09b749dfa25aabULL},
        {&diff, 'B', std::make_unique<TKonfiguraceDiff>(60, 60, 0.3),
         std::make_unique<TKonfiguraceDiff>(400, 350, 0), 732, 0xbd907abf12801c1dULL},
        {&diff, 'Z', std::make_unique<TKonfiguraceDiff>(60, 60, 0.3),
         std::make_unique<TKonfiguraceDiff>(400, 350, 0), 532, 0x0196496758b4f6b7ULL},
        {&diff, 'R', std::make_unique<TKonfiguraceDiff>(60, 60, 0.3),
         std::make_unique<TKonfiguraceDiff>(400, 350, 0), 1002, 0xb39f1a7ad64051a8ULL},
        {&tahac, 'B', std::make_unique<TKonfiguraceTahac>(80, 60, 0.3, 0.3, 0.3),
         std::make_unique<TKonfiguraceTahac>(170, 110, 0.3, 0.3, 0.3), 80, 0x02c44c9b247a4708ULL},
        {&tahac, 'Z', std::make_unique<TKonfiguraceTahac>(80, 60, 0.3, 0.3, 0.3),
         std::make_unique<TKonfiguraceTahac>(170, 110, 0.3, 0.3, 0.3), 70, 0xde6207a60439a327ULL},
        {&tahac, 'R', std::make_unique<TKonfiguraceTahac>(80, 60, 0.3, 0.3, 0.3),
         std::make_unique<TKonfiguraceTahac>(170, 110, 0.3, 0.3, 0.3), 630, 0x39c9eeca7952a93bULL},
    };
    for (const auto& p : pripady) {
        ASSERT_FALSE(p.model->Kolize(*scena, *p.start));
        ASSERT_FALSE(p.model->Kolize(*scena, *p.cil));
        RandSeed(31);
        TMetodaRRT rrt(*p.model, *scena, GeneratorVlakna());
        // The limit only guards against a fault; every run ends at the goal long before it.
        ASSERT_TRUE(
            rrt.HledejCestu(*p.start, *p.cil, nullptr, 5, 10, 0.6, p.varianta, 60 * sekunda));
        EXPECT_EQ(rrt.uzly.size(), p.uzlu) << p.varianta;
        EXPECT_EQ(OtiskStromu(rrt, *p.model), p.otisk) << p.varianta;
    }
}

// Every sample of the region variant, bit for bit, in the order drawn.
std::uint64_t OtiskVzorku(const TMetodaRRT& rrt) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const auto& k : rrt.vzorky) {
        for (const double v : {k->x, k->y, rrt.model.NatoceniKonfigurace(*k)}) {
            h = (h ^ std::bit_cast<std::uint64_t>(v)) * 1099511628211ULL;
        }
    }
    return h;
}

// Region runs over several batches, so that the sampler draws in ever smaller regions around the
// goal, against the trees, the samples and the next draw of the generator recorded from the plain
// sampler (a new configuration and a full distance for every draw) with the same seeds.
TEST(RRTZaznam, OblastJakoPrimyAlgoritmus) {
    TScriptedUserInterface ui;
    const auto scena = GenerujScenu(9, 40);
    const TAuto autoModel;
    const TDiff diff;
    const TTahac tahac;
    const struct {
        const TModel* model;
        std::unique_ptr<TKonfigurace> start;
        std::unique_ptr<TKonfigurace> cil;
        std::size_t uzlu;
        std::size_t vzorku;
        std::uint64_t otisk;
        std::uint64_t otiskVzorku;
        double dalsi; // the generator's next draw after the run
    } pripady[] = {
        {&autoModel, std::make_unique<TKonfiguraceAuto>(60, 60, 0.3),
         std::make_unique<TKonfiguraceAuto>(500, 420, 1.0), 3595, 3406, 0xa6c8fcec4ab52d9dULL,
         0xb5e558a800632eadULL, 0x1.938f574cd1bacp-1},
        {&diff, std::make_unique<TKonfiguraceDiff>(60, 60, 0.3),
         std::make_unique<TKonfiguraceDiff>(500, 420, 1.0), 3590, 3411, 0x38d5fddf2fd3901aULL,
         0x4ec7f6d3abae018eULL, 0x1.f9d7b2bb63945p-1},
        {&tahac, std::make_unique<TKonfiguraceTahac>(80, 60, 0.3, 0.3, 0.3),
         std::make_unique<TKonfiguraceTahac>(300, 250, 0.3, 0.3, 0.3), 2998, 4002,
         0x1cfadca63315d308ULL, 0x616cb4674832269fULL, 0x1.f0e89b3f33dd8p-2},
    };
    for (const auto& p : pripady) {
        ASSERT_FALSE(p.model->Kolize(*scena, *p.start));
        ASSERT_FALSE(p.model->Kolize(*scena, *p.cil));
        RandSeed(47);
        TMetodaRRT rrt(*p.model, *scena, GeneratorVlakna());
        TParametryRRT parametry;
        parametry.varianta = 'R';
        parametry.maxVzdalenostCile = 0.5;
        parametry.maxUhelCile = 0.05;
        parametry.maxUzlu = 7000;
        // The node bound ends every run, in its fourth batch.
        EXPECT_FALSE(rrt.HledejCestu(*p.start, *p.cil, nullptr, parametry, 600 * sekunda));
        EXPECT_TRUE(rrt.mezUzlu);
        EXPECT_EQ(rrt.uzly.size(), p.uzlu);
        EXPECT_EQ(rrt.vzorky.size(), p.vzorku);
        EXPECT_EQ(OtiskStromu(rrt, *p.model), p.otisk);
        EXPECT_EQ(OtiskVzorku(rrt), p.otiskVzorku);
        const double dalsi = Random();
        EXPECT_EQ(dalsi, p.dalsi);
    }
}

// One region sample against the plain sampler replayed from the same seed: a new configuration
// and its full distance for every draw, at most 100 002 draws, the last one kept. Radii where the
// first draw qualifies, where some later one does, and where none does.
TEST(RRTZaznam, VzorekOblastiJakoPrimyAlgoritmus) {
    TScriptedUserInterface ui;
    const TScene scena(999, 999);
    const TAuto autoModel;
    const TDiff diff;
    const TTahac tahac;
    const TKonfiguraceAuto cilAuta{500, 400, 2.5};
    const TKonfiguraceDiff cilDiff{500, 400, -3.1};
    const TKonfiguraceTahac cilTahace{500, 400, 3.0, -3.0, 2.9};
    const std::pair<const TModel*, const TKonfigurace*> modely[] = {
        {&autoModel, &cilAuta}, {&diff, &cilDiff}, {&tahac, &cilTahace}};
    for (const auto& [model, cil] : modely) {
        for (const double polomer : {std::numeric_limits<double>::infinity(), 400.0, 60.0, 1e-6}) {
            for (std::uint64_t seed = 1; seed <= 12; ++seed) {
                RandSeed(seed);
                const double R = Random();
                std::unique_ptr<TKonfigurace> primo;
                int losovani = 0;
                if (R >= 0.05) {
                    primo = model->NahodnaKonfigurace(scena, GeneratorVlakna());
                    losovani = 1;
                    for (int i = 0;
                         R < 0.5 && i < 100001 && model->Vzdalenost(*primo, *cil) > polomer; ++i) {
                        primo = model->NahodnaKonfigurace(scena, GeneratorVlakna());
                        ++losovani;
                    }
                }
                const double dalsi = Random();

                RandSeed(seed);
                TMetodaRRT rrt(*model, scena, GeneratorVlakna());
                const TKonfigurace& s = rrt.VzorekOblasti(*cil, polomer, 0.05);
                EXPECT_EQ(Random(), dalsi) << polomer << " " << seed;
                if (!primo) {
                    EXPECT_EQ(&s, cil);
                    continue;
                }
                EXPECT_EQ(s.x, primo->x) << polomer << " " << seed << " " << losovani;
                EXPECT_EQ(s.y, primo->y);
                EXPECT_EQ(model->Vzdalenost(s, *primo), 0);
                EXPECT_EQ(model->NatoceniKonfigurace(s), model->NatoceniKonfigurace(*primo));
                if (polomer == 1e-6 && R < 0.5) {
                    EXPECT_EQ(losovani, 100002);
                }
            }
        }
    }
}

// The index answers as the plain scan from the root, on a tree with many equal distances: nodes
// on a coarse lattice of positions and headings, several at the same configuration, then nodes in
// sorted order, appended directly to the tree between queries.

// The nearest node as a plain scan from the root finds it: the first of the least distance.
const TUzelRRT* NejblizsiPrimo(const TModel& model, const TMetodaRRT& rrt, const TKonfigurace& q) {
    const TUzelRRT* primo = nullptr;
    double nejmensi = std::numeric_limits<double>::infinity();
    for (const auto& u : rrt.uzly) {
        const double d = model.Vzdalenost(q, *u->konfigurace);
        if (d < nejmensi || primo == nullptr) {
            nejmensi = d;
            primo = u.get();
        }
    }
    return primo;
}

TEST(RRTZaznam, NejblizsiUzelJakoPrimyPruchod) {
    TScriptedUserInterface ui;
    const TAuto autoModel;
    const TTahac tahac;
    const TScene scena(999, 999);
    std::mt19937_64 gen(5);
    std::uniform_int_distribution<int> mriz(0, 12);
    for (const TModel* model :
         {static_cast<const TModel*>(&autoModel), static_cast<const TModel*>(&tahac)}) {
        const auto konfigurace = [&](double x, double y,
                                     double t) -> std::unique_ptr<TKonfigurace> {
            if (model == &tahac) {
                return std::make_unique<TKonfiguraceTahac>(x, y, t, t, t);
            }
            return std::make_unique<TKonfiguraceAuto>(x, y, t);
        };
        const auto k0 = konfigurace(300, 300, 0);
        TMetodaRRT rrt(*model, scena, GeneratorVlakna());
        rrt.HledejCestu(*k0, *k0, nullptr, 5, 0, 0, 'B', TSekundy(0));
        int ruznych = 0;
        for (int n = 0; n < 3000; ++n) {
            // The last thousand come in sorted order along a line, as no tree would grow.
            const double x = n < 2000 ? 300 + 5 * mriz(gen) : 260 + 0.1 * (n - 2000);
            const double y = n < 2000 ? 300 + 5 * mriz(gen) : x;
            rrt.uzly.push_back(std::make_unique<TUzelRRT>(konfigurace(x, y, 0.5 * (mriz(gen) - 6)),
                                                          rrt.uzly[0].get(), model->akce[0]));
            if (n % 10 != 0) {
                continue;
            }
            const auto q = konfigurace(290 + 2.5 * mriz(gen) * 3, 290 + 2.5 * mriz(gen) * 3,
                                       0.5 * (mriz(gen) - 6));
            const TUzelRRT* primo = NejblizsiPrimo(*model, rrt, *q);
            ASSERT_EQ(rrt.NejblizsiUzel(*q), primo) << n;
            ruznych += primo != rrt.uzly[0].get() ? 1 : 0;
        }
        EXPECT_GT(ruznych, 100);
    }
}

// The same across the turn at ±π: headings on both sides of it and on it (π and −π are one
// heading), a few beyond it by whole turns, the tractor's trailers turned apart, on a lattice of
// positions so that the headings decide and distances tie.
TEST(RRTZaznam, NejblizsiUzelPresPi) {
    TScriptedUserInterface ui;
    const TAuto autoModel;
    const TDiff diff;
    const TTahac tahac;
    const TScene scena(999, 999);
    constexpr double pi = std::numbers::pi;
    const double natoceni[] = {pi, -pi, pi - 0.01, -pi + 0.01,    pi - 0.3,     -pi + 0.3,
                               0,  0.3, -0.3,      2 * pi - 0.01, -3 * pi + 0.2};
    std::mt19937_64 gen(7);
    std::uniform_int_distribution<int> mriz(0, 6);
    std::uniform_int_distribution<int> uhel(0, static_cast<int>(std::size(natoceni)) - 1);
    for (const TModel* model :
         {static_cast<const TModel*>(&autoModel), static_cast<const TModel*>(&diff),
          static_cast<const TModel*>(&tahac)}) {
        const auto konfigurace = [&](double x, double y) -> std::unique_ptr<TKonfigurace> {
            const double t = natoceni[uhel(gen)];
            if (model == &tahac) {
                return std::make_unique<TKonfiguraceTahac>(x, y, t, natoceni[uhel(gen)],
                                                           natoceni[uhel(gen)]);
            }
            if (model == &diff) {
                return std::make_unique<TKonfiguraceDiff>(x, y, t);
            }
            return std::make_unique<TKonfiguraceAuto>(x, y, t);
        };
        const auto k0 = konfigurace(300, 300);
        TMetodaRRT rrt(*model, scena, GeneratorVlakna());
        rrt.HledejCestu(*k0, *k0, nullptr, 5, 0, 0, 'B', TSekundy(0));
        int ruznych = 0;
        for (int n = 0; n < 2000; ++n) {
            rrt.uzly.push_back(
                std::make_unique<TUzelRRT>(konfigurace(300 + 4 * mriz(gen), 300 + 4 * mriz(gen)),
                                           rrt.uzly[0].get(), model->akce[0]));
            if (n % 5 != 0) {
                continue;
            }
            const auto q = konfigurace(298 + 4 * mriz(gen), 298 + 4 * mriz(gen));
            const TUzelRRT* primo = NejblizsiPrimo(*model, rrt, *q);
            ASSERT_EQ(rrt.NejblizsiUzel(*q), primo) << n;
            ruznych += primo != rrt.uzly[0].get() ? 1 : 0;
        }
        EXPECT_GT(ruznych, 100);
    }
    EXPECT_TRUE(ui.zpravy.empty());
}

} // namespace
