// travik-batch's experiments, sets, shards and benchmark logs.
#include "BehyLogu.h"
#include "Benchmark.h"
#include "Clock.h"
#include "Experiment.h"
#include "HodinyVUziti.h"
#include "Konzole.h"
#include "Popis.h"
#include "Prikazy.h"
#include "Random.h"
#include "SceneBuilders.h"
#include "SpustPrikazy.h"
#include "Stroj.h"
#include "TempDir.h"
#include "Vysledky.h"
#include "Vystup.h"
#include "uTests.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every reading the same: runs write the same bytes each time (all durations are zero, and
// the planners end by finding a path, never by a limit).
class TPevneHodiny : public THodiny {
public:
    double Ted() const override { return 46371.5; } // 15.12.2026 12:00:00
    TSekundy Monotonni() const override { return TSekundy(1000); }
};

// Reads in binary mode so that comparisons see the exact bytes, line ends included. A file that
// cannot be opened gives an empty string, not an error.
std::string Obsah(const fs::path& soubor) {
    std::ifstream vstup(soubor, std::ios::binary);
    return {std::istreambuf_iterator<char>(vstup), {}};
}

// Maps each file name to its bytes. Comparing two such maps checks the set of names and the
// contents at once, and the order in which the folder is listed does not matter. Entries are read
// one level deep, so the folder is expected to hold plain files.
std::map<std::string, std::string> Soubory(const fs::path& slozka) {
    std::map<std::string, std::string> soubory;
    for (const auto& f : fs::directory_iterator(slozka)) {
        soubory[f.path().filename().string()] = Obsah(f.path());
    }
    return soubory;
}

// Builds a set in memory from one shared list of positions, so that the same places can serve
// several robot types. The caller saves it to a file, since the subcommands take sets by path.
TestMnozina Mnozina(int typ, const std::vector<TKonfiguraceAuto>& polohy) {
    TestMnozina m;
    m.typ = typ;
    m.model = ModelTypu(typ);
    for (const TKonfiguraceAuto& p : polohy) {
        // A holonomic robot's configuration has no heading, so the angle of the position is
        // dropped and a different class is stored. Any other type gets a full copy of the car
        // configuration.
        if (typ == typHolonomni) {
            m.konfigurace.push_back(std::make_unique<TKonfigurace>(p.x, p.y));
        } else {
            m.konfigurace.push_back(std::make_unique<TKonfiguraceAuto>(p));
        }
    }
    return m;
}

class BatchTest : public ::testing::Test {
protected:
    // The inputs are written anew for each test, since the framework constructs one fixture object
    // per test. By the time this body runs the members below are initialised, so the temporary
    // folder and the paths in it can be used.
    BatchTest() {
        meritko = 1;
        TScene s(999, 999);
        PridejObdelnik(s, 450, 450, 550, 550);
        s.Uloz(scena);
        // Four positions around the square obstacle in the middle. The holonomic set takes all
        // four, the car set the first two, which keeps the car experiments down to two ordered
        // pairs: 0 to 1 and 1 to 0.
        const std::vector<TKonfiguraceAuto> polohy{
            {150, 150, 0}, {850, 200, 1.5}, {200, 850, -1.5}, {800, 800, 3}};
        Mnozina(typHolonomni, polohy).Uloz(body);
        Mnozina(typAuto, {polohy[0], polohy[1]}).Uloz(auta);
    }

    // Runs a subcommand inside the test process and returns its exit code. Because it is the same
    // process, the fixed clock applies to the run, and its messages can be read from vystup and
    // chyby.
    int Spust(std::vector<std::string> argumenty) {
        return SpustSArgumenty(std::move(argumenty), vystup, chyby);
    }
    // Gives a path inside the temporary folder, for files as well as folders. It creates nothing,
    // which is why tests can use it to check that an output does not exist.
    std::string Slozka(const std::string& jmeno) const { return adresar.Soubor(jmeno); }

    // The order of these members matters: the clock must exist before vUziti refers to it and must
    // outlive it, and adresar must be constructed before the three paths that are initialised from
    // it.
    TPevneHodiny hodiny;
    THodinyVUziti vUziti{hodiny};
    TDocasnyAdresar adresar{"travik_batch_"};
    const std::string scena = adresar.Soubor("s.sce");
    const std::string body = adresar.Soubor("body.mn");
    const std::string auta = adresar.Soubor("auta.mn");
    std::ostringstream vystup;
    std::ostringstream chyby;
};

TEST_F(BatchTest, SpatneArgumentyExperimentuKonciDvojkou) {
    // --test is left out of the common part because each case adds its own, and one case checks
    // what happens without it.
    const std::vector<std::string> zaklad{"experiment", "--scene", scena, "--set", auta};
    // The cases lie just outside what is accepted: shard 0 or 3 of 2, zero threads, 1025 threads,
    // 1001 samples. Splitting in shards is refused for tests 1 and 3 even when the numbers are
    // well formed, while tests 2 and 4 are split and merged further below.
    const struct {
        std::vector<std::string> navic;
        int kod;
    } pripady[] = {
        {{"--test", "5"}, 2},
        {{}, 2}, // no --test
        {{"--test", "4", "--shard", "0/2"}, 2},
        {{"--test", "4", "--shard", "3/2"}, 2},
        {{"--test", "4", "--shard", "1/x"}, 2},
        {{"--test", "4", "--shard", "1/-2"}, 2},
        {{"--test", "1", "--shard", "1/2"}, 2},
        {{"--test", "3", "--shard", "2/2"}, 2},
        {{"--test", "4", "--clearance", "-1"}, 2},
        {{"--test", "3", "--samples", "1001"}, 2},
        {{"--test", "3", "--trans-subgoal", "0"}, 2},
        {{"--test", "2", "--ga-pairs", "0"}, 2},
        {{"--test", "4", "--max-run", "-5"}, 2},
        {{"--test", "4", "--threads", "0"}, 2},
        {{"--test", "1", "--threads", "1025"}, 2},
        {{"--test", "2", "--threads", "x"}, 2},
    };
    for (const auto& p : pripady) {
        std::vector<std::string> argumenty = zaklad;
        argumenty.insert(argumenty.end(), p.navic.begin(), p.navic.end());
        EXPECT_EQ(Spust(argumenty), p.kod) << chyby.str();
        EXPECT_FALSE(chyby.str().empty());
    }
    EXPECT_FALSE(fs::exists(Slozka("Testlog_4_RRT_Z.txt")));
    // These cases carry their whole command line. Code 2 means the arguments were refused, code 1
    // that they were accepted but the work failed: merge without any folder gives 2, merge of a
    // folder that does not exist gives 1.
    const struct {
        std::vector<std::string> argumenty;
        int kod;
    } dalsi[] = {
        {{"experiment", "--test", "4", "--scene", scena, "--set", adresar.Soubor("chybi.mn")}, 1},
        {{"merge"}, 2},
        {{"merge", "--output-dir", Slozka("m"), Slozka("nic")}, 1},
        {{"testset", "--scene", scena, "--output", Slozka("x.mn"), "--count", "0"}, 2},
        {{"testset", "--scene", scena, "--output", Slozka("x.mn"), "--robot", "boat"}, 2},
        {{"obstacles", "--scene", scena, "--output", Slozka("x.sce"), "--count", "1001"}, 2},
        {{"benchmark", "--scene", scena, "--set", auta, "--output", Slozka("b.log"), "--planners",
          "rrt-q"},
         2},
        {{"benchmark", "--scene", scena, "--set", auta, "--output", Slozka("b.log"), "--planners",
          "gv"},
         2},
    };
    for (const auto& p : dalsi) {
        EXPECT_EQ(Spust(p.argumenty), p.kod) << chyby.str();
    }
    // Refused arguments must be caught before the output is opened, so not even an empty file may
    // be left behind.
    EXPECT_FALSE(fs::exists(Slozka("x.mn")));
    EXPECT_FALSE(fs::exists(Slozka("b.log")));
    // Help is a success and goes to the normal output, not to the error stream.
    EXPECT_EQ(Spust({"experiment", "--help"}), 0);
    EXPECT_NE(vystup.str().find("--shard"), std::string::npos);
}

// Tests 3 and 4 drive a robot: a set of points is refused before anything is written.
TEST_F(BatchTest, MnozinaBoduProTestRobotaKonciDvojkou) {
    for (const std::string test : {"3", "4"}) {
        chyby.str("");
        const std::string slozka = Slozka("out" + test);
        EXPECT_EQ(Spust({"experiment", "--test", test, "--scene", scena, "--set", body,
                         "--output-dir", slozka}),
                  2);
        EXPECT_EQ(chyby.str(), "Test " + test + " potřebuje množinu konfigurací robota.\n");
        EXPECT_FALSE(fs::exists(slozka));
    }
}

// A set with configurations in the obstacles is warned of before the run; Test 3's odd last one
// is not in any pair, so the run itself ends.
TEST_F(BatchTest, KonfiguraceVPrekazceVarujePredBehem) {
    const std::string mnozina = Slozka("kolize.mn");
    Mnozina(typAuto, {{150, 150, 0}, {850, 200, 1.5}, {500, 500, 0}}).Uloz(mnozina);
    EXPECT_EQ(Spust({"experiment", "--test", "3", "--scene", scena, "--set", mnozina,
                     "--output-dir", Slozka("out")}),
              0)
        << chyby.str();
    EXPECT_EQ(chyby.str().rfind("Varování: 1 z 3 konfigurací testovací množiny leží v překážce "
                                "nebo mimo scénu; jejich dvojice cestu nenajdou a poběží až do "
                                "časového limitu.\n",
                                0),
              0U)
        << chyby.str();
}

