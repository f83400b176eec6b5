#include "Cesty.h"
#include "Errors.h"
#include "Random.h"
#include "RecordingCanvas.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "uCaseGraph.h"
#include "uHeap.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

std::unique_ptr<TSegment> Usecka(TBod a, TBod b, double doba = 0) {
    auto s = Segment(a.x, a.y, b.x, b.y);
    s->doba = doba;
    return s;
}

// A driven polyline through the points, each segment driven for doba with no waiting.
TCesta Jizda(const std::vector<TBod>& body, double doba = 10) {
    TCesta c;
    for (std::size_t i = 0; i + 1 < body.size(); ++i) {
        c.segmenty.push_back(Usecka(body[i], body[i + 1], doba));
    }
    return c;
}

std::vector<TBod> Body(const TCesta& c) {
    std::vector<TBod> body;
    for (const auto& s : c.segmenty) {
        if (body.empty()) {
            body.push_back({s->x1, s->y1});
        }
        body.push_back({s->x2, s->y2});
    }
    return body;
}

class CaseGraphTest : public ::testing::Test {
protected:
    CaseGraphTest() {
        RandSeed(11);
        p.trans.scena = &scena;
        p.trans.model = &model;
        p.trans.parametryGA = VychoziParametryGATransformace();
        p.trans.viceVlaken = false;
    }

    std::unique_ptr<TCaseGraph> Graf() {
        return std::make_unique<TCaseGraph>(p, GeneratorVlakna());
    }

    // What holds between queries: no temporary vertex or edge, every f infinite, every edge in
    // its vertex's list and paired with an opposite edge of the same statistics.
    static void OverCistotu(const TCaseGraph& g) {
        for (const auto& u : g.uzly) {
            EXPECT_FALSE(u->docasny);
            for (const TCaseHrana* e : u->hrany) {
                EXPECT_EQ(e->odkud, u.get());
                EXPECT_FALSE(e->docasna);
            }
        }
        for (const auto& e : g.hrany) {
            EXPECT_FALSE(e->docasna);
            EXPECT_EQ(e->f, std::numeric_limits<double>::infinity());
            EXPECT_NE(std::find(e->odkud->hrany.begin(), e->odkud->hrany.end(), e.get()),
                      e->odkud->hrany.end());
            const TCaseHrana* r = g.NajdiHranu(e->kam, e->odkud);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->pruchody, e->pruchody);
            EXPECT_EQ(r->pruchodyCekani, e->pruchodyCekani);
            EXPECT_EQ(r->sumaT, e->sumaT);
            EXPECT_EQ(r->sumaTw, e->sumaTw);
        }
    }

    TScriptedUserInterface ui;
    TAuto model;
    TScene scena{999, 999};
    TParametryGrafu p;
};

TEST_F(CaseGraphTest, CenaHranyAJejiPopisek) {
    auto g = Graf();
    // Driven once in 40 without waiting, once in 60 with 100 of waiting.
    TCesta prvni = Jizda({{100, 500}, {300, 500}}, 40);
    g->PridejCestu(prvni);
    TCesta druha = Jizda({{100, 500}, {300, 500}}, 60);
    druha.segmenty[0]->cekani = 100;
    g->PridejCestu(druha);
    ASSERT_EQ(g->hrany.size(), 2U);
    const TCaseHrana& e = *g->hrany[0];
    EXPECT_EQ(e.pruchody, 2);
    EXPECT_EQ(e.pruchodyCekani, 1);
    EXPECT_DOUBLE_EQ(CenaHrany(e), 100.0 / 3 + (1.0 / 3) * (100.0 / 2 + 100.0 / 1));
    OverCistotu(*g);

    TRecordingCanvas obraz;
    g->Vykresli(obraz, 1);
    const auto texty = obraz.Jen(TRecordingCanvas::Druh::TextOut);
    ASSERT_EQ(texty.size(), 2U);
    EXPECT_EQ(texty[0].text, "2 1 83");
    EXPECT_EQ(texty[0].body[0], (TPoint{200, 500}));
    EXPECT_EQ(obraz.Jen(TRecordingCanvas::Druh::Ellipse).size(), 2U);
    EXPECT_EQ(obraz.PenColor(), clBlack);
}

