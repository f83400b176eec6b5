#include "RecordingCanvas.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "Thread.h"
#include "uAstar.h"
#include "uFce.h"
#include "uPozorovatel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr TSekundy sekunda{1};
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
const std::string mimoScenu = "Start nebo cíl leží mimo scénu";

// Every field of a configuration of any of the three models, for exact comparisons.
std::vector<double> Stopa(const TKonfigurace& k) {
    if (const auto* a = dynamic_cast<const TKonfiguraceAuto*>(&k)) {
        return {a->x, a->y, a->natoceni};
    }
    if (const auto* d = dynamic_cast<const TKonfiguraceDiff*>(&k)) {
        return {d->x, d->y, d->natoceni};
    }
    const auto& t = dynamic_cast<const TKonfiguraceTahac&>(k);
    return {t.x, t.y, t.natoceni, t.natoceniPrivesu1, t.natoceniPrivesu2};
}

// The group's fields with the search's own goal rule and limit.
struct TParametry : TParametryVzorkovani {
    bool presnyCil = true;
    TSekundy limit = 60 * sekunda;
};

std::unique_ptr<TCesta> Spust(TMetodaA& m, const TKonfigurace& start, const TKonfigurace& cil,
                              const TParametry& p) {
    return m.HledejCestu(start, cil, p, p.presnyCil, p.limit);
}

int Index(const TSeznamAkci& seznam, const TAkce* a) {
    return static_cast<int>(std::find(seznam.begin(), seznam.end(), a) - seznam.begin());
}

// The indices of the actions of a list of nodes.
std::vector<int> IndexyAkci(const TSeznamAkci& seznam,
                            const std::vector<std::unique_ptr<TUzelA>>& uzly, std::size_t od) {
    std::vector<int> v;
    for (std::size_t i = od; i < uzly.size(); ++i) {
        v.push_back(Index(seznam, uzly[i]->akce));
    }
    return v;
}

// Every node reachable from the cell heads of a grid.
std::set<const TUzelA*> UzlyMrizky(const TObsazenost& o) {
    std::set<const TUzelA*> uzly;
    for (int i = 0; i < o.Sloupcu(); ++i) {
        for (int j = 0; j < o.Radku(); ++j) {
            for (const TUzelA* u = o.Hlava(i, j); u != nullptr; u = u->dalsiVBunce) {
                uzly.insert(u);
            }
        }
    }
    return uzly;
}

// Replays the path from its start one time unit at a time, testing every step for collision.
struct TPrehrani {
    std::unique_ptr<TKonfigurace> konec;
    int kolizi = 0;
};
TPrehrani Prehraj(const TModel& model, const TScene& scena, const TCesta& cesta) {
    TPrehrani p;
    p.konec = model.KopieKonfigurace(*cesta.start);
    for (const auto& segment : cesta.segmenty) {
        for (const TAkce* a : segment->akce) {
            bool kolize = true;
            p.konec = model.ProvedAkci(*a, *p.konec, &scena, kolize, 1);
            p.kolizi += kolize ? 1 : 0;
        }
    }
    return p;
}

// A found path must drive from the start without a collision and end within the goal
// tolerances, exactly at the end node of the search.
void OverCestu(const TModel& model, const TScene& scena, const TMetodaA& m, const TCesta& cesta,
               const TKonfigurace& start, const TKonfigurace& cil, const TParametry& p) {
    ASSERT_NE(cesta.start, nullptr);
    EXPECT_EQ(Stopa(*cesta.start), Stopa(start));
    EXPECT_NE(cesta.start.get(), &start);
    ASSERT_EQ(cesta.segmenty.size(), 1U);
    EXPECT_EQ(cesta.segmenty[0]->akce.size() % static_cast<std::size_t>(p.dobaAkce), 0U);
    const TPrehrani prehrani = Prehraj(model, scena, cesta);
    EXPECT_EQ(prehrani.kolizi, 0);
    EXPECT_TRUE(model.ShodaKonfiguraci(*prehrani.konec, cil, p.maxVzdalenostCile, p.maxUhelCile,
                                       p.presnyCil));
    const TUzelA* konec = m.KoncovyUzel();
    ASSERT_NE(konec, nullptr);
    EXPECT_EQ(Stopa(*prehrani.konec), Stopa(*konec->konfigurace));
    // The goal side's join wins when there is one.
    if (m.vysledekCil.load() != nullptr) {
        EXPECT_EQ(konec, m.vysledekCil.load());
    }
}

// A start and a goal on a generated scene where the car stands free, the goal about vzdalenost
// from the start; chosen by a fixed walk over candidate places.
std::pair<TKonfiguraceAuto, TKonfiguraceAuto> VolnaDvojice(const TScene& scena, const TModel& model,
                                                           double vzdalenost) {
    const auto volna = [&](const TKonfiguraceAuto& k) {
        return !model.Kolize(scena, k) && !scena.BodVPrekazce({k.x, k.y}) &&
               !scena.BodVPrekazce(
                   {k.x + 5 * std::cos(k.natoceni), k.y + 5 * std::sin(k.natoceni)});
    };
    for (int i = 0; i < 10000; ++i) {
        const double x = 60 + (i * 53) % 820;
        const double y = 60 + (i * 97) % 820;
        const TKonfiguraceAuto s{x, y, 0.4 * (i % 7) - 1.2};
        const double smer = 0.9 * (i % 5);
        const TKonfiguraceAuto c{x + vzdalenost * std::cos(smer), y + vzdalenost * std::sin(smer),
                                 0.3 * (i % 3)};
        if (volna(s) && volna(c)) {
            return {s, c};
        }
    }
    ADD_FAILURE() << "no free start and goal";
    return {};
}

class AstarTest : public ::testing::Test {
protected:
    TScriptedUserInterface ui;
    TAuto model;
    TScene scena{999, 999};
};

// ---------------------------------------------------------------------------------------------
// Cases run in one thread and in two.

class AstarVlakna : public AstarTest, public ::testing::WithParamInterface<bool> {
protected:
    TParametry P() const {
        TParametry p;
        p.viceVlaken = GetParam();
        return p;
    }
};

INSTANTIATE_TEST_SUITE_P(Vlakna, AstarVlakna, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "DveVlakna" : "JednoVlakno";
                         });

TEST_P(AstarVlakna, NulovyLimitNeexpandujeNic) {
    const TKonfiguraceAuto start{100, 100, 0};
    const TKonfiguraceAuto cil{104, 100, 0}; // a join would succeed at the first expansion
    TParametry p = P();
    p.limit = TSekundy(0);
    TMetodaA m(model, scena, nullptr);
    EXPECT_EQ(Spust(m, start, cil, p), nullptr);
    ASSERT_EQ(m.uzlyStart.size(), 1U);
    ASSERT_EQ(m.uzlyCil.size(), 1U);
    EXPECT_EQ(m.uzlyStart[0]->konfigurace, &start);
    EXPECT_EQ(m.uzlyCil[0]->konfigurace, &cil);
    EXPECT_EQ(m.KoncovyUzel(), nullptr);
    EXPECT_TRUE(ui.zpravy.empty());
}

// The run's watchdog: a worker that does not stop when it should is stopped by the user after
// many event rounds, and the test fails.
struct THlidac {
    TScriptedUserInterface& ui;
    int udalosti = 0;
    bool zasahl = false;
    explicit THlidac(TScriptedUserInterface& ui0) : ui(ui0) {
        ui.priZpracovaniUdalosti = [this] {
            if (++udalosti == 400 && !ui.StopRequested()) {
                zasahl = true;
                ui.RequestStop();
            }
        };
    }
};

