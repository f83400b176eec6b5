/*
 * Exercises a genetic path search from single chromosomes up to whole runs: gene editing, fitness,
 * population files, parent selection, survival, generations and parameter limits. The fixture
 * reseeds the generator before each test and supplies a scene, holonomic settings and a scripted
 * user interface, whose recorded messages show that an operation was refused. Chromosomes are
 * built with Z, changed through their own methods and compared as plain vectors made by Geny.
 * Whole runs go through HledejCestu, which borrows the scene's start and goal and gives them back,
 * while lower-level tests call selection, survival or a single generation directly.
 */
#include "Errors.h"
#include "Random.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "TempDir.h"
#include "uGA.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>

namespace {

namespace fs = std::filesystem;
constexpr double pi = std::numbers::pi;
constexpr TSekundy sekunda{1};

TChromozom Z(std::initializer_list<TBod> geny, int generace = 0) {
    TChromozom c(generace);
    for (const TBod& b : geny) {
        c.GenyAdd(b);
    }
    return c;
}

// The gene buffer has a fixed capacity, so just the first GenyCount slots count as genes;
// comparing the whole buffer would also compare what lies in the unused slots.
std::vector<TBod> Geny(const TChromozom& c) {
    return {c.Geny.begin(), c.Geny.begin() + c.GenyCount};
}

class GATest : public ::testing::Test {
protected:
    // Reseeding here makes a test's draws independent of the tests that ran before it. A test that
    // needs a particular sequence calls RandSeed again itself.
    void SetUp() override { RandSeed(11); }

