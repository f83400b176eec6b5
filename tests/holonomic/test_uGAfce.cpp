/*
 * Tests the genetic operators one at a time, from crossover and mutation to repair, smoothing and
 * visibility search, mostly by replaying the random sequence. A test seeds the generator, works
 * out from its own draws which gene, crossing or candidate the operator must pick, seeds again
 * with the same value, calls the operator and compares the genes. The number of draws is checked
 * too, through the next value or through TahuOd, which ties these tests to the order in which the
 * operators draw. Operators that refuse must leave the genes as they were.
 */
#include "Random.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "uFce.h"
#include "uGAfce.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

using Body = std::vector<TBod>;
using Dvojice = std::vector<std::pair<double, double>>;

// Pairs print readably when an expectation fails.
Dvojice D(const Body& b) {
    Dvojice d;
    for (const TBod& p : b) {
        d.emplace_back(p.x, p.y);
    }
    return d;
}

// Stops at GenyCount, so unused slots of the buffer never enter a comparison.
Dvojice D(const TChromozom& c) {
    Dvojice d;
    for (int i = 0; i < c.GenyCount; ++i) {
        d.emplace_back(c.Gen(i).x, c.Gen(i).y);
    }
    return d;
}

TChromozom Chromozom(const Body& geny) {
    TChromozom c(0);
    for (const TBod& b : geny) {
        c.GenyAdd(b);
    }
    return c;
}

// How many draws were taken since the generator was seeded with `seed`: the next draw is looked
// up in a replay of the sequence (−1 when it is not among the first 5000).
int TahuOd(std::uint64_t seed) {
    // Drawn before reseeding, as this value marks the position to be found. After one draw, for
    // example, it equals the second value of the replay and the result is 1. The call leaves the
    // generator somewhere inside the replay, so a test that needs further predictable draws has to
    // seed again.
    const double dalsi = Random();
    RandSeed(seed);
    for (int k = 0; k < 5000; ++k) {
        if (Random() == dalsi) {
            return k;
        }
    }
    return -1;
}

// The comparisons are strict: a point on the border counts as outside.
bool VeScene(const TScene& scena, TBod p) {
    return p.x > 0 && p.y > 0 && p.x < scena.sirka && p.y < scena.vyska;
}

