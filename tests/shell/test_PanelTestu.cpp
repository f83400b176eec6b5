// The tab "Testy".

#include "OknoTest.h"
#include "Popis.h"
#include "Sha256.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>

namespace {

namespace fs = std::filesystem;

class TestyOknoTest : public OknoTest {
protected:
    // A set of configurations of the kind, in the window's workspace.
    void Mnozina(int typ, const std::vector<TBod>& body) {
        auto m = std::make_unique<TestMnozina>();
        m->typ = typ;
        m->model = ModelTypu(typ);
        for (const TBod& b : body) {
            if (typ == typHolonomni) {
                m->konfigurace.push_back(std::make_unique<TKonfigurace>(b.x, b.y));
            } else if (typ == typTahac) {
                m->konfigurace.push_back(std::make_unique<TKonfiguraceTahac>(b.x, b.y, 0, 0, 0));
            } else if (typ == typDiff) {
                m->konfigurace.push_back(std::make_unique<TKonfiguraceDiff>(b.x, b.y, 0));
            } else {
                m->konfigurace.push_back(std::make_unique<TKonfiguraceAuto>(b.x, b.y, 0));
            }
        }
        okno->ws.testovaciMnozina = std::move(m);
    }
    static std::vector<std::string> Radky(const std::string& soubor) {
        std::ifstream vstup(soubor, std::ios::binary);
        std::vector<std::string> radky;
        for (std::string r; std::getline(vstup, r);) {
            radky.push_back(r);
        }
        return radky;
    }
};

TEST_F(TestyOknoTest, ZalozkaTestyMaObeSkupiny) {
    std::vector<std::string> skupiny;
    for (const QGroupBox* g : okno->findChildren<QGroupBox*>()) {
        skupiny.push_back(g->title().toStdString());
    }
    for (const char* nazev : {"Množina testovacích konfigurací", "Spouštění testů"}) {
        EXPECT_NE(std::find(skupiny.begin(), skupiny.end(), nazev), skupiny.end()) << nazev;
    }
    const struct {
        QAbstractButton* tlacitko;
        const char* titulek;
    } tlacitka[] = {
        {okno->panelTestu->Button24, "Generovat"},
        {okno->panelTestu->Button26, "Zobrazit"},
        {okno->panelTestu->Button25, "Uložit"},
        {okno->panelTestu->Button27, "Načíst"},
        {okno->panelTestu->Button28, "Test 1"},
        {okno->panelTestu->Button29, "Test 2"},
        {okno->panelTestu->Button32, "Test 3"},
        {okno->panelTestu->Button35, "Test 4"},
        {okno->panelTestu->ButtonGenerovatPrekazky, "Generovat př."},
        {okno->panelTestu->ButtonPokracovat, "Pokračovat v testu"},
        {okno->panelTestu->RadioButton7, "Holonomní"},
        {okno->panelTestu->RadioButton8, "Automobil"},
        {okno->panelTestu->RadioButton9, "Tahač"},
        {okno->panelTestu->RadioButton13, "Difer. řízení"},
    };
    for (const auto& t : tlacitka) {
        EXPECT_EQ(t.tlacitko->text().toStdString(), t.titulek);
    }
    EXPECT_TRUE(okno->panelTestu->RadioButton7->isChecked());
    EXPECT_EQ(okno->panelTestu->Edit26->text().toStdString(), "10");
    EXPECT_EQ(okno->panelTestu->EditPocetPrekazek->text().toStdString(), "1");
    // The commands that replace the set or the scene's obstacles, or run a test, wait for a
    // run.
    const auto& hlidane = okno->HlidaneOvladace();
    for (QWidget* w : std::initializer_list<QWidget*>{
             okno->panelTestu->Button24, okno->panelTestu->Button27, okno->panelTestu->Button28,
             okno->panelTestu->Button29, okno->panelTestu->Button35,
             okno->panelTestu->ButtonGenerovatPrekazky}) {
        EXPECT_NE(std::find(hlidane.begin(), hlidane.end(), w), hlidane.end());
    }
}

TEST_F(TestyOknoTest, GenerovatUlozitANacist) {
    RandSeed(3);
    PridejObdelnik(*okno->ws.scena, 400, 400, 600, 600);
    okno->panelTestu->Edit26->setText("4");
    okno->panelTestu->RadioButton9->setChecked(true);
    okno->panelTestu->Button24Click();
    ASSERT_NE(okno->ws.testovaciMnozina, nullptr);
    EXPECT_EQ(okno->ws.testovaciMnozina->typ, typTahac);
    EXPECT_EQ(okno->ws.testovaciMnozina->Pocet(), 4);
    EXPECT_EQ(okno->ws.scena->zvetseni, 10); // "Vzd. od přek.:" of "HolR."
    EXPECT_EQ(ui.behy, std::vector<std::string>{"Generování množiny"});

    // The ".mn" name rule, and an existing file only on Yes.
    struct Pripad {
        const char* jmeno;
        const char* soubor;
    };
    for (const Pripad& p :
         {Pripad{"a", "a.mn"}, Pripad{"b.mn", "b.mn"}, Pripad{"c.MN", "c.MN.mn"}}) {
        ui.soubory = {Soubor(p.jmeno)};
        okno->panelTestu->Button25Click();
        EXPECT_EQ(fs::file_size(Soubor(p.soubor)), 200U) << p.soubor;
    }
    EXPECT_TRUE(ui.potvrzeni.empty());
    std::ofstream(Soubor("d.mn"), std::ios::binary) << "x";
    ui.soubory = {Soubor("d.mn")};
    ui.odpovediAnoNe = {false};
    okno->panelTestu->Button25Click();
    EXPECT_EQ(ui.potvrzeni, std::vector<std::string>{"Soubor d.mn existuje. Přepsat?"});
    EXPECT_EQ(fs::file_size(Soubor("d.mn")), 1U);

    // Loading selects the kind and shows the count.
    okno->panelTestu->RadioButton7->setChecked(true);
    okno->panelTestu->Edit26->setText("99");
    okno->ws.testovaciMnozina.reset();
    ui.soubory = {Soubor("a.mn")};
    okno->panelTestu->Button27Click();
    ASSERT_NE(okno->ws.testovaciMnozina, nullptr);
    EXPECT_TRUE(okno->panelTestu->RadioButton9->isChecked());
    EXPECT_EQ(okno->panelTestu->Edit26->text().toStdString(), "4");

    // A damaged file: a message, and the set in the window stays.
    const TestMnozina* pred = okno->ws.testovaciMnozina.get();
    ui.soubory = {Soubor("d.mn")};
    okno->panelTestu->Button27Click();
    EXPECT_EQ(ui.zpravy,
              std::vector<std::string>{"Neúplný záznam na konci souboru: " + Soubor("d.mn")});
    EXPECT_EQ(okno->ws.testovaciMnozina.get(), pred);
    EXPECT_TRUE(okno->panelTestu->RadioButton9->isChecked());
}

TEST_F(TestyOknoTest, TestBezMnoziny) {
    for (QPushButton* b :
         {okno->panelTestu->Button28, okno->panelTestu->Button29, okno->panelTestu->Button35}) {
        ui.zpravy.clear();
        b->click();
        EXPECT_EQ(ui.zpravy,
                  std::vector<std::string>{"Nejdříve je nutné vytvořit testovací množinu"});
    }
    Mnozina(typHolonomni, {{100, 100}});
    ui.zpravy.clear();
    okno->panelTestu->Button29Click();
    EXPECT_EQ(ui.zpravy,
              std::vector<std::string>{"Testovací množina musí mít alespoň dvě konfigurace"});
    EXPECT_FALSE(fs::exists(Soubor("Testlog_porovnani_GA_GV.txt")));
}

TEST_F(TestyOknoTest, Test2ZOkna) {
    RandSeed(5);
    PridejObdelnik(*okno->ws.scena, 400, 400, 600, 600);
    Mnozina(typHolonomni, {{100, 100}, {900, 900}, {100, 900}});
    okno->panelGA->Edit10->setText("5");
    okno->panelTestu->Button29Click();
    EXPECT_EQ(okno->ws.scena->zvetseni, 5);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Test 2 dokončen"});
    EXPECT_EQ(Text(okno->StatusBar1[2]).rfind("Doba výpočtu testu 2: ", 0), 0U);
    EXPECT_EQ(ui.behy, std::vector<std::string>{"Test 2"});
    const std::vector<std::string> radky = Radky(Soubor("Testlog_porovnani_GA_GV.txt"));
    ASSERT_EQ(radky.size(), 1U);
    EXPECT_TRUE(radky[0].ends_with("  v= 4")) << radky[0];
}

TEST_F(TestyOknoTest, Test4ZOknaAZastaveni) {
    Mnozina(typAuto, {{100, 100}, {500, 100}, {100, 500}});
    okno->panelTestu->nejdelsiBehRRTTestu = 0;
    // The stop comes at an event between two pairs, as one thread runs them.
    okno->panelTestu->vlakenTestu = 1;
    okno->panelTestu->Button35Click();
    EXPECT_EQ(okno->ws.scena->zvetseni, 20); // "Vzd. od přek.:" of "Trans."
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Test 4 dokončen"});
    EXPECT_EQ(Text(okno->StatusBar1[2]).rfind("Doba výpočtu testu 4: ", 0), 0U);
    EXPECT_EQ(Radky(Soubor("Testlog_4_RRT_Z.txt")).size(), 7U);
    EXPECT_EQ(Radky(Soubor("Testlog_4_RRT_R.txt")).size(), 7U);

    // Stopped with the button: the lines so far stay, the set cannot be replaced meanwhile.
    bool blokovano = false;
    ui.priZpracovaniUdalosti = [&] {
        // At the first event after the first pair's line.
        if (!blokovano && Radky(Soubor("Testlog_4_RRT_Z.txt")).size() == 2) {
            blokovano = !okno->panelTestu->Button24->isEnabled() &&
                        !okno->panelTestu->Button27->isEnabled();
            okno->ButtonZastavit->click();
        }
    };
    ui.zpravy.clear();
    ui.odpovediAnoNe = {true}; // the finished run's files are replaced
    okno->panelTestu->Button35Click();
    EXPECT_TRUE(blokovano);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Test 4 zastaven"});
    EXPECT_EQ(Radky(Soubor("Testlog_4_RRT_Z.txt")).size(), 2U);
    EXPECT_TRUE(okno->panelTestu->Button24->isEnabled());
}

// A set is drawn for the robot of the tab "Robot"'s dimensions and loaded as one of them, and a
// Test drives the set's robot of the dimensions shown when it starts and records them.
TEST_F(TestyOknoTest, MnozinaATestyRobotaRozmeru) {
    RandSeed(3);
    PridejObdelnik(*okno->ws.scena, 400, 400, 600, 600);
    QLineEdit* sirka = okno->poleRozmeru.at(typAuto)[1];
    sirka->setText("30");
    okno->panelTestu->Edit26->setText("3");
    okno->panelTestu->RadioButton8->setChecked(true);
    okno->panelTestu->Button24Click();
    ASSERT_NE(okno->ws.testovaciMnozina, nullptr);
    const TestMnozina& mnozina = *okno->ws.testovaciMnozina;
    EXPECT_EQ(mnozina.rozmery.auto_.sirka, 30);
    for (int i = 0; i < mnozina.Pocet(); ++i) {
        EXPECT_FALSE(mnozina.model->Kolize(*okno->ws.scena, mnozina.Konfigurace(i))) << i;
    }
    const auto sirkaVPopisu = [&] {
        return HodnotaPopisu(NactiPopis(Soubor("Testlog_4_vysledky.csv.meta")), "robot_width",
                             "meta");
    };
    okno->panelTestu->nejdelsiBehRRTTestu = 0;
    okno->panelTestu->Button35Click();
    ASSERT_EQ(ui.zpravy, std::vector<std::string>{"Test 4 dokončen"});
    EXPECT_EQ(sirkaVPopisu(), "30");
    sirka->setText("20");
    ui.odpovediAnoNe = {true};
    okno->panelTestu->Button35Click();
    EXPECT_EQ(okno->ws.testovaciMnozina->rozmery.auto_.sirka, 20);
    EXPECT_EQ(sirkaVPopisu(), "20");

    ui.soubory = {Soubor("a.mn")};
    okno->panelTestu->Button25Click();
    sirka->setText("25");
    ui.soubory = {Soubor("a.mn")};
    okno->panelTestu->Button27Click();
    ASSERT_NE(okno->ws.testovaciMnozina, nullptr);
    EXPECT_EQ(okno->ws.testovaciMnozina->rozmery.auto_.sirka, 25);
    const auto* model = dynamic_cast<const TAuto*>(okno->ws.testovaciMnozina->model.get());
    ASSERT_NE(model, nullptr);
    const TObdelnik telo = model->Obrys(TKonfiguraceAuto(100, 100, 0)).telesa[0];
    const auto [nejmene, nejvice] = std::minmax_element(
        telo.begin(), telo.end(), [](const TBod& a, const TBod& b) { return a.y < b.y; });
    EXPECT_DOUBLE_EQ(nejvice->y - nejmene->y, 25); // heading 0: the width across
}

// A set with a configuration in an obstacle is warned of before the run, which then goes on.
TEST_F(TestyOknoTest, KonfiguraceVPrekazceVarujePredTestem) {
    PridejObdelnik(*okno->ws.scena, 400, 400, 600, 600);
    Mnozina(typAuto, {{100, 100}, {500, 500}, {100, 500}});
    okno->panelTestu->vlakenTestu = 1;
    ui.priZpracovaniUdalosti = [&] { okno->ButtonZastavit->click(); };
    okno->panelTestu->Button35Click();
    EXPECT_EQ(ui.zpravy, (std::vector<std::string>{
                             "Varování: 1 z 3 konfigurací testovací množiny leží v překážce nebo "
                             "mimo scénu; jejich dvojice cestu nenajdou a poběží až do časového "
                             "limitu.",
                             "Test 4 zastaven"}));
}

// A Test run again where a finished run of it left its files asks first: "Ne" leaves them as they
// are. The side files name the scene's file while the scene is as it was loaded.
TEST_F(TestyOknoTest, OpakovanyTestSePtaAPopisJmenujeScenu) {
    TScene scena(999, 999);
    scena.Uloz(Soubor("s.sce"));
    okno->OtevriScenu(Soubor("s.sce"));
    Mnozina(typAuto, {{100, 100}, {500, 100}, {100, 500}});
    okno->panelTestu->nejdelsiBehRRTTestu = 0;
    okno->panelTestu->Button35Click();
    ASSERT_EQ(ui.zpravy, std::vector<std::string>{"Test 4 dokončen"});
    EXPECT_TRUE(ui.potvrzeni.empty());
    const TPopis popis = NactiPopis(Soubor("Testlog_4_vysledky.csv.meta"));
    const auto hodnota = [](const TPopis& p, const std::string& klic) {
        return HodnotaPopisu(p, klic, "meta");
    };
    EXPECT_EQ(hodnota(popis, "scene"), Soubor("s.sce"));
    EXPECT_EQ(hodnota(popis, "scene_sha256"), Sha256Souboru(Soubor("s.sce")));
    const std::vector<std::string> vysledky = Radky(Soubor("Testlog_4_vysledky.csv"));

    ui.zpravy.clear();
    ui.odpovediAnoNe = {false};
    okno->panelTestu->Button35Click();
    EXPECT_EQ(ui.potvrzeni,
              std::vector<std::string>{"Ve složce už jsou výsledky testu 4. Přepsat je?"});
    EXPECT_TRUE(ui.zpravy.empty());
    EXPECT_EQ(Radky(Soubor("Testlog_4_vysledky.csv")), vysledky);

    // Changed since it was loaded: no file to name.
    okno->btStartClick();
    okno->Image1MouseDown(300, 300);
    ui.odpovediAnoNe = {true};
    okno->panelTestu->Button35Click();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Test 4 dokončen"});
    EXPECT_EQ(hodnota(NactiPopis(Soubor("Testlog_4_vysledky.csv.meta")), "scene"), "");
}

// A stopped Test 4 is continued with "Pokračovat v testu": with the interrupted run's seed, its
// pairs not run again, and results as of one whole run; other fields are refused with the reason.
TEST_F(TestyOknoTest, PokracovatVTestu) {
    Mnozina(typAuto, {{100, 100}, {500, 300}, {100, 500}});
    // The stop comes at an event between two pairs, as one thread runs them.
    okno->panelTestu->vlakenTestu = 1;
    okno->panelTestu->EditSeminko->setText("7");
    const auto bezCasu = [&] {
        std::vector<std::string> radky;
        for (TVysledekDvojice v : NactiVysledky(Soubor(SouborVysledku(4).c_str()))) {
            v.sekund = 0;
            radky.push_back(RadekVysledku(v));
        }
        return radky;
    };
    okno->panelTestu->Button35Click();
    const std::vector<std::string> cely = bezCasu();
    ASSERT_EQ(cely.size(), 12U);
    EXPECT_FALSE(okno->panelTestu->ButtonPokracovat->isEnabled());

    ui.priZpracovaniUdalosti = [&] {
        if (Radky(Soubor(SouborVysledku(4).c_str())).size() == 3) {
            okno->ButtonZastavit->click();
        }
    };
    ui.odpovediAnoNe = {true}; // the finished run's files are replaced
    okno->panelTestu->Button35Click();
    ui.priZpracovaniUdalosti = nullptr;
    ASSERT_EQ(Radky(Soubor(SouborVysledku(4).c_str())).size(), 3U);
    EXPECT_TRUE(okno->panelTestu->ButtonPokracovat->isEnabled());

    okno->panelTestu->EditSeminko->setText("8"); // the interrupted run's seed comes back
    okno->panelTrans->Edit57->setText("25");
    ui.zpravy.clear();
    okno->panelTestu->ButtonPokracovatClick();
    ASSERT_EQ(ui.zpravy.size(), 1U);
    EXPECT_EQ(ui.zpravy[0], "Přerušený běh testu 4 nelze navázat, běžel s jinou hodnotou: "
                            "clearance: přerušený běh 20, nyní 25");
    EXPECT_TRUE(okno->panelTestu->ButtonPokracovat->isEnabled());

    okno->panelTrans->Edit57->setText("20");
    ui.zpravy.clear();
    okno->panelTestu->ButtonPokracovatClick();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Test 4 dokončen"});
    EXPECT_EQ(okno->panelTestu->EditSeminko->text(), "7");
    EXPECT_EQ(bezCasu(), cely);
    EXPECT_EQ(Radky(Soubor("Testlog_4_RRT_R.txt")).size(), 7U);
    EXPECT_FALSE(okno->panelTestu->ButtonPokracovat->isEnabled());
}

// An empty "Semínko:" gets the seed the test drew; the same seed repeats the same runs, and a
// bad one ends the command before anything is made.
TEST_F(TestyOknoTest, SeminkoTestuOpakujeBehy) {
    Mnozina(typAuto, {{100, 100}, {500, 300}});
    // No cap on a run: each ends by finding its path, never by the clock.
    ASSERT_TRUE(std::isinf(okno->panelTestu->nejdelsiBehRRTTestu));
    ASSERT_TRUE(okno->panelTestu->EditSeminko->text().isEmpty());
    const auto behy = [&] {
        okno->panelTestu->Button35Click();
        std::vector<std::string> bezCasu;
        for (TVysledekDvojice v : NactiVysledky(Soubor(SouborVysledku(4).c_str()))) {
            v.sekund = 0;
            bezCasu.push_back(RadekVysledku(v));
        }
        return bezCasu;
    };
    const std::vector<std::string> prvni = behy();
    const std::string seminko = okno->panelTestu->EditSeminko->text().toStdString();
    EXPECT_FALSE(seminko.empty());
    EXPECT_EQ(prvni.size(), 4U);
    ui.odpovediAnoNe = {true}; // the finished run's files are replaced
    EXPECT_EQ(behy(), prvni);
    EXPECT_EQ(okno->panelTestu->EditSeminko->text().toStdString(), seminko);

    okno->panelTestu->EditSeminko->setText("-1");
    ui.zpravy.clear();
    ui.behy.clear();
    okno->panelTestu->Button35Click();
    ASSERT_EQ(ui.zpravy.size(), 1U);
    EXPECT_NE(ui.zpravy[0].find("Semínko:"), std::string::npos) << ui.zpravy[0];
    EXPECT_TRUE(ui.behy.empty());
}

// Test 3 makes the case graph with the set's model when there is none, uses it afterwards, and
// the graph goes with the set; a graph of another robot is refused.
TEST_F(TestyOknoTest, Test3ZOknaAGrafSMnozinou) {
    PridejObdelnik(*okno->ws.scena, 450, 0, 550, 380);
    PridejObdelnik(*okno->ws.scena, 450, 620, 550, 999);
    RandSeed(7);
    Mnozina(typAuto, {{150, 300}, {850, 700}, {150, 300}, {850, 700}});
    okno->panelTestu->Button32Click();
    EXPECT_EQ(ui.zpravy.back(), "Test 3 dokončen");
    ASSERT_NE(okno->ws.pripadovyGraf, nullptr);
    EXPECT_EQ(okno->ws.pripadovyGraf->parametry.model, okno->ws.testovaciMnozina->model.get());
    EXPECT_EQ(okno->ws.pripadovyGraf->parametry.pozorovatel, nullptr);
    EXPECT_EQ(okno->ws.pripadovyGraf->pocetHledani, 2);
    EXPECT_EQ(Radky("Testlog_3_CG.txt").size(), 3U);
    EXPECT_EQ(Radky("Testlog_3_GATRpar.txt").size(), 3U);
    EXPECT_EQ(Text(okno->StatusBar1[2]).rfind("Doba výpočtu testu 3: ", 0), 0U);
    ui.odpovediAnoNe = {true};         // the finished run's files are replaced
    okno->panelTestu->Button32Click(); // the same graph goes on learning
    EXPECT_EQ(okno->ws.pripadovyGraf->pocetHledani, 4);

    // Another set loaded: the graph held the old set's model, so it goes.
    TestMnozina tahace;
    tahace.typ = typTahac;
    tahace.konfigurace.push_back(std::make_unique<TKonfiguraceTahac>(150, 300, 0, 0, 0));
    tahace.konfigurace.push_back(std::make_unique<TKonfiguraceTahac>(850, 700, 0, 0, 0));
    tahace.Uloz(Soubor("tahace.mn"));
    ui.soubory = {Soubor("tahace.mn")};
    okno->panelTestu->Button27Click();
    EXPECT_EQ(okno->ws.testovaciMnozina->typ, typTahac);
    EXPECT_EQ(okno->ws.pripadovyGraf, nullptr);

    // A graph of the car searched for the tractor's set: refused.
    okno->ws.scena->start = {150, 300};
    okno->ws.scena->cil = {850, 700};
    ui.odpovedi = {"0", "0"};
    okno->panelPripGraf->Button16Click();
    ASSERT_NE(okno->ws.pripadovyGraf, nullptr);
    ui.zpravy.clear();
    okno->panelTestu->Button32Click();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Případový graf patří jinému robotu. Zrušte jej "
                                                  "tlačítkem \"Zrušit graf\"."});
    EXPECT_EQ(okno->ws.pripadovyGraf->pocetHledani, 1);
}

TEST_F(TestyOknoTest, GenerovatPrekazky) {
    RandSeed(8);
    okno->panelTestu->EditPocetPrekazek->setText("3");
    okno->panelTestu->ButtonGenerovatPrekazkyClick();
    EXPECT_EQ(okno->ws.scena->prekazky.size(), 3U);
    EXPECT_EQ(Seznam().size(), 3U);
    okno->panelTestu->EditPocetPrekazek->setText("0");
    okno->panelTestu->ButtonGenerovatPrekazkyClick();
    EXPECT_EQ(okno->ws.scena->prekazky.size(), 3U);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{
                             "Hodnota pole \"Generovat př.\" musí být celé číslo od 1 do 1000."});
}

} // namespace