    TScriptedUserInterface ui;
    TScene scena{999, 999};
    TNastaveniGA nastaveni = NastaveniHolonomni({0.33, 0.33, 0.33});
};

TEST_F(GATest, VlozeniASmazaniGenu) {
    // A gene can be inserted only between two existing ones, at 1 to GenyCount − 1. With two
    // genes, index 1 is the sole legal place: 0 would displace the start and 2 would follow the
    // goal.
    TChromozom c = Z({{0, 0}, {10, 0}});
    c.fitnessPlatna = true;
    EXPECT_FALSE(c.InsertGen(0, {5, 5}));
    EXPECT_FALSE(c.InsertGen(2, {5, 5}));
    EXPECT_EQ(ui.zpravy,
              (std::vector<std::string>{"chyba -  TChromozom.InsertGen: ai:0 GenyCount: 2",
                                        "chyba -  TChromozom.InsertGen: ai:2 GenyCount: 2"}));
    EXPECT_TRUE(c.fitnessPlatna); // refused: nothing changed
    EXPECT_TRUE(c.InsertGen(1, {5, 5}));
    EXPECT_EQ(Geny(c), (std::vector<TBod>{{0, 0}, {5, 5}, {10, 0}}));
    EXPECT_FALSE(c.fitnessPlatna);
    // Set by hand so that the next check can tell a refused deletion, which keeps the flag, from a
    // real one.
    c.fitnessPlatna = true;
    c.SmazGen(2); // the goal stays
    EXPECT_EQ(c.GenyCount, 3);
    EXPECT_TRUE(c.fitnessPlatna);
    // Index 0 can be deleted while three genes are left; the gene after it then becomes the start.
    c.SmazGen(0);
    EXPECT_EQ(Geny(c), (std::vector<TBod>{{5, 5}, {10, 0}}));

    TChromozom d = Z({{1, 1}, {1, 1}, {2, 2}, {2, 2}, {3, 3}});
    d.OdstranDuplicity();
    EXPECT_EQ(Geny(d), (std::vector<TBod>{{1, 1}, {2, 2}, {3, 3}}));

    TChromozom plny(0);
    for (int i = 0; i < kapacitaGenu; ++i) {
        plny.GenyAdd({double(i), 0});
    }
    // Cleared so that front() is the message of the refused GenyAdd and not one of the refusals
    // above.
    ui.zpravy.clear();
    plny.GenyAdd({1, 1});
    EXPECT_FALSE(plny.InsertGen(1, {1, 1}));
    EXPECT_EQ(plny.GenyCount, kapacitaGenu);
    EXPECT_EQ(ui.zpravy.front(), "chyba TChromozom.GenyAdd");
}

// Start and goal on one point: the chromosome keeps two genes, and a run ends soundly.
TEST_F(GATest, StartVCiliDrziDvaGeny) {
    // Equal neighbours would normally collapse, but that would leave one gene. Two genes are the
    // lower bound, and SmazGen respects it too. A chromosome with a single gene gets fitness 1,
    // not the 0 of a direct path.
    TChromozom c = Z({{50, 50}, {50, 50}});
    c.OdstranDuplicity();
    c.SmazGen(0);
    EXPECT_EQ(c.GenyCount, 2);
    EXPECT_EQ(c.Fitness(scena, nastaveni), 0);
    TChromozom jeden = Z({{5, 5}});
    EXPECT_EQ(jeden.Fitness(scena, nastaveni), 1);
    TMetodaGA ga(scena, TParametryGA{}, GeneratorVlakna());
    const auto cesta = ga.HledejCestu({300, 300}, {300, 300}, 5 * sekunda, false);
    ASSERT_NE(cesta, nullptr);
    for (int i = 0; i < ga.populace->Pocet(); ++i) {
        EXPECT_GE(ga.populace->Chromozom(i).GenyCount, 2);
    }
}

TEST_F(GATest, PrizpusobStartCil) {
    // The new start is closest to (300, 0) and the new goal to (100, 0), so the genes between them
    // are reused in reverse: 300, 200, 100. The genes (0, 0) and (400, 0) lie outside this walk
    // and are dropped.
    TChromozom c = Z({{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}});
    c.PrizpusobStartCil({310, 10}, {90, 10});
    EXPECT_EQ(Geny(c), (std::vector<TBod>{{310, 10}, {300, 0}, {200, 0}, {100, 0}, {90, 10}}));
    // A walk that would not fit keeps the start, 298 walked genes and the goal.
    TChromozom dlouhy(0);
    for (int i = 0; i < kapacitaGenu; ++i) {
        dlouhy.GenyAdd({double(i), 0});
    }
    // The walk covers genes 0 to 299, and the two new ends would make 302, two more than the
    // capacity. The goal must still land in the last slot, so the end of the walk is cut.
    dlouhy.PrizpusobStartCil({-1, 0}, {400, 0});
    EXPECT_EQ(dlouhy.GenyCount, kapacitaGenu);
    EXPECT_EQ(dlouhy.Gen(1), (TBod{0, 0}));
    EXPECT_EQ(dlouhy.Gen(kapacitaGenu - 1), (TBod{400, 0}));
    TChromozom prazdny(0);
    prazdny.PrizpusobStartCil({1, 1}, {2, 2});
    EXPECT_EQ(Geny(prazdny), (std::vector<TBod>{{1, 1}, {2, 2}}));
}

TEST_F(GATest, NahodnyChromozomAPocetGenu) {
    PridejObdelnik(scena, 100, 100, 900, 900);
    scena.ZvetsiPrekazky(10);
    std::set<int> pocty;
    for (int i = 0; i < 300; ++i) {
        // The 0 and 5 bound the number of inner genes, yet the counts below start at 3: a lower
        // bound of 0 still yields one inner gene. Five inner genes and the two ends give the
        // maximum of 7.
        const auto c = NahodnyChromozom(scena, 0, 5, GeneratorVlakna());
        ASSERT_NE(c, nullptr);
        pocty.insert(c->GenyCount);
        EXPECT_EQ(c->Gen(0), scena.start);
        EXPECT_EQ(c->Gen(c->GenyCount - 1), scena.cil);
        for (int g = 1; g + 1 < c->GenyCount; ++g) {
            EXPECT_FALSE(scena.KolizeBodu(c->Gen(g)));
        }
    }
    // 300 chromosomes are enough for all five lengths to turn up, and the fixed seed keeps the
    // outcome repeatable.
    EXPECT_EQ(pocty, (std::set<int>{3, 4, 5, 6, 7}));
    // A scene without a free point: a message, no endless draw.
    TScene plna(100, 100);
    // The rectangle overlaps the 100 by 100 scene on each side, so no draw can succeed.
    PridejObdelnik(plna, -10, -10, 110, 110);
    plna.ZvetsiPrekazky(1);
    EXPECT_EQ(NahodnyChromozom(plna, 1, 1, GeneratorVlakna()), nullptr);
    EXPECT_EQ(ui.zpravy.size(), 1U);
}

TEST_F(GATest, SouborPopulace) {
    TDocasnyAdresar adresar("travik_ga_");
    const std::string soubor = adresar.Soubor("GA.pop");
    TPopulace p(50, scena, 1, 5, nastaveni, GeneratorVlakna());
    p.Chromozom(3).Geny[299] = {7, 8}; // a slot beyond the genes is kept too
    p.Uloz(soubor);
    // 50 records of 4808 bytes: 300 genes of two 8-byte coordinates take 4800, and GenyCount
    // starts at offset 4800 within the 8 bytes that remain. The full gene buffer is written
    // whatever GenyCount says, which is why slot 299 survives the round trip.
    EXPECT_EQ(fs::file_size(soubor), 240400U);
    // Starts with no chromosomes, so the 50 found after loading come from the file alone.
    TPopulace q(0, scena, 1, 5, nastaveni, GeneratorVlakna());
    q.Nacti(soubor);
    ASSERT_EQ(q.Pocet(), 50);
    // Loading restores the genes but not the history: the label becomes "load", the generation
    // restarts at 0 and the fitness has to be computed again.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(q.chromozomy[static_cast<std::size_t>(i)].first, "load");
        EXPECT_EQ(Geny(q.Chromozom(i)), Geny(p.Chromozom(i)));
        EXPECT_EQ(q.Chromozom(i).generace, 0);
        EXPECT_FALSE(q.Chromozom(i).fitnessPlatna);
    }
    EXPECT_EQ(q.Chromozom(3).Geny[299], (TBod{7, 8}));

