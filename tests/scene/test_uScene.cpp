#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "uFce.h"
#include "uScene.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

namespace {

// Restores the module-level scale after a test that changes it.
class SceneTest : public ::testing::Test {
protected:
    // The scale is global, so the value 2 set by one test would otherwise go on dividing the
    // coordinates in later tests of the same process.
    ~SceneTest() override { meritko = 1.0; }
    TScriptedUserInterface ui;
    TScene scena{999, 999};
};

TEST_F(SceneTest, NovaScenaAHraniceJsouPrekazkou) {
    EXPECT_EQ(scena.start, (TBod{0, 0}));
    EXPECT_EQ(scena.cil, (TBod{999, 999}));
    EXPECT_EQ(scena.zvetseni, 0);
    EXPECT_TRUE(scena.prekazky.empty());
    EXPECT_EQ(scena.PocetKolizi({10, 10}, {20, 20}), 0);
    // With no obstacles, the crossing comes from the border itself: the segment passes x = 0 once.
    EXPECT_EQ(scena.PocetKolizi({-5, 10}, {5, 10}), 1);
    // Along the left border (parallel, not counted) and touching the top border at (0, 0).
    EXPECT_EQ(scena.PocetKolizi({0, 0}, {0, 50}), 1);
}

TEST_F(SceneTest, ZvetseniCtverceODeset) {
    TObs& o = PridejObdelnik(scena, 100, 100, 200, 200);
    scena.ZvetsiPrekazky(10);
    EXPECT_EQ(scena.zvetseni, 10);
    // Each corner moves 10 along its bisector, which is 10 / √2 = 7.07 on each axis: 100 becomes
    // 92.93 and 200 becomes 207.07. The enlarged edges are therefore 7.07 from the body, not 10.
    const TBod ocekavano[] = {{92.93, 92.93}, {207.07, 92.93}, {207.07, 207.07}, {92.93, 207.07}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(o.zvetsene[k].x, ocekavano[k].x, 0.005) << k;
        EXPECT_NEAR(o.zvetsene[k].y, ocekavano[k].y, 0.005) << k;
    }
    // The entry after the last vertex repeats the first, so edge k can be read as the points k and
    // k + 1 without wrapping the index.
    EXPECT_EQ(o.zvetsene[4], o.zvetsene[0]);
}

TEST_F(SceneTest, ZvetseniBezOsyUhluMaSmerVen) {
    // A vertex in the middle of the top edge, and a vertex given twice.
    TObs& primy = PridejObs(scena, {{100, 100}, {150, 100}, {200, 100}, {200, 200}, {100, 200}});
    // The scene holds obstacles through pointers, so the reference primy stays valid when the list
    // grows here.
    TObs& dvojity = PridejObs(scena, {{300, 100}, {400, 100}, {400, 100}, {400, 200}});
    scena.ZvetsiPrekazky(10);
    // The directions to the neighbours (100, 100) and (200, 100) cancel out, so they give no
    // bisector. The vertex has to move at right angles to the edge instead, from y = 100 to y =
    // 90.
    EXPECT_NEAR(primy.zvetsene[1].x, 150, 1e-9);
    EXPECT_NEAR(primy.zvetsene[1].y, 90, 1e-9);
    for (const TObs* o : {&primy, &dvojity}) {
        for (int k = 0; k < o->pocet; ++k) {
            // Dividing by the length of a cancelled bisector or of a zero-length edge would give
            // NaN or infinity, which this catches.
            EXPECT_TRUE(std::isfinite(o->zvetsene[k].x) && std::isfinite(o->zvetsene[k].y));
            EXPECT_FALSE(o->ObsahujeBod(o->zvetsene[k], 999)) << k;
        }
    }
    // Both copies of the repeated corner move along its bisector, away from the triangle.
    EXPECT_EQ(dvojity.zvetsene[1], dvojity.zvetsene[2]);
    EXPECT_GT(dvojity.zvetsene[1].x, 400);
    EXPECT_LT(dvojity.zvetsene[1].y, 100);
}

TEST_F(SceneTest, ZvetseniVnitrnihoRohuZustaneVenku) {
    // An L shape whose corner at (150, 150) is reflex.
    TObs& l =
        PridejObs(scena, {{100, 100}, {200, 100}, {200, 150}, {150, 150}, {150, 200}, {100, 200}});
    scena.ZvetsiPrekazky(10);
    for (int k = 0; k < l.pocet; ++k) {
        EXPECT_FALSE(l.ObsahujeBod(l.zvetsene[k], 999)) << k;
        EXPECT_EQ(l.PocetPruseciku(l.zvetsene[k], l.zvetsene[k + 1]), 0) << k;
    }
    // At a convex corner the bisector between the neighbours points into the body; here it points
    // out of it, towards larger x and y. A rule that suits only convex corners would push this
    // vertex inside.
    EXPECT_GT(l.zvetsene[3].x, 150);
    EXPECT_GT(l.zvetsene[3].y, 150);
}

TEST_F(SceneTest, KolizeBoduPasemAZvetsenim) {
    PridejObdelnik(scena, 100, 100, 200, 200);
    scena.ZvetsiPrekazky(10);
    struct Case {
        TBod p;
        bool kolize;
        bool vPrekazce;
    };
    // With an enlargement of 10, a point closer than 10 to the border collides, while exactly 10
    // (x = 10, or x = 989 = 999 - 10) is still free. The point (95, 150) lies between the enlarged
    // edge at 92.93 and the body at 100, so it collides without being in the obstacle.
    const Case cases[] = {
        {{5, 500}, true, false},     {{10, 500}, false, false}, {{989, 500}, false, false},
        {{989.5, 500}, true, false}, {{500, 5}, true, false},   {{500, 994}, true, false},
        {{95, 150}, true, false},    {{150, 150}, true, true},  {{300, 300}, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(scena.KolizeBodu(c.p), c.kolize) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(scena.BodVPrekazce(c.p), c.vPrekazce) << c.p.x << ", " << c.p.y;
    }
}

TEST_F(SceneTest, UseckaPoHraneZvetseneNekoliduje) {
    TObs& o = PridejObdelnik(scena, 100, 100, 200, 200);
    scena.ZvetsiPrekazky(10);
    // Edges that share an end point with the segment are not counted, otherwise a path along the
    // enlarged outline would collide with it.
    EXPECT_EQ(o.PocetPrusecikuZvetsene(o.zvetsene[0], o.zvetsene[1]), 0);
    // On the diagonal all four edges touch one of its ends, so the count is 0 although the segment
    // runs through the obstacle. The enlarged count alone does not rule out such a path; the body
    // has to be tested too.
    EXPECT_EQ(o.PocetPrusecikuZvetsene(o.zvetsene[0], o.zvetsene[2]), 0);
    EXPECT_EQ(o.PocetPrusecikuZvetsene({0, 150}, {300, 150}), 2);
    // The inner border lies at zvetseni from the scene border.
    EXPECT_EQ(scena.PocetKoliziZvetsene({5, 500}, {15, 500}), 1);
    EXPECT_EQ(scena.PocetKoliziZvetsene({15, 500}, {50, 500}), 0);
    // The crossings are at x = 92.93 and x = 207.07.
    EXPECT_EQ(scena.PocetKoliziZvetsene({50, 150}, {300, 150}), 2);
    EXPECT_EQ(scena.PocetKolizi({50, 150}, {300, 150}), 2);
    // At y = 95 the segment passes through the enlarged outline but above the body, which starts
    // at 100; PocetKolizi looks at the body only.
    EXPECT_EQ(scena.PocetKolizi({50, 95}, {300, 95}), 0);
}

TEST_F(SceneTest, PridejPrekazkuMaloBodu) {
    const TBod body[] = {{10, 10}, {20, 20}};
    scena.PridejPrekazku(body);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"chyba - pridani prekazky - malo bodu"});
    EXPECT_TRUE(scena.prekazky.empty());
}