double Delka(TBod a, TBod b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

class GAfceTest : public ::testing::Test {
protected:
    TScriptedUserInterface ui;
    TScene scena{1000, 1000};
    TMezeTransformace meze; // of the operators of transformation mode
};

// --- VolnaUsecka ---------------------------------------------------------------------------

TEST_F(GAfceTest, VolnaUseckaTestujeObrysIZvetseny) {
    // Enlarging by 10 moves the outline from 400–600 to 390–610 and the inner border 10 into the
    // scene. A line at y = 395 therefore misses the obstacle itself and still is not free.
    PridejObdelnik(scena, 400, 400, 600, 600);
    scena.ZvetsiPrekazky(10);
    const struct {
        TBod a;
        TBod b;
        bool volna;
    } pripady[] = {
        {{100, 500}, {900, 500}, false}, // through the obstacle
        {{100, 395}, {900, 395}, false}, // only through the enlarged outline
        {{100, 300}, {900, 300}, true},
        {{100, 300}, {1100, 300}, false}, // across the scene border
        {{100, 5}, {900, 300}, false},    // across the border moved inward
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(VolnaUsecka(scena, p.a, p.b), p.volna) << p.a.x << "," << p.a.y;
    }
}

// --- Krizeni -------------------------------------------------------------------------------

// Two zigzags from S to G that cross at S, X1, X2 and G, in this order of (i, j).
const TBod S{100, 500};
const TBod G{900, 500};
const TBod X1{400, 500};
const TBod X2{600, 500};
// The second zigzag is the first one mirrored about y = 500, so the inner crossings fall on that
// line: in the middle of the second segments at x = 400 and of the third segments at x = 600.
const Body cik1{S, {300, 300}, {500, 700}, {700, 300}, G};
const Body cik2{S, {300, 700}, {500, 300}, {700, 700}, G};

// The offspring pair for each of the four crossings.
const std::pair<Body, Body> potomciCiku[] = {
    {{S, S, cik2[1], cik2[2], cik2[3], G}, {S, S, cik1[1], cik1[2], cik1[3], G}},
    {{S, cik1[1], X1, cik2[2], cik2[3], G}, {S, cik2[1], X1, cik1[2], cik1[3], G}},
    {{S, cik1[1], cik1[2], X2, cik2[3], G}, {S, cik2[1], cik2[2], X2, cik1[3], G}},
    {{S, cik1[1], cik1[2], cik1[3], G, G}, {S, cik2[1], cik2[2], cik2[3], G, G}},
};

// The field krizeni holds indices into potomciCiku, in the order in which the crossings are
// recorded, without those that must not be offered.
struct KrizeniCase {
    const char* nazev;
    bool prekazkaNaX1; // X1 inside an enlarged obstacle is not a crossing
    std::vector<int> krizeni;
};

class KrizeniTest : public GAfceTest, public ::testing::WithParamInterface<KrizeniCase> {};

TEST_P(KrizeniTest, VybiraZeZaznamenanychKrizeni) {
    const KrizeniCase& p = GetParam();
    if (p.prekazkaNaX1) {
        // Enlarged by 5, this covers 390–410 by 490–510 and so contains X1. The other crossings
        // stay clear, which leaves the indices 0, 2 and 3.
        PridejObdelnik(scena, 395, 495, 405, 505);
    }
    scena.ZvetsiPrekazky(5);
    const TChromozom r1 = Chromozom(cik1);
    const TChromozom r2 = Chromozom(cik2);
    const int generace = 7;
    std::set<int> videno;
    for (std::uint64_t seed = 0; seed < 60; ++seed) {
        RandSeed(seed);
        // Repeats the choice the operator has to make. The value after it is kept in dalsi, so the
        // comparison after the call fails if the operator drew more or fewer times.
        const int k = Random(static_cast<int>(p.krizeni.size()));
        const double dalsi = Random();
        RandSeed(seed);
        std::unique_ptr<TChromozom> p1;
        std::unique_ptr<TChromozom> p2;
        ASSERT_TRUE(Krizeni(r1, r2, scena, generace, p1, p2, GeneratorVlakna()));
        EXPECT_EQ(Random(), dalsi) << "one draw only";
        // The draw counts among the allowed crossings and is mapped to the table: with the
        // obstacle, k = 1 means entry 2, the crossing at X2. An offspring takes one parent's genes
        // up to the crossing, then the crossing point, then the other parent's genes after it.
        const auto& [o1, o2] = potomciCiku[p.krizeni[static_cast<std::size_t>(k)]];
        ASSERT_EQ(D(*p1), D(o1)) << "seed " << seed;
        ASSERT_EQ(D(*p2), D(o2)) << "seed " << seed;
        EXPECT_EQ(p1->generace, 7);
        EXPECT_EQ(p2->generace, 7);
        EXPECT_FALSE(p1->fitnessPlatna);
        videno.insert(k);
    }
    // Sixty seeds have to reach each allowed crossing, otherwise some rows of the table would
    // never be compared.
    EXPECT_EQ(videno.size(), p.krizeni.size());
    EXPECT_TRUE(ui.zpravy.empty());
}

INSTANTIATE_TEST_SUITE_P(Krizeni, KrizeniTest,
                         ::testing::Values(KrizeniCase{"CtyriKrizeni", false, {0, 1, 2, 3}},
                                           KrizeniCase{"KrizeniVKolizi", true, {0, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.nazev); });

TEST_F(GAfceTest, KrizeniJenVeStartu) {
    // The last segments approach the goal from opposite sides: parallel, so they do not meet.
    const TBod s{100, 100};
    const TBod g{900, 900};
    // The paths meet just at the start, where a vertical and a horizontal segment touch. The
    // crossing is placed after the gene it coincides with, so the offspring begin with the start
    // twice.
    const Body a{s, {100, 500}, {500, 900}, g};
    const Body b{s, {600, 100}, {950, 900}, g};
    scena.ZvetsiPrekazky(5);
    RandSeed(3);
    std::unique_ptr<TChromozom> p1;
    std::unique_ptr<TChromozom> p2;
    ASSERT_TRUE(Krizeni(Chromozom(a), Chromozom(b), scena, 0, p1, p2, GeneratorVlakna()));
    EXPECT_EQ(D(*p1), D(Body{s, s, b[1], b[2], g}));
    EXPECT_EQ(D(*p2), D(Body{s, s, a[1], a[2], g}));
    // The draw is taken even when there is a single crossing to choose from.
    EXPECT_EQ(TahuOd(3), 1);
}

TEST_F(GAfceTest, KrizeniBezKrizeniRezeNahodne) {
    // Two halves of a rectangle, one turning right and one left: no pair of segments meets.
    const TBod s{500, 100};
    const TBod g{500, 900};
    const Body a{s, {700, 100}, {700, 900}, g};
    const Body b{s, {300, 100}, {300, 900}, g};
    const TChromozom r1 = Chromozom(a);
    const TChromozom r2 = Chromozom(b);
    std::set<std::pair<int, int>> videno;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        RandSeed(seed);
        // With four genes each parent is cut after gene 1 or 2, independently: after e + 1 in the
        // first and f + 1 in the second. For e = 0 and f = 1 the offspring are s, a[1], g and s,
        // b[1], b[2], a[2], g, so their lengths may differ from the parents'.
        const int e = Random(2);
        const int f = Random(2);
        const double dalsi = Random();
        Body o1(a.begin(), a.begin() + e + 2);
        o1.insert(o1.end(), b.begin() + f + 2, b.end());
        Body o2(b.begin(), b.begin() + f + 2);
        o2.insert(o2.end(), a.begin() + e + 2, a.end());
        RandSeed(seed);
        std::unique_ptr<TChromozom> p1;
        std::unique_ptr<TChromozom> p2;
        ASSERT_TRUE(Krizeni(r1, r2, scena, 0, p1, p2, GeneratorVlakna()));
        ASSERT_EQ(D(*p1), D(o1)) << "seed " << seed;
        ASSERT_EQ(D(*p2), D(o2)) << "seed " << seed;
        EXPECT_EQ(Random(), dalsi);
        videno.insert({e, f});
    }
    EXPECT_EQ(videno.size(), 4U);
    // Three genes: e = f = 0, gene 1 of one parent is followed by the other's goal.
    std::unique_ptr<TChromozom> p1;
    std::unique_ptr<TChromozom> p2;
    // These segments all lie on y = 100 and are parallel, so again nothing crosses. Both parents
    // end in the same goal, hence the offspring equal the parents.
    const Body a3{{500, 100}, {700, 100}, {600, 100}};
    const Body b3{{500, 100}, {300, 100}, {600, 100}};
    ASSERT_TRUE(Krizeni(Chromozom(a3), Chromozom(b3), scena, 0, p1, p2, GeneratorVlakna()));
    EXPECT_EQ(D(*p1), D(a3));
    EXPECT_EQ(D(*p2), D(b3));
}

TEST_F(GAfceTest, KrizeniNejvyseSetKrizeni) {
    // A vertical and a horizontal zigzag crossing each other far more than 100 times.
    Body a;
    // 19 points give 18 steep segments and the 15 points below give 14 flat ones, so up to 252
    // pairs can meet.
    for (int k = 0; k < 19; ++k) {
        a.push_back({50.0 + 50 * k, k % 2 == 0 ? 100.0 : 900.0});
    }
    Body b;
    for (int k = 0; k < 15; ++k) {
        b.push_back({k % 2 == 0 ? 100.0 : 900.0, 150.0 + 50 * k});
    }
    struct Zaznam {
        TBod x;
        int i;
    };
    std::vector<Zaznam> krizeni;
    // The pairs are listed with the segments of the first parent outside and those of the second
    // inside. This has to be the order in which the operator records crossings, because the drawn
    // index is looked up in this list.
    for (int i = 0; i + 1 < static_cast<int>(a.size()); ++i) {
        for (int j = 0; j + 1 < static_cast<int>(b.size()); ++j) {
            TBod x;
            if (PrusecikUsecek(x.x, x.y, a[i].x, a[i].y, a[i + 1].x, a[i + 1].y, b[j].x, b[j].y,
                               b[j + 1].x, b[j + 1].y)) {
                krizeni.push_back({x, i});
            }
        }
    }
    ASSERT_GT(krizeni.size(), 150U);
    const TChromozom r1 = Chromozom(a);
    const TChromozom r2 = Chromozom(b);
    int rozdilnych = 0;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        RandSeed(seed);
        const double u = Random();
        // Only the first 100 crossings can be chosen, so the draw is scaled by 100 and not by the
        // full count. A draw of 0.5 means crossing 50; with a list of 200 it would mean 100.
        const int k = static_cast<int>(u * 100);
        // Counts the seeds for which the limit changes the choice. Without enough of them the test
        // could not tell the two ways of scaling apart.
        rozdilnych += k != static_cast<int>(u * static_cast<double>(krizeni.size()));
        RandSeed(seed);
        std::unique_ptr<TChromozom> p1;
        std::unique_ptr<TChromozom> p2;
        ASSERT_TRUE(Krizeni(r1, r2, scena, 0, p1, p2, GeneratorVlakna()));
        const Zaznam& z = krizeni[static_cast<std::size_t>(k)];
        // Genes 0 to i come from the first parent, so the crossing itself is gene i + 1.
        EXPECT_EQ(p1->Gen(z.i + 1), z.x) << "seed " << seed;
        EXPECT_EQ(p1->Gen(z.i), a[static_cast<std::size_t>(z.i)]);
    }
    EXPECT_GT(rozdilnych, 10);
}