// A heading of 1e7 in a set makes the distance to the goal huge: Test 4 still ends every run at
// its limit, on the real clock.
TEST(Test4VelkyUhel, SkonciVLimitu) {
    meritko = 1;
    TDocasnyAdresar adresar{"travik_uhel_"};
    TScene s(999, 999);
    s.Uloz(adresar.Soubor("s.sce"));
    Mnozina(typAuto, {{150, 150, 0}, {850, 200, 1e7}}).Uloz(adresar.Soubor("m.mn"));
    std::ostringstream vystup;
    std::ostringstream chyby;
    EXPECT_EQ(SpustSArgumenty({"experiment", "--test", "4", "--scene", adresar.Soubor("s.sce"),
                               "--set", adresar.Soubor("m.mn"), "--max-run", "0.05", "--threads",
                               "1", "--output-dir", adresar.Soubor("out")},
                              vystup, chyby),
              0);
    const std::string log = Obsah(adresar.Soubor("out/Testlog_4_RRT_Z.txt"));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log; // the header and two pairs
}

// A folder where a file is read ends every subcommand with exit 1 and a message naming it, never
// with an abort.
TEST_F(BatchTest, SlozkaMistoSouboruKonciJednickou) {
    const std::string slozka = Slozka("slozka");
    fs::create_directories(slozka);
    const std::string bezny = "Není to běžný soubor: " + slozka;
    // The cases cover both the scene and the set as the folder, because each is read by its own
    // step. The last two, merge and an output path that is a folder, are worded differently, so
    // there the test asks just for the folder's name in the message.
    const struct {
        std::vector<std::string> argumenty;
        std::string zprava;
    } pripady[] = {
        {{"query", "--scene", slozka}, bezny},
        {{"query", "--scene", slozka, "--planner", "rrt"}, bezny},
        {{"experiment", "--test", "4", "--scene", slozka, "--set", auta}, bezny},
        {{"experiment", "--test", "2", "--scene", scena, "--set", slozka}, bezny},
        {{"testset", "--scene", slozka, "--output", Slozka("x.mn")}, bezny},
        {{"obstacles", "--scene", slozka, "--output", Slozka("x.sce")}, bezny},
        {{"benchmark", "--scene", slozka, "--set", auta, "--output", Slozka("b.log")}, bezny},
        {{"benchmark", "--scene", scena, "--set", slozka, "--output", Slozka("b.log")}, bezny},
        {{"merge", "--output-dir", Slozka("m"), slozka}, slozka},
        {{"query", "--scene", scena, "--output", slozka}, slozka},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(Spust(p.argumenty), 1) << chyby.str();
        EXPECT_NE(chyby.str().find(p.zprava), std::string::npos) << chyby.str();
    }
    // A failed read must leave no output behind, which also holds for the benchmark cases where
    // the scene was readable and the set was not.
    EXPECT_FALSE(fs::exists(Slozka("x.mn")));
    EXPECT_FALSE(fs::exists(Slozka("x.sce")));
    EXPECT_FALSE(fs::exists(Slozka("b.log")));
}

// A file that cannot be written is named as the user gave it, never as its temporary file.
TEST_F(BatchTest, ChybaZapisuJmenujeVystup) {
    // The parent folder "neni" is not created, so opening any file below it fails, whatever the
    // extension.
    const std::string chybi = Slozka("neni/x");
    const struct {
        std::vector<std::string> argumenty;
        std::string soubor;
    } pripady[] = {
        {{"testset", "--scene", scena, "--output", chybi + ".mn"}, chybi + ".mn"},
        {{"obstacles", "--scene", scena, "--output", chybi + ".sce"}, chybi + ".sce"},
        {{"query", "--scene", scena, "--output", chybi + ".json"}, chybi + ".json"},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(Spust(p.argumenty), 1) << chyby.str();
        // The whole text is compared, not searched: a temporary name or a second message next to
        // the expected one would fail the test.
        EXPECT_EQ(chyby.str(), "Soubor nelze zapsat: " + p.soubor + "\n");
    }
}

// The files of a run split in 1, 2 and 3 shards and merged are those of the whole run, whatever
// the threads each ran on.
TEST_F(BatchTest, SpojeneShardyJakoCelyBeh) {
    const struct {
        const char* test;
        std::string mnozina;
    } pripady[] = {{"2", body}, {"4", auta}};
    for (const auto& p : pripady) {
        // The seed is fixed because the whole run and each shard are separate runs, and their
        // files can agree only if they draw the same random numbers for the same pair.
        const std::vector<std::string> zaklad{"experiment", "--test",  p.test,   "--scene", scena,
                                              "--set",      p.mnozina, "--seed", "11"};
        const std::string cely = Slozka(std::string("cely") + p.test);
        std::vector<std::string> argumenty = zaklad;
        argumenty.insert(argumenty.end(), {"--output-dir", cely});
        ASSERT_EQ(Spust(argumenty), 0) << chyby.str();
        // The exact count also shows that a run which ended leaves nothing else in its folder,
        // such as the mark of a run in progress.
        const auto ocekavane = Soubory(cely);
        // The logs, the results and a side file of each.
        ASSERT_EQ(ocekavane.size(), 2 * LogyExperimentu(std::stoi(p.test)).size() + 2);
        // One shard is included on purpose: merging a single complete shard 1/1 must give back the
        // same files as well.
        for (int n = 1; n <= 3; ++n) {
            // The output folder stands at index 2 of this list, and the comparison after the merge
            // reads it from there. Shard folders are appended behind it.
            std::vector<std::string> spojeni{"merge", "--output-dir",
                                             Slozka("spojeno" + std::to_string(n) + p.test)};
            for (int k = 1; k <= n; ++k) {
                // The name combines test, shard and count, so shard 2 of 3 in test 4 goes to
                // "42z3" and no two runs share a folder.
                const std::string shard =
                    Slozka(p.test + std::to_string(k) + "z" + std::to_string(n));
                argumenty = zaklad;
                // Shard k runs on k threads, so the shards of one merge differ in thread count. A
                // result that depended on scheduling would show up as a difference from the whole
                // run.
                argumenty.insert(argumenty.end(),
                                 {"--shard", std::to_string(k) + "/" + std::to_string(n),
                                  "--threads", std::to_string(k), "--output-dir", shard});
                ASSERT_EQ(Spust(argumenty), 0) << chyby.str();
                spojeni.push_back(shard);
            }
            ASSERT_EQ(Spust(spojeni), 0) << chyby.str();
            // Side files are compared too, so the merged description must read like that of an
            // undivided run and keep no trace of the shards.
            EXPECT_EQ(Soubory(spojeni[2]), ocekavane) << p.test << ", " << n << " shardy";
        }
    }
    // Test 4 of two cars: both pairs found by both variants, each line written.
    EXPECT_EQ(NactiVysledky(Slozka("cely4/Testlog_4_vysledky.csv")).size(), 4U);
}

// Every side file names the machine and the processor it ran on; a merge lists its shards', each
// once, and shards written before these keys merge as well.
TEST_F(BatchTest, SpojeniUvadiStrojeShardu) {
    std::vector<std::string> spojeni{"merge", "--output-dir", Slozka("spojeno")};
    for (const char* k : {"1/2", "2/2"}) {
        spojeni.push_back(Slozka(std::string("stroj") + k[0]));
        ASSERT_EQ(Spust({"experiment", "--test", "4", "--scene", scena, "--set", auta, "--seed",
                         "3", "--shard", k, "--output-dir", spojeni.back()}),
                  0)
            << chyby.str();
    }
    const std::string popis1 = SouborPopisu(spojeni[3] + "/" + SouborVysledku(4));
    const TPopis prvni = NactiPopis(popis1);
    EXPECT_EQ(HodnotaPopisu(prvni, klicPocitace, popis1), NazevPocitace());
    EXPECT_EQ(HodnotaPopisu(prvni, klicProcesoru, popis1), ModelProcesoru());
    EXPECT_FALSE(NazevPocitace().empty());
    EXPECT_FALSE(ModelProcesoru().empty());

    const std::string popis2 = SouborPopisu(spojeni[4] + "/" + SouborVysledku(4));
    std::string obsah = Obsah(popis2);
    const std::string radek = klicPocitace + "=" + NazevPocitace() + "\n";
    ASSERT_NE(obsah.find(radek), std::string::npos);
    const struct {
        std::string misto; // shard 2's host line
        std::string pocitace;
    } pripady[] = {{klicPocitace + "=uzel-2\n", NazevPocitace() + "; uzel-2"},
                   {"", NazevPocitace()}};
    for (const auto& p : pripady) {
        std::string upraveny = obsah;
        upraveny.replace(upraveny.find(radek), radek.size(), p.misto);
        ZapisCele(popis2, upraveny);
        ASSERT_EQ(Spust(spojeni), 0) << chyby.str();
        const std::string spojeny = SouborPopisu(Slozka("spojeno") + "/" + SouborVysledku(4));
        const TPopis popis = NactiPopis(spojeny);
        EXPECT_EQ(HodnotaPopisu(popis, klicPocitace, spojeny), p.pocitace);
        EXPECT_EQ(HodnotaPopisu(popis, klicProcesoru, spojeny), ModelProcesoru());
    }
}