TEST_F(SceneTest, PridejPrekazkuPrilisMnohoBodu) {
    std::vector<TBod> body;
    // Steps of 0.06 rad end at 98 * 0.06 = 5.88, short of a full turn, so the outline does not
    // overlap itself. The limit lies between 99 points, refused, and 98, accepted; with the
    // closing copy those 98 take 99 entries.
    for (int i = 0; i < 99; ++i) {
        body.push_back({500 + 100 * std::cos(i * 0.06), 500 + 100 * std::sin(i * 0.06)});
    }
    scena.PridejPrekazku(body);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"chyba - pridani prekazky - prilis mnoho bodu"});
    EXPECT_TRUE(scena.prekazky.empty());
    body.pop_back();
    scena.PridejPrekazku(body);
    ASSERT_EQ(scena.prekazky.size(), 1U);
    EXPECT_EQ(scena.prekazky[0]->pocet, 98);
    scena.ZvetsiPrekazky(5);
    EXPECT_EQ(scena.PocetVrcholu(), 98);
}

TEST_F(SceneTest, PridejPrekazkuDeliMeritkem) {
    meritko = 2;
    // 1990 is outside the scene until it is divided by 2, so the bounds have to be checked after
    // the scaling.
    const TBod dobre[] = {{1990, 10}, {1990, 100}, {1900, 100}};
    scena.PridejPrekazku(dobre);
    ASSERT_EQ(scena.prekazky.size(), 1U);
    EXPECT_EQ(scena.prekazky[0]->body[0], (TBod{995, 5}));
    EXPECT_EQ(scena.prekazky[0]->body[3], (TBod{995, 5})); // the closing copy
    EXPECT_TRUE(ui.zpravy.empty());

    // The second point becomes (1010, 5) and lies past 999. The message lists the scaled points up
    // to and including the first bad one, so the third is absent, and 11 / 2 is written with a
    // decimal comma.
    const TBod spatne[] = {{100, 11}, {2020, 10}, {100, 100}};
    scena.PridejPrekazku(spatne);
    EXPECT_EQ(scena.prekazky.size(), 1U);
    EXPECT_EQ(ui.zpravy,
              (std::vector<std::string>{"Chyba TScene.PridejPrekazku - prekazku nelze pridat",
                                        "50, 5,5; 1010, 5; "}));
}

