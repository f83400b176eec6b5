#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "uFce.h"
#include "uHeap.h"
#include "uSpecGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double nekonecno = std::numeric_limits<double>::infinity();

struct TLimity {
    double start = 2.8;
    double cil = 2.8;
    double hran = 1.6;
};

double Delka(const TCesta& c) {
    double d = 0;
    for (const auto& s : c.segmenty) {
        d += std::hypot(s->x2 - s->x1, s->y2 - s->y1);
    }
    return d;
}

// The polyline's vertices; the segments must join end to start.
std::vector<TBod> Vrcholy(const TCesta& c) {
    std::vector<TBod> v;
    for (const auto& s : c.segmenty) {
        if (v.empty()) {
            v.push_back({s->x1, s->y1});
        }
        EXPECT_EQ(v.back(), (TBod{s->x1, s->y1})) << "segments do not join";
        v.push_back({s->x2, s->y2});
    }
    return v;
}

double Smer(TBod a, TBod b) {
    return std::atan2(b.y - a.y, b.x - a.x);
}

// Angle at b between the rays to a and to c, from the dot product.
double UhelMezi(TBod a, TBod b, TBod c) {
    const double ux = a.x - b.x;
    const double uy = a.y - b.y;
    const double vx = c.x - b.x;
    const double vy = c.y - b.y;
    const double k = (ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy));
    return std::acos(std::clamp(k, -1.0, 1.0));
}

// Everything a returned path promises: it joins start to cil through free segments longer than
// minDelka, leaves and arrives within the heading limits and turns within the corner limit.
void OverCestu(const TCesta& c, const TScene& scena, TBod start, TBod cil, double uhelStartu,
               double uhelCile, TLimity l, double minDelka) {
    const double eps = 1e-9;
    ASSERT_FALSE(c.segmenty.empty());
    EXPECT_EQ(c.start, nullptr);
    const std::vector<TBod> v = Vrcholy(c);
    EXPECT_EQ(v.front(), start);
    EXPECT_EQ(v.back(), cil);
    for (std::size_t i = 1; i < v.size(); ++i) {
        EXPECT_GT(std::hypot(v[i].x - v[i - 1].x, v[i].y - v[i - 1].y), minDelka);
        EXPECT_EQ(scena.PocetKolizi(v[i - 1], v[i]), 0);
        EXPECT_EQ(scena.PocetKoliziZvetsene(v[i - 1], v[i]), 0);
    }
    const double odchylkaStartu = UhlovaVzdalenost(uhelStartu, Smer(v[0], v[1]));
    EXPECT_LE(odchylkaStartu, pi - l.start + eps);
    EXPECT_LE(odchylkaStartu, pi - l.hran + eps);
    const double odchylkaCile = UhlovaVzdalenost(uhelCile, Smer(v[v.size() - 2], v.back()));
    EXPECT_LE(odchylkaCile, pi - l.cil + eps);
    EXPECT_LE(odchylkaCile, pi - l.hran + eps);
    for (std::size_t i = 1; i + 1 < v.size(); ++i) {
        EXPECT_GE(UhelMezi(v[i - 1], v[i], v[i + 1]), l.hran - eps) << "corner " << i;
    }
}

// A plain reference: relax every admissible pair of consecutive edges until nothing changes.
// Returns the key the goal edge must end with (the way's length + 50), +∞ when unreachable.
double KlicCileReference(const TSpecGraf& g, const TSpecHrana* eS, const TSpecHrana* eC,
                         TLimity l) {
    std::unordered_map<const TSpecHrana*, double> klic;
    for (const auto& h : g.hrany) {
        klic[h.get()] = nekonecno;
    }
    klic[eS] = 0;
    for (bool zmena = true; zmena;) {
        zmena = false;
        for (const auto& h : g.hrany) {
            const TSpecHrana* e = h.get();
            if (klic[e] == nekonecno) {
                continue;
            }
            for (const TSpecHrana* p : e->kam->hrany) {
                const double a = VnitrniUhel(e->odkud->x, e->odkud->y, e->kam->x, e->kam->y,
                                             p->kam->x, p->kam->y);
                if ((e == eS && a < l.start) || (p == eC && a < l.cil) || a < l.hran) {
                    continue;
                }
                const double d =
                    klic[e] + std::hypot(p->kam->x - p->odkud->x, p->kam->y - p->odkud->y);
                if (d < klic[p] - 1e-9) {
                    klic[p] = d;
                    zmena = true;
                }
            }
        }
    }
    return klic[eC];
}

