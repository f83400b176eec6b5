#include "Random.h"
#include "RunControl.h"
#include "ScriptedUserInterface.h"
#include "uTestsBeh.h"

#include <gtest/gtest.h>

#include <cstdint>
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
    TPrubehTestu prubeh(4);
    const TKontextTestu kontext{m, kresleni, nastaveni, Zapis(z), &prubeh};
    const auto pary = Dvojice(4, TDvojice::Usporadane);
    TDvojiceExperimentu dvojice(kontext, pary);
    TBeh beh("Dvojice", bezLimitu, [] { return std::string(); });
    std::vector<double> tahy;
    TKrokyDvojice kroky;
    kroky.planovac = "X";
    kroky.prvniIndex = 100;
    kroky.pred = [&](const TDvojiceTestu& d) {
        z.kroky.push_back("pred " + std::to_string(d.k));
        EXPECT_EQ(d.ij, pary[d.k]);
        EXPECT_EQ(&d.s, &m.Konfigurace(pary[d.k].first));
        EXPECT_EQ(&d.c, &m.Konfigurace(pary[d.k].second));
    };
    kroky.spust = [&](const TDvojiceTestu& d) {
        z.kroky.push_back("spust");
        tahy.push_back(Random());
        EXPECT_EQ(dvojice.Aktualni(), d.k);
    };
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
        EXPECT_FALSE(v.pripravaSekund.has_value());
        EXPECT_EQ(v.delka, 2.5);
        // Each pair draws from its own generator, whichever pairs ran before it.
        RandSeed(SeminkoDvojice(7, 100 + bezi[i]));
        EXPECT_EQ(tahy[i], Random()) << "pair " << bezi[i];
    }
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
        TBeh beh("Dvojice", bezLimitu, [] { return std::string(); });
        RandSeed(5);
        const double prvni = Random();
        const double druhy = Random();
        RandSeed(5);
        std::vector<double> tahy;
        TKrokyDvojice kroky;
        kroky.prerusitelny = prerusitelny;
        kroky.priprava = [&](const TDvojiceTestu&) { z.kroky.push_back("priprava"); };
        kroky.spust = [&](const TDvojiceTestu& d) {
            z.kroky.push_back("spust");
            tahy.push_back(Random());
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
            EXPECT_GE(v.pripravaSekund.value_or(-1), 0.0);
        }
        EXPECT_EQ(z.kroky.back(), prerusitelny ? "spust" : "zapis");
    }
}

// Steps of set X drawing the pair's first number into its length.
TTvorbaKroku Sada(const std::string& planovac, std::uint64_t prvniIndex) {
    return [=](const TMistoKroku&) {
        TKrokyDvojice kroky;
        kroky.planovac = planovac;
        kroky.prvniIndex = prvniIndex;
        kroky.spust = [](const TDvojiceTestu&) {};
        kroky.vysledek = [](const TDvojiceTestu&, TVysledekDvojice& v) { v.delka = Random(); };
        return kroky;
    };
}