TEST_F(CaseGraphTest, UzelDoPulJednotky) {
    auto g = Graf();
    TCesta c = Jizda({{100, 500}, {300, 500}});
    g->PridejCestu(c);
    const TCaseUzel* u = g->uzly[0].get();
    EXPECT_EQ(g->NajdiUzel(100.49, 499.51), u);
    EXPECT_EQ(g->NajdiUzel(100.5, 500), nullptr);
    EXPECT_EQ(g->NajdiUzel(100, 499.5), nullptr);
    EXPECT_TRUE(g->Spojeny(g->uzly[0].get(), g->uzly[1].get(), false));
}

// An empty graph: the route is made of the query's own temporary vertices and exists only when
// the two sampled neighbourhoods can be joined by edges short enough.
TEST_F(CaseGraphTest, PrazdnyGraf) {
    struct TPripad {
        TBod start;
        TBod cil;
        bool nalezena;
    };
    for (const TPripad& pr :
         {TPripad{{100, 500}, {500, 500}, true}, TPripad{{100, 500}, {900, 500}, false}}) {
        auto g = Graf();
        const TKonfiguraceAuto s(pr.start.x, pr.start.y, 0);
        const TKonfiguraceAuto c(pr.cil.x, pr.cil.y, 0);
        const std::unique_ptr<TCesta> cesta = g->HledejVGrafu(s, c);
        EXPECT_EQ(cesta != nullptr, pr.nalezena) << pr.cil.x;
        EXPECT_TRUE(g->uzly.empty());
        EXPECT_TRUE(g->hrany.empty());
        if (cesta) {
            const std::vector<TBod> body = Body(*cesta);
            EXPECT_EQ(body.front(), pr.start);
            EXPECT_EQ(body.back(), pr.cil);
            for (const auto& seg : cesta->segmenty) {
                const double d = std::hypot(seg->x2 - seg->x1, seg->y2 - seg->y1);
                EXPECT_GT(d, p.trans.minDelkaHrany);
                EXPECT_LT(d, p.trans.maxDelkaHrany);
            }
        }
    }
}

// One stored edge to drive along: the first real edge must leave within π − minUhelStartu of
// the start heading, and consecutive edges must not turn sharper than minUhelHran.
TEST_F(CaseGraphTest, MezeSmeruAOhybu) {
    p.pocetBodu = 0;
    p.trans.maxDelkaHrany = 1; // no temporary connections: only stored edges
    struct TPripad {
        double natoceniStartu;
        double ohyb; // inner angle at (300, 500)
        bool nalezena;
    };
    const double mez = pi - 2.8;
    const std::vector<TPripad> pripady = {
        {0, 1.7, true},
        {mez - 0.001, 1.7, true},
        {mez + 0.001, 1.7, false},
        {-mez - 0.001, 1.7, false},
        {0, 1.5, false},
    };
    for (const TPripad& pr : pripady) {
        auto g = Graf();
        const TBod c{300 + 150 * std::cos(pi - pr.ohyb), 500 + 150 * std::sin(pi - pr.ohyb)};
        TCesta jizda = Jizda({{100, 500}, {300, 500}, c});
        g->PridejCestu(jizda);
        const TKonfiguraceAuto s(100, 500, pr.natoceniStartu);
        const TKonfiguraceAuto k(c.x, c.y, pi - pr.ohyb);
        const std::unique_ptr<TCesta> cesta = g->HledejVGrafu(s, k);
        EXPECT_EQ(cesta != nullptr, pr.nalezena) << pr.natoceniStartu << " " << pr.ohyb;
        if (cesta) {
            EXPECT_EQ(cesta->segmenty.size(), 2U);
        }
        OverCistotu(*g);
        EXPECT_EQ(g->uzly.size(), 3U);
        EXPECT_EQ(g->hrany.size(), 4U);
    }
}