class SpecGrafTest : public ::testing::Test {
protected:
    TScriptedUserInterface ui;
    TScene scena{999, 999};
};

TEST_F(SpecGrafTest, RohUvnitrJinePrekazkySeNepridava) {
    const TObs& r1 = PridejObdelnik(scena, 400, 400, 600, 600);
    const TObs& r2 = PridejObdelnik(scena, 590, 590, 700, 700);
    scena.ZvetsiPrekazky(5);
    // Corner 2 of r1 lies inside r2 and corner 0 of r2 inside r1.
    ASSERT_TRUE(scena.BodVPrekazce(r1.zvetsene[2]));
    ASSERT_TRUE(scena.BodVPrekazce(r2.zvetsene[0]));
    TSpecGraf g(scena);
    g.PridejRohy();
    const std::vector<TBod> ocekavane{
        r1.zvetsene[0], r1.zvetsene[1], r1.zvetsene[3], r2.zvetsene[1], r2.zvetsene[2],
        r2.zvetsene[3], {20, 20},       {979, 20},      {20, 979},      {979, 979}};
    std::vector<TBod> skutecne;
    for (const auto& u : g.uzly) {
        skutecne.push_back({u->x, u->y});
        EXPECT_TRUE(u->hrany.empty());
    }
    EXPECT_EQ(skutecne, ocekavane);
    EXPECT_TRUE(g.hrany.empty());
}

