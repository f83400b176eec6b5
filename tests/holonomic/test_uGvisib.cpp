/*
 * Exercises the visibility graph by building it over small scenes, running A* or Dijkstra between
 * two points and checking vertices, edges, paths and user messages against values worked out by
 * hand, by a direct edge test or recorded beforehand. A scene gets its obstacles first, is then
 * enlarged with ZvetsiPrekazky, and VytvorGraf runs before a search or drawing. A search that
 * accepts its endpoints adds them to the graph's vertices, so a graph serves one search and
 * comparisons build a new one. The last fixture repeats the build inside a run, where events are
 * processed and a stop can cut it short.
 */
#include "RecordingCanvas.h"
#include "RunControl.h"
#include "RychleHodiny.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "uGvisib.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

std::unique_ptr<TKonfigurace> Bod(double x, double y) {
    return std::make_unique<TKonfigurace>(x, y);
}

// Sums the straight lengths of the segments, so an empty path gives 0. It takes a reference, so
// callers must rule out a null path first.
double Delka(const TCesta& c) {
    double d = 0;
    for (const auto& s : c.segmenty) {
        d += std::hypot(s->x2 - s->x1, s->y2 - s->y1);
    }
    return d;
}

class GrafTest : public ::testing::Test {
protected:
    // The tests never pass ui to the graph, yet read the graph's messages and event counts from
    // it, so it has to exist while graphs are built and searched.
    TScriptedUserInterface ui;
    TScene scena{999, 999};
};

TEST_F(GrafTest, PrazdnaScenaCtyriRohy) {
    scena.ZvetsiPrekazky(1);
    TGrafViditelnosti a(scena);
    a.VytvorGraf();
    ASSERT_EQ(a.uzly.size(), 4U);
    EXPECT_EQ(a.uzly[1]->konfigurace->x, 979);
    EXPECT_EQ(a.uzly[1]->konfigurace->y, 20);
    // Nothing blocks the view between the four corners, so each pair is joined: 4 * 3 / 2 = 6.
    EXPECT_EQ(a.hrany.size(), 6U);
    const auto astar = a.HledejAStar(Bod(100, 100), Bod(800, 700));
    ASSERT_NE(astar, nullptr);
    ASSERT_EQ(astar->segmenty.size(), 1U);
    EXPECT_EQ(astar->segmenty[0]->x1, 100);
    EXPECT_EQ(astar->segmenty[0]->y2, 700);
    EXPECT_EQ(astar->start, nullptr);

    // A second graph is needed because the A* search has already added its two endpoints to the
    // first.
    TGrafViditelnosti d(scena);
    d.VytvorGraf();
    const auto dijkstra = d.HledejDijkstra(Bod(100, 100), Bod(800, 700));
    // No direct edge: through the corner point that makes the way shortest.
    ASSERT_EQ(dijkstra->segmenty.size(), 2U);
    // Through (20, 20) the way is about 113.1 + 1034.8 = 1147.9 long, against about 922 for the
    // direct line that A* returns. Through (979, 20) it would be about 1585.
    EXPECT_EQ(dijkstra->segmenty[0]->x2, 20);
    EXPECT_EQ(dijkstra->segmenty[0]->y2, 20);
    EXPECT_EQ(dijkstra->segmenty[1]->x2, 800);
    EXPECT_TRUE(ui.zpravy.empty());
}

// Four bars boxing the start in, overlapping at the corners.
void Ohrada(TScene& scena) {
    // The bars are 20 thick and leave the square from 220 to 380 free on both axes, which holds
    // the start at (300, 300).
    PridejObdelnik(scena, 200, 200, 400, 220);
    PridejObdelnik(scena, 200, 380, 400, 400);
    PridejObdelnik(scena, 200, 200, 220, 400);
    PridejObdelnik(scena, 380, 200, 400, 400);
    scena.ZvetsiPrekazky(1);
}

TEST_F(GrafTest, UzavrenyStartNedosazitelny) {
    Ohrada(scena);
    TGrafViditelnosti d(scena);
    d.VytvorGraf();
    const auto dijkstra = d.HledejDijkstra(Bod(300, 300), Bod(800, 800));
    ASSERT_NE(dijkstra, nullptr);
    // The two searches report an unreachable goal differently: Dijkstra returns a path without
    // segments, A* returns null. Callers must handle both forms, and neither shows a message.
    EXPECT_TRUE(dijkstra->segmenty.empty());
    TGrafViditelnosti a(scena);
    a.VytvorGraf();
    EXPECT_EQ(a.HledejAStar(Bod(300, 300), Bod(800, 800)), nullptr);
    EXPECT_TRUE(ui.zpravy.empty());
}