// Every way a new obstacle enters takes the file's bounds and refuses edges that cross.
TEST_F(SceneTest, ChybaObrysu) {
    const double nan = std::nan("");
    const double inf = INFINITY;
    const struct {
        const char* nazev;
        std::vector<TBod> body;
        const char* chyba;
    } pripady[] = {
        {"trojúhelník", {{10, 10}, {50, 10}, {30, 40}}, ""},
        {"čtverec", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, ""},
        {"nekonvexní", {{0, 0}, {100, 0}, {100, 100}, {50, 20}, {0, 100}}, ""},
        {"záporné souřadnice", {{-10, -10}, {50, -10}, {30, 40}}, ""},
        {"NaN", {{10, 10}, {nan, 10}, {30, 40}}, zpravaNeplatnyVrchol},
        {"-inf", {{10, 10}, {50, -inf}, {30, 40}}, zpravaNeplatnyVrchol},
        {"1e300", {{10, 10}, {1e300, 10}, {30, 40}}, zpravaNeplatnyVrchol},
        {"-1e300", {{10, 10}, {50, 10}, {-1e300, 40}}, zpravaNeplatnyVrchol},
        {"motýlek", {{0, 0}, {100, 100}, {100, 0}, {0, 100}}, zpravaKrizeniHran},
        {"dotyk vrcholem",
         {{0, 0}, {100, 0}, {50, 50}, {100, 100}, {0, 100}, {50, 50}},
         zpravaKrizeniHran},
        {"smyčka",
         {{0, 0}, {200, 0}, {200, 200}, {50, 200}, {50, -50}, {0, -50}},
         zpravaKrizeniHran},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(ChybaObrysu(p.body), p.chyba);
    }
}

TEST_F(SceneTest, PridejPrekazkuOdmitneNekonecnyVrcholAKrizeni) {
    const TBod nan[] = {{10, 10}, {std::nan(""), 10}, {30, 40}};
    EXPECT_FALSE(scena.PridejPrekazku(nan));
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{zpravaNeplatnyVrchol});
    ui.zpravy.clear();
    const TBod motylek[] = {{100, 100}, {200, 200}, {200, 100}, {100, 200}};
    EXPECT_FALSE(scena.PridejPrekazku(motylek));
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{zpravaKrizeniHran});
    EXPECT_TRUE(scena.prekazky.empty());
    const TBod ctverec[] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
    EXPECT_TRUE(scena.PridejPrekazku(ctverec));
    EXPECT_EQ(scena.prekazky.size(), 1U);
}

TEST_F(SceneTest, ObejdiPrekazkuSpodemCtverce) {
    TObs& o = PridejObdelnik(scena, 100, 100, 200, 200);
    scena.ZvetsiPrekazky(10);
    TPoleBodu cesta{};
    int pocet = -1;
    // The segment meets the enlarged square at x = 92.93 and 207.07. Going round by y = 207.07
    // takes 47.07 on each side, by y = 92.93 it takes 67.07, so the first wins. The path holds the
    // entry, the two corners and the exit, but not the end points of the segment.
    o.ObejdiPrekazku({0, 160}, {300, 160}, cesta, pocet);
    ASSERT_EQ(pocet, 4);
    const TBod ocekavano[] = {{92.93, 160}, {92.93, 207.07}, {207.07, 207.07}, {207.07, 160}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(cesta[k].x, ocekavano[k].x, 0.005) << k;
        EXPECT_NEAR(cesta[k].y, ocekavano[k].y, 0.005) << k;
    }
    // Above the middle the way over the top is shorter; the other direction reverses the order.
    o.ObejdiPrekazku({300, 140}, {0, 140}, cesta, pocet);
    ASSERT_EQ(pocet, 4);
    EXPECT_NEAR(cesta[1].x, 207.07, 0.005);
    EXPECT_NEAR(cesta[1].y, 92.93, 0.005);
    // y = 50 misses the enlarged square, which starts at 92.93, so there is nothing to go round
    // and the count is reset to 0.
    o.ObejdiPrekazku({0, 50}, {300, 50}, cesta, pocet);
    EXPECT_EQ(pocet, 0);
}

TEST_F(SceneTest, ObejdiPrekazkuKonciVPrekazceNeobchazi) {
    TObs& o = PridejObdelnik(scena, 100, 100, 200, 200);
    scena.ZvetsiPrekazky(10);
    TPoleBodu cesta{};
    int pocet = -1;
    // Enters through one enlarged edge only: the nearest crossing is the same from both ends.
    o.ObejdiPrekazku({0, 150}, {150, 150}, cesta, pocet);
    EXPECT_EQ(pocet, 0);
}