TEST_F(GAfceTest, KrizeniPotomekNejvyse300Genu) {
    // Parent 1 crosses parent 2 only in its last segment and parent 2's first: offspring 1 would
    // get 299 + 1 + 299 genes.
    Body a;
    // The first parent runs along x = 100 up to y = 398 and then across to (500, 398). The second
    // runs from (300, 200) to (300, 500) and then along y = 500. They meet at (300, 398).
    for (int k = 0; k < 299; ++k) {
        a.push_back({100, 100.0 + k});
    }
    a.push_back({500, 398});
    Body b{{300, 200}};
    for (int k = 0; k < 299; ++k) {
        b.push_back({300.0 + k, 500});
    }
    std::unique_ptr<TChromozom> p1;
    std::unique_ptr<TChromozom> p2;
    ASSERT_TRUE(Krizeni(Chromozom(a), Chromozom(b), scena, 0, p1, p2, GeneratorVlakna()));
    // 299 genes of the first parent and the crossing fill the 300 slots. The 299 genes that should
    // follow are refused one by one, each with a message. The second offspring needs just three
    // genes: the second parent's start, the crossing and the first parent's goal.
    EXPECT_EQ(p1->GenyCount, kapacitaGenu);
    EXPECT_EQ(p1->Gen(299), (TBod{300, 398}));
    EXPECT_EQ(D(*p2), D(Body{b[0], {300, 398}, a[299]}));
    ASSERT_EQ(ui.zpravy.size(), 299U);
    EXPECT_EQ(ui.zpravy.front(), "chyba TChromozom.GenyAdd");
}

// --- Mutations -----------------------------------------------------------------------------

TEST_F(GAfceTest, VelkaMutaceNahodnyVolnyBod) {
    PridejObdelnik(scena, 200, 200, 800, 800);
    scena.ZvetsiPrekazky(10);
    const Body geny{{100, 100}, {150, 900}, {900, 850}, {950, 100}, {900, 900}};
    int odmitnutych = 0;
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
        RandSeed(seed);
        // Five genes have the inner ones 1 to 3; start and goal are never mutated.
        const int a = Random(3) + 1;
        Body ocekavane = geny;
        bool zmena = false;
        // Up to 11 candidates come from the whole scene, x drawn before y. Only the point is
        // tested, not the segments to its neighbours, so the mutated path may collide.
        for (int pokus = 0; pokus < 11 && !zmena; ++pokus) {
            TBod p;
            p.x = Random() * 1000;
            p.y = Random() * 1000;
            if (!scena.KolizeBodu(p)) {
                ocekavane[static_cast<std::size_t>(a)] = p;
                zmena = true;
            } else {
                ++odmitnutych;
            }
        }
        const double dalsi = Random();
        TChromozom c = Chromozom(geny);
        // Set to true so that the check after the call shows the flag being cleared exactly when a
        // gene moved.
        c.fitnessPlatna = true;
        RandSeed(seed);
        ASSERT_EQ(VelkaMutace(c, scena, GeneratorVlakna()), zmena);
        EXPECT_EQ(D(c), D(ocekavane)) << "seed " << seed;
        EXPECT_EQ(c.fitnessPlatna, !zmena);
        EXPECT_EQ(Random(), dalsi);
    }
    // The branch with rejected candidates has to be taken often enough for the retries to be
    // covered.
    EXPECT_GT(odmitnutych, 5);
}

TEST_F(GAfceTest, MalaMutaceOkoliGenu) {
    // An obstacle beside the gene rejects some of the candidates around it.
    PridejObdelnik(scena, 530, 320, 560, 360);
    scena.ZvetsiPrekazky(5);
    const Body geny{{100, 100}, {500, 300}, {900, 100}};
    int odmitnutych = 0;
    int zmen = 0;
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
        RandSeed(seed);
        // Stands for the draw that selects the gene. Three genes have a single inner one, but the
        // selection still uses up a value.
        Random(1);
        Body ocekavane = geny;
        bool zmena = false;
        for (int pokus = 0; pokus < 11 && !zmena; ++pokus) {
            TBod p;
            // The candidate box is a tenth of the scene wide and centred on the gene: x from 450
            // to 550, y from 250 to 350. Results are compared exactly, so rearranging this sum
            // could make the test fail by a rounding difference.
            p.x = 500 - 1000.0 / 20 + Random() * 1000.0 / 10;
            p.y = 300 - 1000.0 / 20 + Random() * 1000.0 / 10;
            // Unlike in VelkaMutace, both segments to the neighbours must be free, not just the
            // point.
            if (VolnaUsecka(scena, geny[0], p) && VolnaUsecka(scena, geny[2], p)) {
                ocekavane[1] = p;
                zmena = true;
            } else {
                ++odmitnutych;
            }
        }
        const double dalsi = Random();
        TChromozom c = Chromozom(geny);
        RandSeed(seed);
        ASSERT_EQ(MalaMutace(c, scena, GeneratorVlakna()), zmena);
        EXPECT_EQ(D(c), D(ocekavane)) << "seed " << seed;
        EXPECT_EQ(Random(), dalsi);
        zmen += zmena;
    }
    EXPECT_GT(odmitnutych, 5);
    EXPECT_GT(zmen, 20);
    EXPECT_TRUE(ui.zpravy.empty());
}

TEST_F(GAfceTest, MalaMutaceNepripustnyChromozom) {
    // The first segment runs diagonally through the obstacle, from (200, 200) to (300, 300). A
    // chromosome that already collides is refused after the gene has been drawn but before a
    // candidate is, hence the single draw.
    PridejObdelnik(scena, 200, 200, 300, 400);
    const TChromozom puvodni = Chromozom({{100, 100}, {500, 500}, {900, 100}});
    TChromozom c = puvodni;
    c.fitnessPlatna = true;
    RandSeed(5);
    EXPECT_FALSE(MalaMutace(c, scena, GeneratorVlakna()));
    EXPECT_EQ(ui.zpravy,
              std::vector<std::string>{"chyba - operator Mala Mutace - chromozom je nepripustny"});
    EXPECT_EQ(D(c), D(puvodni));
    EXPECT_TRUE(c.fitnessPlatna);
    EXPECT_EQ(TahuOd(5), 1);
}