// Every action collides: the start tree ends after its root and the search returns null at once;
// in two threads the goal worker stops because the start worker has.
TEST_P(AstarVlakna, UzavrenyStartNenajdeNic) {
    ZavriAutoNa100x500(scena);
    const TKonfiguraceAuto start{100, 500, 0};
    const TKonfiguraceAuto cil{800, 800, 0};
    ASSERT_FALSE(model.Kolize(scena, start));
    TParametry p = P();
    p.limit = 3600 * sekunda;
    const THlidac hlidac(ui);
    TMetodaA m(model, scena, nullptr);
    EXPECT_EQ(Spust(m, start, cil, p), nullptr);
    EXPECT_FALSE(hlidac.zasahl);
    EXPECT_EQ(m.uzlyStart.size(), 1U);
    EXPECT_EQ(m.haldaStart.pocet, 0);
    EXPECT_TRUE(m.startHotov.load() || !GetParam());
    if (!GetParam()) {
        EXPECT_EQ(m.uzlyCil.size(), 1U); // the goal side never had its turn
        ASSERT_FALSE(ui.prubehy.empty());
        EXPECT_EQ(ui.prubehy.back().Text().rfind("Vzorkování: uzly 1 + 1, spojení 0, ", 0), 0U);
    }
    EXPECT_EQ(ui.behy, std::vector<std::string>{"Vzorkování"});
    EXPECT_EQ(ui.ukoncenychBehu, 1);
    EXPECT_TRUE(ui.zpravy.empty());
}

TEST_P(AstarVlakna, StartNeboCilMimoScenu) {
    const struct {
        TKonfiguraceAuto start;
        TKonfiguraceAuto cil;
    } pripady[] = {
        {{-1, 500, 0}, {500, 500, 0}},  {{500, 1000, 0}, {500, 500, 0}},
        {{500, 500, 0}, {999.5, 5, 0}}, {{500, 500, 0}, {5, -0.1, 0}},
        {{nan, 500, 0}, {500, 500, 0}}, {{500, 500, 0}, {500, nan, 0}},
    };
    for (const auto& c : pripady) {
        ui.zpravy.clear();
        TMetodaA m(model, scena, nullptr);
        EXPECT_EQ(Spust(m, c.start, c.cil, P()), nullptr);
        EXPECT_EQ(ui.zpravy, std::vector<std::string>{mimoScenu}) << c.start.x << " " << c.cil.x;
        EXPECT_TRUE(m.uzlyStart.empty());
        EXPECT_TRUE(m.uzlyCil.empty());
    }
    // The corners themselves are inside.
    const TKonfiguraceAuto roh{0, 0, 0};
    const TKonfiguraceAuto protejsi{999, 999, 0};
    ui.zpravy.clear();
    TParametry p = P();
    p.limit = TSekundy(0);
    TMetodaA m(model, scena, nullptr);
    EXPECT_EQ(Spust(m, roh, protejsi, p), nullptr);
    EXPECT_TRUE(ui.zpravy.empty());
    EXPECT_EQ(m.uzlyStart.size(), 1U);
}

// Start and goal coincide: the roots are not compared, but the first free child of the start
// root pairs with the goal root, and its join makes no node.
TEST_P(AstarVlakna, StartRovnyCili) {
    const TKonfiguraceAuto k{500, 500, 0.5};
    TParametry p = P();
    p.dobaAkce = 1;
    p.minVzdalenostUzlu = 0.5; // children one unit away are new, yet near enough to join
    p.minUhelUzlu = 0.05;
    TMetodaA m(model, scena, nullptr);
    const auto cesta = Spust(m, k, k, p);
    ASSERT_NE(cesta, nullptr);
    OverCestu(model, scena, m, *cesta, k, k, p);
    if (!GetParam()) {
        ASSERT_EQ(cesta->segmenty[0]->akce, TSeznamAkci{model.akce[0]});
        EXPECT_EQ(m.vysledekStart.load(), m.uzlyStart[1].get());
        EXPECT_EQ(m.uzlyCil.size(), 1U);
        for (const auto& u : m.uzlyStart) {
            EXPECT_EQ(u->rodic == nullptr, u.get() == m.uzlyStart[0].get()); // no join node
        }
    }
}

// A stop request ends the run as its limit would, in both forms, long before the limit.
TEST_P(AstarVlakna, ZastaveniUzivatelem) {
    PridejObdelnik(scena, 495, -10, 505, 1010); // no path exists
    const TKonfiguraceAuto start{300, 500, 0};
    const TKonfiguraceAuto cil{700, 500, 0};
    int udalosti = 0;
    int poZastaveni = 0;
    ui.priZpracovaniUdalosti = [&] {
        if (ui.StopRequested()) {
            ++poZastaveni;
        }
        if (++udalosti == 3) {
            ui.RequestStop();
        }
    };
    TParametry p = P();
    p.limit = 600 * sekunda;
    TMetodaA m(model, scena, nullptr);
    EXPECT_EQ(Spust(m, start, cil, p), nullptr);
    if (GetParam()) {
        EXPECT_LT(poZastaveni, 100); // both workers ended within a few event rounds
    } else {
        EXPECT_EQ(udalosti, 3); // it ended at the first poll after the request
    }
    EXPECT_GT(m.uzlyStart.size(), 1U);
    EXPECT_GT(m.uzlyCil.size(), 1U);
    EXPECT_EQ(m.KoncovyUzel(), nullptr);
    ASSERT_FALSE(ui.prubehy.empty());
    EXPECT_EQ(ui.prubehy.back().nazev, "Vzorkování");
    EXPECT_EQ(ui.prubehy.back().limit, 600);
    EXPECT_TRUE(ui.zpravy.empty());
}

// A search whose trees reach their node bound ends there with its own outcome, long before its
// limit; one that ends otherwise does not claim it. One thread repeats its trees exactly.
TEST_P(AstarVlakna, MezUzluUkonciHledani) {
    PridejObdelnik(scena, 495, -10, 505, 1010); // no path exists
    const TKonfiguraceAuto start{300, 500, 0};
    const TKonfiguraceAuto cil{700, 500, 0};
    TParametry p = P();
    p.maxUzlu = 300;
    p.limit = 600 * sekunda;
    const auto stopa = [&] {
        TMetodaA m(model, scena, nullptr);
        EXPECT_EQ(Spust(m, start, cil, p), nullptr);
        EXPECT_TRUE(m.mezUzlu.load());
        const std::size_t uzlu = m.uzlyStart.size() + m.uzlyCil.size();
        EXPECT_GE(uzlu, 300U);
        // Past the bound by the children of one expansion per worker at most.
        EXPECT_LT(uzlu, 300 + 2 * model.akce.size());
        std::vector<double> v;
        for (const auto* uzly : {&m.uzlyStart, &m.uzlyCil}) {
            for (const auto& u : *uzly) {
                const std::vector<double> k = Stopa(*u->konfigurace);
                v.insert(v.end(), k.begin(), k.end());
            }
        }
        return v;
    };
    const std::vector<double> prvni = stopa();
    if (!GetParam()) {
        EXPECT_EQ(stopa(), prvni);
    }
    EXPECT_TRUE(ui.zpravy.empty());

    p.limit = TSekundy(0);
    TMetodaA m(model, scena, nullptr);
    EXPECT_EQ(Spust(m, start, cil, p), nullptr);
    EXPECT_FALSE(m.mezUzlu.load());
}