    // Damaged files are refused and the population in memory stays.
    const auto poskod = [&](std::size_t offset, std::vector<std::uint8_t> bajty) {
        std::vector<char> obsah(fs::file_size(soubor));
        std::ifstream(soubor, std::ios::binary).read(obsah.data(), std::ssize(obsah));
        std::copy(bajty.begin(), bajty.end(), obsah.begin() + static_cast<long>(offset));
        const std::string zly = adresar.Soubor("zly.pop");
        std::ofstream(zly, std::ios::binary).write(obsah.data(), std::ssize(obsah));
        return zly;
    };
    const std::vector<std::string> zle{
        poskod(4800, {0x2D, 0x01, 0, 0}),              // GenyCount 301
        poskod(4808 + 4800, {0xFF, 0xFF, 0xFF, 0xFF}), // GenyCount −1
        poskod(0, {0, 0, 0, 0, 0, 0, 0xF8, 0x7F}),     // the start is NaN
    };
    for (const std::string& zly : zle) {
        EXPECT_THROW(q.Nacti(zly), EInOutError) << zly;
        EXPECT_EQ(q.Pocet(), 50);
    }
    // Six extra bytes make the length 240406, no longer a multiple of 4808. This changes the good
    // file itself, so it has to come after the steps that copy from it.
    std::ofstream(soubor, std::ios::binary | std::ios::app) << "kratky";
    EXPECT_THROW(q.Nacti(soubor), EInOutError);
    EXPECT_THROW(q.Nacti(adresar.Soubor("neni.pop")), EInOutError);
    EXPECT_EQ(q.Pocet(), 50);
}