// A start or goal outside the scene is refused by both searches with the sampling search's
// message; the scene's corners are inside.
TEST_F(GrafTest, StartNeboCilMimoSceny) {
    // The cases go just past each limit: x = -1, y = 1000, x = 999.5 and y = -0.1. Both 0 and 999
    // still count as inside.
    const struct {
        TBod start;
        TBod cil;
        bool mimo;
    } pripady[] = {
        {{-1, 500}, {500, 500}, true},    {{500, 1000}, {500, 500}, true},
        {{500, 500}, {999.5, 5}, true},   {{500, 500}, {5, -0.1}, true},
        {{5000, 5000}, {500, 500}, true}, {{0, 0}, {999, 999}, false},
        {{100, 100}, {800, 700}, false},
    };
    scena.ZvetsiPrekazky(1);
    for (const auto& c : pripady) {
        for (const bool dijkstra : {false, true}) {
            // ui outlives the loop passes, so a message from the previous search would otherwise
            // spoil the exact comparison below.
            ui.zpravy.clear();
            TGrafViditelnosti g(scena);
            g.VytvorGraf();
            const auto cesta =
                dijkstra ? g.HledejDijkstra(Bod(c.start.x, c.start.y), Bod(c.cil.x, c.cil.y))
                         : g.HledejAStar(Bod(c.start.x, c.start.y), Bod(c.cil.x, c.cil.y));
            // The corners lie in the border band: inside, but without a path.
            if (c.mimo) {
                EXPECT_EQ(cesta, nullptr);
            } else if (c.start.x == 100) {
                ASSERT_NE(cesta, nullptr);
                EXPECT_FALSE(cesta->segmenty.empty());
            }
            EXPECT_EQ(ui.zpravy, c.mimo ? std::vector<std::string>{"Start nebo cíl leží mimo scénu"}
                                        : std::vector<std::string>{})
                << c.start.x << " " << dijkstra;
            // A refused search leaves the four corner vertices alone. An accepted one adds start
            // and goal, giving six, even when no path is found.
            EXPECT_EQ(g.uzly.size(), c.mimo ? 4U : 6U);
        }
    }
}

TEST_F(GrafTest, SousedeVPoradiUzlu) {
    PridejObdelnik(scena, 400, 400, 600, 600);
    PridejObs(scena, {{100, 700}, {200, 650}, {180, 800}});
    scena.ZvetsiPrekazky(10);
    TGrafViditelnosti g(scena);
    g.VytvorGraf();
    // Turns a neighbour pointer into its position in uzly; an unknown pointer gives uzly.size(),
    // one past the last valid position.
    const auto index = [&](const TUzelGV* u) {
        for (std::size_t i = 0; i < g.uzly.size(); ++i) {
            if (g.uzly[i].get() == u) {
                return i;
            }
        }
        return g.uzly.size();
    };
    std::size_t hran = 0;
    for (const auto& u : g.uzly) {
        for (std::size_t k = 1; k < u->sousede.size(); ++k) {
            // Strictly rising positions also rule out a neighbour listed twice.
            EXPECT_LT(index(u->sousede[k - 1]), index(u->sousede[k]));
        }
        hran += u->sousede.size();
    }
    // An edge appears in the neighbour lists of both its ends, hence the factor of two.
    EXPECT_EQ(hran, 2 * g.hrany.size());
    // Start and goal see each other: the goal vertex lists the start first.
    const auto cesta = g.HledejAStar(Bod(300, 300), Bod(700, 300));
    ASSERT_NE(cesta, nullptr);
    ASSERT_FALSE(g.uzly.back()->sousede.empty());
    // The search appends the start and then the goal, so they are the last two vertices.
    EXPECT_EQ(g.uzly.back()->sousede[0], g.uzly[g.uzly.size() - 2].get());
    EXPECT_EQ(cesta->segmenty.size(), 1U);
}