TEST_F(SpecGrafTest, PridejHranuJenProVolnouUsecku) {
    PridejObdelnik(scena, 400, 400, 600, 600);
    scena.ZvetsiPrekazky(10);
    struct Pripad {
        const char* nazev;
        TBod a;
        TBod b;
        bool volna;
    };
    const Pripad pripady[] = {
        {"free", {100, 100}, {300, 100}, true},
        {"through the obstacle", {300, 500}, {700, 500}, false},
        {"through the enlarged band only", {300, 395}, {700, 395}, false},
        {"through the obstacle from inside the band", {395, 500}, {605, 500}, false},
        {"across the border band only", {5, 100}, {50, 100}, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TSpecGraf g(scena);
        TSpecUzel* u = g.PridejUzel(p.a);
        TSpecUzel* v = g.PridejUzel(p.b);
        ASSERT_EQ(g.PridejHranu(u, v), p.volna);
        if (!p.volna) {
            EXPECT_TRUE(g.hrany.empty());
            EXPECT_TRUE(u->hrany.empty());
            EXPECT_TRUE(v->hrany.empty());
            continue;
        }
        ASSERT_EQ(g.hrany.size(), 2U);
        const TSpecHrana* tam = g.hrany[0].get();
        const TSpecHrana* zpet = g.hrany[1].get();
        EXPECT_EQ(tam->odkud, u);
        EXPECT_EQ(tam->kam, v);
        EXPECT_EQ(zpet->odkud, v);
        EXPECT_EQ(zpet->kam, u);
        for (const TSpecHrana* h : {tam, zpet}) {
            EXPECT_EQ(h->f, nekonecno);
            EXPECT_EQ(h->predchudce, nullptr);
            EXPECT_EQ(h->pozice, -1);
            EXPECT_EQ(h->konfigurace, nullptr);
        }
        EXPECT_EQ(u->hrany, std::vector<TSpecHrana*>{g.hrany[0].get()});
        EXPECT_EQ(v->hrany, std::vector<TSpecHrana*>{g.hrany[1].get()});
    }
    EXPECT_TRUE(ui.zpravy.empty());
}

TEST_F(SpecGrafTest, VytvorHranyVPoradiDvojicAOstreNadMinDelkou) {
    scena.ZvetsiPrekazky(1);
    TSpecGraf g(scena);
    TSpecUzel* a = g.PridejUzel({100, 100});
    TSpecUzel* b = g.PridejUzel({300, 100});
    TSpecUzel* c = g.PridejUzel({100, 150}); // exactly 50 from a
    g.VytvorHrany(50);
    std::vector<std::pair<TSpecUzel*, TSpecUzel*>> hrany;
    for (const auto& h : g.hrany) {
        hrany.emplace_back(h->odkud, h->kam);
    }
    const std::vector<std::pair<TSpecUzel*, TSpecUzel*>> ocekavane{{a, b}, {b, a}, {b, c}, {c, b}};
    EXPECT_EQ(hrany, ocekavane);
    ASSERT_EQ(b->hrany.size(), 2U);
    EXPECT_EQ(b->hrany[0]->kam, a);
    EXPECT_EQ(b->hrany[1]->kam, c);
    EXPECT_EQ(a->hrany.size(), 1U);
    EXPECT_EQ(c->hrany.size(), 1U);
}

// The edges of a scene of many obstacles are those of the plain counts, pair by pair and in order:
// the one query that stops at the first crossing changes nothing.
TEST_F(SpecGrafTest, HranyJakoSProstymiPocty) {
    const auto sc = GenerujScenu(3, 60);
    sc->ZvetsiPrekazky(5);
    TSpecGraf g(*sc);
    g.PridejRohy();
    constexpr double minDelka = 30;
    g.VytvorHrany(minDelka);
    std::vector<std::pair<std::size_t, std::size_t>> ocekavane;
    const std::size_t n = g.uzly.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            const TBod a{g.uzly[i]->x, g.uzly[i]->y};
            const TBod b{g.uzly[j]->x, g.uzly[j]->y};
            if (DelkaUsecky(a, b) > minDelka && sc->PocetKolizi(a, b) == 0 &&
                sc->PocetKoliziZvetsene(a, b) == 0) {
                ocekavane.emplace_back(i, j);
                ocekavane.emplace_back(j, i);
            }
        }
    }
    std::unordered_map<const TSpecUzel*, std::size_t> index;
    for (std::size_t i = 0; i < n; ++i) {
        index[g.uzly[i].get()] = i;
    }
    std::vector<std::pair<std::size_t, std::size_t>> hrany;
    for (const auto& h : g.hrany) {
        hrany.emplace_back(index.at(h->odkud), index.at(h->kam));
    }
    ASSERT_GT(ocekavane.size(), 100U);
    EXPECT_EQ(hrany, ocekavane);
}

// Start and goal 200 apart on a free line, both headings from start to goal.
TEST_F(SpecGrafTest, PrimaCestaZavisiNaMinDelce) {
    scena.ZvetsiPrekazky(1);
    struct Pripad {
        double minDelka;
        bool rohy;
        bool nalezena;
    };
    const Pripad pripady[] = {
        {60, false, true},   {60, true, true},    {199.9, false, true},
        {200, false, false}, {250, false, false}, {250, true, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << "minDelka " << p.minDelka << " rohy " << p.rohy);
        TSpecGraf g(scena);
        TSpecUzel* s = g.PridejUzel({300, 500});
        TSpecUzel* t = g.PridejUzel({500, 500});
        if (p.rohy) {
            g.PridejRohy();
        }
        g.VytvorHrany(p.minDelka);
        const auto cesta = g.NajdiCestu(s, t, 0, 0, 2.8, 2.8, 1.6);
        if (!p.nalezena) {
            EXPECT_EQ(cesta, nullptr);
            continue;
        }
        ASSERT_NE(cesta, nullptr);
        EXPECT_EQ(Vrcholy(*cesta), (std::vector<TBod>{{300, 500}, {500, 500}}));
        EXPECT_EQ(cesta->start, nullptr);
    }
    EXPECT_TRUE(ui.zpravy.empty());
}