TEST_F(GATest, FitnessHolonomni) {
    TChromozom primy = Z({{100, 100}, {900, 100}});
    EXPECT_EQ(primy.Fitness(scena, nastaveni), 0);
    // On a straight path the length and angle terms vanish, leaving one inner gene out of three:
    // 0.33 · 1/3 = 0.11.
    TChromozom stred = Z({{100, 500}, {500, 500}, {900, 500}});
    EXPECT_NEAR(stred.Fitness(scena, nastaveni), 0.11, 1e-12);
    // The direct distance 141.4 over the length 200 gives a length term of 1 − 0.7071 = 0.2929,
    // the gene count gives 1/3 and the right angle 0.5. Together 0.33 · 1.1262 ≈ 0.3717.
    TChromozom roh = Z({{100, 100}, {200, 100}, {200, 200}});
    EXPECT_NEAR(roh.Fitness(scena, nastaveni), 0.33 * (1 - std::sqrt(0.5) + 1.0 / 3 + 0.5), 1e-12);
    EXPECT_NEAR(roh.Fitness(scena, nastaveni), 0.3717, 1e-4);
    // Three crossings in all (per segment the larger of the two counts): 4, whatever the weights.
    PridejObdelnik(scena, 400, 50, 450, 150);
    scena.ZvetsiPrekazky(5);
    // The first segment passes through the obstacle and counts 2, the second is clear, and the
    // third ends inside and counts 1. Fitness is then 1 + 3 = 4, so a colliding path never gets
    // below 2.
    TChromozom kolidujici = Z({{100, 100}, {900, 100}, {900, 120}, {425, 120}});
    nastaveni.vahy.delky = 7;
    EXPECT_EQ(kolidujici.Fitness(scena, nastaveni), 4);
    // Cached until the genes change.
    kolidujici.fitness = 42;
    EXPECT_EQ(kolidujici.Fitness(scena, nastaveni), 42);
    kolidujici.SmazGen(1);
    kolidujici.SmazGen(1);
    EXPECT_EQ(kolidujici.Fitness(scena, nastaveni), 2); // into the obstacle: one crossing
}

TEST_F(GATest, FitnessTransformacni) {
    nastaveni = NastaveniTransformace({0, 0, 2.8, 2.8, 1.6, 60}, {0.2, 0.2, 0.6});
    // A reference into nastaveni, so the headings assigned further down are seen through it as
    // well.
    const TMezeTransformace& meze = nastaveni.meze;
    // The single edge is 50 long, under the minimum of 60, while its heading 0 suits both ends.
    // One broken limit gives 1 + 1 = 2.
    TChromozom kratky = Z({{100, 100}, {150, 100}});
    EXPECT_EQ(kratky.Fitness(scena, nastaveni), 2);
    TChromozom nahoru = Z({{100, 100}, {100, 300}});
    EXPECT_TRUE(UhelStartuSpatny(nahoru, meze));    // π/2 away from heading 0
    EXPECT_EQ(nahoru.Fitness(scena, nastaveni), 3); // and π/2 from the goal heading 0 too
    // The allowed deviation is π − 2.8 ≈ 0.34 rad to either side. A path straight up is π/2 off
    // heading 0, but exactly on heading π/2.
    nastaveni.meze.uhelStartu = nastaveni.meze.uhelCile = pi / 2;
    nahoru.fitnessPlatna = false;
    EXPECT_FALSE(UhelStartuSpatny(nahoru, meze));
    EXPECT_FALSE(UhelCileSpatny(nahoru, meze));
    // Straight along both headings, one gene in the middle: only the gene-count term is left.
    TChromozom dobre = Z({{100, 100}, {100, 200}, {100, 300}});
    EXPECT_NEAR(dobre.Fitness(scena, nastaveni), 0.2 * (1.0 / 3), 1e-12);
}

