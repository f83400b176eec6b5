/*
 * Checks the figures worked out from rows of pair results: quartiles, the summary of each planner,
 * the fitness of Test 1's generations, the series of Test 3's queries and the thinning of scatter
 * points. The rows are built in memory by Vysledek and then changed field by field, so no results
 * file is read. Expected values are small enough to be worked out by hand, and the tests share no
 * state.
 */
#include "RadkyVysledku.h"
#include "Statistika.h"
#include "uTests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The five values run from the minimum through the lower quartile, median and upper quartile to
// the maximum. For 1 3 5 7 9 the halves are 1 3 and 7 9, which give 2 and 8. One value fills all
// five places, and no values give nullopt.
TEST(Statistika, KvartilyJsouMedianyPolovin) {
    const struct {
        std::vector<double> hodnoty;
        std::optional<TKvartily> kvartily;
    } pripady[] = {
        {{}, std::nullopt},
        {{4}, TKvartily{4, 4, 4, 4, 4}},
        {{3, 1}, TKvartily{1, 1, 2, 3, 3}},
        // odd: the median belongs to neither half
        {{7, 1, 3, 9, 5}, TKvartily{1, 2, 5, 8, 9}},
        // even, unsorted, with a repeated value
        {{8, 2, 6, 4, 4, 10}, TKvartily{2, 4, 5, 8, 10}},
        {{1, 2, 3, 4, 5, 6, 7}, TKvartily{1, 2, 4, 6, 7}},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(Kvartily(p.hodnoty), p.kvartily) << p.hodnoty.size() << " hodnot";
    }
}

// Planners keep the order in which they first appear, so GV stays ahead of GA.
TEST(Statistika, SouhrnPlanovacuVPoradiPrvnihoVyskytu) {
    std::vector<TVysledekDvojice> v{Vysledek(2, "GV", 0, true, 0.5), Vysledek(2, "GA", 0, true, 2),
                                    Vysledek(2, "GV", 1, false, 0.25),
                                    Vysledek(2, "GA", 1, true, 3),
                                    Vysledek(2, "GV", 2, true, 0.75)};
    v[0].delka = 100;
    v[1].delka = 120;
    v[2].delka = 999; // not solved: its length is not a path's
    v[3].delka = 130;
    const auto s = SouhrnPlanovacu(v);
    ASSERT_EQ(s.size(), 2U);
    EXPECT_EQ(s[0].planovac, "GV");
    EXPECT_EQ(s[0].behu, 3);
    EXPECT_EQ(s[0].vyreseno, 2);
    EXPECT_DOUBLE_EQ(s[0].Podil(), 2.0 / 3);
    // The x of a point is the pair's number. The unsolved run 1 still gives its time 0.25, while
    // its length 999 is left out of delky.
    EXPECT_EQ(s[0].sekundy, (std::vector<TBodGrafu>{{0, 0.5}, {1, 0.25}, {2, 0.75}}));
    EXPECT_EQ(s[0].Sekundy(), (std::vector<double>{0.5, 0.25, 0.75}));
    EXPECT_EQ(s[0].delky, (std::vector<double>{100}));
    EXPECT_EQ(s[1].planovac, "GA");
    EXPECT_DOUBLE_EQ(s[1].Podil(), 1);
    EXPECT_EQ(s[1].delky, (std::vector<double>{120, 130}));
    EXPECT_TRUE(SouhrnPlanovacu({}).empty());
}

// A row of pair 0 that counts as solved exactly when its fitness is below 1.
TVysledekDvojice Jedinec(int generace, int jedinec, double sekund, double fitness) {
    TVysledekDvojice v = Vysledek(1, "GA", 0, fitness < 1, sekund);
    v.generace = generace;
    v.jedinec = jedinec;
    v.fitness = fitness;
    return v;
}