// The key property, for every ordering: a found path driven from its start never collides and
// ends within the goal tolerances.
TEST_P(AstarVlakna, NalezenaCestaJeProjizdna) {
    const auto prekazky = GenerujScenu(9, 40);
    for (const char razeni : {'F', 'D', 'A', 'B'}) {
        const double vzdalenost = razeni == 'F' || razeni == 'D' ? 30 : 150;
        const auto [start, cil] = VolnaDvojice(*prekazky, model, vzdalenost);
        TParametry p = P();
        p.razeni = razeni;
        TMetodaA m(model, *prekazky, nullptr);
        const auto cesta = Spust(m, start, cil, p);
        ASSERT_NE(cesta, nullptr) << razeni;
        OverCestu(model, *prekazky, m, *cesta, start, cil, p);
        EXPECT_FALSE(cesta->segmenty[0]->akce.empty());
    }
    EXPECT_TRUE(ui.zpravy.empty());
}

TEST_P(AstarVlakna, TahacNalezenaCestaJeProjizdna) {
    const TTahac tahac;
    const auto prekazky = GenerujScenu(4, 30);
    const TKonfiguraceTahac start{300, 300, 0, 0, 0};
    const TKonfiguraceTahac cil{360, 330, 0.3, 0.3, 0.3};
    ASSERT_FALSE(tahac.Kolize(*prekazky, start));
    ASSERT_FALSE(tahac.Kolize(*prekazky, cil));
    TParametry p = P();
    TMetodaA m(tahac, *prekazky, nullptr);
    const auto cesta = Spust(m, start, cil, p);
    ASSERT_NE(cesta, nullptr);
    OverCestu(tahac, *prekazky, m, *cesta, start, cil, p);
}

// ---------------------------------------------------------------------------------------------
// The two-thread form on many scenes, for ThreadSanitizer's sake as much as for the result.

TEST(AstarDveVlakna, DvacetScenPrehraniBezKolize) {
    TScriptedUserInterface ui;
    const TAuto model;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const auto prekazky = GenerujScenu(seed, 60);
        const char razeni = "ABDF"[seed % 4];
        // The breadth-first orders fill a disc around each root: a nearer goal keeps them short.
        const auto [start, cil] =
            VolnaDvojice(*prekazky, model, razeni == 'D' || razeni == 'F' ? 40 : 100);
        TParametry p;
        p.viceVlaken = true;
        p.razeni = razeni;
        TMetodaA m(model, *prekazky, nullptr);
        const auto cesta = Spust(m, start, cil, p);
        ASSERT_NE(cesta, nullptr) << "seed " << seed;
        OverCestu(model, *prekazky, m, *cesta, start, cil, p);
        EXPECT_TRUE(m.startHotov.load());
    }
    EXPECT_TRUE(ui.zpravy.empty());
}

// The goal cannot move: its worker stops at once, yet the start worker goes on (it stops early
// only on the goal side's success).
TEST(AstarDveVlakna, CilUzavrenyStartPokracuje) {
    TScriptedUserInterface ui;
    const TAuto model;
    TScene scena{999, 999};
    ZavriAutoNa100x500(scena);
    const TKonfiguraceAuto start{500, 500, 0};
    const TKonfiguraceAuto cil{100, 500, 0};
    TParametry p;
    p.viceVlaken = true;
    p.limit = 0.5 * sekunda;
    TMetodaA m(model, scena, nullptr);
    EXPECT_EQ(Spust(m, start, cil, p), nullptr);
    EXPECT_EQ(m.uzlyCil.size(), 1U);
    EXPECT_GT(m.uzlyStart.size(), 100U);
    EXPECT_TRUE(m.startHotov.load());
}

// Nothing is drawn in two threads, even when a canvas is given.
TEST(AstarDveVlakna, NekresliAniSPlatnem) {
    TScriptedUserInterface ui;
    const TAuto model;
    const TScene scena{999, 999};
    const TKonfiguraceAuto start{100, 100, 0};
    const TKonfiguraceAuto cil{180, 140, 0.5};
    TRecordingCanvas obraz;
    TKresleniBehu kresleni(obraz, 1);
    TParametry p;
    p.viceVlaken = true;
    TMetodaA m(model, scena, &kresleni);
    ASSERT_NE(Spust(m, start, cil, p), nullptr);
    EXPECT_TRUE(obraz.volani.empty());
    EXPECT_EQ(m.pozorovatel, nullptr);
}

// Searches overlapping on several threads, each with its services installed: each search's
// start, end, states, tree sizes and messages reach its own services, and a stop asked of one
// ends its workers and no other search.
TEST(AstarDveVlakna, KazdyBehMaSvojeRozhrani) {
    enum TDruh { nalezeny, zastaveny, mimo };
    const TAuto model;
    const TScene volna{999, 999};
    TScene uzavrena{999, 999};
    ZavriAutoNa100x500(uzavrena);
    const auto hledej = [&](TDruh druh) {
        TScriptedUserInterface ui;
        TParametry p;
        p.viceVlaken = true;
        std::unique_ptr<TCesta> cesta;
        if (druh == zastaveny) {
            // Only the stop ends it: the goal is closed in and the limit a minute away.
            ui.priZpracovaniUdalosti = [&ui] { ui.RequestStop(); };
            TMetodaA m(model, uzavrena, nullptr);
            cesta = Spust(m, TKonfiguraceAuto{500, 500, 0}, TKonfiguraceAuto{100, 500, 0}, p);
            EXPECT_GE(ui.zpracovaniUdalosti, 1);
        } else {
            TMetodaA m(model, volna, nullptr);
            cesta = Spust(m, TKonfiguraceAuto{100, 100, 0},
                          TKonfiguraceAuto{druh == mimo ? 2000.0 : 180.0, 140, 0.5}, p);
        }
        EXPECT_EQ(cesta != nullptr, druh == nalezeny);
        EXPECT_EQ(ui.zpravy,
                  druh == mimo ? std::vector<std::string>{mimoScenu} : std::vector<std::string>{});
        const std::size_t behu = druh == mimo ? 0 : 1;
        EXPECT_EQ(ui.behy.size(), behu);
        EXPECT_EQ(ui.ukoncenychBehu, static_cast<int>(behu));
        for (const TStavBehu& stav : ui.prubehy) {
            EXPECT_EQ(stav.nazev, ui.behy.at(0));
        }
        for (const TScriptedUserInterface::Vzorek& v : ui.vzorky) {
            EXPECT_EQ(v.rada, ui.behy.at(0));
        }
    };
    TScriptedUserInterface testu;
    std::vector<TVlakno> vlakna;
    for (int t = 0; t < 3; ++t) {
        vlakna.emplace_back([&hledej, t] {
            for (int i = 0; i < 6; ++i) {
                hledej(static_cast<TDruh>((t + i) % 3));
            }
        });
    }
    for (TVlakno& v : vlakna) {
        v.Cekej();
    }
    EXPECT_TRUE(testu.zpravy.empty());
    EXPECT_TRUE(testu.behy.empty());
}

// ---------------------------------------------------------------------------------------------
// The steps of the search, one by one.