TEST_F(GATest, SelekceAPreziti) {
    TPopulace p(50, scena, 1, 5, nastaveni, GeneratorVlakna());
    // Reduced to start and goal, while the others have at least one inner gene, so this chromosome
    // alone can receive a midpoint during selection.
    p.Chromozom(0).GenyCount = 0;
    p.Chromozom(0).GenyAdd(scena.start);
    p.Chromozom(0).GenyAdd(scena.cil);
    TRodice rodice{};
    ASSERT_TRUE(Selekce(p, 24, rodice, scena, nastaveni, GeneratorVlakna()));
    // The set drops repeated pointers, so a size of 48 shows that no chromosome serves as a parent
    // twice.
    const std::set<TChromozom*> ruzni(rodice.begin(), rodice.begin() + 48);
    EXPECT_EQ(ruzni.size(), 48U);
    for (int i = 0; i < 48; ++i) {
        EXPECT_GE(rodice[static_cast<std::size_t>(i)]->GenyCount, 3);
    }
    // Whoever drew the two-gene chromosome gave it its midpoint, winner or not.
    const int sVlozenym = p.Chromozom(0).GenyCount;
    EXPECT_TRUE(sVlozenym == 2 ||
                (sVlozenym == 3 && p.Chromozom(0).Gen(1) == (TBod{499.5, 499.5})));
    // 26 pairs would need 52 different parents out of 50 chromosomes.
    EXPECT_FALSE(Selekce(p, 26, rodice, scena, nastaveni, GeneratorVlakna()));
    EXPECT_FALSE(ui.zpravy.empty());

    // 48 offspring join the 50 chromosomes, and removing 48 brings the population back to its
    // size.
    for (int i = 0; i < 48; ++i) {
        p.chromozomy.emplace_back("", NahodnyChromozom(scena, 1, 5, GeneratorVlakna()));
    }
    // Taken before the removal, because the chromosomes that lose are gone afterwards.
    double nejnizsi = 1e300;
    for (int i = 0; i < p.Pocet(); ++i) {
        nejnizsi = std::min(nejnizsi, p.Chromozom(i).Fitness(scena, nastaveni));
    }
    TChromozom* nejlepsi = OdstranNejhorsi(p, 48, scena, nastaveni, GeneratorVlakna());
    ASSERT_EQ(p.Pocet(), 50);
    EXPECT_EQ(nejlepsi->fitness, nejnizsi);
    const std::string stitek = p.chromozomy[0].first;
    // The label begins with the generation number; the single digit 0 puts the text at position 1.
    EXPECT_EQ(stitek.find("  prezil "), 1U) << stitek; // generace 0
    ui.zpravy.clear();
    OdstranNejhorsi(p, 60, scena, nastaveni, GeneratorVlakna());
    EXPECT_EQ(p.Pocet(), 0);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Chyba v OdstranNejhorsi"});
}

// Each step of the operators draws once, whether it applies or not: 8 draws in holonomic mode,
// 9 in transformation mode.
TEST_F(GATest, PocetTahuNaPotomka) {
    // With these probabilities at 0 no operator changes the genes, so what remains to be counted
    // are the draws that decide about them.
    TParametryGA nic;
    nic.pstVelkeMutace = nic.pstMaleMutace = nic.pstOpravy = nic.pstVymeny = nic.pstVyhlazeni =
        nic.pstZkraceni = nic.pstOdstraneni = nic.pstVylepseni = 0;
    for (const auto& [transformace, tahu] : {std::pair{false, 8}, std::pair{true, 9}}) {
        nastaveni.rezimTransformace = transformace;
        TChromozom c = Z({{100, 100}, {500, 500}, {900, 900}});
        RandSeed(3);
        PouzijOperatory(c, nic, scena, nastaveni, GeneratorVlakna());
        // The value after the operators must equal the one that follows tahu plain draws from the
        // same seed. One draw more or less would shift the sequence.
        const double dalsi = Random();
        RandSeed(3);
        for (int i = 0; i < tahu; ++i) {
            Random();
        }
        EXPECT_EQ(Random(), dalsi) << tahu;
        EXPECT_EQ(c.GenyCount, 3);
    }
}