TEST_F(CaseGraphTest, TrasaZUlozenychHranZvysiPruchodyAHranuNepridava) {
    p.pocetBodu = 10;
    auto g = Graf();
    TCesta jizda = Jizda({{100, 500}, {300, 500}, {500, 500}});
    g->PridejCestu(jizda);
    const TKonfiguraceAuto s(100, 500, 0);
    const TKonfiguraceAuto c(500, 500, 0);
    std::unique_ptr<TCesta> cesta = g->HledejVGrafu(s, c);
    ASSERT_NE(cesta, nullptr);
    EXPECT_EQ(Body(*cesta), (std::vector<TBod>{{100, 500}, {300, 500}, {500, 500}}));
    cesta->segmenty[0]->doba = 20;
    cesta->segmenty[1]->doba = 30;
    cesta->segmenty[1]->cekani = 7;
    ASSERT_TRUE(g->PridejCestu(*cesta));
    EXPECT_EQ(g->uzly.size(), 3U);
    ASSERT_EQ(g->hrany.size(), 4U);
    EXPECT_EQ(g->hrany[0]->pruchody, 2);
    EXPECT_EQ(g->hrany[0]->sumaT, 30);
    EXPECT_EQ(g->hrany[2]->pruchody, 2);
    EXPECT_EQ(g->hrany[2]->pruchodyCekani, 1);
    EXPECT_EQ(g->hrany[2]->sumaTw, 7);
    OverCistotu(*g);
    EXPECT_FALSE(g->PridejCestu(TCesta()));
}

TEST_F(CaseGraphTest, PodobnaUseckaSeNeuklada) {
    auto g = Graf();
    TCesta jizda = Jizda({{100, 500}, {300, 500}});
    g->PridejCestu(jizda);
    // From the first vertex, ending near the edge but not at its other vertex.
    TCesta podobna = Jizda({{100.3, 500}, {250, 503}}, 99);
    g->PridejCestu(podobna);
    EXPECT_EQ(g->uzly.size(), 2U);
    EXPECT_EQ(g->hrany.size(), 2U);
    EXPECT_EQ(g->hrany[0]->pruchody, 1);
    EXPECT_EQ(g->hrany[0]->sumaT, 10);
    // Further off than blizkost: a case of its own.
    TCesta jina = Jizda({{100.3, 500}, {250, 520}});
    g->PridejCestu(jina);
    EXPECT_EQ(g->uzly.size(), 3U);
    EXPECT_EQ(g->hrany.size(), 4U);
    OverCistotu(*g);
}

TEST_F(CaseGraphTest, ZapominaniPodleStari) {
    auto g = Graf();
    g->pocetHledani = 5;
    TCesta stara = Jizda({{100, 500}, {300, 500}});
    g->PridejCestu(stara);
    TCesta castaJizda = Jizda({{600, 500}, {800, 500}});
    g->PridejCestu(castaJizda);
    g->PridejCestu(castaJizda); // driven twice: kept
    g->pocetHledani = 5 + 20;
    g->OdstranStare(20, 1, 0);
    EXPECT_EQ(g->hrany.size(), 4U);
    g->pocetHledani = 5 + 21;
    g->OdstranStare(20, 1, 0);
    ASSERT_EQ(g->hrany.size(), 2U);
    EXPECT_EQ(g->hrany[0]->odkud->x, 600);
    EXPECT_EQ(g->uzly.size(), 2U);
    OverCistotu(*g);
    EXPECT_TRUE(ui.zpravy.empty());

    // An edge without its opposite is a graph that lost its shape.
    g->hrany.pop_back();
    g->uzly[1]->hrany.clear();
    g->pocetHledani = 1000;
    EXPECT_DEATH(g->OdstranStare(20, 5, 5), "Porušený předpoklad: r != nullptr");
}