// A scene without a free point or segment for the candidates: both mutations stop after 11.
TEST_F(GAfceTest, MutaceNejvyse11Pokusu) {
    const struct {
        const char* nazev;
        bool (*mutace)(TChromozom&, const TScene&, TGenerator&);
        // The amount passed to ZvetsiPrekazky. At 600 the inner border moves past the middle of a
        // scene 1000 wide, so no free point is left.
        double zvetseni;
        Body geny;
    } pripady[] = {
        // Every point lies in the border band.
        {"VelkaMutace", VelkaMutace, 600, {{100, 100}, {500, 500}, {400, 300}, {900, 900}}},
        // The start lies in the band: every segment from it crosses the inner border.
        {"MalaMutace", MalaMutace, 10, {{500, 5}, {500, 500}, {500, 995}}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        scena.ZvetsiPrekazky(p.zvetseni);
        const TChromozom puvodni = Chromozom(p.geny);
        TChromozom c = puvodni;
        c.fitnessPlatna = true;
        RandSeed(11);
        EXPECT_FALSE(p.mutace(c, scena, GeneratorVlakna()));
        EXPECT_EQ(D(c), D(puvodni));
        EXPECT_TRUE(c.fitnessPlatna);
        // One draw picks the gene and each of the 11 failed candidates takes two, which makes 23.
        EXPECT_EQ(TahuOd(11), 1 + 2 * 11);
    }
    EXPECT_TRUE(ui.zpravy.empty());
}

// --- Oprava and Vylepseni ------------------------------------------------------------------

class OpravaTest : public GAfceTest {
protected:
    void SetUp() override {
        GAfceTest::SetUp();
        PridejObdelnik(scena, 400, 400, 600, 600);
        scena.ZvetsiPrekazky(10);
    }
    // The one obstacle of this fixture, available once SetUp has added it. Its enlarged outline
    // reaches from about 390 to 610.
    const TObs& obs() const { return *scena.prekazky[0]; }
};

TEST_F(OpravaTest, ObjizdkaKolemPrekazky) {
    // The path enters the obstacle at y = 450. The corners near y = 390 are 60 away from that line
    // and those near y = 610 are 160 away, so the shorter detour uses the former.
    TChromozom c = Chromozom({{100, 450}, {900, 450}});
    c.fitnessPlatna = true;
    ASSERT_TRUE(Oprava(c, scena));
    EXPECT_FALSE(c.fitnessPlatna);
    // Start, the entry into the enlarged outline, its two near corners, the exit, the goal.
    ASSERT_EQ(c.GenyCount, 6);
    EXPECT_EQ(c.Gen(0), (TBod{100, 450}));
    EXPECT_EQ(c.Gen(1).y, 450);
    // The entry and exit points are computed intersections and need a tolerance. The corners are
    // taken over from the outline and must match exactly.
    EXPECT_NEAR(c.Gen(1).x, obs().zvetsene[0].x, 1e-9);
    EXPECT_EQ(c.Gen(2), obs().zvetsene[0]);
    EXPECT_EQ(c.Gen(3), obs().zvetsene[1]);
    EXPECT_EQ(c.Gen(4).y, 450);
    EXPECT_NEAR(c.Gen(4).x, obs().zvetsene[1].x, 1e-9);
    EXPECT_EQ(c.Gen(5), (TBod{900, 450}));
    // The detour runs along the enlarged outline itself, and touching it must not count as a
    // collision.
    for (int i = 0; i + 1 < c.GenyCount; ++i) {
        EXPECT_EQ(scena.PocetKolizi(c.Gen(i), c.Gen(i + 1)), 0) << "segment " << i;
    }
    // The shortcut from the start to the first corner makes the entry point superfluous.
    Vylepseni(c, scena);
    EXPECT_EQ(D(c), D(Body{{100, 450}, obs().zvetsene[0], obs().zvetsene[1], {900, 450}}));
    EXPECT_TRUE(ui.zpravy.empty());
}

TEST_F(OpravaTest, VolnyChromozomBezZmeny) {
    const TChromozom puvodni = Chromozom({{100, 300}, {500, 200}, {900, 300}});
    TChromozom c = puvodni;
    c.fitnessPlatna = true;
    EXPECT_FALSE(Oprava(c, scena));
    EXPECT_EQ(D(c), D(puvodni));
    EXPECT_TRUE(c.fitnessPlatna);
}

TEST_F(OpravaTest, PlnyChromozomHlasiVlozeni) {
    // The 299 genes along x = 100 keep clear of the obstacle and only the last segment hits it. A
    // detour would start at index 299, but all 300 slots are taken, so Oprava reports the
    // refusals, returns false and leaves the genes alone.
    Body geny;
    for (int k = 0; k < 299; ++k) {
        geny.push_back({100, 100.0 + k});
    }
    geny.push_back({900, 450});
    const TChromozom puvodni = Chromozom(geny);
    TChromozom c = puvodni;
    EXPECT_FALSE(Oprava(c, scena));
    EXPECT_EQ(D(c), D(puvodni));
    ASSERT_FALSE(ui.zpravy.empty());
    for (const std::string& z : ui.zpravy) {
        EXPECT_EQ(z, "chyba -  TChromozom.InsertGen: ai:299 GenyCount: 300");
    }
}

TEST_F(OpravaTest, VylepseniZkratky) {
    const struct {
        const char* nazev;
        Body geny;
        Body vysledek;
    } pripady[] = {
        {"NejvzdalenejsiViditelny",
         {{100, 500}, {200, 100}, {300, 150}, {700, 100}, {900, 500}},
         {{100, 500}, {700, 100}, {900, 500}}},
        {"NicViditelneho",
         {{100, 500}, {700, 500}, {900, 500}},
         {{100, 500}, {700, 500}, {900, 500}}},
        {"VseViditelne",
         {{100, 100}, {300, 200}, {500, 150}, {900, 100}},
         {{100, 100}, {900, 100}}},
        {"PoKazdemGenu",
         {{100, 500}, {200, 300}, {380, 300}, {650, 300}, {800, 450}, {700, 700}, {900, 600}},
         {{100, 500}, {380, 300}, {800, 450}, {900, 600}}},
    };
    // From each kept gene Vylepseni jumps to the farthest gene it can see and drops those between.
    // In PoKazdemGenu the line from (100, 500) to (650, 300) has y ≈ 394.5 at x = 390, just inside
    // the enlarged outline, so the jump ends at (380, 300). From there the line to (800, 450)
    // passes x = 610 at y ≈ 382 and is free. If nothing is visible, the next gene is kept although
    // the segment to it collides.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TChromozom c = Chromozom(p.geny);
        Vylepseni(c, scena);
        EXPECT_EQ(D(c), D(p.vysledek));
    }
}

// --- Vymena --------------------------------------------------------------------------------

