// The window's tests and travik-batch's experiments on the same files write the same side files.
#include "Experiment.h"
#include "OknoVAdresari.h"
#include "Popis.h"
#include "Random.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "Sha256.h"
#include "TempDir.h"
#include "main.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Puts the entries into a map so that two descriptions compare by key and value whatever order
// they were written in, and so that single keys can be looked up and erased.
std::map<std::string, std::string> Klice(const TPopis& popis) {
    return {popis.begin(), popis.end()};
}

class PopisTestuTest : public TOknoVAdresari<> {
protected:
    PopisTestuTest() : TOknoVAdresari("travik_popis_") {}

    TScriptedUserInterface ui;
};

// A scene and a set saved to files; each test run by travik-batch from the files and by the
// window on what it loaded from them, with the same seed: the side files agree in everything but
// the front end's name, the file names it does not have and the start.
TEST_F(PopisTestuTest, OknoAPrikazovaRadkaZapisujiStejnyPopis) {
    // The obstacle lies in the middle of the scene; both front ends later read this one file, so
    // their scene hashes can be compared.
    TScene scena(999, 999);
    PridejObdelnik(scena, 400, 400, 600, 600);
    scena.Uloz("s.sce");
    const struct {
        int test;
        int typ;
        int pocet;
        // Types the enlargement 7 into the field the command reads, Edit10 for test 2 and Edit57
        // for tests 3 and 4, then starts it; the batch run gets the same 7 as zvetseni.
        std::function<void(TForm1&)> spust;
    } pripady[] = {
        {2, typHolonomni, 3,
         [](TForm1& o) {
             o.panelGA->Edit10->setText("7");
             o.panelTestu->Button29Click();
         }},
        {3, typAuto, 2,
         [](TForm1& o) {
             o.panelTrans->Edit57->setText("7");
             o.panelTestu->Button32Click();
         }},
        {4, typAuto, 2,
         [](TForm1& o) {
             o.panelTrans->Edit57->setText("7");
             o.panelTestu->Button35Click();
         }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.test);
        // Fixes the generated set, so a failure repeats. The experiment's own seed is the separate
        // 41 given to both front ends.
        RandSeed(3);
        TestMnozina mnozina;
        ASSERT_TRUE(mnozina.Generuj(p.pocet, p.typ, scena, nullptr));
        mnozina.Uloz("s.mn");

        TVolbyExperimentu volby;
        volby.test = p.test;
        volby.scena = "s.sce";
        volby.mnozina = "s.mn";
        volby.testy.seminko = 41;
        volby.testy.zvetseni = 7;
        volby.vlastniZvetseni = true;
        // The batch run writes into its own folder, otherwise the window's files of the same names
        // would overwrite what is to be compared.
        volby.slozka = "cli";
        std::ostringstream chyby;
        ASSERT_EQ(SpustExperiment(volby, chyby), 0) << chyby.str();

        // The window works on its own copies read back from the files, as the batch run does, and
        // drops the pripadovyGraf left from the previous case.
        okno->ws.scena = NactiScenu("s.sce");
        okno->ws.pripadovyGraf.reset();
        auto nactena = std::make_unique<TestMnozina>();
        nactena->Nacti("s.mn");
        okno->ws.testovaciMnozina = std::move(nactena);
        okno->panelTestu->EditSeminko->setText("41");
        ui.zpravy.clear();
        p.spust(*okno);
        ASSERT_EQ(ui.zpravy,
                  std::vector<std::string>{"Test " + std::to_string(p.test) + " dokončen"});

        // The result file and every log of the test have a side file each, and all of them are
        // compared.
        std::vector<std::string> soubory{SouborVysledku(p.test)};
        for (const std::string_view log : LogyExperimentu(p.test)) {
            soubory.emplace_back(log);
        }
        for (const std::string& soubor : soubory) {
            SCOPED_TRACE(soubor);
            auto zOkna = Klice(NactiPopis(SouborPopisu(soubor)));
            auto zCli = Klice(NactiPopis(SouborPopisu("cli/" + soubor)));
            EXPECT_EQ(zOkna["program"], "travik");
            EXPECT_EQ(zCli["program"], "travik-batch");
            // Looking up a missing key in the map inserts it empty, so these checks against ""
            // hold for an absent key too. Such keys are erased below before the maps are compared.
            EXPECT_EQ(zOkna["scene"], "");
            EXPECT_EQ(zCli["scene"], "s.sce");
            EXPECT_EQ(zOkna["test_set"], "");
            EXPECT_EQ(zOkna["scene_sha256"], Sha256Souboru("s.sce"));
            EXPECT_EQ(zOkna["test_set_sha256"], Sha256Souboru("s.mn"));
            EXPECT_EQ(zOkna["stopped"], "false");
            EXPECT_EQ(zOkna["seed"], "41");
            EXPECT_FALSE(zOkna["started"].empty());
            for (const char* jenOkna : {"program", "scene", "test_set", "started"}) {
                zOkna.erase(jenOkna);
                zCli.erase(jenOkna);
            }
            // Compares what is left as whole maps, so a key written by one front end alone fails
            // as surely as a differing value.
            EXPECT_EQ(zOkna, zCli);
        }
    }
}

} // namespace