TEST_F(GrafTest, NejkratsiObjezdCtverce) {
    PridejObdelnik(scena, 400, 400, 600, 600);
    scena.ZvetsiPrekazky(10);
    // Enlarging by 10 moves a corner diagonally, r = 7.07 along each axis, so the corner at 400
    // goes to 392.93 and the one at 600 to 607.07.
    const double r = 10 / std::sqrt(2.0);
    // From (300, 500) to (392.93, 392.93) is hypot(92.93, 107.07) = 141.77, the same again on the
    // far side, plus 214.14 along the square: about 497.69. Going above or below is equally long,
    // so the test checks the length and not the side.
    const double ocekavano = 2 * std::hypot(100 - r, 100 + r) + 200 + 2 * r;
    for (const bool astar : {true, false}) {
        TGrafViditelnosti g(scena);
        g.VytvorGraf();
        const auto cesta = astar ? g.HledejAStar(Bod(300, 500), Bod(700, 500))
                                 : g.HledejDijkstra(Bod(300, 500), Bod(700, 500));
        ASSERT_NE(cesta, nullptr);
        EXPECT_EQ(cesta->segmenty.size(), 3U);
        EXPECT_NEAR(Delka(*cesta), ocekavano, 1e-9) << astar;
        for (std::size_t i = 1; i < cesta->segmenty.size(); ++i) {
            EXPECT_EQ(cesta->segmenty[i]->x1, cesta->segmenty[i - 1]->x2);
        }
    }
}

TEST_F(GrafTest, VykresliUzlyAHranyBezZmenyBarev) {
    PridejObdelnik(scena, 400, 400, 600, 600);
    scena.ZvetsiPrekazky(10);
    TGrafViditelnosti g(scena);
    g.VytvorGraf();
    TRecordingCanvas obraz;
    const TColor stetec = obraz.BrushColor();
    const TColor pero = obraz.PenColor();
    g.Vykresli(obraz);
    EXPECT_EQ(obraz.Jen(TRecordingCanvas::Druh::Ellipse).size(), g.uzly.size());
    EXPECT_EQ(obraz.Jen(TRecordingCanvas::Druh::LineTo).size(), g.hrany.size());
    for (const auto& v : obraz.volani) {
        // Each recorded call must carry the colours the canvas had before drawing, so Vykresli
        // draws with the caller's brush and pen.
        EXPECT_EQ(v.stetec, stetec);
        EXPECT_EQ(v.pero, pero);
    }
    const auto elipsy = obraz.Jen(TRecordingCanvas::Druh::Ellipse);
    // The bounds 391.93 and 393.93 become 392 and 394, so coordinates are rounded; truncation
    // would give 391 and 393.
    EXPECT_EQ(elipsy[0].body, (std::vector<TPoint>{{392, 392}, {394, 394}})); // 392.93 ± 1
}

// The edges are exactly those of the plain test (both counts of the scene zero, every obstacle
// and the border counted edge by edge), so every search finds the same path.
TEST(GrafZaznam, HranyJakoPrimyTest) {
    TScriptedUserInterface ui;
    const auto scena = GenerujScenu(6, 60);
    scena->ZvetsiPrekazky(5);
    // An empty scene of the same size and enlargement supplies the border's share of the
    // collisions, while the obstacles are counted one by one from the real scene.
    TScene prazdna(999, 999);
    prazdna.ZvetsiPrekazky(5);
    const auto volna = [&](TBod a, TBod b) {
        int n = prazdna.PocetKolizi(a, b) + prazdna.PocetKoliziZvetsene(a, b);
        for (const auto& o : scena->prekazky) {
            n += o->PocetPruseciku(a, b) + o->PocetPrusecikuZvetsene(a, b);
        }
        return n == 0;
    };
    TGrafViditelnosti g(*scena);
    g.VytvorGraf();
    std::size_t hran = 0;
    for (std::size_t i = 0; i < g.uzly.size(); ++i) {
        std::vector<TUzelGV*> sousede;
        for (std::size_t j = 0; j < g.uzly.size(); ++j) {
            const TKonfigurace& a = *g.uzly[i]->konfigurace;
            const TKonfigurace& b = *g.uzly[j]->konfigurace;
            // The graph tests each pair from its earlier vertex.
            if (j != i && (i < j ? volna({a.x, a.y}, {b.x, b.y}) : volna({b.x, b.y}, {a.x, a.y}))) {
                sousede.push_back(g.uzly[j].get());
            }
        }
        // The expected list is filled in rising j, so this compares the order of neighbours as
        // well as the set.
        ASSERT_EQ(g.uzly[i]->sousede, sousede) << i;
        hran += sousede.size();
    }
    EXPECT_EQ(g.hrany.size() * 2, hran);
    // Guards against a scene so closed that the comparison would pass with hardly any edges.
    EXPECT_GT(g.hrany.size(), 1000U);
}