TEST_F(CaseGraphTest, KontrolaCesty) {
    auto g = Graf();
    // One segment, arriving along the goal heading: the first edge's deviation from the start
    // heading 0 is held against the parameter itself.
    const auto kontroluj = [&](double smer) {
        TCesta c;
        c.segmenty.push_back(
            Usecka({500, 500}, {500 + 100 * std::cos(smer), 500 + 100 * std::sin(smer)}));
        return g->KontrolujCestu(c, 0, smer);
    };
    EXPECT_TRUE(kontroluj(2.5));
    EXPECT_FALSE(kontroluj(2.9));
    EXPECT_FALSE(kontroluj(-2.9));
    // A turn sharper than minUhelHran, an edge too short, a blocked edge.
    TCesta ostra = Jizda({{100, 500}, {300, 500}, {200, 560}});
    EXPECT_FALSE(g->KontrolujCestu(ostra, 0, std::atan2(60, -100)));
    EXPECT_FALSE(g->KontrolujCestu(Jizda({{100, 500}, {300, 500}, {320, 500}}), 0, 0));
    EXPECT_TRUE(g->KontrolujCestu(Jizda({{100, 500}, {300, 500}, {400, 500}}), 0, 0));
    PridejObdelnik(scena, 340, 480, 360, 520);
    EXPECT_FALSE(g->KontrolujCestu(Jizda({{100, 500}, {300, 500}, {400, 500}}), 0, 0));
}

TEST_F(CaseGraphTest, UpravaCestyPritahneKUzlum) {
    ASSERT_EQ(p.trans.minDelkaHrany, 60);
    auto g = Graf();
    TCesta ulozena = Jizda({{300, 300}, {500, 303}});
    g->PridejCestu(ulozena);
    // Its inner vertex 3 from the stored (300, 300): moved there; the stored (500, 303) lies 3
    // from the second segment: inserted into it.
    const TCesta ga = Jizda({{100, 300}, {300, 297}, {700, 309}});
    const std::unique_ptr<TCesta> u = g->UpravCestu(ga);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(Body(*u), (std::vector<TBod>{{100, 300}, {300, 300}, {500, 303}, {700, 309}}));
    EXPECT_EQ(Body(ga).size(), 3U); // the argument stays
    // Nothing near: no change.
    EXPECT_EQ(g->UpravCestu(Jizda({{100, 800}, {400, 800}})), nullptr);
    EXPECT_EQ(g->UpravCestu(TCesta()), nullptr);
    // Without a least edge length a vertex could be inserted next to itself for ever.
    p.trans.minDelkaHrany = 0;
    auto bezMezeDelky = Graf();
    bezMezeDelky->PridejCestu(ulozena);
    const std::unique_ptr<TCesta> bezMeze = bezMezeDelky->UpravCestu(ga);
    ASSERT_NE(bezMeze, nullptr);
    EXPECT_LE(bezMeze->segmenty.size(), 3 + bezMezeDelky->uzly.size());
}

// More edges than the heap holds: one message, not one per edge.
TEST_F(CaseGraphTest, PlnaHaldaJednouZpravou) {
    p.pocetBodu = 0;
    auto g = Graf();
    g->uzly.push_back(std::make_unique<TCaseUzel>(100, 100, false));
    g->uzly.push_back(std::make_unique<TCaseUzel>(200, 100, false));
    for (int i = 0; i < THeap::kapacita / 2 + 1; ++i) {
        ASSERT_TRUE(g->PridejDvojiciHran(*g->uzly[0], *g->uzly[1], false));
    }
    g->HledejVGrafu(TKonfiguraceAuto(500, 500, 0), TKonfiguraceAuto(800, 500, 0));
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"chyba - Heap.Insert - Heap zaplnen"});
    EXPECT_EQ(g->hrany.size(), static_cast<std::size_t>(THeap::kapacita) + 2);
}