TEST_F(AstarTest, KoncovyUzelDavaPrednostCili) {
    const TKonfiguraceAuto start{100, 100, 0};
    TParametry p;
    p.limit = TSekundy(0);
    TMetodaA m(model, scena, nullptr);
    Spust(m, start, start, p);
    EXPECT_EQ(m.KoncovyUzel(), nullptr);
    m.vysledekStart = m.uzlyStart[0].get();
    EXPECT_EQ(m.KoncovyUzel(), m.uzlyStart[0].get());
    m.vysledekCil = m.uzlyCil[0].get();
    EXPECT_EQ(m.KoncovyUzel(), m.uzlyCil[0].get());
    m.vysledekStart = nullptr;
    EXPECT_EQ(m.KoncovyUzel(), m.uzlyCil[0].get());
}

TEST_F(AstarTest, Mrizka) {
    const struct {
        double sirka, vyska;
        int sloupcu, radku;
    } rozmery[] = {{999, 999, 200, 200}, {1000, 5, 201, 2}, {4.9, 0, 1, 1}, {99999, 3, 20000, 1}};
    for (const auto& r : rozmery) {
        const TObsazenost o(r.sirka, r.vyska, 5);
        EXPECT_EQ(o.Sloupcu(), r.sloupcu) << r.sirka;
        EXPECT_EQ(o.Radku(), r.radku) << r.vyska;
    }
    const TObsazenost o(999, 999, 5);
    const struct {
        double v;
        int bunka;
    } souradnice[] = {{0, 0},     {4.999, 0},  {5, 1},       {-4, 0},  {-6, 0},    {998, 199},
                      {999, 199}, {1004, 199}, {1e300, 199}, {nan, 0}, {-1e300, 0}};
    for (const auto& s : souradnice) {
        EXPECT_EQ(o.Sloupec(s.v), s.bunka) << s.v;
        EXPECT_EQ(o.Radek(s.v), s.bunka) << s.v;
    }
}

TEST_F(AstarTest, MrizkaDrziNejnovejsiNaCele) {
    TObsazenost o(999, 999, 5);
    std::vector<std::unique_ptr<TUzelA>> uzly;
    for (const TBod b : {TBod{101, 501}, TBod{102, 502}, TBod{300, 300}, TBod{104.9, 504.9}}) {
        uzly.push_back(std::make_unique<TUzelA>(std::make_unique<TKonfiguraceAuto>(b.x, b.y, 0)));
        o.Vloz(*uzly.back());
    }
    EXPECT_EQ(o.Hlava(20, 100), uzly[3].get());
    EXPECT_EQ(uzly[3]->dalsiVBunce, uzly[1].get());
    EXPECT_EQ(uzly[1]->dalsiVBunce, uzly[0].get());
    EXPECT_EQ(uzly[0]->dalsiVBunce, nullptr);
    EXPECT_EQ(o.Hlava(60, 60), uzly[2].get());
    EXPECT_EQ(o.Hlava(21, 100), nullptr);
    EXPECT_EQ(o.Hlava(199, 199), nullptr);
}

// Similar nodes are looked for in the 3 × 3 cells around: across a cell border yes, two cells
// away never, whatever the tolerance.
TEST_F(AstarTest, NajdiPodobnyVeTrechKratTrechBunkach) {
    const TKonfiguraceAuto start{101, 501, 0}; // cell (20, 100)
    const TKonfiguraceAuto cil{800, 800, 0};
    const struct {
        TKonfiguraceAuto k;
        double vzdalenost;
        bool najde;
    } pripady[] = {
        {{99, 501, 0}, 4.5, true},     // column 19, across the border
        {{101, 499, 0.2}, 4.5, true},  // row 99
        {{96, 496, 0}, 8, true},       // the diagonal neighbour
        {{109.9, 501, 0}, 20, true},   // column 21
        {{110, 501, 0}, 20, false},    // column 22: not compared although near enough
        {{94.9, 501, 0}, 20, false},   // column 18
        {{101, 511, 0}, 20, false},    // row 102
        {{101, 501, 0.3}, 4.5, false}, // the angle tolerance is strict
        {{105.5, 501, 0}, 4.5, false}, // the distance tolerance is strict
        {{-50, 2000, 0}, 1e9, false},  // far outside the grid: clamped, not indexed outside
        {{101, 501, 2 * std::numbers::pi}, 4.5, true}, // a whole turn is no difference
    };
    for (const auto& c : pripady) {
        TParametry p;
        p.limit = TSekundy(0);
        p.minVzdalenostUzlu = c.vzdalenost;
        TMetodaA m(model, scena, nullptr);
        Spust(m, start, cil, p);
        const TUzelA* najde = m.NajdiPodobny(c.k, m.obsazenostStart);
        EXPECT_EQ(najde, c.najde ? m.uzlyStart[0].get() : nullptr) << c.k.x << " " << c.k.y;
        EXPECT_EQ(m.NajdiPodobny(c.k, m.obsazenostCil), nullptr); // the other tree is not seen
        const TUzelA uzel(std::make_unique<TKonfiguraceAuto>(c.k));
        EXPECT_EQ(m.NajdiPodobny(uzel, m.obsazenostStart), najde);
    }
}

// Join partners: every node of the other tree's 3 × 3 cells within the join tolerances, each as
// its own pair, cells by column then row, each cell newest first.
TEST_F(AstarTest, HledejSpojeniPoradiATolerance) {
    const TKonfiguraceAuto start{101, 501, 0};
    const TKonfiguraceAuto cil{800, 800, 0};
    TParametry p;
    p.limit = TSekundy(0);
    TMetodaA m(model, scena, nullptr);
    Spust(m, start, cil, p);
    const auto pridej = [&](double x, double y, double natoceni) {
        m.uzlyCil.push_back(
            std::make_unique<TUzelA>(std::make_unique<TKonfiguraceAuto>(x, y, natoceni)));
        m.obsazenostCil.Vloz(*m.uzlyCil.back());
        return m.uzlyCil.back().get();
    };
    TUzelA* m1 = pridej(99, 501, 0);       // cell (19, 100)
    TUzelA* m3 = pridej(101.5, 501, 0.29); // cell (20, 100)
    TUzelA* m2 = pridej(101, 499, -0.1);   // cell (20, 99)
    TUzelA* m4 = pridej(102, 502, 0);      // cell (20, 100), newer than m3
    pridej(105.5, 501, 0);                 // exactly 4.5 away: not a partner
    pridej(101, 502, 0.3);                 // the angle is too different
    pridej(100, 506, 0);                   // too far, in a neighbouring cell
    pridej(110, 501, 0);                   // two cells away
    TSpojeni spojeni;
    m.HledejSpojeni(*m.uzlyStart[0], m.obsazenostCil, spojeni);
    ASSERT_EQ(spojeni.size(), 4U);
    const TUzelA* ocekavane[] = {m1, m2, m4, m3};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(spojeni[i].vlastni, m.uzlyStart[0].get());
        EXPECT_EQ(spojeni[i].cizi, ocekavane[i]) << i;
    }
}

// The tractor's join test compares the tractor's heading only.
TEST_F(AstarTest, HledejSpojeniTahaceJenNatoceniTahace) {
    const TTahac tahac;
    const TKonfiguraceTahac start{101, 501, 0, 1, -1};
    const TKonfiguraceTahac cil{103, 501, 0.1, -1, 1};
    TParametry p;
    p.limit = TSekundy(0);
    TMetodaA m(tahac, scena, nullptr);
    Spust(m, start, cil, p);
    TSpojeni spojeni;
    m.HledejSpojeni(*m.uzlyStart[0], m.obsazenostCil, spojeni);
    ASSERT_EQ(spojeni.size(), 1U);
    EXPECT_EQ(spojeni[0].cizi, m.uzlyCil[0].get());
}