// Two sets over the shard's pairs, on one thread and on three: each set begun once the one
// before gave on all its results, the results set by set in pair order, each pair from its own
// generator, a stored result given on in its place. A shard without pairs begins every set.
TEST(DvojiceExperimentuTest, SadyKrokuPoSobe) {
    for (const int pocet : {4, 1}) {
        for (const int vlaken : {1, 3}) {
            SCOPED_TRACE(std::to_string(pocet) + " poloh, vláken " + std::to_string(vlaken));
            TScriptedUserInterface ui;
            const TestMnozina m = Body(pocet);
            const TKresleniTestu kresleni;
            TBehExperimentu nastaveni;
            nastaveni.seed = 9;
            nastaveni.shard = 2;
            nastaveni.shardu = 3;
            nastaveni.vlaken = vlaken;
            TVysledekDvojice ulozeny;
            ulozeny.planovac = "B";
            ulozeny.dvojice = 4;
            ulozeny.delka = 99;
            std::vector<std::string> poradi;
            std::vector<TVysledekDvojice> vysledky;
            const TKontextTestu kontext{m,
                                        kresleni,
                                        nastaveni,
                                        [&](const TVysledekDvojice& v) {
                                            poradi.push_back(v.planovac + " " +
                                                             std::to_string(v.dvojice));
                                            vysledky.push_back(v);
                                        },
                                        nullptr,
                                        0,
                                        [&](const std::string& planovac, long long k) {
                                            return planovac == "B" && k == 4 ? &ulozeny : nullptr;
                                        }};
            const auto pary = Dvojice(pocet, TDvojice::Usporadane);
            TDvojiceExperimentu dvojice(kontext, pary);
            TBeh beh("Dvojice", bezLimitu, [] { return std::string(); });
            const std::vector<TTvorbaKroku> sady{Sada("A", 0), Sada("B", pary.size())};
            ASSERT_TRUE(dvojice.Projdi(
                beh, sady, [&](std::size_t s) { poradi.push_back("zacni " + std::to_string(s)); }));
            EXPECT_EQ(dvojice.Aktualni(), pary.size());
            if (pocet == 1) {
                EXPECT_EQ(poradi, (std::vector<std::string>{"zacni 0", "zacni 1"}));
                continue;
            }
            // Shard 2 of 3 runs the pairs 1, 4, 7 and 10 of the twelve.
            EXPECT_EQ(poradi, (std::vector<std::string>{"zacni 0", "A 1", "A 4", "A 7", "A 10",
                                                        "zacni 1", "B 1", "B 4", "B 7", "B 10"}));
            ASSERT_EQ(vysledky.size(), 8U);
            for (const TVysledekDvojice& v : vysledky) {
                const std::uint64_t index =
                    static_cast<std::uint64_t>(v.dvojice) + (v.planovac == "B" ? pary.size() : 0);
                RandSeed(SeminkoDvojice(9, index));
                const double ocekavana = v.planovac == "B" && v.dvojice == 4 ? 99 : Random();
                EXPECT_EQ(v.delka, ocekavana) << v.planovac << " " << v.dvojice;
            }
        }
    }
}

// A stop after a result, on one thread and on three: no result after it is given on and no
// later set begins, unless every result of the set before was given on already.
TEST(DvojiceExperimentuTest, ZastaveniMeziSadami) {
    const struct {
        std::size_t poVysledku; // the results given on before the stop
        std::vector<std::string> poradi;
    } pripady[] = {
        {1, {"zacni 0", "A 0"}},
        {3, {"zacni 0", "A 0", "A 1", "A 2", "zacni 1"}},
    };
    for (const auto& p : pripady) {
        for (const int vlaken : {1, 3}) {
            SCOPED_TRACE(std::to_string(p.poVysledku) + " výsledků, vláken " +
                         std::to_string(vlaken));
            TScriptedUserInterface ui;
            const TestMnozina m = Body(3);
            const TKresleniTestu kresleni;
            TBehExperimentu nastaveni;
            nastaveni.vlaken = vlaken;
            std::vector<std::string> poradi;
            std::size_t vysledku = 0;
            const TKontextTestu kontext{m, kresleni, nastaveni, [&](const TVysledekDvojice& v) {
                                            poradi.push_back(v.planovac + " " +
                                                             std::to_string(v.dvojice));
                                            if (++vysledku == p.poVysledku) {
                                                ui.RequestStop();
                                            }
                                        }};
            TDvojiceExperimentu dvojice(kontext, Dvojice(3, TDvojice::Neusporadane));
            TBeh beh("Dvojice", bezLimitu, [] { return std::string(); });
            const std::vector<TTvorbaKroku> sady{Sada("A", 0), Sada("B", 3)};
            EXPECT_FALSE(dvojice.Projdi(
                beh, sady, [&](std::size_t s) { poradi.push_back("zacni " + std::to_string(s)); }));
            EXPECT_EQ(poradi, p.poradi);
        }
    }
}

} // namespace