TEST_F(BatchTest, NeuplneNeboCiziShardySeNespoji) {
    // Runs one shard of test 4 and returns its folder. The slash of the shard stays in the path,
    // so "1/2" with seed "1" and auta.mn goes to "21auta" inside the folder "1". EXPECT is used
    // because ASSERT returns without a value and cannot stand in a lambda that returns one.
    const auto shard = [&](const std::string& mnozina, const std::string& k, const char* seed) {
        const std::string slozka = Slozka(k + seed + fs::path(mnozina).stem().string());
        EXPECT_EQ(Spust({"experiment", "--test", "4", "--scene", scena, "--set", mnozina, "--seed",
                         seed, "--shard", k, "--output-dir", slozka}),
                  0);
        return slozka;
    };
    const std::string a = shard(auta, "1/2", "1");
    const std::string b = shard(auta, "2/2", "1");
    const std::string jinySeed = shard(auta, "2/2", "2");
    // Each list breaks one rule of a merge: shard 2/2 is absent, shard 1/2 is given twice, or the
    // two halves were run with different seeds.
    const struct {
        std::vector<std::string> shardy;
        const char* zprava;
    } pripady[] = {
        {{a}, "Chybí shardy"},
        {{a, a}, "dvakrát"},
        {{a, jinySeed}, "jinými parametry"},
    };
    for (const auto& p : pripady) {
        std::vector<std::string> argumenty{"merge", "--output-dir", Slozka("ven")};
        argumenty.insert(argumenty.end(), p.shardy.begin(), p.shardy.end());
        EXPECT_EQ(Spust(argumenty), 1);
        EXPECT_NE(chyby.str().find(p.zprava), std::string::npos) << chyby.str();
        // The shards are checked before the output folder is created, so a refused merge leaves no
        // folder that could be taken for a result.
        EXPECT_FALSE(fs::exists(Slozka("ven")));
    }
    // A shard's results missing a pair (a stopped shard) are refused too.
    const std::string vysledky = b + "/" + SouborVysledku(4);
    std::string obsah = Obsah(vysledky);
    // Drops the last row and keeps the line end before it. The search starts in front of the final
    // newline: in "h\nr1\nr2\n", 8 bytes long, it starts at 6, finds the newline at 4, and
    // resizing to 5 leaves "h\nr1\n".
    obsah.resize(obsah.rfind('\n', obsah.size() - 2) + 1);
    // The unnamed stream is closed at the end of the statement, so the bytes are in the file
    // before the next subcommand reads it. The other rewrites of files in these tests rely on the
    // same thing.
    std::ofstream(vysledky, std::ios::binary) << obsah;
    EXPECT_EQ(Spust({"merge", "--output-dir", Slozka("ven"), a, b}), 1);
    EXPECT_NE(chyby.str().find("Chybí výsledek: RRT-R"), std::string::npos) << chyby.str();
    // A killed shard (results without a side file) and a stopped one say so.
    const std::string zabity = shard(auta, "2/2", "3");
    fs::remove(zabity + "/" + SouborPopisu(SouborVysledku(4)));
    const std::string zastaveny = shard(auta, "2/2", "4");
    const std::string popis = zastaveny + "/" + SouborPopisu(SouborVysledku(4));
    std::string text = Obsah(popis);
    // 13 is the length of "stopped=false"; the rest of the side file stays as the run wrote it.
    text.replace(text.find("stopped=false"), 13, "stopped=true");
    std::ofstream(popis, std::ios::binary) << text;
    const struct {
        std::string shard;
        std::string zprava;
    } nedokoncene[] = {
        {zabity, "Shard ve složce " + zabity + " není dokončený"},
        {zastaveny, "Shard ve složce " + zastaveny + " byl zastaven"},
    };
    for (const auto& p : nedokoncene) {
        EXPECT_EQ(Spust({"merge", "--output-dir", Slozka("ven"), a, p.shard}), 1);
        EXPECT_NE(chyby.str().find(p.zprava), std::string::npos) << chyby.str();
        EXPECT_FALSE(fs::exists(Slozka("ven")));
    }
}

// A run interrupted after some of its pairs, continued with --resume, ends with the files of an
// uninterrupted run byte for byte (the clock stands still here). The interrupted state is made
// from the whole run's files: its mark, its results cut after k rows and inside the next one,
// its logs as they were (a continued run rewrites what the stored rows give again).
TEST_F(BatchTest, NavazanyBehJakoCely) {
    const struct {
        const char* test;
        std::string mnozina;
        // The largest number has to stay below the number of rows in the results, since the test
        // also needs the start of a following row to cut. Test 4 gives four rows for two cars, so
        // 3 is its limit. Zero stands for a run stopped right after the header.
        std::vector<int> radku; // rows the interrupted run had written
    } pripady[] = {{"2", body, {0, 1, 4, 11}}, {"4", auta, {0, 1, 3}}};
    for (const auto& p : pripady) {
        const std::vector<std::string> zaklad{"experiment", "--test",  p.test,   "--scene", scena,
                                              "--set",      p.mnozina, "--seed", "11"};
        const std::string cely = Slozka(std::string("cely") + p.test);
        std::vector<std::string> argumenty = zaklad;
        // The reference runs on one thread and the continued run on two, so the comparison also
        // covers the order in which rows are written.
        argumenty.insert(argumenty.end(), {"--output-dir", cely, "--threads", "1"});
        ASSERT_EQ(Spust(argumenty), 0) << chyby.str();
        const auto ocekavane = Soubory(cely);
        const int test = std::stoi(p.test);
        for (const int radku : p.radku) {
            SCOPED_TRACE(std::string("test ") + p.test + ", řádků " + std::to_string(radku));
            const std::string prerusena =
                Slozka("prerusena" + std::string(p.test) + std::to_string(radku));
            // A plain copy of a folder takes the files directly in it, which is all that a run
            // writes here. Each case gets its own copy, so the whole run's folder stays intact as
            // the source for the next.
            fs::copy(cely, prerusena);
            std::string znacka = Obsah(cely + "/" + SouborPopisu(SouborVysledku(test)));
            // The mark of a run in progress holds the same parameters as the side file of the
            // finished results, but not how the run ended. Erasing from "stopped=" to the end of
            // the text turns one into the other.
            znacka.erase(znacka.find("stopped="));
            // Test 2's mark needs one entry that the side file does not have, so it is added by
            // hand.
            if (test == 2) {
                znacka += "log_bytes_before=0\n";
            }
            std::ofstream(prerusena + "/" + SouborBehu(test), std::ios::binary) << znacka;
            const std::string vysledky = prerusena + "/" + SouborVysledku(test);
            std::string obsah = Obsah(vysledky);
            std::size_t konec = 0;
            // The header counts as a line, hence the loop runs radku + 1 times. For 0 rows it
            // stops just behind the header, for 3 rows just behind the fourth newline, and konec
            // is the first byte of the row to be cut.
            for (int r = 0; r <= radku; ++r) {
                konec = obsah.find('\n', konec) + 1;
            }
            obsah.resize(konec + 5); // and a cut line
            std::ofstream(vysledky, std::ios::binary) << obsah;
            // On two threads: stored and new pairs are given on in pair order all the same.
            argumenty = zaklad;
            argumenty.insert(argumenty.end(),
                             {"--output-dir", prerusena, "--resume", "--threads", "2"});
            ASSERT_EQ(Spust(argumenty), 0) << chyby.str();
            EXPECT_EQ(Soubory(prerusena), ocekavane);
        }
    }
}

// A continued run keeps the stored rows as they stand and runs only the pairs after them: a stored
// row's time, which no run under the standing clock would measure, is still there at the end, in
// the results and in the log.
TEST_F(BatchTest, NavazanyBehNespustiUlozeneDvojice) {
    const std::string beh = Slozka("ulozene");
    std::vector<std::string> argumenty{"experiment", "--test", "4",  "--scene",      scena, "--set",
                                       auta,         "--seed", "11", "--output-dir", beh};
    ASSERT_EQ(Spust(argumenty), 0) << chyby.str();
    const std::string soubor = beh + "/" + SouborVysledku(4);
    std::vector<TVysledekDvojice> ocekavane = NactiVysledky(soubor);
    ASSERT_GT(ocekavane.size(), 2U);
    std::string znacka = Obsah(beh + "/" + SouborPopisu(SouborVysledku(4)));
    znacka.erase(znacka.find("stopped="));
    // With the mark in place the finished run looks interrupted, so --resume accepts it.
    std::ofstream(beh + "/" + SouborBehu(4), std::ios::binary) << znacka;
    // The standing clock yields a time of 0, so 0.5 can come from nowhere but the stored row. If
    // the pair were run again, the value would be overwritten and the comparison would fail.
    ocekavane[0].sekund = 0.5;
    // The results are cut to the header and the first row. The remaining rows have to be computed
    // again, and with the same seed they must equal those read from the first run.
    std::ofstream(soubor, std::ios::binary) << HlavickaVysledku() << "\n"
                                            << RadekVysledku(ocekavane[0]) << "\n";
    argumenty.push_back("--resume");
    ASSERT_EQ(Spust(argumenty), 0) << chyby.str();
    EXPECT_EQ(NactiVysledky(soubor), ocekavane);
    // The log's line of the stored pair is written from the stored row, not from a new run.
    ASSERT_EQ(ocekavane[0].planovac, "RRT-Z");
    EXPECT_NE(Obsah(beh + "/Testlog_4_RRT_Z.txt").find("\t0.500000000\n"), std::string::npos);
}