// The bounding-box shortcut gives exactly the counts of the plain edge loop.
TEST(SceneShortcut, PocetKoliziJakoPrimyVypocet) {
    const auto scena = GenerujScenu(3, 150);
    // Reference count: tests every obstacle edge with no shortcut. The scene border is not
    // included and is added from prazdna below.
    const auto primo = [&](TBod A, TBod B, bool zvetsene) {
        int n = 0;
        for (const auto& o : scena->prekazky) {
            const TPoleBodu& b = zvetsene ? o->zvetsene : o->body;
            for (int i = 0; i < o->pocet; ++i) {
                const TBod e1 = b[i];
                const TBod e2 = b[(i + 1) % o->pocet];
                // Mirrors the rule of the enlarged outlines: an edge sharing an end point with the
                // segment is left out. For bodies such an edge does count.
                if (zvetsene && (e1 == A || e1 == B || e2 == A || e2 == B)) {
                    continue;
                }
                double x = 0;
                double y = 0;
                n += PrusecikUsecek(x, y, e1.x, e1.y, e2.x, e2.y, A.x, A.y, B.x, B.y) ? 1 : 0;
            }
        }
        return n;
    };
    std::mt19937_64 gen(11);
    // The range reaches past 0 and 999 on both sides, so that some segments cross the border as
    // well.
    std::uniform_real_distribution<double> poloha(-20, 1020);
    std::uniform_real_distribution<double> delka(-80, 80);
    TScene prazdna(999, 999);
    // The inner border lies at the enlargement from the outer one, so the empty scene needs the
    // same value to give the same border count.
    prazdna.ZvetsiPrekazky(scena->zvetseni);
    for (int i = 0; i < 3000; ++i) {
        const TBod A{poloha(gen), poloha(gen)};
        const TBod B{A.x + delka(gen), A.y + delka(gen)};
        ASSERT_EQ(scena->PocetKolizi(A, B), primo(A, B, false) + prazdna.PocetKolizi(A, B));
        ASSERT_EQ(scena->PocetKoliziZvetsene(A, B),
                  primo(A, B, true) + prazdna.PocetKoliziZvetsene(A, B));
    }
    // Segments between enlarged vertices exercise the skip of shared end points.
    const TObs& o = *scena->prekazky[0];
    ASSERT_EQ(scena->PocetKoliziZvetsene(o.zvetsene[0], o.zvetsene[2]),
              primo(o.zvetsene[0], o.zvetsene[2], true) +
                  prazdna.PocetKoliziZvetsene(o.zvetsene[0], o.zvetsene[2]));
}

// The answers that stop at the first crossing, the visibility graph's combined test and the body
// outline test agree with the plain counts, for short and long, slanted and axis-parallel segments
// and for segments between enlarged vertices; also while the grid is out of date after a direct
// change of the obstacle list, and after it is rebuilt.
TEST(SceneShortcut, RychleDotazyJakoPocty) {
    auto scena = GenerujScenu(4, 150);
    std::mt19937_64 gen(12);
    std::uniform_real_distribution<double> poloha(-20, 1020);
    std::uniform_real_distribution<double> uhel(-3.2, 3.2);
    std::uniform_int_distribution<int> druh(0, 4);
    TScene prazdna(999, 999);
    prazdna.ZvetsiPrekazky(scena->zvetseni);
    // Every obstacle in turn, and the border of a scene without obstacles.
    const auto plne = [&](TBod A, TBod B) {
        int n = prazdna.PocetKolizi(A, B);
        for (const auto& o : scena->prekazky) {
            n += o->PocetPruseciku(A, B);
        }
        return n != 0;
    };
    // Same sum for the enlarged outlines, with the inner border taken from the empty scene.
    const auto plneZvetsene = [&](TBod A, TBod B) {
        int n = prazdna.PocetKoliziZvetsene(A, B);
        for (const auto& o : scena->prekazky) {
            n += o->PocetPrusecikuZvetsene(A, B);
        }
        return n != 0;
    };
    // An ASSERT in a lambda returns from the lambda only, so after a failure the loop below still
    // goes on with the next segment.
    const auto overUsecku = [&](TBod A, TBod B) {
        const bool kolize = plne(A, B);
        ASSERT_EQ(scena->PocetKolizi(A, B) != 0, kolize);
        ASSERT_EQ(scena->KolizeUsecky(A, B), kolize);
        ASSERT_EQ(scena->KolizeUseckySeZvetsenymi(A, B), kolize || plneZvetsene(A, B));
    };
    // Builds a rectangle turned by theta that reaches 2 behind stred, 12 ahead of it and 4 to each
    // side. For theta = 0 and stred (0, 0) the corners are (-2, -4), (-2, 4), (12, 4) and (12,
    // -4), in order round the outline. Only its four sides are tested, so a rectangle wholly
    // inside an obstacle counts as no collision.
    const auto overObrys = [&](TBod stred, double theta) {
        const TBod s{std::cos(theta), std::sin(theta)};
        const std::array<TBod, 4> o{{{stred.x - 2 * s.x + 4 * s.y, stred.y - 2 * s.y - 4 * s.x},
                                     {stred.x - 2 * s.x - 4 * s.y, stred.y - 2 * s.y + 4 * s.x},
                                     {stred.x + 12 * s.x - 4 * s.y, stred.y + 12 * s.y + 4 * s.x},
                                     {stred.x + 12 * s.x + 4 * s.y, stred.y + 12 * s.y - 4 * s.x}}};
        bool kolize = false;
        for (std::size_t i = 0; i < 4; ++i) {
            kolize = kolize || plne(o[i], o[(i + 1) % 4]);
        }
        ASSERT_EQ(scena->KolizeObrysu(o), kolize);
    };
    // The counts themselves against the plain sum over the obstacles are checked above.
    int kolizi = 0;
    // Phase 0 uses the scene as generated, phase 1 an outdated grid, phase 2 the rebuilt one. The
    // generator runs on, so each phase gets new segments.
    for (const int faze : {0, 1, 2}) {
        if (faze == 1) {
            // Changed directly: the grid no longer matches, the queries must scan instead.
            scena->prekazky.erase(scena->prekazky.begin() + 3);
            // One obstacle out and one in leave the list at the same length, so comparing sizes
            // alone would not reveal the change. The new obstacle must be enlarged by hand to
            // match the others.
            PridejObdelnik(*scena, 480, 480, 520, 520).Zvetsi(scena->zvetseni);
        } else if (faze == 2) {
            scena->ObnovMrizku();
        }
        for (int i = 0; i < 4000; ++i) {
            const TBod A{poloha(gen), poloha(gen)};
            TBod B{poloha(gen), poloha(gen)};
            switch (druh(gen)) {
            case 0: // a body edge
                // B / 60 - 8 turns the range -20 to 1020 into offsets from about -8.3 to 9, the
                // size of a side of the small rectangle tested below.
                B = {A.x + B.x / 60 - 8, A.y + B.y / 60 - 8};
                break;
            case 1: // horizontal
                B.y = A.y;
                break;
            case 2: // vertical
                B.x = A.x;
                break;
            case 3: { // between two enlarged vertices, as the visibility graph asks
                const auto& p = scena->prekazky;
                // Both draws may pick the same obstacle, which gives its edges, its diagonals or
                // even a segment of zero length.
                std::uniform_int_distribution<std::size_t> o(0, p.size() - 1);
                const TObs& a = *p[o(gen)];
                const TObs& b = *p[o(gen)];
                overUsecku(a.zvetsene[static_cast<std::size_t>(i % a.pocet)],
                           b.zvetsene[static_cast<std::size_t>((i / 3) % b.pocet)]);
                break;
            }
            default: // long and slanted
                break;
            }
            overUsecku(A, B);
            overObrys(A, uhel(gen));
            kolizi += plne(A, B) ? 1 : 0;
        }
    }
    // Of the 12000 segments enough must really collide; otherwise the comparisons above would
    // mostly set false against false.
    EXPECT_GT(kolizi, 2000);
}

