/*
 * Checks TDvojiceExperimentu, which walks a list of pairs of configurations and runs a set of
 * callbacks for the pairs it takes. The callbacks and the result sink append to one TZaznamBehu,
 * so the order of the recorded steps is itself compared. One test covers that order, the share of
 * pairs a shard takes and the seeding of each pair; the other covers a stop asked for while a pair
 * is running. The scripted user interface is passed to no call, yet its stop request reaches the
 * driver, so it must be constructed before the run.
 */
#include "Random.h"
#include "RunControl.h"
#include "ScriptedUserInterface.h"
#include "uTestsBeh.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace testy_pomoc;

// Configuration i is built from 10i and 5i, so no two are equal: Body(3) gives (0, 0), (10, 5) and
// (20, 10).
TestMnozina Body(int pocet) {
    TestMnozina m;
    for (int i = 0; i < pocet; ++i) {
        m.konfigurace.push_back(std::make_unique<TKonfigurace>(10.0 * i, 5.0 * i));
    }
    return m;
}

// What the driver did, step by step, and what it gave on.
struct TZaznamBehu {
    std::vector<std::string> kroky;
    std::vector<TVysledekDvojice> vysledky;
};

// The returned function holds z by reference, so z must outlive the context that carries it.
// Noting the step along with the result shows whether the result was given on before or after po.
TZapisVysledku Zapis(TZaznamBehu& z) {
    return [&z](const TVysledekDvojice& v) {
        z.kroky.push_back("zapis");
        z.vysledky.push_back(v);
    };
}

TEST(DvojiceExperimentuTest, ShardPoradiKrokuASeminka) {
    TScriptedUserInterface ui;
    const TestMnozina m = Body(4);
    const TKresleniTestu kresleni;
    TBehExperimentu nastaveni;
    nastaveni.seed = 7;
    nastaveni.shard = 2;
    nastaveni.shardu = 3;
    TZaznamBehu z;
    // Four is this shard's share of the twelve pairs, not the length of the whole list.
    TPrubehTestu prubeh(4);
    const TKontextTestu kontext{m, kresleni, nastaveni, Zapis(z), &prubeh};
    const auto pary = Dvojice(4, TDvojice::Usporadane);
    TDvojiceExperimentu dvojice(kontext, pary);
    TBeh beh("Dvojice", std::numeric_limits<double>::infinity(), [] { return std::string(); });
    std::vector<double> tahy;
    TKrokyDvojice kroky;
    kroky.planovac = "X";
    kroky.prvniIndex = 100;
    kroky.pred = [&](const TDvojiceTestu& d) {
        z.kroky.push_back("pred " + std::to_string(d.k));
        EXPECT_EQ(d.ij, pary[d.k]);
        // Addresses are compared, not values: the pair must refer to the configurations held by m,
        // not to copies.
        EXPECT_EQ(&d.s, &m.Konfigurace(pary[d.k].first));
        EXPECT_EQ(&d.c, &m.Konfigurace(pary[d.k].second));
    };
    kroky.spust = [&](const TDvojiceTestu& d) {
        z.kroky.push_back("spust");
        tahy.push_back(Random());
        EXPECT_EQ(dvojice.Aktualni(), d.k);
    };
    // The driver has already filled in planovac and dvojice when this runs; the callback adds only
    // what the run found.
    kroky.vysledek = [&](const TDvojiceTestu& d, TVysledekDvojice& v) {
        z.kroky.push_back("vysledek");
        EXPECT_EQ(v.planovac, "X");
        EXPECT_EQ(v.dvojice, static_cast<long long>(d.k));
        v.delka = 2.5;
    };
    kroky.po = [&](const TDvojiceTestu&) { z.kroky.push_back("po"); };
    ASSERT_TRUE(dvojice.Projdi(beh, kroky));

    // Shard 2 of 3 runs the pairs 1, 4, 7 and 10 of the twelve.
    const std::vector<std::size_t> bezi{1, 4, 7, 10};
    std::vector<std::string> ocekavane;
    for (const std::size_t k : bezi) {
        ocekavane.insert(ocekavane.end(),
                         {"pred " + std::to_string(k), "spust", "vysledek", "zapis", "po"});
    }
    EXPECT_EQ(z.kroky, ocekavane);
    ASSERT_EQ(z.vysledky.size(), bezi.size());
    ASSERT_EQ(tahy.size(), bezi.size());
    for (std::size_t i = 0; i < bezi.size(); ++i) {
        const TVysledekDvojice& v = z.vysledky[i];
        EXPECT_EQ(v.dvojice, static_cast<long long>(bezi[i]));
        EXPECT_EQ(v.start, pary[bezi[i]].first);
        EXPECT_EQ(v.cil, pary[bezi[i]].second);
        EXPECT_GE(v.sekund, 0.0);
        // No priprava callback was set, so the preparation time is absent, which is not the same
        // as zero.
        EXPECT_FALSE(v.pripravaSekund.has_value());
        EXPECT_EQ(v.delka, 2.5);
        // Each pair draws from its own generator, whichever pairs ran before it.
        RandSeed(SeminkoDvojice(7, 100 + bezi[i]));
        EXPECT_EQ(tahy[i], Random()) << "pair " << bezi[i];
    }
    // After a full walk the current index is 12, one past the whole list, although this shard's
    // last pair was 10.
    EXPECT_EQ(dvojice.Aktualni(), pary.size());
}