TEST_F(BatchTest, NavazaniOdmitnutoSDuvodem) {
    const std::vector<std::string> zaklad{"experiment", "--test",       "4",
                                          "--scene",    scena,          "--set",
                                          auta,         "--output-dir", Slozka("beh")};
    std::vector<std::string> argumenty = zaklad;
    // The folder holds no run yet, so --resume has no mark to continue from. The message must name
    // the file it looked for.
    argumenty.insert(argumenty.end(), {"--seed", "11", "--resume"});
    EXPECT_EQ(Spust(argumenty), 1);
    EXPECT_NE(chyby.str().find("není nedokončený běh testu 4 (chybí " + SouborBehu(4) + ")"),
              std::string::npos)
        << chyby.str();
    // A run that ended leaves no mark: nothing to continue.
    argumenty = zaklad;
    argumenty.insert(argumenty.end(), {"--seed", "11"});
    ASSERT_EQ(Spust(argumenty), 0) << chyby.str();
    EXPECT_FALSE(fs::exists(Slozka("beh") + "/" + SouborBehu(4)));
    // From here on the folder looks like an interrupted run with seed 11: complete results plus a
    // mark made from their side file. The bytes of the results are kept to show that a refusal
    // does not touch them.
    std::string znacka = Obsah(Slozka("beh") + "/" + SouborPopisu(SouborVysledku(4)));
    znacka.erase(znacka.find("stopped="));
    std::ofstream(Slozka("beh") + "/" + SouborBehu(4), std::ios::binary) << znacka;
    const std::string predtim = Obsah(Slozka("beh") + "/" + SouborVysledku(4));
    // Each case departs from the interrupted run in a single parameter, and the message must give
    // the old and the new value. Options that were not given are recorded as well: no --max-run as
    // 0, no --shard as 1/1.
    const struct {
        std::vector<std::string> volby;
        std::string duvod;
    } pripady[] = {
        {{"--seed", "12"}, "seed: přerušený běh 11, nyní 12"},
        {{"--seed", "11", "--max-run", "5"}, "max_run_seconds: přerušený běh 0, nyní 5"},
        {{"--seed", "11", "--shard", "1/2"}, "shard: přerušený běh 1/1, nyní 1/2"},
    };
    for (const auto& p : pripady) {
        // Clearing the stream makes sure that the text found below comes from this attempt and not
        // from an earlier one.
        chyby.str("");
        argumenty = zaklad;
        argumenty.insert(argumenty.end(), p.volby.begin(), p.volby.end());
        argumenty.push_back("--resume");
        EXPECT_EQ(Spust(argumenty), 1);
        EXPECT_NE(chyby.str().find("Přerušený běh testu 4 nelze navázat, běžel s jinou hodnotou: " +
                                   p.duvod),
                  std::string::npos)
            << chyby.str();
        EXPECT_EQ(Obsah(Slozka("beh") + "/" + SouborVysledku(4)), predtim);
    }
    // A mark without its run's start is refused, not read.
    std::string bezZacatku;
    std::istringstream radky(znacka);
    // Copies the mark line by line without the entry for the start. Reading a line strips its
    // newline, so it is put back.
    for (std::string radek; std::getline(radky, radek);) {
        if (!radek.starts_with(klicZacatku + "=")) {
            bezZacatku += radek + "\n";
        }
    }
    std::ofstream(Slozka("beh") + "/" + SouborBehu(4), std::ios::binary) << bezZacatku;
    chyby.str("");
    argumenty = zaklad;
    argumenty.insert(argumenty.end(), {"--seed", "11", "--resume"});
    EXPECT_EQ(Spust(argumenty), 1);
    EXPECT_NE(chyby.str().find("chybí " + klicZacatku), std::string::npos) << chyby.str();
    EXPECT_EQ(Obsah(Slozka("beh") + "/" + SouborVysledku(4)), predtim);
    // An unfinished shard is not merged.
    chyby.str("");
    // The results in the folder are complete, but the mark still lies next to them, and that alone
    // makes merge treat the run as unfinished.
    EXPECT_EQ(Spust({"merge", "--output-dir", Slozka("ven"), Slozka("beh")}), 1);
    EXPECT_NE(chyby.str().find("lze na něj navázat volbou --resume"), std::string::npos)
        << chyby.str();
}

// The side files record the dimensions of the set's robot; a run continues only with the
// dimensions it had, and a mark written before they were recorded reads as the defaults.
TEST_F(BatchTest, RozmeryRobotaVPopisuANavazani) {
    const std::vector<std::string> zaklad{
        "experiment", "--test", "4",         "--scene", scena,          "--set",      auta,
        "--seed",     "11",     "--max-run", "0.5",     "--output-dir", Slozka("beh")};
    std::vector<std::string> argumenty = zaklad;
    argumenty.insert(argumenty.end(), {"--robot-length", "20"});
    ASSERT_EQ(Spust(argumenty), 0) << chyby.str();
    const std::string vysledky = Slozka("beh") + "/" + SouborVysledku(4);
    const std::string popis = Obsah(SouborPopisu(vysledky));
    EXPECT_NE(popis.find("\nrobot_type=3\nrobot_length=20\nrobot_width=8\nrobot_wheelbase=10\n"
                         "robot_rear_overhang=2\nrobot_max_steering=0.7853981633974483\n"
                         "configurations=2\n"),
              std::string::npos)
        << popis;
    for (const std::string_view log : LogyExperimentu(4)) {
        EXPECT_EQ(Obsah(SouborPopisu(Slozka("beh") + "/" + std::string(log))), popis) << log;
    }
    const std::string znacka = popis.substr(0, popis.find("stopped="));
    std::string starsi; // the mark as a run before the dimensions were recorded wrote it
    std::istringstream radky(znacka);
    for (std::string radek; std::getline(radky, radek);) {
        if (!radek.starts_with("robot_") || radek.starts_with("robot_type=")) {
            starsi += radek + "\n";
        }
    }
    const std::string predtim = Obsah(vysledky);
    const struct {
        std::string znacka;
        std::vector<std::string> volby;
        int kod;
        std::string duvod;
    } pripady[] = {
        {znacka, {}, 1, "robot_length: přerušený běh 20, nyní 14"},
        {znacka,
         {"--robot-width", "6", "--robot-length", "20"},
         1,
         "robot_width: přerušený běh 8, nyní 6"},
        {starsi, {"--robot-length", "20"}, 1, "robot_length: přerušený běh 14, nyní 20"},
        {starsi, {}, 0, ""},
    };
    for (const auto& p : pripady) {
        std::ofstream(Slozka("beh") + "/" + SouborBehu(4), std::ios::binary) << p.znacka;
        chyby.str("");
        argumenty = zaklad;
        argumenty.insert(argumenty.end(), p.volby.begin(), p.volby.end());
        argumenty.push_back("--resume");
        EXPECT_EQ(Spust(argumenty), p.kod) << chyby.str();
        if (p.kod != 0) {
            EXPECT_NE(
                chyby.str().find("Přerušený běh testu 4 nelze navázat, běžel s jinou hodnotou: " +
                                 p.duvod),
                std::string::npos)
                << chyby.str();
            EXPECT_EQ(Obsah(vysledky), predtim);
        }
    }
    // The continued old run's side files name the defaults it ran with.
    EXPECT_NE(Obsah(SouborPopisu(vysledky)).find("\nrobot_length=14\nrobot_width=8\n"),
              std::string::npos);
}

// Shards merge only when they ran the same robot; a shard's side file written before the
// dimensions were recorded merges as the defaults, into the files one run would have written.
TEST_F(BatchTest, SpojeniSharduSRozmery) {
    const std::vector<std::string> zaklad{"experiment", "--test", "4",  "--scene",   scena, "--set",
                                          auta,         "--seed", "11", "--max-run", "0.5"};
    const auto spust = [&](const std::string& slozka, std::vector<std::string> navic) {
        std::vector<std::string> argumenty = zaklad;
        argumenty.insert(argumenty.end(), navic.begin(), navic.end());
        argumenty.insert(argumenty.end(), {"--output-dir", Slozka(slozka)});
        return Spust(argumenty);
    };
    ASSERT_EQ(spust("cely", {}), 0) << chyby.str();
    ASSERT_EQ(spust("s1", {"--shard", "1/2"}), 0) << chyby.str();
    ASSERT_EQ(spust("s2", {"--shard", "2/2", "--robot-width", "6"}), 0) << chyby.str();
    chyby.str("");
    EXPECT_EQ(Spust({"merge", "--output-dir", Slozka("ven"), Slozka("s1"), Slozka("s2")}), 1);
    EXPECT_NE(chyby.str().find("Shard ve složce " + Slozka("s2") +
                               " běžel s jinými parametry, soubory nebo verzí než ostatní"),
              std::string::npos)
        << chyby.str();
    ASSERT_EQ(spust("s2", {"--shard", "2/2"}), 0) << chyby.str();
    const std::string popisShardu = Slozka("s2") + "/" + SouborPopisu(SouborVysledku(4));
    std::string starsi;
    std::istringstream radky(Obsah(popisShardu));
    for (std::string radek; std::getline(radky, radek);) {
        if (!radek.starts_with("robot_") || radek.starts_with("robot_type=")) {
            starsi += radek + "\n";
        }
    }
    std::ofstream(popisShardu, std::ios::binary) << starsi;
    ASSERT_EQ(Spust({"merge", "--output-dir", Slozka("ven"), Slozka("s1"), Slozka("s2")}), 0)
        << chyby.str();
    EXPECT_EQ(Soubory(Slozka("ven")), Soubory(Slozka("cely")));
}

// A dimension the robot does not have, or one out of its range, is refused with its option
// before anything is written.
TEST_F(BatchTest, RozmeryRobotaOdmitnute) {
    const struct {
        std::vector<std::string> argumenty;
        std::string zprava;
    } pripady[] = {
        {{"experiment", "--test", "2", "--scene", scena, "--set", body, "--robot-length", "20"},
         "Volba --robot-length neplatí pro robota point"},
        {{"experiment", "--test", "4", "--scene", scena, "--set", auta, "--robot-hitch1", "5"},
         "Volba --robot-hitch1 neplatí pro robota car"},
        {{"experiment", "--test", "4", "--scene", scena, "--set", auta, "--robot-length", "0"},
         "Hodnota pole \"--robot-length\" musí být"},
        {{"testset", "--scene", scena, "--robot", "point", "--robot-width", "3"},
         "Volba --robot-width neplatí pro robota point"},
        {{"testset", "--scene", scena, "--robot", "diff", "--robot-wheelbase", "3"},
         "Volba --robot-wheelbase neplatí pro robota diff"},
        {{"testset", "--scene", scena, "--robot", "tractor", "--robot-max-steering", "2"},
         "Hodnota pole \"--robot-max-steering\" musí být"},
        {{"benchmark", "--scene", scena, "--set", auta, "--robot-hitch2", "1"},
         "Volba --robot-hitch2 neplatí pro robota car"},
        {{"benchmark", "--scene", scena, "--set", body, "--planners", "gv", "--robot-length", "9"},
         "Volba --robot-length neplatí pro robota point"},
    };
    for (const auto& p : pripady) {
        chyby.str("");
        std::vector<std::string> argumenty = p.argumenty;
        const std::string vystup = Slozka("ven");
        if (argumenty[0] == "experiment") {
            argumenty.insert(argumenty.end(), {"--output-dir", vystup});
        } else {
            argumenty.insert(argumenty.end(), {"--output", vystup});
        }
        EXPECT_EQ(Spust(argumenty), 2) << p.zprava;
        EXPECT_EQ(chyby.str().rfind(p.zprava, 0), 0U) << chyby.str();
        EXPECT_FALSE(fs::exists(vystup)) << p.zprava;
    }
}