// The unknown obstacle: a draw r per segment, a second draw for the waiting only where the
// segment crosses it and r < 0.8.
TEST_F(CaseGraphTest, CekaniUNeznamePrekazky) {
    const std::array<TBod, 4> ctverec{{{190, 450}, {210, 450}, {210, 550}, {190, 550}}};
    const TObs prekazka(ctverec);
    for (const bool zapocitat : {true, false}) {
        TCesta c = Jizda({{100, 500}, {300, 500}, {300, 700}, {100, 700}, {100, 520}});
        c.segmenty[0]->akce.resize(7);
        RandSeed(3);
        std::vector<double> ocekavane;
        double soucet = 0;
        for (const auto& s : c.segmenty) {
            const bool krizi = s->y1 == 500 && s->y2 == 500;
            double w = 0;
            if (Random() < pstCekani && krizi) {
                w = Random() * 5000 + 5000;
                soucet += w;
            }
            ocekavane.push_back(zapocitat ? w : 0);
        }
        const double dalsi = Random();
        RandSeed(3);
        double celkem = 1;
        const int cekani = SimulujPruchod(c, &prekazka, zapocitat, celkem, GeneratorVlakna());
        EXPECT_DOUBLE_EQ(celkem, 1 + soucet);
        EXPECT_EQ(cekani, soucet > 0 ? 1 : 0);
        for (std::size_t i = 0; i < ocekavane.size(); ++i) {
            EXPECT_EQ(c.segmenty[i]->cekani, ocekavane[i]) << i;
        }
        EXPECT_EQ(c.segmenty[0]->doba, 7);
        EXPECT_EQ(Random(), dalsi); // no other draw was made
    }
    // Without the obstacle nothing is drawn and nothing waits.
    TCesta c = Jizda({{100, 500}, {300, 500}});
    c.segmenty[0]->cekani = 5;
    RandSeed(3);
    const double prvni = Random();
    RandSeed(3);
    double celkem = 0;
    EXPECT_EQ(SimulujPruchod(c, nullptr, true, celkem, GeneratorVlakna()), 0);
    EXPECT_EQ(celkem, 0);
    EXPECT_EQ(c.segmenty[0]->cekani, 0);
    EXPECT_EQ(Random(), prvni);
}

// Learning on a fixed scene: the first query goes to the genetic algorithm, its driven path is
// stored, and the same query again is answered from the graph.
TEST_F(CaseGraphTest, DruhyStejnyDotazZGrafu) {
    PridejObdelnik(scena, 450, 0, 550, 380);
    PridejObdelnik(scena, 450, 620, 550, 999);
    scena.ZvetsiPrekazky(20);
    auto g = Graf();
    const TKonfiguraceAuto s(150, 300, 0);
    const TKonfiguraceAuto c(850, 700, 0);
    std::unique_ptr<TCesta> prvni = g->NajdiCestu(s, c);
    ASSERT_NE(prvni, nullptr);
    ASSERT_FALSE(prvni->segmenty[0]->akce.empty());
    EXPECT_EQ(g->zdroj, 'U');
    double celkem = 0;
    SimulujPruchod(*prvni, nullptr, true, celkem, GeneratorVlakna());
    g->PridejCestu(*prvni);
    const std::size_t hran = g->hrany.size();
    EXPECT_EQ(hran, 2 * prvni->segmenty.size());

    std::unique_ptr<TCesta> druha = g->NajdiCestu(s, c);
    ASSERT_NE(druha, nullptr);
    EXPECT_EQ(g->zdroj, 'C');
    EXPECT_EQ(g->pocetHledani, 2);
    ASSERT_FALSE(druha->segmenty[0]->akce.empty());
    EXPECT_EQ(Body(*druha), Body(*prvni));
    SimulujPruchod(*druha, nullptr, true, celkem, GeneratorVlakna());
    g->PridejCestu(*druha);
    EXPECT_EQ(g->hrany.size(), hran);
    EXPECT_EQ(g->hrany[0]->pruchody, 2);
    OverCistotu(*g);
}