// The body outline test against the plain count (every edge of every obstacle and the border,
// for each of the outline's edges) over many poses and scenes: generated ones of few and many
// slanted obstacles, the maze of axis-parallel walls, a lattice of squares and a star of long
// edges. Besides poses at random, bodies of the three models' sizes placed where the degenerate
// cases are: a corner on an obstacle's vertex, an edge along an obstacle's edge (collinear and
// parallel, which never counts) and bodies at right angles, touching the border.
TEST(SceneShortcut, ObrysJakoPrimyPocet) {
    std::vector<std::unique_ptr<TScene>> sceny;
    for (const int pocet : {1, 20, 150, 400}) {
        sceny.push_back(GenerujScenu(static_cast<std::uint64_t>(pocet), pocet));
    }
    sceny.push_back(NactiScenu(SouborSceny("c_maze.sce")));
    sceny.push_back(NactiScenu(SouborSceny("e_dense.sce")));
    auto mriz = std::make_unique<TScene>(999, 999);
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            PridejObdelnik(*mriz, 50 + 90 * i, 50 + 90 * j, 80 + 90 * i, 80 + 90 * j);
        }
    }
    mriz->ObnovMrizku();
    sceny.push_back(std::move(mriz));
    // A star of long slanted edges across the whole scene, whose boxes cover most of any grid.
    auto hvezda = std::make_unique<TScene>(999, 999);
    std::vector<TBod> paprsky;
    for (int i = 0; i < 96; ++i) {
        const double r = i % 2 == 0 ? 490 : 40;
        const double fi = 2 * std::numbers::pi * i / 96;
        paprsky.push_back({500 + r * std::cos(fi), 500 + r * std::sin(fi)});
    }
    PridejObs(*hvezda, paprsky);
    sceny.push_back(std::move(hvezda));
    std::mt19937_64 gen(41);
    std::uniform_real_distribution<double> jednotka(0, 1);
    const double rozmery[][3] = {{2, 14, 8}, {15, 30, 8}, {2, 10, 8}}; // rear, length, width
    const auto obdelnik = [](TBod ref, double theta, const double* r) {
        const TBod d{std::cos(theta), std::sin(theta)};
        const TBod n{r[2] / 2 * d.y, -(r[2] / 2) * d.x};
        const TBod zadni{ref.x - r[0] * d.x, ref.y - r[0] * d.y};
        const TBod predni{ref.x + (r[1] - r[0]) * d.x, ref.y + (r[1] - r[0]) * d.y};
        return std::array<TBod, 4>{{{zadni.x + n.x, zadni.y + n.y},
                                    {zadni.x - n.x, zadni.y - n.y},
                                    {predni.x - n.x, predni.y - n.y},
                                    {predni.x + n.x, predni.y + n.y}}};
    };
    int kolizi = 0;
    int poz = 0;
    for (const auto& scena : sceny) {
        TScene prazdna(scena->sirka, scena->vyska);
        const auto primo = [&](const std::array<TBod, 4>& o) {
            for (std::size_t k = 0; k < 4; ++k) {
                const TBod A = o[k];
                const TBod B = o[(k + 1) % 4];
                int n = prazdna.PocetKolizi(A, B);
                for (const auto& p : scena->prekazky) {
                    n += p->PocetPruseciku(A, B);
                }
                if (n != 0) {
                    return true;
                }
            }
            return false;
        };
        const auto over = [&](const std::array<TBod, 4>& o) {
            const bool kolize = primo(o);
            ASSERT_EQ(scena->KolizeObrysu(o), kolize) << poz << " " << o[0].x << " " << o[0].y;
            kolizi += kolize ? 1 : 0;
            ++poz;
        };
        for (int i = 0; i < 6000; ++i) {
            const double* r = rozmery[i % 3];
            const double theta = (jednotka(gen) * 2 - 1) * 3.2;
            const TObs& p = *scena->prekazky[static_cast<std::size_t>(
                jednotka(gen) * static_cast<double>(scena->prekazky.size()))];
            const int v = static_cast<int>(jednotka(gen) * p.pocet);
            const TBod vrchol = p.body[v];
            const TBod dalsi = p.body[v + 1];
            switch (i % 5) {
            case 0: // anywhere, the border included
                over(obdelnik({jednotka(gen) * 1040 - 20, jednotka(gen) * 1040 - 20}, theta, r));
                break;
            case 1: { // a corner on the vertex
                auto o = obdelnik(vrchol, theta, r);
                const TBod posun{vrchol.x - o[i % 4].x, vrchol.y - o[i % 4].y};
                for (TBod& b : o) {
                    b = {b.x + posun.x, b.y + posun.y};
                }
                over(o);
                break;
            }
            case 2: { // the rear edge along the obstacle's edge, from its vertex
                const double smer = std::atan2(dalsi.y - vrchol.y, dalsi.x - vrchol.x);
                auto o = obdelnik(vrchol, smer - std::numbers::pi / 2, r);
                o[0] = vrchol;
                o[1] = {vrchol.x + (dalsi.x - vrchol.x) * 0.5,
                        vrchol.y + (dalsi.y - vrchol.y) * 0.5};
                over(o);
                break;
            }
            case 3: // at right angles near the vertex, near or on the grid's cell lines
                over(obdelnik({std::round(vrchol.x) + jednotka(gen) * 4 - 2, std::round(vrchol.y)},
                              std::numbers::pi / 2 * std::floor(jednotka(gen) * 4), r));
                break;
            default: // near the obstacle, slanted
                over(obdelnik(
                    {vrchol.x + jednotka(gen) * 30 - 15, vrchol.y + jednotka(gen) * 30 - 15}, theta,
                    r));
                break;
            }
        }
    }
    // Both answers are common.
    EXPECT_GT(kolizi, poz / 5);
    EXPECT_LT(kolizi, poz * 4 / 5);
}