TEST_F(SpecGrafTest, ImaginarniUzlyAHranyNesouKlice) {
    scena.ZvetsiPrekazky(1);
    TSpecGraf g(scena);
    TSpecUzel* s = g.PridejUzel({500, 300});
    TSpecUzel* t = g.PridejUzel({500, 600});
    g.VytvorHrany(60);
    ASSERT_EQ(g.hrany.size(), 2U);
    const TSpecHrana* st = g.hrany[0].get();
    // Both headings point down the scene (+y).
    const auto cesta = g.NajdiCestu(s, t, pi / 2, pi / 2, 2.8, 2.8, 1.6);
    ASSERT_NE(cesta, nullptr);
    ASSERT_EQ(g.uzly.size(), 4U);
    const TSpecUzel& x = *g.uzly[2];
    const TSpecUzel& y = *g.uzly[3];
    EXPECT_NEAR(x.x, 500, 1e-9);
    EXPECT_NEAR(x.y, 250, 1e-9); // 50 behind the start
    EXPECT_NEAR(y.x, 500, 1e-9);
    EXPECT_NEAR(y.y, 650, 1e-9); // 50 ahead of the goal
    ASSERT_EQ(g.hrany.size(), 4U);
    const TSpecHrana* eS = g.hrany[2].get();
    const TSpecHrana* eC = g.hrany[3].get();
    EXPECT_EQ(eS->odkud, &x);
    EXPECT_EQ(eS->kam, s);
    EXPECT_EQ(eS->f, 0);
    EXPECT_EQ(eS->predchudce, nullptr);
    EXPECT_EQ(x.hrany, std::vector<TSpecHrana*>{g.hrany[2].get()});
    EXPECT_EQ(eC->odkud, t);
    EXPECT_EQ(eC->kam, &y);
    EXPECT_EQ(t->hrany.back(), eC);
    EXPECT_EQ(st->f, 300); // the way to the end of the edge
    EXPECT_EQ(eC->f, 350); // 300 of the way plus the goal edge's 50
    EXPECT_EQ(eC->predchudce, st);
    EXPECT_EQ(st->predchudce, eS);
    EXPECT_EQ(cesta->segmenty.size(), 1U);
    EXPECT_TRUE(ui.zpravy.empty());
}

// A hexagon of 200-unit sides turning 60° at each corner: with the start heading pointing away
// from the goal, leaving along the heading and coming round is the only admissible way.
TEST_F(SpecGrafTest, StartOdvracenyOdCile) {
    scena.ZvetsiPrekazky(1);
    const double h = 200 * std::sin(pi / 3);
    const TBod S{500, 500};
    const TBod A{300, 500};
    const TBod B{200, 500 - h};
    const TBod C{300, 500 - 2 * h};
    const TBod G{500, 500 - 2 * h};
    struct Pripad {
        TLimity limity;
        std::vector<TBod> cesta;
    };
    const Pripad pripady[] = {
        {{2.8, 2.8, 1.6}, {S, A, B, C, G}}, // first segment along the heading, then round
        {{2.8, 0, 0}, {S, A, G}},           // only the start heading binds
        {{0, 2.8, 0}, {S, C, G}},           // only the goal heading binds
        {{0, 0, 0}, {S, G}},                // no limit: straight across
        {{0, 0, 1.6}, {S, A, B, C, G}},     // the corner limit holds at the start and goal too
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message()
                     << p.limity.start << " " << p.limity.cil << " " << p.limity.hran);
        TSpecGraf g(scena);
        TSpecUzel* s = g.PridejUzel(S);
        TSpecUzel* t = g.PridejUzel(G);
        for (const TBod b : {A, B, C}) {
            g.PridejUzel(b);
        }
        g.PridejRohy();
        g.VytvorHrany(60);
        const auto cesta = g.NajdiCestu(s, t, pi, 0, p.limity.start, p.limity.cil, p.limity.hran);
        ASSERT_NE(cesta, nullptr);
        const std::vector<TBod> v = Vrcholy(*cesta);
        ASSERT_EQ(v.size(), p.cesta.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            EXPECT_NEAR(v[i].x, p.cesta[i].x, 1e-9) << i;
            EXPECT_NEAR(v[i].y, p.cesta[i].y, 1e-9) << i;
        }
        OverCestu(*cesta, scena, S, G, pi, 0, p.limity, 60);
    }
    EXPECT_TRUE(ui.zpravy.empty());
}