// The learning every front end runs after a query: a drivable path is driven (its times set),
// stored unless it is the GA's polyline as it came, and then the old cases go when a forgetting
// is given; a path that cannot be driven teaches nothing.
TEST_F(CaseGraphTest, UceniPoDotazu) {
    const struct {
        const char* nazev;
        char zdroj;
        bool projizdna;
        bool zapomenout;
        std::size_t hran; // after the learning: the old pair is (600, 500)-(800, 500)
        double doba;      // of the new path's first segment
    } pripady[] = {
        {"z grafu", 'C', true, false, 4, 4},
        {"upravena, zapomina", 'U', true, true, 2, 4},
        {"z GA", 'G', true, true, 2, 4},
        {"neprojizdna", 'C', false, true, 2, 10},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        auto g = Graf();
        g->pocetHledani = 5;
        TCesta stara = Jizda({{600, 500}, {800, 500}});
        g->PridejCestu(stara);
        g->pocetHledani = 5 + 21;
        g->zdroj = p.zdroj;
        TCesta nova = Jizda({{100, 200}, {300, 200}});
        if (p.projizdna) {
            nova.segmenty[0]->akce.resize(4);
        }
        TUceniGrafu uceni;
        if (p.zapomenout) {
            uceni.zapominani = TZapominani{20, 1, 0};
        }
        EXPECT_EQ(g->Nauc(&nova, uceni), 0);
        EXPECT_EQ(g->hrany.size(), p.hran);
        EXPECT_EQ(nova.segmenty[0]->doba, p.doba);
        OverCistotu(*g);
    }
    auto g = Graf();
    EXPECT_EQ(g->Nauc(nullptr, {}), 0);
    EXPECT_TRUE(g->hrany.empty());
}

// Every drivable path is driven past the unknown obstacle, the GA's polyline as it came too: its
// waiting counts in the total, though the path is not stored.
TEST_F(CaseGraphTest, CekaniCestyZGA) {
    const std::array<TBod, 4> ctverec{{{190, 450}, {210, 450}, {210, 550}, {190, 550}}};
    const TObs prekazka(ctverec);
    RandSeed(3);
    const bool ceka = Random() < pstCekani;
    const double w = Random() * 5000 + 5000;
    ASSERT_TRUE(ceka); // the seed draws a waiting
    RandSeed(3);
    auto g = Graf();
    g->zdroj = 'G';
    TCesta c = Jizda({{100, 500}, {300, 500}});
    c.segmenty[0]->akce.resize(3);
    double celkem = 0;
    EXPECT_EQ(g->Nauc(&c, {&prekazka, false, &celkem, std::nullopt}), 1);
    EXPECT_EQ(celkem, w);
    EXPECT_EQ(c.segmenty[0]->cekani, 0);
    EXPECT_EQ(c.segmenty[0]->doba, 3);
    EXPECT_TRUE(g->hrany.empty());
}

// A query with its learning: the path the query found, driven and stored, so the same query
// again comes from the graph.
TEST_F(CaseGraphTest, DotazSUcenim) {
    PridejObdelnik(scena, 450, 0, 550, 380);
    PridejObdelnik(scena, 450, 620, 550, 999);
    scena.ZvetsiPrekazky(20);
    auto g = Graf();
    const TKonfiguraceAuto s(150, 300, 0);
    const TKonfiguraceAuto c(850, 700, 0);
    double celkem = 0;
    const TUceniGrafu uceni{nullptr, true, &celkem, std::nullopt};
    const TPripadDotazu prvni = g->NajdiANauc(s, c, uceni);
    ASSERT_TRUE(JeProjizdna(prvni.cesta.get()));
    EXPECT_EQ(g->zdroj, 'U');
    EXPECT_EQ(g->hrany.size(), 2 * prvni.cesta->segmenty.size());
    EXPECT_EQ(prvni.cekani, 0);
    EXPECT_GE(prvni.sekund, 0);
    const TPripadDotazu druha = g->NajdiANauc(s, c, uceni);
    ASSERT_TRUE(JeProjizdna(druha.cesta.get()));
    EXPECT_EQ(g->zdroj, 'C');
    EXPECT_EQ(g->hrany.size(), 2 * prvni.cesta->segmenty.size());
    EXPECT_EQ(g->hrany[0]->pruchody, 2);
    EXPECT_EQ(g->hrany[0]->sumaT, static_cast<double>(prvni.cesta->segmenty[0]->akce.size() +
                                                      druha.cesta->segmenty[0]->akce.size()));
    EXPECT_EQ(celkem, 0);
    OverCistotu(*g);
}