// A box is free only strictly inside the scene and apart from every obstacle edge's box, also
// from an obstacle added to the list directly, before the grid is rebuilt.
TEST_F(SceneTest, VolnaOblastJenMimoHranyAOkraj) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(scena.VolnaOblast({1, 1, 998, 998}));
    EXPECT_FALSE(scena.VolnaOblast({0, 1, 998, 998}));
    EXPECT_FALSE(scena.VolnaOblast({1, 1, 999, 998}));
    PridejObs(scena, {{100, 100}, {200, 100}, {150, 200}});
    const struct {
        TObalka o;
        bool volna;
    } pripady[] = {
        {{300, 300, 400, 400}, true},  {{201, 100, 250, 150}, true}, // beside the obstacle's box
        {{200, 190, 250, 199}, false}, // the box of the edge (200, 100)–(150, 200) reaches x 200
        {{120, 120, 130, 130}, false}, // inside the obstacle: within its edges' boxes
        {{-5, 300, 10, 310}, false},   {{nan, 300, 400, 400}, false},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(scena.VolnaOblast(p.o), p.volna) << p.o.minX << " " << p.o.minY;
    }
    scena.prekazky.push_back(
        std::make_unique<TObs>(std::vector<TBod>{{310, 310}, {320, 310}, {315, 320}}));
    EXPECT_FALSE(scena.VolnaOblast({300, 300, 400, 400}));
    scena.ObnovMrizku();
    EXPECT_FALSE(scena.VolnaOblast({300, 300, 400, 400}));
    EXPECT_TRUE(scena.VolnaOblast({330, 330, 400, 400}));
}