// A wide obstacle across the line from start to goal; its top corners are the nearer detour.
TEST_F(SpecGrafTest, ObjezdPrekazkyPresRohy) {
    const TObs& o = PridejObdelnik(scena, 450, 480, 550, 540);
    scena.ZvetsiPrekazky(10);
    const TBod S{100, 500};
    const TBod G{900, 500};
    struct Pripad {
        double minUhelHran;
        bool nalezena;
    };
    // The detour turns by about 0.08 rad at the start, at each corner and at the goal.
    const Pripad pripady[] = {{1.6, true}, {3.0, true}, {3.1, false}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.minUhelHran);
        TSpecGraf g(scena);
        TSpecUzel* s = g.PridejUzel(S);
        TSpecUzel* t = g.PridejUzel(G);
        g.PridejRohy();
        g.VytvorHrany(60);
        ASSERT_FALSE(g.PridejHranu(s, t));
        const auto cesta = g.NajdiCestu(s, t, 0, 0, 2.8, 2.8, p.minUhelHran);
        if (!p.nalezena) {
            EXPECT_EQ(cesta, nullptr);
            continue;
        }
        ASSERT_NE(cesta, nullptr);
        EXPECT_EQ(Vrcholy(*cesta), (std::vector<TBod>{S, o.zvetsene[0], o.zvetsene[1], G}));
        OverCestu(*cesta, scena, S, G, 0, 0, {2.8, 2.8, p.minUhelHran}, 60);
    }
    EXPECT_TRUE(ui.zpravy.empty());
}

// With minDelka 250 start and goal 200 apart are not joined; a ring of points lets the path
// leave along the start heading, loop round and come into the goal along its heading.
TEST_F(SpecGrafTest, DlouheHranyObjizdiSmyckou) {
    scena.ZvetsiPrekazky(1);
    const double h = 300 * std::sin(pi / 3);
    const TBod S{300, 200};
    const TBod G{500, 200};
    const std::vector<TBod> kruh{{600, 200},         {750, 200 + h}, {600, 200 + 2 * h},
                                 {300, 200 + 2 * h}, {150, 200 + h}, {200, 200}};
    TSpecGraf g(scena);
    TSpecUzel* s = g.PridejUzel(S);
    TSpecUzel* t = g.PridejUzel(G);
    for (const TBod b : kruh) {
        g.PridejUzel(b);
    }
    g.VytvorHrany(250);
    const auto cesta = g.NajdiCestu(s, t, 0, 0, 2.8, 2.8, 1.6);
    ASSERT_NE(cesta, nullptr);
    std::vector<TBod> ocekavane{S};
    ocekavane.insert(ocekavane.end(), kruh.begin(), kruh.end());
    ocekavane.push_back(G);
    EXPECT_EQ(Vrcholy(*cesta), ocekavane);
    OverCestu(*cesta, scena, S, G, 0, 0, {}, 250);
    EXPECT_TRUE(ui.zpravy.empty());
}