// With dependent actions a node is expanded by its own action and that action's neighbours; a
// root by every action.
TEST_F(AstarTest, ZavisleAkce) {
    const TKonfiguraceAuto start{500, 500, 0};
    const TKonfiguraceAuto cil{500, 300, 0};
    const struct {
        int akce;
        std::vector<int> deti;
    } pripady[] = {{10, {10, 9, 11}}, {0, {0, 1}},        {20, {20, 19}},
                   {21, {21, 22}},    {31, {31, 30, 32}}, {41, {41, 40}}};
    for (const bool zeStartu : {true, false}) {
        for (const auto& c : pripady) {
            TParametry p;
            p.limit = TSekundy(0);
            p.zavisleAkce = true;
            p.minVzdalenostUzlu = 1e-9; // every child is new
            p.minUhelUzlu = 1e-9;
            TMetodaA m(model, scena, nullptr);
            Spust(m, start, cil, p);
            const TSeznamAkci& seznam = zeStartu ? model.akce : model.akceZpet;
            auto& uzly = zeStartu ? m.uzlyStart : m.uzlyCil;
            auto& vlastni = zeStartu ? m.obsazenostStart : m.obsazenostCil;
            auto& jina = zeStartu ? m.obsazenostCil : m.obsazenostStart;
            auto& halda = zeStartu ? m.haldaStart : m.haldaCil;
            auto& spojeni = zeStartu ? m.spojeniStart : m.spojeniCil;
            const TKonfigurace& druhyKoren = zeStartu ? cil : start;
            m.Expanduj(*uzly[0], druhyKoren, seznam, vlastni, jina, halda, uzly, spojeni);
            std::vector<int> vsechny(42);
            for (int i = 0; i < 42; ++i) {
                vsechny[static_cast<std::size_t>(i)] = i;
            }
            ASSERT_EQ(IndexyAkci(seznam, uzly, 1), vsechny);
            TUzelA& dite = *uzly[static_cast<std::size_t>(c.akce) + 1];
            const std::size_t pred = uzly.size();
            m.Expanduj(dite, druhyKoren, seznam, vlastni, jina, halda, uzly, spojeni);
            EXPECT_EQ(IndexyAkci(seznam, uzly, pred), c.deti) << c.akce << " " << zeStartu;
            for (std::size_t i = pred; i < uzly.size(); ++i) {
                EXPECT_EQ(uzly[i]->rodic, &dite);
            }
        }
    }
}

// A child within the node tolerances of an earlier node of its own tree is dropped; the rest
// enter the list, the heap and the grid with their costs.
TEST_F(AstarTest, ExpandujVynechaPodobneAKolizni) {
    PridejObdelnik(scena, 480, 480, 520, 491); // the left-hand turns hit it
    const TKonfiguraceAuto start{500, 500, 0};
    const TKonfiguraceAuto cil{700, 560, 0.2};
    for (const char razeni : {'F', 'D', 'A', 'B'}) {
        TParametry p;
        p.limit = TSekundy(0);
        p.razeni = razeni;
        TMetodaA m(model, scena, nullptr);
        Spust(m, start, cil, p);
        auto& koren = static_cast<TUzelA&>(*m.haldaStart.ExtractMin());
        ASSERT_EQ(&koren, m.uzlyStart[0].get());
        m.Expanduj(koren, cil, model.akce, m.obsazenostStart, m.obsazenostCil, m.haldaStart,
                   m.uzlyStart, m.spojeniStart);
        const auto& uzly = m.uzlyStart;
        ASSERT_GT(uzly.size(), 4U) << razeni;
        ASSERT_LT(uzly.size(), 30U) << razeni;
        EXPECT_EQ(m.haldaStart.pocet, static_cast<int>(uzly.size()) - 1);
        const auto vMrizce = UzlyMrizky(m.obsazenostStart);
        EXPECT_EQ(vMrizce.size(), uzly.size());
        std::size_t dalsi = 1;
        for (const TAkce* a : model.akce) {
            bool kolize = true;
            const auto k = model.ProvedAkci(*a, start, &scena, kolize, 5);
            if (dalsi < uzly.size() && uzly[dalsi]->akce == a) {
                const TUzelA& n = *uzly[dalsi];
                EXPECT_FALSE(kolize);
                EXPECT_EQ(Stopa(*n.konfigurace), Stopa(*k));
                EXPECT_EQ(n.rodic, &koren);
                for (std::size_t j = 0; j < dalsi; ++j) {
                    EXPECT_FALSE(model.ShodaKonfiguraci(*uzly[j]->konfigurace, *k, 4.5, 0.3, true));
                }
                EXPECT_EQ(n.g, model.Vzdalenost(start, *k));
                EXPECT_EQ(n.h, model.Vzdalenost(cil, *k));
                const double f = razeni == 'A'   ? n.g + n.h
                                 : razeni == 'B' ? n.h
                                 : razeni == 'D' ? n.g
                                                 : static_cast<double>(dalsi);
                EXPECT_EQ(n.f, f) << razeni;
                EXPECT_GT(n.pozice, 0);
                EXPECT_TRUE(vMrizce.contains(&n));
                ++dalsi;
                continue;
            }
            // Dropped: it collides, or an earlier node of the tree is similar.
            bool podobny = false;
            for (std::size_t j = 0; j < dalsi; ++j) {
                podobny =
                    podobny || model.ShodaKonfiguraci(*uzly[j]->konfigurace, *k, 4.5, 0.3, true);
            }
            EXPECT_TRUE(kolize || podobny) << Index(model.akce, a);
        }
        EXPECT_EQ(dalsi, uzly.size());
        EXPECT_EQ(koren.h, model.Vzdalenost(cil, start));
        EXPECT_EQ(koren.f, razeni == 'A' || razeni == 'B' ? koren.h : 0);
    }
}

// A join whose first step collides leaves one node holding the colliding configuration, and
// nothing else changes.
TEST_F(AstarTest, NapojKolizeNaPrvnimKroku) {
    const TKonfiguraceAuto start{500, 500, 0};
    const TKonfiguraceAuto cil{520, 500, 0};
    TParametry p;
    p.limit = TSekundy(0);
    TMetodaA m(model, scena, nullptr);
    Spust(m, start, cil, p);
    bool bez = false;
    m.uzlyCil.push_back(
        std::make_unique<TUzelA>(model.ProvedAkci(*model.akceZpet[10], cil, nullptr, bez, 5),
                                 m.uzlyCil[0].get(), model.akceZpet[10]));
    TUzelA& b = *m.uzlyCil.back();
    PridejObdelnik(scena, 512.2, 400, 514, 600); // the car's front edge reaches it in one step
    const auto mrizka = UzlyMrizky(m.obsazenostStart);
    EXPECT_EQ(m.Napoj(*m.uzlyStart[0], b, m.uzlyStart, clYellow), nullptr);
    ASSERT_EQ(m.uzlyStart.size(), 2U);
    const TUzelA& o = *m.uzlyStart[1];
    bool kolize = false;
    EXPECT_EQ(Stopa(*o.konfigurace),
              Stopa(*model.ProvedAkci(*model.akce[10], start, nullptr, kolize, 5)));
    EXPECT_EQ(o.rodic, nullptr);
    EXPECT_EQ(o.akce, nullptr);
    EXPECT_EQ(o.pozice, -1);
    EXPECT_EQ(m.haldaStart.pocet, 1);
    EXPECT_EQ(UzlyMrizky(m.obsazenostStart), mrizka);
    EXPECT_TRUE(m.spojeniStart.empty());
}