// The cells of free reach show a box free only when it lies strictly inside the scene and apart
// from every obstacle edge's box, and VolnaOblast answers as the plain rule does with them; boxes
// of many sizes, at random and around the obstacles' vertices, on scenes sparse and dense.
TEST(SceneShortcut, VolnaOblastBunekJenKdyzVolna) {
    TScriptedUserInterface ui;
    std::vector<std::unique_ptr<TScene>> sceny;
    sceny.push_back(GenerujScenu(5, 12));
    sceny.push_back(GenerujScenu(6, 150));
    sceny.push_back(GenerujScenu(7, 400));
    sceny.push_back(std::make_unique<TScene>(300, 120)); // no obstacles, cells not square
    std::mt19937_64 gen(31);
    std::uniform_real_distribution<double> jednotka(0, 1);
    const double polomery[] = {0.01, 0.5, 5, 12.65, 44.2, 150};
    int dokazanych = 0;
    int volnych = 0;
    for (const auto& scena : sceny) {
        const auto plne = [&](const TObalka& o) {
            if (!(o.minX > 0 && o.maxX < scena->sirka && o.minY > 0 && o.maxY < scena->vyska)) {
                return false;
            }
            for (const auto& p : scena->prekazky) {
                for (int i = 0; i < p->pocet; ++i) {
                    if (!ObalkaUsecky(p->body[i], p->body[i + 1]).Miji(o)) {
                        return false;
                    }
                }
            }
            return true;
        };
        for (int i = 0; i < 20000; ++i) {
            TBod p{jednotka(gen) * (scena->sirka + 10) - 5,
                   jednotka(gen) * (scena->vyska + 10) - 5};
            if (i % 2 == 1 && !scena->prekazky.empty()) {
                const TObs& o =
                    *scena->prekazky[static_cast<std::size_t>(i / 2) % scena->prekazky.size()];
                const TBod v = o.body[i % o.pocet];
                p = {v.x + jednotka(gen) * 120 - 60, v.y + jednotka(gen) * 120 - 60};
            }
            const double r = polomery[static_cast<std::size_t>(i) % std::size(polomery)];
            const TObalka o{p.x - r, p.y - r, p.x + r, p.y + r};
            const bool volna = plne(o);
            if (scena->VolnaOblastBunek(p, r)) {
                ASSERT_TRUE(volna) << p.x << " " << p.y << " " << r;
                ++dokazanych;
            }
            ASSERT_EQ(scena->VolnaOblast(o), volna) << p.x << " " << p.y << " " << r;
            volnych += volna ? 1 : 0;
        }
    }
    // The cells show most free boxes free.
    EXPECT_GT(dokazanych, volnych / 2);
}

// The cells follow the obstacle list: not used once it was changed directly, rebuilt with the
// grids; a box touching an edge's box, or reaching the border, is never shown free.
TEST_F(SceneTest, VolnaOblastBunekPodleSeznamu) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(scena.VolnaOblastBunek({500, 500}, 480));
    EXPECT_FALSE(scena.VolnaOblastBunek({500, 500}, 499.5));
    EXPECT_FALSE(scena.VolnaOblastBunek({nan, 500}, 10));
    EXPECT_FALSE(scena.VolnaOblastBunek({500, 500}, nan));
    PridejObs(scena, {{100, 100}, {200, 100}, {150, 200}});
    EXPECT_FALSE(scena.VolnaOblastBunek({500, 500}, 10)); // the list changed after the build
    scena.ObnovMrizku();
    EXPECT_TRUE(scena.VolnaOblastBunek({500, 500}, 100));
    EXPECT_TRUE(scena.VolnaOblastBunek({250, 150}, 40));
    EXPECT_FALSE(scena.VolnaOblastBunek({250, 150}, 50)); // reaches x 200 of the edges' boxes
    EXPECT_FALSE(scena.VolnaOblastBunek({150, 150}, 1));  // inside the obstacle
    ASSERT_TRUE(scena.PridejPrekazku(std::vector<TBod>{{480, 480}, {520, 480}, {500, 520}}, 1));
    EXPECT_FALSE(scena.VolnaOblastBunek({500, 500}, 100));
    EXPECT_TRUE(scena.VolnaOblastBunek({500, 700}, 100));
    const auto kopie = scena.Kopie();
    EXPECT_FALSE(kopie->VolnaOblastBunek({500, 500}, 100));
    EXPECT_TRUE(kopie->VolnaOblastBunek({500, 700}, 100));
}

// Moving an obstacle: every vertex must stay in the closed rectangle of the scene.
struct PripadPosunu {
    TBod posun;
    bool prijato;
};

class PosunPrekazkyTest : public SceneTest, public ::testing::WithParamInterface<PripadPosunu> {};

TEST_P(PosunPrekazkyTest, PosunJenVeScene) {
    // A bystander at index 0: it must stay in place when the obstacle at index 1 moves.
    PridejObdelnik(scena, 10, 10, 20, 20);
    PridejObdelnik(scena, 100, 100, 200, 150);
    const PripadPosunu p = GetParam();
    EXPECT_EQ(scena.PosunPrekazku(1, p.posun), p.prijato);
    const TObs& o = *scena.prekazky[1];
    // A refused move leaves the obstacle where it was, not stopped at the border.
    const TBod roh = p.prijato ? TBod{100 + p.posun.x, 100 + p.posun.y} : TBod{100, 100};
    EXPECT_EQ(o.body[0], roh);
    EXPECT_EQ(o.body[o.pocet], o.body[0]); // closed again
    EXPECT_EQ(scena.prekazky[0]->body[0], (TBod{10, 10}));
    if (p.prijato) {
        EXPECT_TRUE(ui.zpravy.empty());
        // The old centre (150, 125), shifted along with the obstacle, must be found inside it, so
        // the point query has to follow the move too.
        EXPECT_TRUE(scena.BodVPrekazce({150 + p.posun.x, 125 + p.posun.y}));
    } else {
        ASSERT_EQ(ui.zpravy.size(), 2u);
        EXPECT_EQ(ui.zpravy[0], zpravaPosunMimoScenu);
        EXPECT_TRUE(scena.BodVPrekazce({150, 125}));
    }
}