// A stop during a run: a planner that can be cut short gives no result for its pair, one that
// never polls the stop gives its whole run; either way the next pair does not start.
TEST(DvojiceExperimentuTest, ZastaveniBehemDvojice) {
    for (const bool prerusitelny : {true, false}) {
        SCOPED_TRACE(prerusitelny);
        TScriptedUserInterface ui;
        const TestMnozina m = Body(3);
        const TKresleniTestu kresleni;
        const TBehExperimentu nastaveni;
        TZaznamBehu z;
        const TKontextTestu kontext{m, kresleni, nastaveni, Zapis(z)};
        TDvojiceExperimentu dvojice(kontext, Dvojice(3, TDvojice::Neusporadane));
        TBeh beh("Dvojice", std::numeric_limits<double>::infinity(), [] { return std::string(); });
        RandSeed(5);
        const double prvni = Random();
        const double druhy = Random();
        // Seeding again with 5 rewinds the generator, so the runs below must draw the two numbers
        // just noted.
        RandSeed(5);
        std::vector<double> tahy;
        TKrokyDvojice kroky;
        kroky.prerusitelny = prerusitelny;
        kroky.priprava = [&](const TDvojiceTestu&) { z.kroky.push_back("priprava"); };
        kroky.spust = [&](const TDvojiceTestu& d) {
            z.kroky.push_back("spust");
            tahy.push_back(Random());
            // Pair 1 is the middle of three, which leaves a finished pair before the stop and an
            // unstarted one after it.
            if (d.k == 1) {
                ui.RequestStop();
            }
        };
        EXPECT_FALSE(dvojice.Projdi(beh, kroky));
        // Without a seed index the generator goes on from where it was.
        EXPECT_EQ(tahy, (std::vector<double>{prvni, druhy}));
        ASSERT_EQ(z.vysledky.size(), prerusitelny ? 1U : 2U);
        EXPECT_EQ(z.vysledky.back().dvojice, prerusitelny ? 0 : 1);
        for (const TVysledekDvojice& v : z.vysledky) {
            // A missing preparation time becomes -1 and fails, since priprava is set in this test.
            EXPECT_GE(v.pripravaSekund.value_or(-1), 0.0);
        }
        EXPECT_EQ(z.kroky.back(), prerusitelny ? "spust" : "zapis");
    }
}

} // namespace