TEST_F(GAfceTest, VymenaNaCtyrechGenech) {
    // Vymena exchanges two neighbouring inner genes when that raises the sum of the inner angles
    // at them. In Klikatka both angles are 33.7°, 67.4° together; after the exchange they are
    // 116.6°, 233.1° together. Rovna already has the largest possible sum, 360°, and stays.
    const struct {
        const char* nazev;
        Body geny;
        // Empty when the genes must stay as they are.
        Body vysledek;
    } pripady[] = {
        {"Klikatka",
         {{100, 100}, {400, 300}, {200, 300}, {500, 100}},
         {{100, 100}, {200, 300}, {400, 300}, {500, 100}}},
        {"Rovna", {{100, 100}, {200, 100}, {300, 100}, {400, 100}}, {}},
        {"Oblouk", {{100, 100}, {200, 300}, {400, 300}, {500, 100}}, {}},
        // Cases where mixing up the corners of either sum changes the decision.
        {"Vymena122Na156",
         {{100, 900}, {300, 300}, {900, 400}, {100, 600}},
         {{100, 900}, {900, 400}, {300, 300}, {100, 600}}},
        {"Vymena43Na72",
         {{500, 300}, {600, 900}, {800, 200}, {600, 500}},
         {{500, 300}, {800, 200}, {600, 900}, {600, 500}}},
        {"Ponechani143Na141", {{600, 300}, {900, 600}, {700, 700}, {900, 900}}, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TChromozom c = Chromozom(p.geny);
        c.fitnessPlatna = true;
        RandSeed(21);
        const bool zmena = !p.vysledek.empty();
        EXPECT_EQ(Vymena(c, GeneratorVlakna()), zmena);
        EXPECT_EQ(D(c), D(zmena ? p.vysledek : p.geny));
        EXPECT_EQ(c.fitnessPlatna, !zmena);
        // Four genes offer one pair only, but the draw that selects it is still taken.
        EXPECT_EQ(TahuOd(21), 1);
    }
    // Only three genes: no pair of inner genes. Were the goal and the empty slot after it read
    // as genes 2 and 3, this one would be exchanged.
    TChromozom tri = Chromozom({{500, 500}, {100, 100}, {900, 100}});
    RandSeed(21);
    EXPECT_FALSE(Vymena(tri, GeneratorVlakna()));
    EXPECT_EQ(TahuOd(21), 0);
}

TEST_F(GAfceTest, VymenaNahodnaDvojice) {
    // Exchanging genes 1 and 2 straightens the polyline; exchanging 2 and 3 does not.
    const Body geny{{100, 100}, {400, 300}, {200, 300}, {500, 100}, {800, -100}};
    const Body vymeneno{{100, 100}, {200, 300}, {400, 300}, {500, 100}, {800, -100}};
    std::set<int> videno;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        RandSeed(seed);
        // Five genes have two neighbouring inner pairs, (1, 2) and (2, 3), and one draw selects
        // between them.
        const int a = Random(2) + 1;
        TChromozom c = Chromozom(geny);
        RandSeed(seed);
        EXPECT_EQ(Vymena(c, GeneratorVlakna()), a == 1);
        EXPECT_EQ(D(c), D(a == 1 ? vymeneno : geny)) << "seed " << seed;
        videno.insert(a);
    }
    EXPECT_EQ(videno.size(), 2U);
}

// --- Vyhlazeni -----------------------------------------------------------------------------

TEST_F(GAfceTest, VyhlazeniOstrychRohu) {
    const TBod roh{500, 500};
    // Smoothing replaces a sharp corner by two points on its legs, each m from the corner, so that
    // the chord between them is 50 long: m = 50 / (2 · sin(angle / 2)). For 60° the sine is 0.5
    // and m = 50; for 30° m ≈ 96.6 and for 89° m ≈ 35.7. From 90° up the corner is left alone, and
    // so is the fully folded one at 0°, where the formula would divide by zero.
    const struct {
        double stupne;
        double m; // 0: nothing happens
    } pripady[] = {{60, 50},
                   {30, 50 / (2 * std::sin(pi / 12))},
                   {89, 50 / (2 * std::sin(89 * pi / 360))},
                   {90, 0},
                   {120, 0},
                   {180, 0},
                   {0, 0}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.stupne);
        const double fi = p.stupne * pi / 180;
        const TBod pred{700, 500};
        // Axis-aligned legs at 90° keep the cosine exactly 0.
        const TBod po = p.stupne == 90
                            ? TBod{500, 700}
                            : TBod{roh.x + 200 * std::cos(fi), roh.y + 200 * std::sin(fi)};
        const TChromozom puvodni = Chromozom({pred, roh, po});
        TChromozom c = puvodni;
        c.fitnessPlatna = true;
        RandSeed(2);
        if (p.m == 0) {
            EXPECT_FALSE(Vyhlazeni(c, scena, GeneratorVlakna()));
            EXPECT_EQ(D(c), D(puvodni));
            EXPECT_TRUE(c.fitnessPlatna);
        } else {
            ASSERT_TRUE(Vyhlazeni(c, scena, GeneratorVlakna()));
            ASSERT_EQ(c.GenyCount, 4);
            EXPECT_FALSE(c.fitnessPlatna);
            EXPECT_EQ(c.Gen(0), pred);
            EXPECT_EQ(c.Gen(3), po);
            EXPECT_NEAR(c.Gen(1).x, roh.x + p.m, 1e-9);
            EXPECT_NEAR(c.Gen(1).y, roh.y, 1e-9);
            EXPECT_NEAR(c.Gen(2).x, roh.x + p.m * std::cos(fi), 1e-9);
            EXPECT_NEAR(c.Gen(2).y, roh.y + p.m * std::sin(fi), 1e-9);
            EXPECT_NEAR(Delka(c.Gen(1), c.Gen(2)), 50, 1e-9);
        }
        // The corner is drawn before its angle is judged, so a refused corner uses up one value
        // too.
        EXPECT_EQ(TahuOd(2), 1);
    }
}

