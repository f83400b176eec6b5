// An experiment's flow as every front end runs it: over the caller's scene and set, and over files.
#include "Experimenty.h"

#include "Popis.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "TempDir.h"
#include "Vysledky.h"
#include "uTests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

TestMnozina Mnozina(int typ, int pocet) {
    const std::vector<TKonfiguraceAuto> polohy{
        {150, 150, 0}, {850, 200, 1.5}, {200, 850, -1.5}, {800, 800, 3}};
    TestMnozina m;
    m.typ = typ;
    m.model = ModelTypu(typ);
    for (int i = 0; i < pocet; ++i) {
        const TKonfiguraceAuto& p = polohy[static_cast<std::size_t>(i)];
        if (typ == typHolonomni) {
            m.konfigurace.push_back(std::make_unique<TKonfigurace>(p.x, p.y));
        } else {
            m.konfigurace.push_back(std::make_unique<TKonfiguraceAuto>(p));
        }
    }
    return m;
}

class ExperimentTest : public ::testing::Test {
protected:
    ExperimentTest() {
        meritko = 1;
        TScene s(999, 999);
        PridejObdelnik(s, 450, 450, 550, 550);
        s.Uloz(scena);
        Mnozina(typHolonomni, 4).Uloz(body);
        Mnozina(typHolonomni, 1).Uloz(jedna);
        Mnozina(typAuto, 2).Uloz(auta);
    }

    TVolbyExperimentu Volby(int test, const std::string& mnozina) const {
        TVolbyExperimentu v;
        v.test = test;
        v.scena = scena;
        v.mnozina = mnozina;
        v.slozka = adresar.Soubor("vysledky");
        v.vlaken = 1;
        return v;
    }

    TScriptedUserInterface ui;
    TDocasnyAdresar adresar{"travik_experiment_"};
    const std::string scena = adresar.Soubor("s.sce");
    const std::string body = adresar.Soubor("body.mn");
    const std::string jedna = adresar.Soubor("jedna.mn");
    const std::string auta = adresar.Soubor("auta.mn");
};

// Each way a run over files ends before its pairs, with its message and the exit code it is.
TEST_F(ExperimentTest, OdmitnutiSouboru) {
    const std::string slozka = adresar.Soubor("vysledky");
    const struct {
        const char* nazev;
        TVolbyExperimentu volby;
        TKonecExperimentu konec;
        std::string zprava;
    } pripady[] = {
        {"jedna konfigurace", Volby(2, jedna), TKonecExperimentu::soubor,
         "Testovací množina musí mít alespoň dvě konfigurace"},
        {"body pro RRT", Volby(4, body), TKonecExperimentu::odmitnut,
         ChybaMnozinyTestu(4, Mnozina(typHolonomni, 4))},
        {"nedokonceny beh", Volby(2, body), TKonecExperimentu::soubor,
         "Ve složce " + slozka + " je nedokončený běh testu 2: navážete na něj volbou --resume; " +
             "znovu začnete, až smažete " + (fs::path(slozka) / SouborBehu(2)).string()},
    };
    fs::create_directories(slozka);
    std::ofstream(fs::path(slozka) / SouborBehu(2)) << "";
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const TVysledekExperimentu v = ExperimentSouboru(p.volby);
        EXPECT_EQ(v.konec, p.konec);
        EXPECT_EQ(v.zprava, p.zprava);
        EXPECT_EQ(static_cast<int>(v.konec), p.konec == TKonecExperimentu::soubor ? 1 : 2);
        EXPECT_FALSE(fs::exists(fs::path(slozka) / SouborVysledku(p.volby.test)));
    }
    TVolbyExperimentu chybi = Volby(2, body);
    chybi.scena = adresar.Soubor("neni.sce");
    EXPECT_EQ(ExperimentSouboru(chybi).konec, TKonecExperimentu::soubor);
}

// A stop request ends the run over files as stopped, its mark kept so that it can be continued.
TEST_F(ExperimentTest, ZastavenyBehSouboru) {
    ui.priZpracovaniUdalosti = [this] { ui.RequestStop(); };
    const TVysledekExperimentu v = ExperimentSouboru(Volby(4, auta));
    EXPECT_EQ(v.konec, TKonecExperimentu::zastaven);
    EXPECT_EQ(v.zprava, "Test 4 zastaven");
    EXPECT_EQ(static_cast<int>(v.konec), 3);
    EXPECT_EQ(NedokoncenyTest(adresar.Soubor("vysledky")), 4);
    ui.ClearStop();
}

// Over the caller's scene and set: the files start, the obstacles are enlarged before the test,
// which runs once inside the front end's wrapper, and the files end; a stopped run keeps its mark.
TEST_F(ExperimentTest, BehVPameti) {
    for (const bool zastavit : {false, true}) {
        SCOPED_TRACE(zastavit);
        TScene s(999, 999);
        PridejObdelnik(s, 450, 450, 550, 550);
        const TestMnozina mnozina = Mnozina(typAuto, 2);
        TExperiment e;
        e.popis.test = 3; // no graph: nothing runs
        e.popis.zvetseni = 7;
        e.nastaveni.slozka = adresar.Soubor(zastavit ? "zastaveny" : "cely");
        fs::create_directories(e.nastaveni.slozka);
        int obaleno = 0;
        double zvetseniPriTestu = -1;
        if (zastavit) {
            ui.RequestStop();
        }
        const bool zastaveno =
            ProvedExperiment(e, mnozina, s, {}, [&](const std::function<void()>& test) {
                ++obaleno;
                zvetseniPriTestu = s.zvetseni;
                test();
            });
        ui.ClearStop();
        EXPECT_EQ(zastaveno, zastavit);
        EXPECT_EQ(obaleno, 1);
        EXPECT_EQ(zvetseniPriTestu, 7);
        EXPECT_EQ(NedokoncenyTest(e.nastaveni.slozka), zastavit ? 3 : 0);
        EXPECT_TRUE(fs::exists(SouborPopisu(e.nastaveni.Soubor(SouborVysledku(3)))));
    }
}

} // namespace