// The rectangle spans 100 to 200 by 100 to 150. A move by (799, 849) puts its far corner exactly
// at (999, 999), which is accepted; a move by (0, 850) would reach y = 1000 and is refused.
INSTANTIATE_TEST_SUITE_P(Pripady, PosunPrekazkyTest,
                         ::testing::Values(PripadPosunu{{50.5, -20}, true},
                                           PripadPosunu{{-100, 0}, true},    // to the left border
                                           PripadPosunu{{799, 849}, true},   // to the far corner
                                           PripadPosunu{{-100.5, 0}, false}, // past the left
                                           PripadPosunu{{0, -101}, false},   // past the top
                                           PripadPosunu{{799.5, 0}, false},  // past the right
                                           PripadPosunu{{0, 850}, false}));  // past the bottom

TEST_F(SceneTest, PosunMimoSeznamNicNemeni) {
    PridejObdelnik(scena, 10, 10, 20, 20);
    // The only valid index is 0. An index outside the list is refused silently, unlike a move out
    // of the scene, which shows messages.
    EXPECT_FALSE(scena.PosunPrekazku(1, {1, 1}));
    EXPECT_FALSE(scena.PosunPrekazku(-1, {1, 1}));
    EXPECT_EQ(scena.prekazky[0]->body[0], (TBod{10, 10}));
    EXPECT_TRUE(ui.zpravy.empty());
}

TEST_F(SceneTest, PosunutaPrekazkaMaZvetseniSceny) {
    PridejObdelnik(scena, 100, 100, 200, 200);
    scena.ZvetsiPrekazky(10);
    ASSERT_TRUE(scena.PosunPrekazku(0, {10, 0}));
    // The corner was at 92.93 before the move by 10, so the enlarged outline has to be derived
    // again or shifted with the body.
    EXPECT_NEAR(scena.prekazky[0]->zvetsene[0].x, 102.93, 0.005);
    // (105, 95) is outside the body, which starts at y = 100, but inside the moved enlarged
    // outline.
    EXPECT_TRUE(scena.KolizeBodu({105, 95}));
}

TEST_F(SceneTest, StartACilJenVeScene) {
    EXPECT_TRUE(scena.NastavStart({0, 999}));
    EXPECT_TRUE(scena.NastavCil({500.5, 3}));
    EXPECT_FALSE(scena.NastavStart({-0.5, 10}));
    EXPECT_FALSE(scena.NastavCil({10, 999.5}));
    // The refused calls left the earlier accepted points alone and showed one message each.
    EXPECT_EQ(scena.start, (TBod{0, 999}));
    EXPECT_EQ(scena.cil, (TBod{500.5, 3}));
    EXPECT_EQ(ui.zpravy, (std::vector<std::string>{zpravaMimoScenu, zpravaMimoScenu}));
}

TEST_F(SceneTest, PrekazkaVBodeJeTaNahore) {
    PridejObdelnik(scena, 100, 100, 200, 200);
    PridejObs(scena, {{150, 150}, {300, 150}, {150, 300}});
    PridejObdelnik(scena, 990, 10, 999, 20); // at the border: the ray goes past the scene
    EXPECT_EQ(scena.PrekazkaVBode({120, 120}), 0);
    EXPECT_EQ(scena.PrekazkaVBode({160, 160}), 1); // in both: the one drawn later
    // Past the square's right edge at 200, but inside the triangle, whose slanted side is x + y =
    // 450: 250 + 160 = 410.
    EXPECT_EQ(scena.PrekazkaVBode({250, 160}), 1);
    EXPECT_EQ(scena.PrekazkaVBode({995, 15}), 2);
    // Here 250 + 250 = 500 is beyond the slanted side, so a test of the bounding box alone would
    // wrongly return 1.
    EXPECT_EQ(scena.PrekazkaVBode({250, 250}), -1); // in the triangle's box, not in it
    EXPECT_EQ(scena.PrekazkaVBode({50, 50}), -1);
}

TEST_F(SceneTest, KopieJeNezavisla) {
    PridejObdelnik(scena, 100, 100, 200, 200);
    scena.start = {5, 6};
    scena.cil = {7, 8};
    scena.ZvetsiPrekazky(3);
    const std::unique_ptr<TScene> kopie = scena.Kopie();
    EXPECT_EQ(kopie->sirka, 999);
    EXPECT_EQ(kopie->start, (TBod{5, 6}));
    EXPECT_EQ(kopie->cil, (TBod{7, 8}));
    EXPECT_EQ(kopie->zvetseni, 3);
    ASSERT_EQ(kopie->prekazky.size(), 1u);
    EXPECT_EQ(kopie->prekazky[0]->zvetsene[2], scena.prekazky[0]->zvetsene[2]);
    // Moving the copy shows that it owns its obstacles; with shared ones the original would move
    // as well.
    ASSERT_TRUE(kopie->PosunPrekazku(0, {10, 10}));
    EXPECT_EQ(scena.prekazky[0]->body[0], (TBod{100, 100}));
    // The copy's left edge is now at 110, so 105 to 109 is clear of it, while the original still
    // has its edge at 100. Each scene must answer from its own geometry.
    EXPECT_EQ(kopie->PocetKolizi({105, 150}, {109, 150}), 0);
    EXPECT_EQ(scena.PocetKolizi({95, 150}, {105, 150}), 1);
}

} // namespace