TEST_F(GAfceTest, VyhlazeniKolizeNohou) {
    // A 60° corner near the left border; each of the four leg tests alone must refuse. The
    // border band is 20 wide: a leg from the band to outside the scene crosses only the border, a
    // leg from inside into the band only the inner border. Reversing the genes swaps the legs.
    scena.ZvetsiPrekazky(20);
    // The legs point at 210° and 270°, so the corner has 60° and the chord points lie 50 away,
    // beyond the neighbours at 30. The slanted leg covers 0.866 of its length in x. For x = 35 the
    // neighbour is at 9 and the chord point at −8.3, outside the scene. For x = 55 they are at 29
    // and 11.7, on both sides of the inner border. For x = 100 both are clear of the band.
    const TBod smerPred{std::cos(7 * pi / 6), std::sin(7 * pi / 6)};
    const TBod smerPo{0, -1};
    const struct {
        const char* nazev;
        double x; // of the corner; the neighbours are 30 from it, the chord points 50
        bool obracene;
        bool zmena;
    } pripady[] = {
        {"OkrajPred", 35, false, false},    {"OkrajPo", 35, true, false},
        {"ZvetsenyPred", 55, false, false}, {"ZvetsenyPo", 55, true, false},
        {"Volno", 100, false, true},        {"VolnoObracene", 100, true, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const TBod roh{p.x, 500};
        Body geny{{roh.x + 30 * smerPred.x, roh.y + 30 * smerPred.y},
                  roh,
                  {roh.x + 30 * smerPo.x, roh.y + 30 * smerPo.y}};
        if (p.obracene) {
            std::reverse(geny.begin(), geny.end());
        }
        TChromozom c = Chromozom(geny);
        EXPECT_EQ(Vyhlazeni(c, scena, GeneratorVlakna()), p.zmena);
        EXPECT_EQ(c.GenyCount, p.zmena ? 4 : 3);
    }
}

TEST_F(GAfceTest, VyhlazeniNetestujeTetivu) {
    // A small obstacle only on the chord does not prevent smoothing.
    const TBod roh{500, 500};
    const TBod pred{700, 500};
    const TBod po{600, 500 + 100 * std::sqrt(3.0)};
    // The corner has 60°, so the chord joins (550, 500) and (525, 543.3). Its middle, about
    // (537.5, 521.7), lies in this rectangle, while both legs pass it by.
    PridejObdelnik(scena, 536, 518, 540, 522);
    scena.ZvetsiPrekazky(1);
    TChromozom c = Chromozom({pred, roh, po});
    ASSERT_TRUE(Vyhlazeni(c, scena, GeneratorVlakna()));
    ASSERT_EQ(c.GenyCount, 4);
    EXPECT_GT(scena.PocetKolizi(c.Gen(1), c.Gen(2)), 0);
}

TEST_F(GAfceTest, VyhlazeniPlnehoChromozomuPosuneRoh) {
    // Sharp corners (about 11°) everywhere; the chromosome has no room for the second chord
    // point, the chord lies inside the scene.
    Body geny;
    // Neighbouring genes differ by 2 in x and 20 in y, so a corner has 2 · atan(2 / 20) ≈ 11.4°
    // and its chord points lie about 251 away. That puts them near y = 260 or y = 740.
    for (int k = 0; k < kapacitaGenu; ++k) {
        geny.push_back({100.0 + 2 * k, k % 2 == 0 ? 490.0 : 510.0});
    }
    RandSeed(4);
    // The inner genes are 1 to 298; the draw has to match the operator's choice of corner.
    const int k = Random(kapacitaGenu - 2) + 1;
    TChromozom c = Chromozom(geny);
    RandSeed(4);
    EXPECT_TRUE(Vyhlazeni(c, scena, GeneratorVlakna()));
    EXPECT_EQ(c.GenyCount, kapacitaGenu);
    // The corner is overwritten with the first chord point before the insertion of the second one
    // is refused. The operator still reports a change, and the gene after the corner is the old
    // one.
    EXPECT_NE(c.Gen(k), geny[static_cast<std::size_t>(k)]);
    EXPECT_EQ(c.Gen(k + 1), geny[static_cast<std::size_t>(k + 1)]);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"chyba -  TChromozom.InsertGen: ai:" +
                                                  std::to_string(k + 1) + " GenyCount: 300"});
}

// --- Zkraceni ------------------------------------------------------------------------------

TEST_F(OpravaTest, ZkraceniMeziNahodnymiGeny) {
    const Body geny{{100, 500}, {300, 300}, {500, 250}, {700, 300}, {800, 700}, {900, 900}};
    int zkraceno = 0;
    int zakryto = 0;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        RandSeed(seed);
        // For six genes the indices come from 0 to 4, so the goal at 5 is never drawn. The two may
        // come in either order or be equal.
        const int a = Random(5);
        const int b = Random(5);
        const int lo = std::min(a, b);
        const int hi = std::max(a, b);
        const bool volna = VolnaUsecka(scena, geny[lo], geny[hi]);
        // At least one gene has to lie between the two. For 1 and 3 the line y = 300 is free and
        // gene 2 is erased. For 0 and 3 the line is at y ≈ 403 where x = 390, inside the enlarged
        // outline, and nothing is erased.
        const bool zmena = hi - lo >= 2 && volna;
        zakryto += hi - lo >= 2 && !volna;
        Body ocekavane = geny;
        if (zmena) {
            ocekavane.erase(ocekavane.begin() + lo + 1, ocekavane.begin() + hi);
        }
        TChromozom c = Chromozom(geny);
        RandSeed(seed);
        EXPECT_EQ(Zkraceni(c, scena, GeneratorVlakna()), zmena);
        EXPECT_EQ(D(c), D(ocekavane)) << "seed " << seed;
        EXPECT_EQ(TahuOd(seed), 2);
        zkraceno += zmena;
    }
    // Both outcomes, a shortened path and a refusal because of a blocked line, have to occur
    // several times.
    EXPECT_GT(zkraceno, 3);
    EXPECT_GT(zakryto, 3);
}

TEST_F(GAfceTest, ZkraceniTriGenyNic) {
    const TChromozom puvodni = Chromozom({{100, 100}, {500, 900}, {900, 100}});
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        // With three genes the drawn indices are 0 or 1, so nothing can lie between them. The path
        // stays although the scene is empty and the direct line would be free; both draws are
        // still taken.
        TChromozom c = puvodni;
        RandSeed(seed);
        EXPECT_FALSE(Zkraceni(c, scena, GeneratorVlakna()));
        EXPECT_EQ(D(c), D(puvodni));
        EXPECT_EQ(TahuOd(seed), 2);
    }
}

// --- Odstraneni ----------------------------------------------------------------------------