// The A* path over the dense scene, as the plain edge test gave it: the same vertices in order.
TEST(GrafZaznam, CestaNaHusteSceneJakoPrimyTest) {
    TScriptedUserInterface ui;
    const auto scena = GenerujScenu(1, 150);
    scena->ZvetsiPrekazky(5);
    TGrafViditelnosti g(*scena);
    g.VytvorGraf();
    const auto cesta = g.HledejAStar(Bod(60, 60), Bod(940, 940));
    ASSERT_NE(cesta, nullptr);
    // The hash folds in the exact bits of each coordinate in path order, so a swapped vertex or a
    // change in the last bit alters it. Unsigned multiplication wraps, which is well defined.
    std::uint64_t h = 14695981039346656037ULL;
    for (const auto& seg : cesta->segmenty) {
        for (const double v : {seg->x1, seg->y1, seg->x2, seg->y2}) {
            h = (h ^ std::bit_cast<std::uint64_t>(v)) * 1099511628211ULL;
        }
    }
    EXPECT_EQ(g.hrany.size(), 4508U);
    EXPECT_EQ(cesta->segmenty.size(), 10U);
    EXPECT_EQ(h, 0xd239d88e68dde019ULL);
}

// Between its rows of vertex pairs the build lets the window process events: in a run given to
// it, whose stop ends the build early, or else in the run around it, which waits for it. Neither
// changes the graph.
class GrafVBehuTest : public GrafTest {
protected:
    void SetUp() override {
        // Twelve bars 50 wide with gaps of 25, from x = 40 to x = 915, give the build enough rows
        // to be interrupted midway.
        for (int i = 0; i < 12; ++i) {
            PridejObdelnik(scena, 40 + 75 * i, 300, 90 + 75 * i, 340);
        }
        scena.ZvetsiPrekazky(1);
        TGrafViditelnosti g(scena);
        ASSERT_TRUE(g.VytvorGraf());
        // Reference count from a build with no run around it; the tests below compare their own
        // builds with it.
        hranMimoBeh = g.hrany.size();
    }
    std::size_t hranMimoBeh = 0;
};

TEST_F(GrafVBehuTest, UdalostiVBehuKolem) {
    const TRychleHodiny hodiny; // every poll processes events
    TBeh beh("Test 2", bezLimitu, nullptr);
    TGrafViditelnosti g(scena);
    ASSERT_TRUE(g.VytvorGraf());
    EXPECT_EQ(g.hrany.size(), hranMimoBeh);
    // One round of events per vertex, so the build polls once for each row of pairs.
    EXPECT_EQ(ui.zpracovaniUdalosti, static_cast<int>(g.uzly.size()));
}

TEST_F(GrafVBehuTest, ZastaveniVlastnihoBehu) {
    const TRychleHodiny hodiny;
    TBeh beh("Graf viditelnosti", bezLimitu, nullptr);
    TGrafViditelnosti g(scena);
    ui.priZpracovaniUdalosti = [&] {
        // The counter already includes the current round when this is called, so the stop comes in
        // the third one.
        if (ui.zpracovaniUdalosti == 3) {
            ui.RequestStop();
        }
    };
    EXPECT_FALSE(g.VytvorGraf(&beh));
    // The count stays at 3, so the build polls no further once stopped; the graph keeps just the
    // edges found so far.
    EXPECT_EQ(ui.zpracovaniUdalosti, 3);
    EXPECT_LT(g.hrany.size(), hranMimoBeh);
    ui.priZpracovaniUdalosti = nullptr;
    // The same run is used again, so the stop request has to be cleared or it would still be
    // pending for the second build.
    ui.ClearStop();
    TGrafViditelnosti cely(scena);
    EXPECT_TRUE(cely.VytvorGraf(&beh));
    EXPECT_EQ(cely.hrany.size(), hranMimoBeh);
}

} // namespace