// Seeded scenes filled the way the genetic algorithm fills the graph: the search must find
// exactly the shortest admissible way that a plain fixed-point relaxation finds.
TEST_F(SpecGrafTest, NejkratsiPripustnaCestaJakoReference) {
    int nalezeno = 0;
    int nenalezeno = 0;
    for (const std::uint64_t seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
        SCOPED_TRACE(seed);
        const auto sc = GenerujScenu(seed, 25);
        sc->ZvetsiPrekazky(5);
        std::mt19937 gen(static_cast<std::mt19937::result_type>(seed));
        std::uniform_real_distribution<double> poloha(0, 999);
        std::uniform_real_distribution<double> uhel(-pi, pi);
        const auto volnyBod = [&] {
            for (;;) {
                const TBod b{poloha(gen), poloha(gen)};
                if (!sc->KolizeBodu(b)) {
                    return b;
                }
            }
        };
        const TBod S = volnyBod();
        const TBod G = volnyBod();
        const double uhelStartu = uhel(gen);
        const double uhelCile = uhel(gen);
        TSpecGraf g(*sc);
        TSpecUzel* s = g.PridejUzel(S);
        TSpecUzel* t = g.PridejUzel(G);
        for (int i = 0; i < 40; ++i) {
            g.PridejUzel(volnyBod());
        }
        g.PridejRohy();
        g.VytvorHrany(60);
        const TLimity l;
        const auto cesta = g.NajdiCestu(s, t, uhelStartu, uhelCile, l.start, l.cil, l.hran);
        const TSpecHrana* eS = g.hrany[g.hrany.size() - 2].get();
        const TSpecHrana* eC = g.hrany.back().get();
        const double klic = KlicCileReference(g, eS, eC, l);
        if (klic == nekonecno) {
            EXPECT_EQ(cesta, nullptr);
            ++nenalezeno;
            continue;
        }
        ++nalezeno;
        ASSERT_NE(cesta, nullptr);
        EXPECT_NEAR(Delka(*cesta) + 50, klic, 1e-6);
        EXPECT_NEAR(eC->f, klic, 1e-6);
        OverCestu(*cesta, *sc, S, G, uhelStartu, uhelCile, l, 60);
    }
    // The seeds cover both outcomes, so neither branch above is idle.
    EXPECT_GE(nalezeno, 4);
    EXPECT_GE(nenalezeno, 1);
    EXPECT_TRUE(ui.zpravy.empty());
}

// All edges go into the node heap at once: a graph whose edges, with the two imaginary ones,
// would reach the heap's capacity is refused before anything changes.
TEST_F(SpecGrafTest, PrilisMnohoHranProHaldu) {
    scena.ZvetsiPrekazky(1);
    struct Pripad {
        int paru; // extra pairs of parallel edges far from the way
        bool odmitnuto;
    };
    // 2 real + 2·paru + 2 imaginary edges: 999 998 fit, 1 000 000 do not.
    const Pripad pripady[] = {{THeap::kapacita / 2 - 3, false}, {THeap::kapacita / 2 - 2, true}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.paru);
        ui.zpravy.clear();
        TSpecGraf g(scena);
        TSpecUzel* s = g.PridejUzel({100, 100});
        TSpecUzel* t = g.PridejUzel({300, 100});
        TSpecUzel* a = g.PridejUzel({100, 800});
        TSpecUzel* b = g.PridejUzel({900, 800});
        ASSERT_TRUE(g.PridejHranu(s, t));
        for (int i = 0; i < p.paru; ++i) {
            g.PridejHranu(a, b);
        }
        const std::size_t hran = g.hrany.size();
        ASSERT_EQ(hran + 2, static_cast<std::size_t>(2 * p.paru + 4));
        const auto cesta = g.NajdiCestu(s, t, 0, 0, 2.8, 2.8, 1.6);
        if (p.odmitnuto) {
            EXPECT_EQ(cesta, nullptr);
            EXPECT_EQ(ui.zpravy, std::vector<std::string>{"chyba - Heap.Insert - Heap zaplnen"});
            EXPECT_EQ(g.uzly.size(), 4U);
            EXPECT_EQ(g.hrany.size(), hran);
        } else {
            ASSERT_NE(cesta, nullptr);
            EXPECT_EQ(cesta->segmenty.size(), 1U);
            EXPECT_TRUE(ui.zpravy.empty());
            EXPECT_EQ(g.hrany.size(), hran + 2);
        }
    }
}

} // namespace