TEST_F(GATest, GeneracePopulaceAKonvergence) {
    PridejObdelnik(scena, 400, 300, 600, 700);
    scena.ZvetsiPrekazky(10);
    // Marker end points that differ from those passed to the search, so that giving them back can
    // be seen.
    scena.start = {1, 1};
    scena.cil = {2, 2};
    TMetodaGA ga(scena, TParametryGA{}, GeneratorVlakna());
    const TBod start{100, 500};
    const TBod cil{900, 500};
    const auto cesta = ga.HledejCestu(start, cil, 60 * sekunda, false);
    ASSERT_NE(cesta, nullptr);
    EXPECT_EQ(scena.start, (TBod{1, 1})); // given back
    ASSERT_NE(ga.nejlepsi, nullptr);
    // A fitness below 1 is reached only without collisions, since one crossing already gives 2.
    EXPECT_LT(ga.nejlepsi->Fitness(scena, ga.nastaveni), 1);
    EXPECT_EQ(ga.populace->Pocet(), 50);
    ASSERT_EQ(static_cast<int>(cesta->segmenty.size()), ga.nejlepsi->GenyCount - 1);
    EXPECT_EQ(cesta->segmenty.front()->x1, 100);
    EXPECT_EQ(cesta->segmenty.back()->x2, 900);
    for (const auto& s : cesta->segmenty) {
        EXPECT_EQ(scena.PocetKolizi({s->x1, s->y1}, {s->x2, s->y2}), 0);
    }
    EXPECT_FALSE(ui.behy.empty());
    EXPECT_EQ(ui.behy[0], "GA");

    // The same seed gives the same path.
    const auto stopa = [&] {
        // A new object and the same seed must repeat the run. Recording the end of each segment is
        // enough, as the start is fixed.
        RandSeed(99);
        TMetodaGA g(scena, TParametryGA{}, GeneratorVlakna());
        const auto c = g.HledejCestu(start, cil, 60 * sekunda, false);
        std::vector<double> body;
        for (const auto& s : c->segmenty) {
            body.push_back(s->x2);
            body.push_back(s->y2);
        }
        return body;
    };
    EXPECT_EQ(stopa(), stopa());
}

// Each run has its own settings and generation count: generations of a holonomic and of a
// transformation-mode GA taken in turns give the populations that each gives alone.
TEST_F(GATest, DvaBehyMajiVlastniNastaveni) {
    PridejObdelnik(scena, 400, 300, 600, 700);
    scena.ZvetsiPrekazky(10);
    // Set directly, because this test calls DalsiGenerace itself instead of going through
    // HledejCestu.
    scena.start = {100, 500};
    scena.cil = {900, 500};
    const TParametryGA holonomni;
    TParametryGA transformacni;
    transformacni.pocetParu = 2;
    transformacni.vahaDelky = transformacni.vahaPoctuGenu = 0.2;
    transformacni.vahaUhlu = 0.6;
    const auto novy = [&](bool transformace) {
        auto ga = transformace
                      ? std::make_unique<TMetodaGA>(scena, transformacni,
                                                    TMezeTransformace{0, 0, 2.8, 2.8, 1.6, 60},
                                                    GeneratorVlakna())
                      : std::make_unique<TMetodaGA>(scena, holonomni, GeneratorVlakna());
        // Each mode has its own seed, set right before its population is drawn, so the first
        // chromosomes are the same in the solo and in the interleaved run.
        RandSeed(transformace ? 2 : 1);
        ga->populace =
            std::make_unique<TPopulace>(50, scena, 1, 5, ga->nastaveni, GeneratorVlakna());
        return ga;
    };
    const auto generace = [&](TMetodaGA& ga, int g) {
        // Reseeding per generation and mode, for example 30 and 31 for generation 3, gives a run
        // the same draws no matter what ran in between. A difference must then come from state
        // shared by the two objects.
        RandSeed(10 * static_cast<unsigned>(g) + (ga.nastaveni.rezimTransformace ? 1 : 0));
        ASSERT_NE(ga.DalsiGenerace(*ga.populace, ga.parametry, scena), nullptr);
    };
    const auto stopa = [](const TPopulace& p) {
        std::vector<double> s;
        // Fitness and generation are recorded with the genes, so a run evaluated under the other's
        // settings shows up even when the genes agree.
        for (const auto& [stitek, c] : p.chromozomy) {
            s.insert(s.end(), {c->fitness, static_cast<double>(c->generace)});
            for (const TBod& b : Geny(*c)) {
                s.insert(s.end(), {b.x, b.y});
            }
        }
        return s;
    };
    constexpr int generaci = 4;
    std::vector<double> samotny[2];
    for (const bool transformace : {false, true}) {
        const auto ga = novy(transformace);
        for (int g = 1; g <= generaci; ++g) {
            generace(*ga, g);
        }
        samotny[transformace ? 1 : 0] = stopa(*ga->populace);
    }
    const auto a = novy(false);
    const auto b = novy(true);
    for (int g = 1; g <= generaci; ++g) {
        generace(*a, g);
        generace(*b, g);
    }
    EXPECT_EQ(stopa(*a->populace), samotny[0]);
    EXPECT_EQ(stopa(*b->populace), samotny[1]);
    // The two modes must really differ, otherwise mixed-up settings would pass the comparisons
    // above unnoticed.
    EXPECT_NE(samotny[0], samotny[1]);
    EXPECT_EQ(a->populace->pocitadloGeneraci, generaci);
    EXPECT_EQ(b->populace->pocitadloGeneraci, generaci);
}