// The saved cases give back the same graph: the same text, and the same route for the next query
// as the graph that was saved.
TEST_F(CaseGraphTest, UlozenyGrafOdpoviJakoPuvodni) {
    auto g = Graf();
    g->pocetHledani = 3;
    TCesta jizda = Jizda({{100, 500}, {300, 500}, {500, 500}}, 10.0 / 3);
    g->PridejCestu(jizda);
    jizda.segmenty[1]->cekani = 0.1;
    g->PridejCestu(jizda);
    TCesta jina = Jizda({{300, 500}, {300, 700}});
    g->PridejCestu(jina);
    const std::string text = g->Text();

    auto nacteny = Graf();
    nacteny->NactiText(text);
    EXPECT_EQ(nacteny->Text(), text);
    EXPECT_EQ(nacteny->pocetHledani, 3);
    OverCistotu(*nacteny);
    const TKonfiguraceAuto s(100, 500, 0);
    const TKonfiguraceAuto c(300, 700, pi / 2);
    // The search samples around start and goal: both draw the same points.
    RandSeed(3);
    const std::unique_ptr<TCesta> puvodni = g->HledejVGrafu(s, c);
    RandSeed(3);
    const std::unique_ptr<TCesta> znovu = nacteny->HledejVGrafu(s, c);
    ASSERT_NE(puvodni, nullptr);
    ASSERT_NE(znovu, nullptr);
    EXPECT_EQ(Body(*znovu), Body(*puvodni));
}

TEST_F(CaseGraphTest, ChybnyUlozenyGrafNicNezmeni) {
    auto g = Graf();
    TCesta jizda = Jizda({{100, 500}, {300, 500}});
    g->PridejCestu(jizda);
    const std::string puvodni = g->Text();
    for (const std::string chybny :
         {"queries 1\nsource C\nedge 0 1 0 1 0 10 inf\n", "queries x\nsource C\n", "source C\n",
          "queries 1\nsource C\nvertex 1\n", "queries 1\nsource C\nvertex 1 2\nout 0 5\n",
          "queries 1\nsource C\nhrana 1\n", "queries 1\nsource X\n",
          "queries 1\nsource C\nvertex 1 2\nvertex 3 4\nedge 0 1 0 -1 0 10 10\n",
          "queries 1\nsource C\nvertex nan 2\n",
          "queries 1\nsource C\nvertex 1 2\nvertex 3 4\nedge 0 1 0 1 0 nan inf\n"}) {
        SCOPED_TRACE(chybny);
        EXPECT_THROW(g->NactiText(chybny), EConvertError);
        EXPECT_EQ(g->Text(), puvodni);
    }
}

// Cases whose edges lost their shape are refused as they are read, before forgetting could meet
// them: an edge without its opposite, an edge missing from its vertex's list or listed at another
// vertex or twice.
TEST_F(CaseGraphTest, UlozenyGrafBezTvaruHranOdmitne) {
    auto g = Graf();
    const std::string puvodni = g->Text();
    const std::string hlava = "queries 1\nsource C\nvertex 1 2\nvertex 3 4\n";
    const std::string tam = "edge 0 1 0 1 0 10 10\n";
    const std::string zpet = "edge 1 0 0 1 0 10 10\n";
    const struct {
        std::string text;
        const char* zprava;
    } pripady[] = {
        {hlava + tam + "out 0 0\nout 1\n", "Hraně uloženého grafu chybí opačná hrana"},
        {hlava + tam + zpet + "out 0 0\nout 1\n",
         "Seznam hran uzlu uloženého grafu nesouhlasí s hranami"},
        {hlava + tam + zpet + "out 0 0\nout 1 1 0\n",
         "Seznam hran uzlu uloženého grafu nesouhlasí s hranami"},
        {hlava + tam + zpet + "out 0 0 0\nout 1 1\n",
         "Seznam hran uzlu uloženého grafu nesouhlasí s hranami"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        try {
            g->NactiText(p.text);
            ADD_FAILURE() << "read";
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), p.zprava);
        }
        EXPECT_EQ(g->Text(), puvodni);
    }
    g->NactiText(hlava + tam + zpet + "out 0 0\nout 1 1\n");
    EXPECT_EQ(g->hrany.size(), 2U);
}

} // namespace