TEST(Statistika, Test1NejlepsiJedinecPodleSkore) {
    const std::vector<TVysledekDvojice> v{
        // generation 1: individual 0 has the better fitness but is so slow that 1 wins
        Jedinec(1, 0, 15, 0.3), Jedinec(1, 0, 15, 0.3), Jedinec(1, 1, 0, 0.4),
        Jedinec(1, 1, 0, 0.6),
        // generation 0 after it in the file: equal scores, the lower individual wins
        Jedinec(0, 1, 1, 0.5), Jedinec(0, 0, 1, 0.5), Vysledek(1, "GA", 0, true, 1)};
    // The lower score wins, and the case for generation 1 holds only while this inequality does.
    ASSERT_LT(SkoreJedince(0, 0.5), SkoreJedince(15, 0.3));
    const auto g = FitnessPoGeneracich(v);
    ASSERT_EQ(g.size(), 2U);
    EXPECT_EQ(g[0], (TGeneraceTestu1{0, 0, 0.5, 0.5}));
    EXPECT_EQ(g[1].generace, 1);
    EXPECT_EQ(g[1].nejlepsiJedinec, 1);
    // Individual 1 averages (0.4 + 0.6) / 2 = 0.5 and individual 0 averages 0.3, so the
    // generation's mean is 0.4. The last row has no generation and enters neither.
    EXPECT_DOUBLE_EQ(g[1].nejlepsiFitness, 0.5);
    EXPECT_DOUBLE_EQ(g[1].prumernaFitness, 0.4);
    EXPECT_TRUE(FitnessPoGeneracich({Vysledek(2, "GA", 0, true, 1)}).empty());
}

TEST(Statistika, Test3PrirustkyCekaniACasyDotazu) {
    std::vector<TVysledekDvojice> v;
    // Running totals of waiting; the series holds their increments 0, 40, 0 and 60, with x counted
    // from 1. Pair 2 has no length, so the ride series skips x = 3.
    const long long celkem[] = {0, 40, 40, 100};
    for (int i = 0; i < 4; ++i) {
        TVysledekDvojice cg = Vysledek(3, "CG", i, i != 2, 0.1 * (i + 1));
        if (i != 2) {
            cg.delka = 200 + i;
        }
        cg.cekani = celkem[i];
        v.push_back(cg);
        v.push_back(Vysledek(3, "GA-TRpar", i, true, 5 + i));
    }
    const TDotazyTestu3 d = JizdaACekani(v);
    EXPECT_EQ(d.jizda, (std::vector<TBodGrafu>{{1, 200}, {2, 201}, {4, 203}}));
    EXPECT_EQ(d.cekani, (std::vector<TBodGrafu>{{1, 0}, {2, 40}, {3, 0}, {4, 60}}));
    EXPECT_EQ(CasyDotazu(v, "GA-TRpar"), (std::vector<TBodGrafu>{{1, 5}, {2, 6}, {3, 7}, {4, 8}}));
    EXPECT_EQ(CasyDotazu(v, "CG").size(), 4U);
    EXPECT_EQ(ExperimentVysledku(v), 3);
    v.push_back(Vysledek(4, "RRT-Z", 0, true, 1));
    // Rows of more than one experiment, like no rows, give 0.
    EXPECT_EQ(ExperimentVysledku(v), 0);
    EXPECT_EQ(ExperimentVysledku({}), 0);
}

// A large scatter keeps its outline and outliers in a few thousand points; a small one stays.
TEST(Statistika, ProridBodyDrziKrajeAOdlehle) {
    const std::vector<TBodGrafu> male{{0, 1}, {1, 5}, {1, 2}};
    EXPECT_EQ(ProridBody(male, 4), male);

    std::vector<TBodGrafu> body;
    for (int i = 0; i < 200000; ++i) {
        // Integer division puts three points on each x. The largest product, 199999 * 7919, is
        // about 1.58 billion and still fits a 32-bit int.
        body.push_back({static_cast<double>(i / 3), 1.0 + (i * 7919 % 1000) / 1000.0});
    }
    body[123457].y = 250; // one slow run among many quick ones
    body[7].y = 0.5;
    const std::vector<TBodGrafu> vybrane = ProridBody(body, 4000);
    EXPECT_LE(vybrane.size(), 4000U);
    // The lower bound catches thinning that throws away far more than the limit asks for.
    EXPECT_GE(vybrane.size(), 3000U);
    EXPECT_NE(std::find(vybrane.begin(), vybrane.end(), body[123457]), vybrane.end());
    EXPECT_NE(std::find(vybrane.begin(), vybrane.end(), body[7]), vybrane.end());
    EXPECT_TRUE(std::is_sorted(vybrane.begin(), vybrane.end(),
                               [](const TBodGrafu& a, const TBodGrafu& b) { return a.x < b.x; }));
}

} // namespace