// A path through a join: the start tree's actions from the start to a, then the forward actions
// of b's branch from b to the goal root, each dobaAkce times.
TEST_F(AstarTest, PoradiAkciSpojeneCesty) {
    const TKonfiguraceAuto start{300, 500, 0};
    const TKonfiguraceAuto cil{400, 520, 0.4};
    for (const int doba : {1, 3}) {
        TParametry p;
        p.limit = TSekundy(0);
        p.dobaAkce = doba;
        p.maxVzdalenostCile = 1000; // the goal test always passes; the order is what matters
        p.maxUhelCile = 4;
        TMetodaA m(model, scena, nullptr);
        Spust(m, start, cil, p);
        bool bez = false;
        const auto dite = [&](auto& uzly, TUzelA* rodic, const TAkce* a) {
            uzly.push_back(std::make_unique<TUzelA>(
                model.ProvedAkci(*a, *rodic->konfigurace, nullptr, bez, doba), rodic, a));
            return uzly.back().get();
        };
        TUzelA* a1 = dite(m.uzlyStart, m.uzlyStart[0].get(), model.akce[20]);
        TUzelA* a2 = dite(m.uzlyStart, a1, model.akce[33]);
        TUzelA* b1 = dite(m.uzlyCil, m.uzlyCil[0].get(), model.akceZpet[5]);
        TUzelA* b2 = dite(m.uzlyCil, b1, model.akceZpet[7]);
        const std::size_t pred = m.uzlyStart.size();
        TUzelA* konec = m.Napoj(*a2, *b2, m.uzlyStart, clYellow);
        ASSERT_NE(konec, nullptr);
        ASSERT_EQ(m.uzlyStart.size(), pred + 2);
        EXPECT_EQ(konec, m.uzlyStart.back().get());
        EXPECT_EQ(m.uzlyStart[pred]->rodic, a2);
        EXPECT_EQ(m.uzlyStart[pred]->akce, model.akce[7]);
        EXPECT_EQ(konec->akce, model.akce[5]);
        const auto cesta = m.VytvorCestu(*konec);
        std::vector<int> indexy;
        for (const TAkce* a : cesta->segmenty[0]->akce) {
            indexy.push_back(Index(model.akce, a));
        }
        std::vector<int> ocekavane;
        for (const int i : {20, 33, 7, 5}) {
            ocekavane.insert(ocekavane.end(), static_cast<std::size_t>(doba), i);
        }
        EXPECT_EQ(indexy, ocekavane);
        // A pair with the goal root makes no node and tests a itself.
        EXPECT_EQ(m.Napoj(*a2, *m.uzlyCil[0], m.uzlyStart, clYellow), a2);
        EXPECT_EQ(m.uzlyStart.size(), pred + 2);
    }
}

// 'F' expands each tree in the order its nodes were made; 'A' does not.
TEST_F(AstarTest, FIFORozvijiVPoradiVytvoreni) {
    const TKonfiguraceAuto start{500, 500, 0};
    const TKonfiguraceAuto cil{900, 150, 0}; // too far for the trees to meet
    for (const char razeni : {'F', 'A'}) {
        TRecordingCanvas obraz;
        ui.ClearStop();
        ui.priZpracovaniUdalosti = [&] {
            if (obraz.volani.size() >= 20000) {
                ui.RequestStop();
            }
        };
        TParametry p;
        p.razeni = razeni;
        TKresleniBehu kresleni(obraz, 1);
        TMetodaA m(model, scena, &kresleni);
        EXPECT_EQ(Spust(m, start, cil, p), nullptr);
        ASSERT_GT(m.uzlyStart.size(), 200U);
        std::map<const TUzelA*, std::size_t> index;
        for (std::size_t i = 0; i < m.uzlyStart.size(); ++i) {
            index[m.uzlyStart[i].get()] = i;
        }
        bool vPoradi = true;
        for (std::size_t i = 2; i < m.uzlyStart.size(); ++i) {
            vPoradi = vPoradi && index[m.uzlyStart[i - 1]->rodic] <= index[m.uzlyStart[i]->rodic];
        }
        EXPECT_EQ(vPoradi, razeni == 'F');
    }
}

// Processing events and stopping never change what is computed: a run stopped early grew the
// beginning of the trees of a run stopped later, node for node.
TEST_F(AstarTest, ZastavenyBehJePocatkemDelsiho) {
    const TKonfiguraceAuto start{300, 500, 0};
    const TKonfiguraceAuto cil{700, 520, 0.5};
    PridejObdelnik(scena, 495, 300, 505, 700);
    const auto stromy = [&](std::size_t kresleni) {
        TRecordingCanvas obraz;
        ui.ClearStop();
        ui.priZpracovaniUdalosti = [&] {
            if (obraz.volani.size() >= kresleni) {
                ui.RequestStop();
            }
        };
        TKresleniBehu pozorovatel(obraz, 1);
        TMetodaA m(model, scena, &pozorovatel);
        EXPECT_EQ(Spust(m, start, cil, TParametry{}), nullptr);
        std::vector<std::vector<double>> stopa;
        for (const auto* uzly : {&m.uzlyStart, &m.uzlyCil}) {
            for (const auto& u : *uzly) {
                stopa.push_back(Stopa(*u->konfigurace));
            }
            stopa.push_back({}); // between the trees
        }
        return std::pair{stopa, m.uzlyStart.size()};
    };
    const auto [kratsi, startKratsi] = stromy(2000);
    const auto [delsi, startDelsi] = stromy(6000);
    ASSERT_GT(startKratsi, 50U);
    ASSERT_GT(startDelsi, startKratsi);
    // The start trees agree as far as the shorter one went, and so do the goal trees.
    EXPECT_TRUE(
        std::equal(kratsi.begin(), kratsi.begin() + static_cast<long>(startKratsi), delsi.begin()));
    const auto cilKratsi = kratsi.begin() + static_cast<long>(startKratsi) + 1;
    const auto cilDelsi = delsi.begin() + static_cast<long>(startDelsi) + 1;
    EXPECT_TRUE(std::equal(cilKratsi, kratsi.end() - 1, cilDelsi));
}