TEST_F(GATest, ViditelnyCilDvouGenovaCesta) {
    TMetodaGA ga(scena, TParametryGA{}, GeneratorVlakna());
    // Nothing stands between the points, so the best chromosome is the direct line: two genes, one
    // segment, fitness 0.
    const auto cesta = ga.HledejCestu({100, 100}, {300, 300}, 60 * sekunda, false);
    ASSERT_NE(cesta, nullptr);
    EXPECT_EQ(cesta->segmenty.size(), 1U);
    EXPECT_EQ(ga.nejlepsi->Fitness(scena, ga.nastaveni), 0);
}

// The limit, the user's stop and a damaged population file all end the run without a path,
// with the scene's start and goal given back.
TEST_F(GATest, KonecBezCesty) {
    PridejObdelnik(scena, -10, 400, 1010, 600); // a wall across the scene: never feasible
    scena.ZvetsiPrekazky(10);
    TMetodaGA ga(scena, TParametryGA{}, GeneratorVlakna());
    // Here the time limit ends the run. The population stays available afterwards, but there is no
    // best chromosome.
    EXPECT_EQ(ga.HledejCestu({100, 100}, {100, 900}, 0.2 * sekunda, false), nullptr);
    EXPECT_EQ(ga.nejlepsi, nullptr);
    EXPECT_EQ(ga.populace->Pocet(), 50);
    EXPECT_EQ(scena.start, (TBod{0, 0}));

    // The hook asks for a stop when the run processes events, so a run with a limit of an hour
    // ends early.
    ui.priZpracovaniUdalosti = [&] { ui.RequestStop(); };
    EXPECT_EQ(ga.HledejCestu({100, 100}, {100, 900}, 3600 * sekunda, false), nullptr);

    TDocasnyAdresar adresar("travik_ga_");
    const fs::path puvodni = fs::current_path();
    // The population file is looked up in the working directory, so the damaged one is placed in a
    // temporary directory. The old directory is restored before the temporary one goes out of
    // scope.
    fs::current_path(adresar.cesta);
    std::ofstream(souborPopulace, std::ios::binary) << "poskozeny";
    EXPECT_THROW(ga.HledejCestu({100, 100}, {100, 900}, 60 * sekunda, true), EInOutError);
    fs::current_path(puvodni);
    EXPECT_EQ(scena.start, (TBod{0, 0}));
    EXPECT_EQ(scena.cil, (TBod{999, 999}));
}

TEST_F(GATest, ParametryMimoMeze) {
    TParametryGA p;
    EXPECT_EQ(ChybaParametru(p), "");
    // Each case changes the default parameters, found valid above, so the change alone causes the
    // error. 26 pairs need 52 parents from the default 50 chromosomes. 51 pairs are refused even
    // with 200 chromosomes, which could supply 102 parents. 299 inner genes plus start and goal
    // would need 301 of the 300 slots.
    const struct {
        void (*zmen)(TParametryGA&);
    } pripady[] = {
        {[](TParametryGA& q) { q.pocetParu = 26; }},
        {[](TParametryGA& q) { q.pocetParu = 0; }},
        {[](TParametryGA& q) { q.pocetParu = 51, q.pocetChromozomu = 200; }},
        {[](TParametryGA& q) { q.pocetChromozomu = 1; }},
        {[](TParametryGA& q) { q.minGenu = 6; }},
        {[](TParametryGA& q) { q.maxGenu = 299; }},
        {[](TParametryGA& q) { q.minGenu = -1; }},
    };
    for (const auto& c : pripady) {
        TParametryGA q;
        c.zmen(q);
        EXPECT_NE(ChybaParametru(q), "");
    }
}

} // namespace