// testset draws for the robot of the given size, and the defaults given change nothing; the
// benchmark drives the set's robot of the given size and names its dimensions in the log.
TEST_F(BatchTest, MnozinaABenchmarkRobotaVelikosti) {
    const std::vector<std::string> zaklad{"testset", "--scene", scena,    "--robot", "car",
                                          "--count", "12",      "--seed", "4",       "--output"};
    const auto mnozina = [&](const std::string& soubor, std::vector<std::string> rozmery) {
        std::vector<std::string> argumenty = zaklad;
        argumenty.push_back(Slozka(soubor));
        argumenty.insert(argumenty.end(), rozmery.begin(), rozmery.end());
        return Spust(argumenty);
    };
    ASSERT_EQ(mnozina("vychozi.mn", {}), 0) << chyby.str();
    ASSERT_EQ(mnozina("dane.mn", {"--robot-length", "14", "--robot-width", "8"}), 0);
    ASSERT_EQ(mnozina("velke.mn", {"--robot-length", "300", "--robot-width", "150"}), 0);
    EXPECT_EQ(Obsah(Slozka("dane.mn")), Obsah(Slozka("vychozi.mn")));
    TRozmeryAuta rozmery;
    rozmery.delka = 300;
    rozmery.sirka = 150;
    const TAuto velke(rozmery);
    const std::unique_ptr<TScene> s = NactiScenu(scena);
    s->ZvetsiPrekazky(PopisParametruTestu().Vychozi().zvetseni);
    const auto kolizi = [&](const std::string& soubor) {
        TestMnozina m;
        m.Nacti(Slozka(soubor));
        EXPECT_EQ(m.Pocet(), 12);
        int n = 0;
        for (int i = 0; i < m.Pocet(); ++i) {
            n += velke.Kolize(*s, m.Konfigurace(i)) ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(kolizi("velke.mn"), 0);
    EXPECT_GT(kolizi("vychozi.mn"), 0);

    ASSERT_EQ(Spust({"benchmark", "--scene", scena, "--set", auta, "--time-limit", "5",
                     "--robot-wheelbase", "9", "--output", Slozka("b.log")}),
              0)
        << chyby.str();
    EXPECT_NE(Obsah(Slozka("b.log"))
                  .find("\ntravik_rrt_b\n6 common properties\ntime_limit = 5\nrobot_length = 14\n"
                        "robot_width = 8\nrobot_wheelbase = 9\nrobot_rear_overhang = 2\n"
                        "robot_max_steering = 0.7853981633974483\n11 properties for each run\n"),
              std::string::npos)
        << Obsah(Slozka("b.log"));
    ASSERT_EQ(Spust({"benchmark", "--scene", scena, "--set", body, "--planners", "gv", "--output",
                     Slozka("g.log")}),
              0)
        << chyby.str();
    EXPECT_NE(Obsah(Slozka("g.log")).find("\ntravik_gv\n1 common properties\ntime_limit = 10\n"),
              std::string::npos);
}

// Test 3 continues from its saved graph only when the graph fits the run: a count of pairs done
// outside the run's or a negative waiting time is refused, and the results stay as they were.
TEST_F(BatchTest, NavazanyTest3OdmitneCiziGraf) {
    const std::string beh = Slozka("beh3");
    std::vector<std::string> argumenty{"experiment", "--test", "3",  "--scene",      scena, "--set",
                                       auta,         "--seed", "11", "--output-dir", beh};
    ASSERT_EQ(Spust(argumenty), 0) << chyby.str();
    // Added after the first, complete run, so the attempts below repeat exactly its arguments and
    // any refusal must come from the graph.
    argumenty.push_back("--resume");
    std::string znacka = Obsah(beh + "/" + SouborPopisu(SouborVysledku(3)));
    znacka.erase(znacka.find("stopped="));
    const std::string vysledky = Obsah(beh + "/" + SouborVysledku(3));
    const std::string graf = Obsah(beh + "/" + std::string(grafTestu3));
    // The first entry spells out its type so that the bare braces after it can take the same one.
    // The values lie on both sides of the valid range: -1 and 99 pairs, and a waiting time of -1.
    for (const auto& [klic, hodnota] :
         {std::pair{"pairs", "-1"}, {"pairs", "99"}, {"waiting", "-1"}}) {
        SCOPED_TRACE(std::string(klic) + " " + hodnota);
        // The newline in front of the key ties the search to the start of a line, so a key that
        // occurs inside another line is not hit. The 1 added moves from that newline to the key
        // itself, and the replacement runs up to the end of the line.
        const std::size_t od = graf.find(std::string("\n") + klic + " ") + 1;
        std::string chybny = graf;
        chybny.replace(od, chybny.find('\n', od) - od, std::string(klic) + " " + hodnota);
        // Graph and mark are both written again for each case. The graph comes from the unchanged
        // copy, so a case has one wrong line and carries nothing over from the one before.
        std::ofstream(beh + "/" + std::string(grafTestu3), std::ios::binary) << chybny;
        std::ofstream(beh + "/" + SouborBehu(3), std::ios::binary) << znacka;
        chyby.str("");
        EXPECT_EQ(Spust(argumenty), 1);
        EXPECT_NE(chyby.str().find("Soubor není uložený graf testu 3"), std::string::npos)
            << chyby.str();
        EXPECT_EQ(Obsah(beh + "/" + SouborVysledku(3)), vysledky);
    }
}

namespace {

// Marks the finished run of test in slozka unfinished again, as a kill before its end leaves it.
void OznacNedokoncene(const std::string& slozka, int test) {
    std::string znacka = Obsah(slozka + "/" + SouborPopisu(SouborVysledku(test)));
    znacka.erase(znacka.find("stopped="));
    std::ofstream(slozka + "/" + SouborBehu(test), std::ios::binary) << znacka;
}

// The text with CRLF line ends, as a copy through another system leaves it.
std::string SCrLf(const std::string& text) {
    std::string crlf;
    for (const char c : text) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return crlf;
}

} // namespace

// A new run into a folder with an unfinished one would drop its rows: refused, naming --resume
// and the mark whose removal starts anew.
TEST_F(BatchTest, NovyBehNeprepiseNedokonceny) {
    const std::string beh = Slozka("beh");
    std::vector<std::string> argumenty{"experiment", "--test", "4",  "--scene",      scena, "--set",
                                       auta,         "--seed", "11", "--output-dir", beh};
    ASSERT_EQ(Spust(argumenty), 0) << chyby.str();
    OznacNedokoncene(beh, 4);
    const auto predtim = Soubory(beh);
    argumenty[8] = "9";
    EXPECT_EQ(Spust(argumenty), 1);
    EXPECT_EQ(chyby.str(), "Ve složce " + beh +
                               " je nedokončený běh testu 4: navážete na něj volbou --resume; "
                               "znovu začnete, až smažete " +
                               beh + "/" + SouborBehu(4) + "\n");
    EXPECT_EQ(Soubory(beh), predtim);
    // Another Test's mark is no obstacle.
    fs::rename(beh + "/" + SouborBehu(4), beh + "/" + SouborBehu(2));
    EXPECT_EQ(Spust(argumenty), 0) << chyby.str();
}

// A continued run reads, cuts and rewrites only regular files: a pipe or a link to an endless
// device is refused at once, never waited on or read for ever.
TEST_F(BatchTest, NavazaniJenBeznychSouboru) {
    const std::string beh = Slozka("beh");
    std::vector<std::string> argumenty{"experiment", "--test", "4",  "--scene",      scena, "--set",
                                       auta,         "--seed", "11", "--output-dir", beh};
    ASSERT_EQ(Spust(argumenty), 0) << chyby.str();
    argumenty.push_back("--resume");
    const std::string znacka = beh + "/" + SouborBehu(4);
    for (const std::string& jmeno : {SouborVysledku(4), std::string(logTestu4R), SouborBehu(4)}) {
        for (const int druh : {0, 1, 2}) {
            SCOPED_TRACE(jmeno + " " + std::to_string(druh));
            OznacNedokoncene(beh, 4);
            const std::string soubor = beh + "/" + jmeno;
            const std::string puvodni = Obsah(soubor);
            fs::remove(soubor);
            if (druh == 0) {
                ASSERT_EQ(mkfifo(soubor.c_str(), 0600), 0);
            } else if (druh == 1) {
                fs::create_symlink("/dev/zero", soubor);
            } else {
                fs::create_directory(soubor);
            }
            EXPECT_EQ(Spust(argumenty), 1);
            EXPECT_EQ(chyby.str(), "Není to běžný soubor: " + soubor + "\n");
            fs::remove(soubor);
            std::ofstream(soubor, std::ios::binary) << puvodni;
        }
    }
}

// A stored row the run would not have written is refused, naming its line, as a negative pair
// is: it would stand for a pair it is not, or make one run twice. So is a mark with a key twice.
TEST_F(BatchTest, NavazaniOdmitneCiziRadky) {
    const std::string beh = Slozka("beh");
    std::vector<std::string> argumenty{"experiment", "--test", "4",  "--scene",      scena, "--set",
                                       auta,         "--seed", "11", "--output-dir", beh};
    ASSERT_EQ(Spust(argumenty), 0) << chyby.str();
    argumenty.push_back("--resume");
    const std::string soubor = beh + "/" + SouborVysledku(4);
    const std::vector<TVysledekDvojice> radky = NactiVysledky(soubor);
    ASSERT_EQ(radky.size(), 4U);
    const struct {
        std::function<void(std::vector<TVysledekDvojice>&)> zmena;
        std::string duvod;
    } pripady[] = {
        {[](auto& r) { r[1].planovac = "RRT-X"; }, "plánovač RRT-X v testu 4 není"},
        {[](auto& r) { r[1].start = 7; }, "RRT-Z, dvojice 1: start 7 a cíl 0 místo 1 a 0"},
        {[](auto& r) { std::swap(r[1].start, r[1].cil); },
         "RRT-Z, dvojice 1: start 0 a cíl 1 místo 1 a 0"},
        {[](auto& r) { r[1].dvojice = 2; }, "RRT-Z, dvojice 2: dvojice jsou jen 0 až 1"},
        {[](auto& r) { r[1] = r[0]; }, "RRT-Z, dvojice 0: výsledek je tu dvakrát"},
        {[](auto& r) { r[1].generace = 0; },
         "RRT-Z, dvojice 1: generace a jedinec jsou jen v testu 1"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.duvod);
        std::vector<TVysledekDvojice> zmenene = radky;
        p.zmena(zmenene);
        std::string text = HlavickaVysledku() + "\n";
        for (const TVysledekDvojice& v : zmenene) {
            text += RadekVysledku(v) + "\n";
        }
        std::ofstream(soubor, std::ios::binary) << text;
        OznacNedokoncene(beh, 4);
        EXPECT_EQ(Spust(argumenty), 1);
        EXPECT_EQ(chyby.str(), "Chybný řádek 3 souboru výsledků " + soubor + ": " + p.duvod + "\n");
        EXPECT_EQ(Obsah(soubor), text);
    }
    OznacNedokoncene(beh, 4);
    std::ofstream(beh + "/" + SouborBehu(4), std::ios::app | std::ios::binary) << "seed=12\n";
    EXPECT_EQ(Spust(argumenty), 1);
    EXPECT_EQ(chyby.str(),
              "Chybný soubor " + beh + "/" + SouborBehu(4) + ": seed je v něm dvakrát\n");
}

// Results, marks and Test 3's graph with CRLF line ends read as they were written.
TEST_F(BatchTest, NavazaniCteCrLf) {
    for (const char* test : {"4", "3"}) {
        SCOPED_TRACE(test);
        const std::string cely = Slozka(std::string("cely") + test);
        const std::string beh = Slozka(std::string("crlf") + test);
        std::vector<std::string> argumenty{"experiment", "--test", test,     "--scene", scena,
                                           "--set",      auta,     "--seed", "11"};
        std::vector<std::string> doCeleho = argumenty;
        doCeleho.insert(doCeleho.end(), {"--output-dir", cely});
        ASSERT_EQ(Spust(doCeleho), 0) << chyby.str();
        fs::copy(cely, beh);
        const int cislo = std::stoi(test);
        OznacNedokoncene(beh, cislo);
        std::vector<std::string> soubory{SouborVysledku(cislo), SouborBehu(cislo)};
        if (cislo == 3) {
            soubory.emplace_back(grafTestu3);
        }
        for (const std::string& jmeno : soubory) {
            const std::string soubor = beh + "/" + jmeno;
            std::string text = Obsah(soubor);
            if (jmeno == SouborVysledku(4)) {
                text.resize(text.find('\n', text.find('\n') + 1) + 1); // one stored row
            }
            std::ofstream(soubor, std::ios::binary) << SCrLf(text);
        }
        argumenty.insert(argumenty.end(), {"--output-dir", beh, "--resume"});
        ASSERT_EQ(Spust(argumenty), 0) << chyby.str();
        const auto vysledky = NactiVysledky(beh + "/" + SouborVysledku(cislo));
        ASSERT_EQ(vysledky.size(), NactiVysledky(cely + "/" + SouborVysledku(cislo)).size());
        if (cislo == 4) {
            EXPECT_EQ(vysledky, NactiVysledky(cely + "/" + SouborVysledku(cislo)));
        }
        EXPECT_FALSE(fs::exists(beh + "/" + SouborBehu(cislo)));
    }
}

// Test 3 that could not save even its first graph (a full disk: here a folder where the graph's
// temporary file goes) continues as Tests 2 and 4 do: from its first pair.
TEST_F(BatchTest, Test3NavazeBezPrvnihoGrafu) {
    const std::string beh = Slozka("beh3");
    fs::create_directories(beh + "/" + std::string(grafTestu3) + ".part");
    std::vector<std::string> argumenty{"experiment", "--test", "3",  "--scene",      scena, "--set",
                                       auta,         "--seed", "11", "--output-dir", beh};
    EXPECT_EQ(Spust(argumenty), 1);
    EXPECT_EQ(chyby.str(), "Soubor nelze zapsat: " + beh + "/" + std::string(grafTestu3) + "\n");
    EXPECT_TRUE(fs::exists(beh + "/" + SouborBehu(3)));
    fs::remove(beh + "/" + std::string(grafTestu3) + ".part");
    argumenty.push_back("--resume");
    ASSERT_EQ(Spust(argumenty), 0) << chyby.str();
    const auto vysledky = NactiVysledky(beh + "/" + SouborVysledku(3));
    ASSERT_EQ(vysledky.size(), 2U);
    EXPECT_EQ(vysledky[0].planovac, "CG");
    EXPECT_EQ(vysledky[1].planovac, "GA-TRpar");
    EXPECT_FALSE(fs::exists(beh + "/" + SouborBehu(3)));
}

// A merge into one of its shards' folders would overwrite that shard: refused, the shard kept.
TEST_F(BatchTest, SpojeniNeprepiseShard) {
    std::vector<std::string> shardy;
    for (const char* k : {"1/2", "2/2"}) {
        shardy.push_back(Slozka(std::string("shard") + k[0]));
        ASSERT_EQ(Spust({"experiment", "--test", "4", "--scene", scena, "--set", auta, "--seed",
                         "11", "--shard", k, "--output-dir", shardy.back()}),
                  0)
            << chyby.str();
    }
    const auto predtim = Soubory(shardy[1]);
    EXPECT_EQ(Spust({"merge", "--output-dir", shardy[1] + "/.", shardy[0], shardy[1]}), 1);
    EXPECT_EQ(chyby.str(), "Výstupní složka " + shardy[1] + "/. je složka shardu " + shardy[1] +
                               ": spojení by ho přepsalo, zvolte jinou\n");
    EXPECT_EQ(Soubory(shardy[1]), predtim);
}

// A folder of the run that is a symlink loop is named with the reason in Czech.
TEST_F(BatchTest, SmyckaOdkazuSDuvodem) {
    const std::string smycka = Slozka("smycka");
    fs::create_symlink("smycka", smycka);
    EXPECT_EQ(Spust({"experiment", "--test", "4", "--scene", scena, "--set", auta, "--output-dir",
                     smycka + "/ven"}),
              1);
    EXPECT_EQ(chyby.str(), "Složku nelze vytvořit: " + smycka +
                               "/ven (příliš mnoho symbolických odkazů (smyčka))\n");
}

// Under a file size limit a write past it fails as on a full disk: the run ends with exit 1 and
// the README's message, its files hold whole rows only (the process is not killed by SIGXFSZ).
TEST_F(BatchTest, LimitVelikostiSouboru) {
    const std::vector<std::string> zaklad{"experiment", "--test",    "2",  "--scene",
                                          scena,        "--set",     body, "--seed",
                                          "11",         "--threads", "1",  "--output-dir"};
    std::vector<std::string> argumenty = zaklad;
    argumenty.push_back(Slozka("cely"));
    ASSERT_EQ(Spust(argumenty), 0) << chyby.str();
    // The limit falls inside the results' last row; every other file is smaller.
    const std::string vysledky = Obsah(Slozka("cely/" + SouborVysledku(2)));
    const std::uintmax_t limit = vysledky.size() - 10;
    for (const auto& [jmeno, obsah] : Soubory(Slozka("cely"))) {
        if (jmeno != SouborVysledku(2)) {
            ASSERT_LT(obsah.size(), limit) << jmeno;
        }
    }
    const std::string ven = Slozka("ven");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const rlimit r{limit, limit};
        const int chyby = open(Slozka("chyby.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (setrlimit(RLIMIT_FSIZE, &r) != 0 || chyby < 0 || dup2(chyby, STDERR_FILENO) < 0) {
            _exit(126);
        }
        std::vector<const char*> argv{"travik-batch"};
        for (const std::string& a : zaklad) {
            argv.push_back(a.c_str());
        }
        argv.push_back(ven.c_str());
        argv.push_back(nullptr);
        execv(TRAVIK_BATCH, const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    int stav = 0;
    ASSERT_EQ(waitpid(pid, &stav, 0), pid);
    ASSERT_TRUE(WIFEXITED(stav)) << stav;
    EXPECT_EQ(WEXITSTATUS(stav), 1);
    const std::string soubor = ven + "/" + SouborVysledku(2);
    EXPECT_NE(Obsah(Slozka("chyby.txt")).find("Do logu nelze zapisovat: " + soubor + "\n"),
              std::string::npos)
        << Obsah(Slozka("chyby.txt"));
    // This run's clock moves: its rows are the whole run's but for the times.
    EXPECT_TRUE(Obsah(soubor).ends_with('\n'));
    const auto cele = NactiVysledky(Slozka("cely/" + SouborVysledku(2)));
    const auto zapsane = NactiVysledky(soubor);
    ASSERT_FALSE(zapsane.empty());
    ASSERT_LT(zapsane.size(), cele.size());
    for (std::size_t i = 0; i < zapsane.size(); ++i) {
        EXPECT_EQ(std::pair(zapsane[i].planovac, zapsane[i].dvojice),
                  std::pair(cele[i].planovac, cele[i].dvojice));
    }
}

// The window's commands with the same inputs and seed write the same logs.
TEST_F(BatchTest, ExperimentJakoOkno) {
    ASSERT_EQ(Spust({"experiment", "--test", "4", "--scene", scena, "--set", auta, "--seed", "7",
                     "--output-dir", Slozka("cli")}),
              0);
    const std::unique_ptr<TScene> s = NactiScenu(scena);
    s->ZvetsiPrekazky(VychoziZvetseniTestu(4));
    TestMnozina m;
    m.Nacti(auta);
    TBehExperimentu nastaveni;
    nastaveni.seed = 7;
    nastaveni.slozka = Slozka("okno");
    fs::create_directories(nastaveni.slozka);
    TestRRT(m, *s, {}, bezLimitu, nastaveni);
    for (const std::string_view log : LogyExperimentu(4)) {
        EXPECT_EQ(Obsah(nastaveni.slozka / log), Obsah(Slozka("cli") + "/" + std::string(log)));
    }
    EXPECT_EQ(Obsah(nastaveni.slozka / SouborVysledku(4)),
              Obsah(Slozka("cli") + "/" + SouborVysledku(4)));
    const TPopis popis = NactiPopis(Slozka("cli") + "/Testlog_4_RRT_Z.txt.meta");
    const auto ma = [&](const std::string& klic, const std::string& hodnota) {
        return std::find(popis.begin(), popis.end(), std::pair{klic, hodnota}) != popis.end();
    };
    EXPECT_TRUE(ma("seed", "7"));
    EXPECT_TRUE(ma("shard", "1/1"));
    EXPECT_TRUE(ma("version", TRAVIK_VERSION));
    EXPECT_TRUE(ma("clearance", "20"));
    EXPECT_TRUE(ma("robot_type", "3"));
    EXPECT_TRUE(ma("started", "2026-12-15T12:00:00.000"));
    EXPECT_TRUE(ma("stopped", "false"));
}

// Test 3's transformation starts from the fields of the tab "Trans.", as a query's does.
TEST(VolbyExperimentuTest, Test3MaVychoziTransformaciJakoDotaz) {
    const TVolbyExperimentu experiment;
    const TDotaz dotaz;
    EXPECT_EQ(ParametryTransformace(experiment.graf.trans), ParametryTransformace(dotaz.trans));
    EXPECT_EQ(ParametryGA(experiment.graf.trans.parametryGA),
              ParametryGA(VychoziParametryGATransformace()));
    // The two groups of parameters must really differ. If they were equal, the check above would
    // also pass when the transformation had picked up the experiment's own values.
    EXPECT_NE(ParametryGA(experiment.graf.trans.parametryGA), ParametryGA(experiment.parametryGA));
}

// Sets and obstacles are drawn as the window's commands draw them from the same seed.
TEST_F(BatchTest, MnozinaAPrekazkyJakoOkno) {
    ASSERT_EQ(Spust({"testset", "--scene", scena, "--robot", "tractor", "--count", "5", "--seed",
                     "3", "--output", Slozka("cli.mn")}),
              0)
        << chyby.str();
    std::unique_ptr<TScene> s = NactiScenu(scena);
    // The value 10 must match what testset applies when no clearance is given, otherwise positions
    // would be accepted in one scene and rejected in the other and the draws would drift apart.
    s->ZvetsiPrekazky(10);
    // Seeding comes directly before the drawing, so nothing in between uses up random numbers. The
    // obstacles below are drawn in the same order of steps.
    RandSeed(3);
    TestMnozina m;
    ASSERT_TRUE(m.Generuj(5, typTahac, *s, nullptr));
    m.Uloz(Slozka("okno.mn"));
    EXPECT_EQ(Obsah(Slozka("cli.mn")), Obsah(Slozka("okno.mn")));

    ASSERT_EQ(Spust({"obstacles", "--scene", scena, "--count", "7", "--seed", "4", "--output",
                     Slozka("cli.sce")}),
              0)
        << chyby.str();
    // The scene is loaded again because the one above has been enlarged, whereas obstacles are
    // added to the scene as it is in the file.
    s = NactiScenu(scena);
    RandSeed(4);
    ASSERT_EQ(GenerujPrekazky(*s, 7), 7);
    s->Uloz(Slozka("okno.sce"));
    EXPECT_EQ(Obsah(Slozka("cli.sce")), Obsah(Slozka("okno.sce")));
    // Seven drawn obstacles and the square that the fixture put in the scene.
    EXPECT_EQ(NactiScenu(Slozka("cli.sce"))->prekazky.size(), 8U);
}

TEST(RadekPostupuTest, PruhUplynuloAZbyva) {
    EXPECT_EQ(RadekPostupu(0, 8, 0, 8), "[--------] 0/8 běhů, 0:00 uplynulo");
    // The arguments are runs done, runs in total, seconds elapsed and width of the bar. Two runs
    // in 65 s make 32.5 s each, so the six left need 195 s, shown as about 3 min. With nothing
    // done there is no rate to estimate from, and with everything done nothing remains, so both
    // lines end after the elapsed time.
    EXPECT_EQ(RadekPostupu(2, 8, 65, 8), "[##------] 2/8 běhů, 1:05 uplynulo, zbývá asi 3 min");
    EXPECT_EQ(RadekPostupu(8, 8, 130, 8), "[########] 8/8 běhů, 2:10 uplynulo");
    // Width 0 leaves out the bar. Three runs in 9 s leave one run of 3 s, and so short a time is
    // given in seconds.
    EXPECT_EQ(RadekPostupu(3, 4, 9, 0), "3/4 běhů, 0:09 uplynulo, zbývá asi 3 s");
}

// A hand-checked log: the header lines in order, the status enum, each planner's properties,
// one line of "value; " per run and a "." after each planner.
TEST(LogBenchmarkuTest, RucneOverenyPriklad) {
    TLogBenchmarku log;
    log.verze = "0.5.0";
    log.nazev = "travik s.sce";
    log.pocitac = "uzel7";
    log.zacatek = 46371.5 + 90.0 / 86400; // 15.12.2026 12:01:30
    log.nastaveni = "scene s.sce\n";
    log.procesor = "2 hardware threads\n";
    log.seed = 11;
    log.sekundNaBeh = 2.5;
    log.behuNaPlanovac = 2;
    log.celkemSekund = 3.25;
    log.vlastnosti = {"solved BOOLEAN", "time REAL"};
    // Each planner has a name, its common properties and its runs, and a run holds one value per
    // entry of vlastnosti in the same order. The second planner has no common properties, to cover
    // an empty list.
    log.planovace = {{"travik_rrt_b", {{"time_limit", "2.5"}}, {{"1", "0.5"}, {"0", "2.5"}}},
                     {"travik_trans", {}, {{"1", "1.25"}, {"1", "0.125"}}}};
    // The counts in front of the lists are what a reader of the format goes by, so they must agree
    // with the lines after them: two names in vlastnosti give "2 properties for each run" and two
    // values on each run's line.
    EXPECT_EQ(TextLoguBenchmarku(log), "Travik version 0.5.0\n"
                                       "Experiment travik s.sce\n"
                                       "0 experiment properties\n"
                                       "Running on uzel7\n"
                                       "Starting at 2026-Dec-15 12:01:30\n"
                                       "<<<|\n"
                                       "scene s.sce\n"
                                       "|>>>\n"
                                       "<<<|\n"
                                       "2 hardware threads\n"
                                       "|>>>\n"
                                       "11 is the random seed\n"
                                       "2.5 seconds per run\n"
                                       "0 MB per run\n"
                                       "2 runs per planner\n"
                                       "3.25 seconds spent to collect the data\n"
                                       "1 enum type\n"
                                       "status|Unknown status|Invalid start|Invalid goal|"
                                       "Unrecognized goal type|Timeout|Approximate solution|"
                                       "Exact solution|Crash|Abort\n"
                                       "2 planners\n"
                                       "travik_rrt_b\n"
                                       "1 common properties\n"
                                       "time_limit = 2.5\n"
                                       "2 properties for each run\n"
                                       "solved BOOLEAN\n"
                                       "time REAL\n"
                                       "2 runs\n"
                                       "1; 0.5; \n"
                                       "0; 2.5; \n"
                                       ".\n"
                                       "travik_trans\n"
                                       "0 common properties\n"
                                       "2 properties for each run\n"
                                       "solved BOOLEAN\n"
                                       "time REAL\n"
                                       "2 runs\n"
                                       "1; 1.25; \n"
                                       "1; 0.125; \n"
                                       ".\n");
}

TEST_F(BatchTest, BenchmarkPlanovacuNaDvojicich) {
    ASSERT_EQ(Spust({"benchmark", "--scene", scena, "--set", auta, "--planners", "rrt-b,sampling-a",
                     "--time-limit", "5", "--seed", "3", "--output", Slozka("b.log")}),
              0)
        << chyby.str();
    const std::string log = Obsah(Slozka("b.log"));
    EXPECT_EQ(log.rfind("Travik version " TRAVIK_VERSION "\n", 0), 0U);
    EXPECT_NE(log.find("\n3 is the random seed\n5 seconds per run\n"), std::string::npos);
    EXPECT_NE(log.find("\n1 runs per planner\n"), std::string::npos);
    EXPECT_NE(log.find("\n2 planners\ntravik_rrt_b\n"), std::string::npos);
    EXPECT_NE(log.find("\n.\ntravik_sampling_a\n"), std::string::npos);
    // One run per planner: the consecutive pair (0, 1), found exactly.
    const std::vector<std::vector<std::string>> behy = BehyLogu(log);
    for (const std::vector<std::string>& hodnoty : behy) {
        ASSERT_EQ(hodnoty.size(), 11U);
        EXPECT_GT(std::stoll(hodnoty[0]), 0); // graph states
        EXPECT_EQ(hodnoty[1], "0");           // pair
        EXPECT_GT(std::stod(hodnoty[2]), 0);  // solution length
        EXPECT_GT(std::stod(hodnoty[3]), 0);  // solution clearance
        EXPECT_GE(std::stod(hodnoty[4]), 0);  // solution smoothness
        EXPECT_EQ(hodnoty[5], "1");           // correct solution
        EXPECT_GE(std::stoll(hodnoty[6]), 0); // solution cusps
        EXPECT_GT(std::stod(hodnoty[7]), 0);  // solution max curvature
        EXPECT_EQ(hodnoty[8], "1");           // solved
        EXPECT_EQ(hodnoty[9], "6");           // "Exact solution"
    }
    EXPECT_EQ(behy.size(), 2U);
    EXPECT_TRUE(log.ends_with("\n.\n"));
}

// "s.sce", one wall across the scene, and "a.mn", five cars on both sides of it: Test 4 over them
// runs 40 RRT runs, long enough to be stopped in the middle.
void UlozZedAAuta(const TDocasnyAdresar& adresar) {
    meritko = 1;
    TScene s(999, 999);
    PridejObdelnik(s, 450, 300, 550, 700);
    s.Uloz(adresar.Soubor("s.sce"));
    std::vector<TKonfiguraceAuto> polohy;
    for (int i = 0; i < 5; ++i) {
        polohy.push_back({150.0 + 150 * i, i % 2 == 0 ? 150.0 : 850.0, 0.5 * i});
    }
    Mnozina(typAuto, polohy).Uloz(adresar.Soubor("a.mn"));
}

// A signal stops the command in progress whichever thread of the process it arrives on: here on
// one that has no user interface of its own, while the command runs on another.
TEST(SignalTest, SignalNaJinemVlakneZastavi) {
    TDocasnyAdresar adresar("travik_signal_vlakno_");
    UlozZedAAuta(adresar);
    const std::string vysledky = adresar.Soubor("ven/Testlog_4_vysledky.csv");
    ZastavujSignaly();
    std::ostringstream vystup;
    std::ostringstream chyby;
    std::atomic<int> kod{-1};
    std::thread prikaz([&] {
        kod = SpustSArgumenty({"experiment", "--test", "4", "--scene", adresar.Soubor("s.sce"),
                               "--set", adresar.Soubor("a.mn"), "--threads", "1", "--output-dir",
                               adresar.Soubor("ven")},
                              vystup, chyby);
    });
    // Once the first run's row is there, the signal goes to this thread.
    while (kod == -1 && (!fs::exists(vysledky) || NactiVysledky(vysledky).empty())) {
        std::this_thread::yield();
    }
    pthread_kill(pthread_self(), SIGINT);
    prikaz.join();
    std::signal(SIGINT, SIG_DFL);
    EXPECT_EQ(kod, 3) << chyby.str();
    EXPECT_LT(std::ssize(NactiVysledky(vysledky)), 40);
}

// SIGINT in the middle of an experiment: the process ends as stopped, its logs hold every
// finished line and nothing cut short.
TEST(SignalTest, PreruseniNechaCeleRadky) {
    TDocasnyAdresar adresar("travik_signal_");
    UlozZedAAuta(adresar);
    int roura[2];
    ASSERT_EQ(pipe(roura), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(roura[1], STDERR_FILENO);
        close(roura[0]);
        close(roura[1]);
        execl(TRAVIK_BATCH, "travik-batch", "experiment", "--test", "4", "--scene",
              adresar.Soubor("s.sce").c_str(), "--set", adresar.Soubor("a.mn").c_str(),
              "--output-dir", adresar.Soubor("ven").c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(roura[1]);
    // The first finished run's progress line, then the signal.
    FILE* chyby = fdopen(roura[0], "r");
    std::string radek;
    for (int c; (c = std::fgetc(chyby)) != EOF && c != '\n';) {
        radek += static_cast<char>(c);
    }
    EXPECT_EQ(radek.rfind("1/40 běhů, ", 0), 0U) << radek; // a plain line: no terminal
    kill(pid, SIGINT);
    std::string zbytek;
    for (int c; (c = std::fgetc(chyby)) != EOF;) {
        zbytek += static_cast<char>(c);
    }
    std::fclose(chyby);
    int stav = 0;
    ASSERT_EQ(waitpid(pid, &stav, 0), pid);
    ASSERT_TRUE(WIFEXITED(stav));
    EXPECT_EQ(WEXITSTATUS(stav), 3) << zbytek;
    EXPECT_NE(zbytek.find("Test 4 zastaven"), std::string::npos) << zbytek;
    const std::string log = Obsah(adresar.Soubor("ven/Testlog_4_RRT_Z.txt"));
    ASSERT_TRUE(log.ends_with('\n'));
    std::istringstream radky(log);
    std::getline(radky, radek);
    EXPECT_EQ(radek.rfind("test RRT-Z pro robot typu 3 ze dne ", 0), 0U) << radek;
    int hotovych = 0;
    for (; std::getline(radky, radek); ++hotovych) {
        const auto tabulatoru = std::count(radek.begin(), radek.end(), '\t');
        EXPECT_TRUE(tabulatoru == 3 || radek.ends_with("\tCesta nenalezena")) << radek;
    }
    EXPECT_GE(hotovych, 1);
    EXPECT_LT(hotovych, 20);
    // The results hold the same finished runs, and their side file is there.
    EXPECT_EQ(std::ssize(NactiVysledky(adresar.Soubor("ven/Testlog_4_vysledky.csv"))), hotovych);
    const TPopis popis = NactiPopis(adresar.Soubor("ven/Testlog_4_vysledky.csv.meta"));
    EXPECT_NE(std::find(popis.begin(), popis.end(),
                        std::pair<std::string, std::string>{"stopped", "true"}),
              popis.end());
}

} // namespace

// The format's statistics script (Debian's ompl-demos) reads our log: its runs table holds the
// path figures as the log gives them.
TEST_F(BatchTest, StatistickySkriptCteMetrikyBehu) {
    // Both tools come from outside the project, so the test is skipped where either is not found.
    // The skip also returns from the test, and nothing below runs.
    if (std::system("command -v ompl_benchmark_statistics >/dev/null 2>&1 && "
                    "command -v python3 >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "ompl_benchmark_statistics (ompl-demos) or python3 is not installed";
    }
    ASSERT_EQ(Spust({"benchmark", "--scene", scena, "--set", auta, "--planners", "rrt-b,sampling-a",
                     "--time-limit", "5", "--seed", "3", "--output", Slozka("b.log")}),
              0)
        << chyby.str();
    const std::string databaze = Slozka("b.db");
    // The script turns the log into a database file. Its output goes to a text file, which is
    // printed when the script fails, since the exit code alone would not say why.
    ASSERT_EQ(
        std::system(("cd '" + Slozka("") + "' && ompl_benchmark_statistics '" + Slozka("b.log") +
                     "' -d '" + databaze + "' >'" + Slozka("skript.txt") + "' 2>&1")
                        .c_str()),
        0)
        << Obsah(Slozka("skript.txt"));
    // Ordering by id gives the rows in the order of the log's run lines. The full representation
    // of a number keeps all its digits, so values survive the way through text and can be compared
    // exactly.
    const std::string dotaz =
        "import sqlite3, sys\n"
        "c = sqlite3.connect(sys.argv[1])\n"
        "for r in c.execute('SELECT solution_length, solution_clearance, solution_smoothness, "
        "correct_solution, solution_cusps, solution_max_curvature FROM runs ORDER BY id'):\n"
        "    print(';'.join(repr(v) for v in r))\n";
    { std::ofstream(Slozka("dotaz.py")) << dotaz; }
    ASSERT_EQ(std::system(("python3 '" + Slozka("dotaz.py") + "' '" + databaze + "' >'" +
                           Slozka("runs.txt") + "' 2>&1")
                              .c_str()),
              0)
        << Obsah(Slozka("runs.txt"));
    const auto behy = BehyLogu(Obsah(Slozka("b.log")));
    ASSERT_EQ(behy.size(), 2U);
    std::istringstream radky(Obsah(Slozka("runs.txt")));
    std::size_t i = 0;
    for (std::string radek; std::getline(radky, radek); ++i) {
        // Stops before an extra row from the database would index past the runs of the log.
        ASSERT_LT(i, behy.size()) << radek;
        std::vector<std::string> sloupce;
        std::istringstream bunky(radek);
        for (std::string b; std::getline(bunky, b, ';');) {
            sloupce.push_back(b);
        }
        ASSERT_EQ(sloupce.size(), 6U) << radek;
        // Log columns 2 … 7: length, clearance, smoothness, correct, cusps, max curvature.
        for (std::size_t j = 0; j < 6; ++j) {
            // The offset skips graph states and pair, so j 0 is the length in column 2 and j 5 the
            // largest curvature in column 7. The values are compared as numbers because the two
            // sides may write the same one differently, such as 2 and 2.0.
            EXPECT_EQ(std::stod(sloupce[j]), std::stod(behy[i][2 + j])) << radek;
        }
        EXPECT_EQ(sloupce[3], "1") << radek; // a reported path is valid
    }
    // Without this check an empty answer from the database would pass, since the loop would have
    // had nothing to compare.
    EXPECT_EQ(i, behy.size());
}

// The benchmark's planners and the help of --planners come from the planner table's rows: each
// variant its own name, the sampling search's letters by slashes, as the core's rows say.
TEST(BenchmarkPlanovaceTest, ZRadkuTabulky) {
    EXPECT_EQ(NapovedaPlanovacuBenchmarku(),
              "rrt-b, rrt-z, rrt-r, sampling-f/d/a/b, trans (roboti); gv, ga (body)");
    EXPECT_EQ(PlanovaceBenchmarku(),
              (std::vector<std::string>{"rrt-b", "rrt-z", "rrt-r", "sampling-f", "sampling-d",
                                        "sampling-a", "sampling-b", "trans", "gv", "ga"}));
}