TEST_F(GAfceTest, OdstraneniZbytecnychGenu) {
    // Collinear points whose cosine rounds below −1: the inner-angle rule would call the corner
    // straight, the removal test keeps it.
    const TBod ra{134.36424411240122, 847.4337369372327};
    const TBod rb{220.7596499666721, 767.210283256874};
    const TBod rc{300.6108676532116, 693.063511214369};
    const double ab = std::sqrt((rb.x - ra.x) * (rb.x - ra.x) + (rb.y - ra.y) * (rb.y - ra.y));
    const double bc = std::sqrt((rc.x - rb.x) * (rc.x - rb.x) + (rc.y - rb.y) * (rc.y - rb.y));
    const double ac = std::sqrt((rc.x - ra.x) * (rc.x - ra.x) + (rc.y - ra.y) * (rc.y - ra.y));
    // Confirms on the running platform that the rounded cosine really falls below −1 for these
    // points. If rounding came out differently, the case Zaokrouhleni would no longer cover what
    // it is for.
    ASSERT_LT((ab * ab + bc * bc - ac * ac) / (2 * ab * bc), -1);
    ASSERT_EQ(VnitrniUhel(ra.x, ra.y, rb.x, rb.y, rc.x, rc.y), pi);
    // A gene goes when it lies too close to the gene before it or when its corner is nearly
    // straight: 10 apart in Kratky, about 174° in Tupy174, while 127° stays. In Rada the genes at
    // x = 200 and 300 go, and the one at 400 stays as a corner of about 117°. In CilZustava the
    // last edge is just 5 long, yet neither the goal nor the gene before it is removed.
    const struct {
        const char* nazev;
        Body geny;
        Body vysledek; // empty: unchanged
    } pripady[] = {
        {"Kratky", {{100, 100}, {110, 100}, {500, 500}}, {{100, 100}, {500, 500}}},
        {"Tupy174", {{100, 100}, {300, 110}, {500, 100}}, {{100, 100}, {500, 100}}},
        {"Ostry127", {{100, 100}, {300, 200}, {500, 100}}, {}},
        {"Zdvojeny",
         {{100, 100}, {300, 300}, {300, 300}, {500, 100}},
         {{100, 100}, {300, 300}, {500, 100}}},
        {"Rada",
         {{100, 100}, {200, 100}, {300, 100}, {400, 100}, {500, 300}},
         {{100, 100}, {400, 100}, {500, 300}}},
        {"CilZustava", {{100, 100}, {300, 300}, {305, 300}}, {}},
        {"Zaokrouhleni", {ra, rb, rc}, {}},
        {"DvaGeny", {{100, 100}, {105, 100}}, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TChromozom c = Chromozom(p.geny);
        c.fitnessPlatna = true;
        const bool zmena = !p.vysledek.empty();
        EXPECT_EQ(Odstraneni(c), zmena);
        EXPECT_EQ(D(c), D(zmena ? p.vysledek : p.geny));
        EXPECT_EQ(c.fitnessPlatna, !zmena);
    }
}

// --- Direction repairs ---------------------------------------------------------------------

struct StranaCase {
    const char* nazev;
    // The repair and the matching direction test for one end of the path, so that the same tests
    // run for start and goal. The flag cil selects the goal side, where the gene order is
    // mirrored.
    bool (*oprav)(TChromozom&, const TScene&, const TMezeTransformace&, TGenerator&);
    bool (*spatny)(const TChromozom&, const TMezeTransformace&);
    bool cil;
};

class OpravaUhluTest : public GAfceTest, public ::testing::WithParamInterface<StranaCase> {
protected:
    // Genes listed from the end being repaired; the required direction leads from that end
    // towards the moved gene, within ±(π − minUhel).
    TChromozom Vytvor(Body odKonce, double smer, double minUhel) {
        // Besides building the chromosome, this sets the heading and its least angle in meze, so a
        // test has to call it before it uses the direction test or the repair.
        const StranaCase& p = GetParam();
        // A goal case is a start case listed backwards. The heading at the goal is the direction
        // of arrival, opposite to the direction from the goal to the moved gene, so π is added.
        if (p.cil) {
            std::reverse(odKonce.begin(), odKonce.end());
            meze.uhelCile = SoucetUhlu(smer, pi);
            meze.minUhelCile = minUhel;
        } else {
            meze.uhelStartu = smer;
            meze.minUhelStartu = minUhel;
        }
        return Chromozom(odKonce);
    }
    // The repair moves the gene next to the end: gene 1 on the start side, the last but one on the
    // goal side. Kotva gives the end itself, which stays fixed.
    int Posouvany(const TChromozom& c) const { return GetParam().cil ? c.GenyCount - 2 : 1; }
    int Kotva(const TChromozom& c) const { return GetParam().cil ? c.GenyCount - 1 : 0; }
};

TEST_P(OpravaUhluTest, NajdeSmer) {
    const StranaCase& p = GetParam();
    meze.minDelkaHrany = 20;
    // The moved gene lies exactly opposite to the required direction 0, outside the allowed ±π/2.
    // A repaired gene must therefore end up at x > 500.
    TChromozom c = Vytvor({{500, 500}, {300, 500}, {900, 900}, {100, 900}}, 0, pi / 2);
    const TChromozom puvodni = c;
    ASSERT_TRUE(p.spatny(c, meze));
    // Replay: candidates until one is accepted with a good direction.
    RandSeed(6);
    TChromozom k = c;
    int tahu = 0;
    // An accepted candidate replaces the gene even if its direction is still wrong, so the
    // following length tests measure from the new place.
    while (p.spatny(k, meze)) {
        const TBod kotva = k.Gen(Kotva(k));
        TBod q;
        // Candidates come from a square 200 wide around the fixed end, not around the gene being
        // moved.
        q.x = Random() * 200 + kotva.x - 100;
        q.y = Random() * 200 + kotva.y - 100;
        tahu += 2;
        // The other neighbour of the moved gene. The length tests below measure the edges of the
        // gene as it stands, not those the candidate would give.
        const int s = p.cil ? k.GenyCount - 3 : 2;
        if (VolnaUsecka(scena, kotva, q) && VeScene(scena, q) &&
            Delka(kotva, k.Gen(Posouvany(k))) >= 20 && Delka(k.Gen(Posouvany(k)), k.Gen(s)) >= 20) {
            k.Gen(Posouvany(k)) = q;
        }
    }
    RandSeed(6);
    EXPECT_TRUE(p.oprav(c, scena, meze, GeneratorVlakna()));
    EXPECT_FALSE(p.spatny(c, meze));
    EXPECT_EQ(D(c), D(k));
    EXPECT_GT(c.Gen(Posouvany(c)).x, 500);
    EXPECT_FALSE(c.fitnessPlatna);
    EXPECT_EQ(TahuOd(6), tahu);
    for (int i = 0; i < c.GenyCount; ++i) {
        if (i != Posouvany(c)) {
            EXPECT_EQ(c.Gen(i), puvodni.Gen(i));
        }
    }
}

TEST_P(OpravaUhluTest, KratkaHranaVzdaPo1001Pokusech) {
    const StranaCase& p = GetParam();
    meze.minDelkaHrany = 20;
    // The moved gene lies 5 from the end, or 5 from its other neighbour: the length test of the
    // current gene rejects every candidate.
    const struct {
        Body geny;
        double smer;
    } pripady[] = {
        {{{500, 500}, {505, 500}, {900, 900}}, pi},
        {{{500, 500}, {300, 500}, {305, 500}, {900, 900}}, 0},
    };
    for (const auto& k : pripady) {
        // The heading differs between the cases: the gene lies towards 0 where π is required, and
        // the other way round.
        const TChromozom puvodni = Vytvor(k.geny, k.smer, pi / 2);
        ASSERT_TRUE(p.spatny(puvodni, meze));
        TChromozom c = puvodni;
        RandSeed(9);
        EXPECT_FALSE(p.oprav(c, scena, meze, GeneratorVlakna()));
        EXPECT_EQ(D(c), D(puvodni));
        // 1001 attempts of two draws each make 2002, within the 5000 that TahuOd can find.
        EXPECT_EQ(TahuOd(9), 2 * 1001);
    }
}

TEST_P(OpravaUhluTest, VzdaAVratiPuvodniGen) {
    const StranaCase& p = GetParam();
    meze.minDelkaHrany = 20;
    // The required direction leaves the scene at once: free candidates are accepted and move the
    // gene, yet none of them satisfies the direction.
    const TBod konec = p.cil ? TBod{999, 500} : TBod{1, 500};
    const double smer = p.cil ? 0 : pi;
    const TBod gen = p.cil ? TBod{700, 500} : TBod{300, 500};
    // A least angle of π − 0.3 leaves a cone of ±0.3 rad around the outward direction. The edges
    // of the gene are 299 and 447 long, so the length tests pass for the first candidate.
    const TChromozom puvodni = Vytvor({konec, gen, {500, 900}}, smer, pi - 0.3);
    ASSERT_TRUE(p.spatny(puvodni, meze));
    // A seed whose first candidate lies in the scene, so the gene moves at least once.
    std::uint64_t seed = 0;
    for (;; ++seed) {
        // Bounds the search, so a changed generator makes the test fail instead of looping on.
        ASSERT_LT(seed, 100U);
        RandSeed(seed);
        // Braced initialisers are evaluated from left to right, so x gets the first value and y
        // the second, as in the repair.
        const TBod prvni{Random() * 200 + konec.x - 100, Random() * 200 + konec.y - 100};
        if (VeScene(scena, prvni)) {
            break;
        }
    }
    TChromozom c = puvodni;
    c.fitnessPlatna = true;
    RandSeed(seed);
    EXPECT_FALSE(p.oprav(c, scena, meze, GeneratorVlakna()));
    // Moves made along the way must leave no trace: after the last attempt the first position is
    // back and the flag still holds.
    EXPECT_EQ(D(c), D(puvodni));
    EXPECT_TRUE(c.fitnessPlatna);
    EXPECT_EQ(TahuOd(seed), 2 * 1001);
}

TEST_P(OpravaUhluTest, DvaGenyNic) {
    const StranaCase& p = GetParam();
    // With two genes, the gene next to one end is the other end, which must not move, so nothing
    // is drawn.
    TChromozom c = Vytvor({{500, 500}, {300, 500}}, 0, pi / 2);
    RandSeed(1);
    EXPECT_FALSE(p.oprav(c, scena, meze, GeneratorVlakna()));
    EXPECT_EQ(TahuOd(1), 0);
}

INSTANTIATE_TEST_SUITE_P(Strany, OpravaUhluTest,
                         ::testing::Values(StranaCase{"Start", OpravUhelStartu, UhelStartuSpatny,
                                                      false},
                                           StranaCase{"Cil", OpravUhelCile, UhelCileSpatny, true}),
                         [](const auto& info) { return std::string(info.param.nazev); });

// --- Viditelnost ---------------------------------------------------------------------------

class ViditelnostTest : public GAfceTest {
protected:
    void SetUp() override {
        GAfceTest::SetUp();
        // In order: the headings at start and goal, their least angles, the least angle between
        // edges and the least edge length. A least angle of π/2 allows headings up to π/2 to
        // either side.
        meze = {0, 0, pi / 2, pi / 2, pi / 2, 10};
    }
    TBod obsRoh(int k) const { return scena.prekazky[0]->zvetsene[static_cast<std::size_t>(k)]; }
};

TEST_F(ViditelnostTest, DvaGenyJenStartCilARohy) {
    PridejObdelnik(scena, 400, 400, 600, 600);
    scena.ZvetsiPrekazky(10);
    // The obstacle hides the two ends from each other, so the route has to use its enlarged
    // corners.
    TChromozom c = Chromozom({{100, 450}, {900, 450}});
    c.fitnessPlatna = true;
    RandSeed(13);
    ASSERT_TRUE(Viditelnost(c, scena, meze, GeneratorVlakna()));
    EXPECT_EQ(TahuOd(13), 0) << "no random points without inner genes";
    EXPECT_FALSE(c.fitnessPlatna);
    // Around the obstacle over its two near enlarged corners.
    EXPECT_EQ(D(c), D(Body{{100, 450}, obsRoh(0), obsRoh(1), {900, 450}}));
    EXPECT_TRUE(ui.zpravy.empty());
}

TEST_F(ViditelnostTest, VnitrniGenyPridavajiDesetBodu) {
    // Two inner genes: 2 · 10 points, each drawn until free and inside the scene.
    PridejObdelnik(scena, 400, 400, 600, 600);
    scena.ZvetsiPrekazky(10);
    // Around gene 2 the candidates have x from 880 to 1080, about 40 % of them beyond the scene's
    // width of 1000, which brings the redraws into play.
    const Body geny{{100, 450}, {380, 300}, {980, 350}, {900, 450}};
    RandSeed(17);
    int tahu = 0;
    for (int i = 1; i <= 2; ++i) {
        for (int k = 0; k < 10; ++k) {
            TBod q;
            // A rejected candidate costs two draws as well but does not count towards the ten
            // points of the gene.
            do {
                q.x = Random() * 200 + geny[i].x - 100;
                q.y = Random() * 200 + geny[i].y - 100;
                tahu += 2;
            } while (scena.KolizeBodu(q) || !VeScene(scena, q));
        }
    }
    ASSERT_GT(tahu, 40) << "gene 2 lies near the border: some candidates are rejected";
    TChromozom c = Chromozom(geny);
    RandSeed(17);
    ASSERT_TRUE(Viditelnost(c, scena, meze, GeneratorVlakna()));
    EXPECT_EQ(TahuOd(17), tahu);
    EXPECT_EQ(c.Gen(0), geny[0]);
    EXPECT_EQ(c.Gen(c.GenyCount - 1), geny[3]);
    // The route itself is not predicted. What is checked are the properties it must have: free
    // segments, no edge shorter than 10 and no inner angle under π/2.
    for (int i = 0; i + 1 < c.GenyCount; ++i) {
        EXPECT_TRUE(VolnaUsecka(scena, c.Gen(i), c.Gen(i + 1))) << "segment " << i;
        EXPECT_GE(Delka(c.Gen(i), c.Gen(i + 1)), meze.minDelkaHrany);
    }
    for (int i = 1; i + 1 < c.GenyCount; ++i) {
        EXPECT_GE(VnitrniUhel(c.Gen(i - 1).x, c.Gen(i - 1).y, c.Gen(i).x, c.Gen(i).y,
                              c.Gen(i + 1).x, c.Gen(i + 1).y),
                  meze.minUhelHran);
    }
}

TEST_F(ViditelnostTest, BezVolnehoBoduBezZmeny) {
    scena.ZvetsiPrekazky(600); // every point lies in the border band
    const TChromozom puvodni = Chromozom({{100, 450}, {500, 300}, {900, 450}});
    TChromozom c = puvodni;
    c.fitnessPlatna = true;
    RandSeed(19);
    EXPECT_FALSE(Viditelnost(c, scena, meze, GeneratorVlakna()));
    EXPECT_EQ(D(c), D(puvodni));
    EXPECT_TRUE(c.fitnessPlatna);
    // The first point gives up after 1000 candidates and the operator ends with it; the other nine
    // points are not tried.
    EXPECT_EQ(TahuOd(19), 2 * 1000);
}

TEST_F(ViditelnostTest, BezCestyBezZmeny) {
    // The start heading points into a wall right in front of the start.
    PridejObdelnik(scena, 130, 100, 150, 900);
    scena.ZvetsiPrekazky(5);
    // The start faces left and may deviate by 0.2 rad at most. The enlarged wall begins 45 to the
    // left, at x = 155, and its corners lie about 83° off that direction, so no first edge is
    // possible.
    meze.uhelStartu = pi;
    meze.minUhelStartu = pi - 0.2;
    const TChromozom puvodni = Chromozom({{200, 450}, {900, 450}});
    TChromozom c = puvodni;
    c.fitnessPlatna = true;
    EXPECT_FALSE(Viditelnost(c, scena, meze, GeneratorVlakna()));
    EXPECT_EQ(D(c), D(puvodni));
    EXPECT_TRUE(c.fitnessPlatna);
}

} // namespace