// Drawing while growing: every free child in blue before the similarity test, with events
// processed after each, joins in yellow and green; the trees as black pixels afterwards.
TEST_F(AstarTest, KresleniStromu) {
    const TKonfiguraceAuto start{100, 100, 0};
    const TKonfiguraceAuto cil{250, 180, 0.5};
    TRecordingCanvas obraz;
    TKresleniBehu kresleni(obraz, 2.0);
    TMetodaA m(model, scena, &kresleni);
    ASSERT_NE(Spust(m, start, cil, TParametry{}), nullptr);
    const auto mrizkaStart = UzlyMrizky(m.obsazenostStart);
    const auto mrizkaCil = UzlyMrizky(m.obsazenostCil);
    const auto polygony = obraz.Jen(TRecordingCanvas::Druh::Polygon);
    std::size_t modre = 0;
    std::size_t zlute = 0;
    std::size_t zelene = 0;
    for (const auto& v : polygony) {
        modre += v.stetec == clBlue ? 1 : 0;
        zlute += v.stetec == clYellow ? 1 : 0;
        zelene += v.stetec == clGreen ? 1 : 0;
    }
    EXPECT_EQ(modre + zlute + zelene, polygony.size());
    EXPECT_GE(modre, mrizkaStart.size() + mrizkaCil.size() - 2);
    EXPECT_GE(static_cast<std::size_t>(ui.zpracovaniUdalosti), modre);
    // Join nodes are those outside the grid; the ones that did not collide were drawn.
    const auto drivenJoins = [](const auto& uzly, const auto& mrizka) {
        std::size_t n = 0;
        for (const auto& u : uzly) {
            n += !mrizka.contains(u.get()) && u->akce != nullptr ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(zlute, drivenJoins(m.uzlyStart, mrizkaStart));
    EXPECT_EQ(zelene, drivenJoins(m.uzlyCil, mrizkaCil));
    // The first drawn child lies at the car's first free action from the start.
    bool kolize = false;
    const auto prvni = model.ProvedAkci(*model.akce[0], start, nullptr, kolize, 5);
    ASSERT_FALSE(polygony.empty());
    TRecordingCanvas ocekavane;
    model.Vykresli(ocekavane, *prvni, clBlue, 2.0);
    EXPECT_EQ(polygony[0].body, ocekavane.volani[0].body);

    obraz.volani.clear();
    m.VykresliStromy(obraz, 2.0);
    const auto body = obraz.Jen(TRecordingCanvas::Druh::SetPixel);
    ASSERT_EQ(body.size(), m.uzlyStart.size() + m.uzlyCil.size());
    EXPECT_EQ(body.size(), obraz.volani.size());
    const auto pixel = [](const TKonfigurace& k) {
        return TPoint{static_cast<int>(std::trunc(2 * k.x)), static_cast<int>(std::trunc(2 * k.y))};
    };
    EXPECT_EQ(body[0].body[0], pixel(start));
    EXPECT_EQ(body[m.uzlyStart.size()].body[0], pixel(cil));
    EXPECT_EQ(body.back().body[0], pixel(*m.uzlyCil.back()->konfigurace));
    for (const auto& b : body) {
        EXPECT_EQ(b.pero, clBlack);
    }
}

// ---------------------------------------------------------------------------------------------
// The plain form of the one-thread search: every child allocated before it is tested, the grid a
// map of cell lists. The planner must make the same trees, node for node.

struct TProstyUzel : TUzel {
    TProstyUzel* rodic = nullptr;
    std::unique_ptr<TKonfigurace> vlastni;
};

struct TProstyStrom {
    std::vector<std::unique_ptr<TProstyUzel>> uzly;
    std::map<std::pair<int, int>, std::vector<TProstyUzel*>> bunky; // oldest first
    THeap halda;
    std::deque<std::pair<TProstyUzel*, TProstyUzel*>> spojeni; // (own node, other tree's node)
};

class TProstaMetoda {
public:
    TProstaMetoda(const TModel& model, const TScene& scena, const TParametry& p)
        : model_(model), scena_(scena), p_(p) {}

    // The end node's index in the start or goal list (start: true), or nothing.
    std::optional<std::pair<bool, std::size_t>> Hledej(const TKonfigurace& start,
                                                       const TKonfigurace& cil) {
        cil_ = &cil;
        Koren(start, zeStartu, model_.Vzdalenost(cil, start));
        Koren(cil, zCile, model_.Vzdalenost(cil, start));
        for (;;) {
            if (zeStartu.halda.pocet > 0) {
                Expanduj(zeStartu, zCile, cil, model_.akce);
                if (auto v = Spoj(zeStartu, true)) {
                    return v;
                }
            }
            if (zeStartu.halda.pocet == 0) {
                return std::nullopt;
            }
            if (zCile.halda.pocet > 0) {
                Expanduj(zCile, zeStartu, start, model_.akceZpet);
                if (auto v = Spoj(zCile, false)) {
                    return v;
                }
            }
        }
    }

    TProstyStrom zeStartu;
    TProstyStrom zCile;

private:
    static std::pair<int, int> Bunka(const TKonfigurace& k) {
        return {static_cast<int>(std::trunc(k.x / 5)), static_cast<int>(std::trunc(k.y / 5))};
    }

    template <class F> static void Okoli(TProstyStrom& s, const TKonfigurace& k, F f) {
        const auto [cx, cy] = Bunka(k);
        for (int i = cx - 1; i <= cx + 1; ++i) {
            for (int j = cy - 1; j <= cy + 1; ++j) {
                const auto it = s.bunky.find({i, j});
                if (it != s.bunky.end()) {
                    for (auto u = it->second.rbegin(); u != it->second.rend(); ++u) {
                        f(**u);
                    }
                }
            }
        }
    }

    void Koren(const TKonfigurace& k, TProstyStrom& s, double h) {
        auto u = std::make_unique<TProstyUzel>();
        u->konfigurace = &k;
        u->h = h;
        u->f = p_.razeni == 'A' || p_.razeni == 'B' ? h : 0;
        s.bunky[Bunka(k)].push_back(u.get());
        s.halda.Insert(u.get());
        s.uzly.push_back(std::move(u));
    }

    void Expanduj(TProstyStrom& s, TProstyStrom& jina, const TKonfigurace& cil,
                  const TSeznamAkci& seznam) {
        auto& uzel = static_cast<TProstyUzel&>(*s.halda.ExtractMin());
        const TSeznamAkci akce = p_.zavisleAkce && uzel.akce != nullptr
                                     ? model_.SousedniAkce(seznam, uzel.akce)
                                     : seznam;
        for (const TAkce* a : akce) {
            bool kolize = true;
            auto n = std::make_unique<TProstyUzel>();
            n->vlastni = model_.ProvedAkci(*a, *uzel.konfigurace, &scena_, kolize, p_.dobaAkce);
            n->konfigurace = n->vlastni.get();
            if (kolize) {
                continue;
            }
            bool podobny = false;
            Okoli(s, *n->konfigurace, [&](const TProstyUzel& m) {
                podobny =
                    podobny || model_.ShodaKonfiguraci(*m.konfigurace, *n->konfigurace,
                                                       p_.minVzdalenostUzlu, p_.minUhelUzlu, true);
            });
            if (podobny) {
                continue;
            }
            n->rodic = &uzel;
            n->akce = a;
            n->g = model_.Vzdalenost(*uzel.konfigurace, *n->konfigurace) + uzel.g;
            n->h = model_.Vzdalenost(cil, *n->konfigurace);
            TProstyUzel* u = n.get();
            s.uzly.push_back(std::move(n));
            u->f = p_.razeni == 'A'   ? u->g + u->h
                   : p_.razeni == 'B' ? u->h
                   : p_.razeni == 'D' ? u->g
                                      : static_cast<double>(s.uzly.size() - 1);
            s.halda.Insert(u);
            s.bunky[Bunka(*u->konfigurace)].push_back(u);
            const double natoceni = model_.NatoceniKonfigurace(*u->konfigurace);
            Okoli(jina, *u->konfigurace, [&](TProstyUzel& m) {
                if (std::hypot(m.konfigurace->x - u->konfigurace->x,
                               m.konfigurace->y - u->konfigurace->y) < p_.maxVzdalenostSpojeni &&
                    UhlovaVzdalenost(model_.NatoceniKonfigurace(*m.konfigurace), natoceni) <
                        p_.maxUhelSpojeni) {
                    s.spojeni.emplace_back(u, &m);
                }
            });
        }
    }

    std::optional<std::pair<bool, std::size_t>> Spoj(TProstyStrom& s, bool zeStartu0) {
        if (s.spojeni.empty()) {
            return std::nullopt;
        }
        auto [vlastni, cizi] = s.spojeni.front();
        s.spojeni.pop_front();
        TProstyUzel* hlava = zeStartu0 ? vlastni : cizi;
        for (const TProstyUzel* m = zeStartu0 ? cizi : vlastni; m->akce != nullptr; m = m->rodic) {
            const TAkce* c = model_.akce[static_cast<std::size_t>(Index(model_.akceZpet, m->akce))];
            auto o = std::make_unique<TProstyUzel>();
            bool kolize = true;
            o->vlastni = model_.ProvedAkci(*c, *hlava->konfigurace, &scena_, kolize, p_.dobaAkce);
            o->konfigurace = o->vlastni.get();
            TProstyUzel* u = o.get();
            s.uzly.push_back(std::move(o));
            if (kolize) {
                return std::nullopt;
            }
            u->akce = c;
            u->rodic = hlava;
            hlava = u;
        }
        if (!model_.ShodaKonfiguraci(*hlava->konfigurace, *cil_, p_.maxVzdalenostCile,
                                     p_.maxUhelCile, p_.presnyCil)) {
            return std::nullopt;
        }
        for (const bool strana : {true, false}) {
            const auto& uzly = strana ? zeStartu.uzly : zCile.uzly;
            for (std::size_t i = 0; i < uzly.size(); ++i) {
                if (uzly[i].get() == hlava) {
                    return std::pair{strana, i};
                }
            }
        }
        return std::nullopt;
    }

    const TModel& model_;
    const TScene& scena_;
    TParametry p_;
    const TKonfigurace* cil_ = nullptr;
};

template <class U>
std::map<const TUzel*, std::size_t> Indexy(const std::vector<U>& a,
                                           const std::vector<U>* b = nullptr) {
    std::map<const TUzel*, std::size_t> m;
    for (std::size_t i = 0; i < a.size(); ++i) {
        m[a[i].get()] = i;
    }
    if (b != nullptr) {
        for (std::size_t i = 0; i < b->size(); ++i) {
            m[(*b)[i].get()] = a.size() + i;
        }
    }
    return m;
}

// Both searches end by themselves: the start is shut in a room with the goal, so the start tree
// runs out unless a join succeeds.
TEST_F(AstarTest, StejneStromyJakoProstaForma) {
    const TTahac tahac;
    const TDiff diff;
    const auto auto_ = [](double x, double y) {
        return std::make_unique<TKonfiguraceAuto>(x, y, 0);
    };
    const struct {
        const TModel* model;
        char razeni;
        bool zavisle;
        double maxVzdalenostCile; // 0: every join fails, so the trees grow until the room is full
        bool najde;
        double hrana; // the room's inner size
        std::unique_ptr<TKonfigurace> start;
        std::unique_ptr<TKonfigurace> cil;
    } pripady[] = {
        {&model, 'F', false, 0, false, 40, auto_(12, 20), auto_(24, 24)},
        {&model, 'D', true, 0, false, 70, auto_(20, 35), auto_(50, 45)},
        {&model, 'B', false, 4.5, true, 200, auto_(20, 35), auto_(150, 165)},
        {&model, 'A', true, 4.5, false, 200, auto_(20, 35), auto_(150, 165)},
        {&model, 'F', false, 4.5, true, 70, auto_(20, 35), auto_(45, 40)},
        {&diff, 'A', false, 0, false, 60, std::make_unique<TKonfiguraceDiff>(20, 20, 0),
         std::make_unique<TKonfiguraceDiff>(40, 40, 1.5)},
        {&tahac, 'A', false, 4.5, true, 200, std::make_unique<TKonfiguraceTahac>(50, 30, 0, 0, 0),
         std::make_unique<TKonfiguraceTahac>(110, 90, 1.5, 1.5, 1.5)},
        {&tahac, 'D', true, 4.5, false, 100, std::make_unique<TKonfiguraceTahac>(50, 30, 0, 0, 0),
         std::make_unique<TKonfiguraceTahac>(70, 40, 0, 0, 0)},
    };
    for (const auto& c : pripady) {
        // The room's inside is [200, 200 + hrana]², walls 5 thick.
        TScene mistnost{999, 999};
        const double h = c.hrana;
        PridejObdelnik(mistnost, 195, 195, 200, 205 + h);
        PridejObdelnik(mistnost, 200 + h, 195, 205 + h, 205 + h);
        PridejObdelnik(mistnost, 195, 195, 205 + h, 200);
        PridejObdelnik(mistnost, 195, 200 + h, 205 + h, 205 + h);
        const std::unique_ptr<TKonfigurace> start = c.model->KopieKonfigurace(*c.start);
        const std::unique_ptr<TKonfigurace> cil = c.model->KopieKonfigurace(*c.cil);
        for (TKonfigurace* k : {start.get(), cil.get()}) {
            k->x += 200;
            k->y += 200;
            ASSERT_FALSE(c.model->Kolize(mistnost, *k));
        }
        TParametry p;
        p.razeni = c.razeni;
        p.zavisleAkce = c.zavisle;
        p.maxVzdalenostCile = c.maxVzdalenostCile;
        p.limit = 3600 * sekunda;
        TMetodaA m(*c.model, mistnost, nullptr);
        const auto cesta = Spust(m, *start, *cil, p);
        TProstaMetoda prosta(*c.model, mistnost, p);
        const auto konec = prosta.Hledej(*start, *cil);
        const std::string nazev = std::string(1, c.razeni) + (c.zavisle ? " zavisle " : " ") +
                                  std::to_string(c.model->akce.size()) + " akci";
        ASSERT_EQ(cesta != nullptr, konec.has_value()) << nazev;
        EXPECT_EQ(cesta != nullptr, c.najde) << nazev;
        ASSERT_EQ(m.uzlyStart.size(), prosta.zeStartu.uzly.size()) << nazev;
        ASSERT_EQ(m.uzlyCil.size(), prosta.zCile.uzly.size()) << nazev;
        EXPECT_GT(m.uzlyStart.size() + m.uzlyCil.size(), 50U) << nazev;
        const auto indexy = Indexy(m.uzlyStart, &m.uzlyCil);
        const auto prosteIndexy = Indexy(prosta.zeStartu.uzly, &prosta.zCile.uzly);
        for (const bool strana : {true, false}) {
            const auto& a = strana ? m.uzlyStart : m.uzlyCil;
            const auto& b = strana ? prosta.zeStartu.uzly : prosta.zCile.uzly;
            for (std::size_t i = 0; i < a.size(); ++i) {
                const TUzelA& u = *a[i];
                const TProstyUzel& v = *b[i];
                ASSERT_EQ(Stopa(*u.konfigurace), Stopa(*v.konfigurace)) << nazev << " " << i;
                ASSERT_EQ(u.akce, v.akce) << nazev << " " << i;
                ASSERT_EQ(u.rodic == nullptr, v.rodic == nullptr) << nazev << " " << i;
                if (u.rodic != nullptr) {
                    ASSERT_EQ(indexy.at(u.rodic), prosteIndexy.at(v.rodic)) << nazev << " " << i;
                }
                ASSERT_EQ(u.f, v.f) << nazev << " " << i;
                ASSERT_EQ(u.g, v.g) << nazev << " " << i;
                ASSERT_EQ(u.h, v.h) << nazev << " " << i;
            }
        }
        if (konec) {
            const auto& uzly = konec->first ? m.uzlyStart : m.uzlyCil;
            EXPECT_EQ(m.KoncovyUzel(), uzly[konec->second].get()) << nazev;
            OverCestu(*c.model, mistnost, m, *cesta, *start, *cil, p);
        }
    }
}

} // namespace
