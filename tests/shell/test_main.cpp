#include "Clock.h"
#include "Convert.h"
#include "OknoVAdresari.h"
#include "Random.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "TempDir.h"
#include "Zalozky.h"
#include "main.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QItemSelectionModel>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <utility>

namespace {

namespace fs = std::filesystem;

std::string Text(const QLabel* l) {
    return l->text().toStdString();
}

std::string Text(const QPushButton* b) {
    return b->text().toStdString();
}

class OknoTest : public TOknoVAdresari<> {
protected:
    OknoTest() : TOknoVAdresari("travik_okno_") {}
    QRgb Pixel(int x, int y) const { return okno->Image1->obraz.pixel(x, y); }
    // A line's pixels may lie one off its exact course.
    bool CernaPoblize(int x, int y) const {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (Pixel(x + dx, y + dy) == qRgb(0, 0, 0)) {
                    return true;
                }
            }
        }
        return false;
    }
    std::string Soubor(const char* jmeno) const { return adresar.Soubor(jmeno); }
    std::vector<std::string> Seznam() const {
        std::vector<std::string> polozky;
        for (int i = 0; i < okno->ListBox1->count(); ++i) {
            polozky.push_back(okno->ListBox1->item(i)->text().toStdString());
        }
        return polozky;
    }
    void Klikni(int x, int y) { okno->Image1MouseDown(x, y); }
    // Bars round a car at (100, 500) heading 0: no action can move it.
    void UzavriStart() {
        okno->ws.scena->start = {100, 500};
        okno->ws.scena->cil = {800, 800};
        ZavriAutoNa100x500(*okno->ws.scena);
        okno->casovyLimitRRT = "01:00:00";
    }
    // An RRT command whose goal lies 3 units straight ahead, reached by the first node.
    void HledejBlizkyCilRRT() {
        okno->ws.scena->start = {100, 100};
        okno->ws.scena->cil = {103, 100};
        okno->Edit6->setText("1");
        ui.odpovedi = {"0", "0"};
        okno->Button9Click();
    }

    TScriptedUserInterface ui;
};

TEST_F(OknoTest, StavPoStartu) {
    EXPECT_EQ(okno->windowTitle().toStdString(), "Travik");
    EXPECT_EQ(Text(okno->StatusBar1[0]), "1000 X 1000");
    EXPECT_EQ(Text(okno->StatusBar1[1]), "Měřítko: 1");
    ASSERT_NE(okno->ws.scena, nullptr);
    EXPECT_EQ(okno->ws.scena->sirka, 999);
    EXPECT_EQ(okno->ws.scena->start, (TBod{0, 0}));
    EXPECT_EQ(okno->ws.scena->cil, (TBod{999, 999}));
    EXPECT_NE(dynamic_cast<TAuto*>(okno->ws.model.get()), nullptr);
    EXPECT_TRUE(okno->RadioButton10->isChecked());
    const std::vector<std::string> zalozky{"Překážky", "Robot",      "HolR.", "NeholR.",
                                           "Trans.",   "Příp. graf", "Testy"};
    ASSERT_EQ(okno->PageControl1->count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(okno->PageControl1->tabText(i).toStdString(),
                  zalozky[static_cast<std::size_t>(i)]);
    }
    EXPECT_FALSE(okno->Vykreslzvets1->isChecked());
    EXPECT_FALSE(okno->Timer1->isActive());
    EXPECT_EQ(okno->Timer1->interval(), 1);
    // The scene is white up to its size, the rest the face colour.
    EXPECT_EQ(Pixel(500, 500), qRgb(255, 255, 255));
    EXPECT_EQ(Pixel(1000, 500), qRgb(240, 240, 240));
}

// At the window's design size no group of any tab reaches past the tab's visible width: nothing
// is cut on the right.
TEST_F(OknoTest, SkupinyZalozekSeVejdou) {
    okno->show();
    for (int i = 0; i < okno->PageControl1->count(); ++i) {
        okno->PageControl1->setCurrentIndex(i);
        QCoreApplication::processEvents();
        for (const QScrollArea* posuv : okno->PageControl1->findChildren<QScrollArea*>()) {
            if (!posuv->isVisible()) {
                continue;
            }
            const int sirka = posuv->viewport()->width();
            for (const QGroupBox* g : posuv->widget()->findChildren<QGroupBox*>()) {
                EXPECT_LE(g->geometry().right(), sirka)
                    << okno->PageControl1->tabText(i).toStdString() << " / "
                    << g->title().toStdString();
            }
        }
    }
}

TEST_F(OknoTest, NovaScenaVychoziAZruseni) {
    ui.odpovedi = {"1000", "1000"};
    okno->NEW1Click();
    ASSERT_EQ(ui.otazky.size(), 2U);
    EXPECT_EQ(ui.otazky[0].titulek, "Dimension");
    EXPECT_EQ(ui.otazky[0].vyzva, "X-axis:");
    EXPECT_EQ(ui.otazky[0].vychozi, "1000");
    EXPECT_EQ(ui.otazky[1].vyzva, "Y-axis:");
    EXPECT_EQ(okno->ws.scena->sirka, 999);
    EXPECT_EQ(Text(okno->StatusBar1[0]), "1000 X 1000");

    ui.odpovedi = {"640", "480"};
    okno->NEW1Click();
    EXPECT_EQ(ui.otazky[2].vychozi, "1000");
    EXPECT_EQ(okno->ws.scena->vyska, 479);
    EXPECT_EQ(Text(okno->StatusBar1[0]), "640 X 480");

    const TScene* pred = okno->ws.scena.get();
    ui.odpovedi = {std::nullopt};
    okno->NEW1Click();
    ui.odpovedi = {"800", std::nullopt};
    okno->NEW1Click();
    EXPECT_EQ(okno->ws.scena.get(), pred);
    EXPECT_EQ(ui.otazky[4].vychozi, "640");

    ui.odpovedi = {"abc", "100"};
    okno->NEW1Click();
    EXPECT_EQ(okno->ws.scena.get(), pred);
    ASSERT_EQ(ui.zpravy.size(), 1U); // the conversion error, reported
}

TEST_F(OknoTest, UlozeniPriponaAPrepsani) {
    PridejObdelnik(*okno->ws.scena, 10, 10, 50, 50);
    struct Case {
        const char* jmeno;
        const char* soubor;
    };
    for (const Case& c : {Case{"scena", "scena.sce"}, Case{"jina.sce", "jina.sce"},
                          Case{"velka.SCE", "velka.SCE.sce"}}) {
        ui.soubory = {Soubor(c.jmeno)};
        okno->Save1Click();
        EXPECT_TRUE(fs::exists(Soubor(c.soubor))) << c.soubor;
        EXPECT_EQ(fs::file_size(Soubor(c.soubor)), 2 * 1608U);
    }
    EXPECT_TRUE(ui.potvrzeni.empty());

    // An existing file: No keeps it, Yes overwrites it.
    okno->ws.scena->prekazky.clear();
    ui.soubory = {Soubor("scena")};
    ui.odpovediAnoNe = {false};
    okno->Save1Click();
    EXPECT_EQ(ui.potvrzeni, std::vector<std::string>{"Soubor scena.sce existuje. Přepsat?"});
    EXPECT_EQ(fs::file_size(Soubor("scena.sce")), 2 * 1608U);
    ui.soubory = {Soubor("scena")};
    ui.odpovediAnoNe = {true};
    okno->Save1Click();
    EXPECT_EQ(fs::file_size(Soubor("scena.sce")), 1608U);

    // Cancelled dialog, and no scene: nothing happens.
    ui.soubory = {std::nullopt};
    okno->Save1Click();
    okno->CloseScene1Click();
    ui.soubory = {Soubor("nic")};
    okno->Save1Click();
    EXPECT_FALSE(fs::exists(Soubor("nic.sce")));
}

TEST_F(OknoTest, NacteniAPoskozenySoubor) {
    TScene s(500, 400);
    PridejObdelnik(s, 10, 10, 50, 50);
    PridejObdelnik(s, 100, 100, 150, 150);
    meritko = 1.5;
    s.Uloz(Soubor("a.sce"));
    meritko = 1.0;
    ui.soubory = {Soubor("a.sce")};
    okno->Open1Click();
    EXPECT_EQ(okno->ws.scena->sirka, 500);
    EXPECT_EQ(meritko, 1.5);
    EXPECT_EQ(Text(okno->StatusBar1[0]), "501 X 401");
    EXPECT_EQ(Text(okno->StatusBar1[1]), "Měřítko: 1,5");
    EXPECT_EQ(Seznam(), (std::vector<std::string>{"Překážka č. 0", "Překážka č. 1"}));

    std::ofstream(Soubor("zly.sce"), std::ios::binary) << "kratky";
    const TScene* pred = okno->ws.scena.get();
    ui.soubory = {Soubor("zly.sce")};
    okno->Open1Click();
    EXPECT_EQ(okno->ws.scena.get(), pred); // the scene in the window is kept
    EXPECT_EQ(ui.zpravy.size(), 1U);
    EXPECT_EQ(Seznam().size(), 2U);
    EXPECT_EQ(meritko, 1.5);
}

TEST_F(OknoTest, ZvetseniAZmenseni) {
    okno->Zoom1Click();
    EXPECT_EQ(Text(okno->StatusBar1[1]), "Měřítko: 1,1");
    EXPECT_EQ(Pixel(1098, 300), qRgb(255, 255, 255));
    EXPECT_EQ(Pixel(1099, 300), qRgb(240, 240, 240));
    for (int i = 0; i < 30; ++i) {
        okno->Zoom2Click();
    }
    EXPECT_GT(meritko, 0);
    EXPECT_NEAR(meritko, 0.1, 1e-12);
    EXPECT_EQ(Text(okno->StatusBar1[1]), "Měřítko: 0,1");
}

TEST_F(OknoTest, TrojuhelnikKliknutim) {
    okno->btObsNewClick();
    EXPECT_EQ(okno->btObsNew->text().toStdString(), "Vložit překážku");
    Klikni(100, 100);
    Klikni(200, 100);
    Klikni(150, 180);
    EXPECT_EQ(okno->ws.pocetZadanychBodu, 3);
    EXPECT_EQ(Pixel(150, 180), qRgb(0, 0, 0));
    okno->btObsNewClick();
    EXPECT_EQ(okno->btObsNew->text().toStdString(), "Nová překážka");
    EXPECT_EQ(okno->ws.pocetZadanychBodu, 0);
    ASSERT_EQ(okno->ws.scena->prekazky.size(), 1U);
    EXPECT_EQ(okno->ws.scena->prekazky[0]->body[2], (TBod{150, 180}));
    EXPECT_EQ(Seznam(), std::vector<std::string>{"Překážka č. 0"});
    EXPECT_EQ(Pixel(150, 130), qRgb(255, 0, 0)); // drawn filled red
    // Two points are not an obstacle.
    okno->btObsNewClick();
    Klikni(300, 300);
    Klikni(400, 300);
    okno->btObsNewClick();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Překážka nebyla přidána"});
    EXPECT_EQ(okno->ws.scena->prekazky.size(), 1U);
}

TEST_F(OknoTest, ViceNezStoKliknutiSeIgnoruje) {
    okno->btObsNewClick();
    for (int i = 0; i < 105; ++i) {
        Klikni(10 + i, 10 + (i % 7));
    }
    EXPECT_EQ(okno->ws.pocetZadanychBodu, 100);
    okno->btStartClick();
    Klikni(500, 500);
    EXPECT_FALSE(okno->btStart->isEnabled()); // not placed either
    okno->btObsNewClick();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"chyba - pridani prekazky - prilis mnoho bodu"});
    EXPECT_EQ(okno->ws.pocetZadanychBodu, 0);
}

TEST_F(OknoTest, VyberASmazaniPrecisluje) {
    for (int i = 0; i < 3; ++i) {
        PridejObdelnik(*okno->ws.scena, 100 + 100 * i, 100, 150 + 100 * i, 150);
    }
    const TObs* druha = okno->ws.scena->prekazky[1].get();
    okno->TabSheet1Show();
    okno->ListBox1->setCurrentRow(1);
    okno->ListBox1Click();
    EXPECT_EQ(Pixel(225, 125), qRgb(0, 0, 255)); // the selected one in blue
    EXPECT_EQ(Pixel(125, 125), qRgb(255, 0, 0));
    okno->ListBox1->setCurrentRow(0);
    okno->btObsDelClick();
    EXPECT_EQ(Seznam(), (std::vector<std::string>{"Překážka č. 0", "Překážka č. 1"}));
    EXPECT_EQ(okno->ws.scena->prekazky[0].get(), druha);
    okno->ListBox1->setCurrentRow(-1);
    okno->btObsDelClick();
    EXPECT_EQ(okno->ws.scena->prekazky.size(), 2U);
}

TEST_F(OknoTest, StartACilPriMeritkuDva) {
    meritko = 2;
    okno->btStartClick();
    EXPECT_FALSE(okno->btStart->isEnabled());
    Klikni(100, 50);
    EXPECT_EQ(okno->ws.scena->start, (TBod{50, 25}));
    EXPECT_TRUE(okno->btStart->isEnabled());
    okno->btStartClick();
    okno->btGoalClick();
    Klikni(300, 20);
    EXPECT_EQ(okno->ws.scena->start, (TBod{150, 10}));
    EXPECT_EQ(okno->ws.scena->cil, (TBod{150, 10}));
    EXPECT_TRUE(okno->btGoal->isEnabled());
    Klikni(10, 10); // without a pressed button nothing moves
    EXPECT_EQ(okno->ws.scena->cil, (TBod{150, 10}));
}

TEST_F(OknoTest, SnimekObrazku) {
    EXPECT_EQ(okno->JmenoSnimku(45000.5), "_snapshot__500000.bmp");
    EXPECT_EQ(okno->JmenoSnimku(45000.25), "_snapshot__250000.bmp"); // no case graph yet
    okno->Savescreen1Click();
    int snimku = 0;
    for (const auto& soubor : fs::directory_iterator(adresar.cesta)) {
        const std::string jmeno = soubor.path().filename().string();
        if (jmeno.rfind("_snapshot__", 0) == 0 && soubor.path().extension() == ".bmp") {
            ++snimku;
            QImage nacteny(QString::fromStdString(soubor.path().string()));
            EXPECT_EQ(nacteny.size(), QSize(2000, 2000));
        }
    }
    EXPECT_EQ(snimku, 1);
}

TEST_F(OknoTest, PosunObrazu) {
    const QPoint pred = okno->Image1->pos();
    okno->ScrollBarx->setValue(3);
    EXPECT_EQ(okno->Image1->pos(), pred + QPoint(-30, 0));
    EXPECT_EQ(okno->ws.posunX, 30);
    okno->ScrollBary->setValue(100);
    okno->ScrollBarx->setValue(0);
    EXPECT_EQ(okno->Image1->pos(), pred + QPoint(0, -1000));
}

TEST_F(OknoTest, OpravaRealnehoPole) {
    okno->Edit7->setText("1.5");
    emit okno->Edit7->editingFinished();
    EXPECT_EQ(okno->Edit7->text().toStdString(), "1,5");
}

TEST_F(OknoTest, PrehraniDvouSegmentu) {
    const TModel& model = *okno->ws.model;
    TCesta cesta;
    cesta.start = std::make_unique<TKonfiguraceAuto>(100, 300, 0);
    for (int i = 0; i < 2; ++i) {
        auto s = std::make_unique<TSegment>();
        s->akce = {model.akce[10], model.akce[10]};
        cesta.segmenty.push_back(std::move(s));
    }
    okno->ProjdiCestu(&cesta);
    EXPECT_TRUE(okno->Timer1->isActive());
    for (int tik = 1; tik <= 4; ++tik) {
        okno->Timer1Timer();
        EXPECT_TRUE(okno->Timer1->isActive()) << tik;
    }
    okno->Timer1Timer();
    EXPECT_FALSE(okno->Timer1->isActive());
    EXPECT_EQ(okno->ws.aktualniKonfigurace, nullptr);
    // The last position (x 104) is drawn in blue; the first was erased to white.
    EXPECT_EQ(Pixel(110, 300), qRgb(0, 0, 255));
    EXPECT_EQ(Pixel(99, 300), qRgb(255, 255, 255));
    // A path without segments does not start.
    TCesta prazdna;
    okno->ProjdiCestu(&prazdna);
    EXPECT_FALSE(okno->Timer1->isActive());
}

TEST_F(OknoTest, BehemVypoctuSeNicNezrusi) {
    const TScene* scena = okno->ws.scena.get();
    PridejObdelnik(*okno->ws.scena, 100, 100, 150, 150);
    okno->TabSheet1Show();
    {
        const TForm1::TBehVypoctu beh(*okno);
        EXPECT_FALSE(okno->NEW1->isEnabled());
        EXPECT_FALSE(okno->RadioButton11->isEnabled());
        ui.odpovedi = {"100", "100"};
        okno->NEW1Click();
        ui.soubory = {Soubor("a.sce")};
        okno->Open1Click();
        okno->CloseScene1Click();
        okno->ListBox1->setCurrentRow(0);
        okno->btObsDelClick();
        okno->RadioButton11Click();
        okno->Button8Click();
        okno->Button9Click();
    }
    EXPECT_TRUE(ui.otazky.empty());
    EXPECT_EQ(okno->ws.scena.get(), scena);
    EXPECT_EQ(okno->ws.scena->prekazky.size(), 1U);
    EXPECT_NE(dynamic_cast<TAuto*>(okno->ws.model.get()), nullptr);
    EXPECT_EQ(okno->ws.grafViditelnosti, nullptr);
    EXPECT_TRUE(okno->NEW1->isEnabled());
    EXPECT_TRUE(okno->RadioButton11->isEnabled());
}

TEST_F(OknoTest, GrafViditelnostiZOkna) {
    PridejObdelnik(*okno->ws.scena, 400, 400, 600, 600);
    okno->ws.scena->start = {300, 500};
    okno->ws.scena->cil = {700, 500};
    okno->Edit5->setText("10");
    okno->Button8Click();
    EXPECT_EQ(okno->ws.scena->zvetseni, 10);
    ASSERT_NE(okno->ws.cestaGV, nullptr);
    EXPECT_EQ(okno->ws.cestaGV->segmenty.size(), 3U);
    const std::string stav = Text(okno->StatusBar1[2]);
    EXPECT_EQ(stav.rfind("Doba výpočtu pomocí Grafu viditelnosti: ", 0), 0U) << stav;
    EXPECT_NE(stav.find(" + "), std::string::npos);
    EXPECT_EQ(stav.substr(stav.size() - 2), " s");
    // The middle of the path's first piece is drawn black.
    const TSegment& prvni = *okno->ws.cestaGV->segmenty[0];
    const int mx = NaPixel((prvni.x1 + prvni.x2) / 2, 1);
    const int my = NaPixel((prvni.y1 + prvni.y2) / 2, 1);
    EXPECT_TRUE(CernaPoblize(mx, my));
    okno->Button18Click();
    EXPECT_EQ(Pixel(393, 393), qRgb(0, 0, 0)); // an enlarged corner as a graph vertex

    // With A* and the goal boxed in nothing is drawn, and both times are still shown.
    PridejObdelnik(*okno->ws.scena, 650, 450, 750, 460);
    PridejObdelnik(*okno->ws.scena, 650, 540, 750, 550);
    PridejObdelnik(*okno->ws.scena, 650, 450, 660, 550);
    PridejObdelnik(*okno->ws.scena, 740, 450, 750, 550);
    okno->StatusBar1[2]->clear();
    okno->Button8Click();
    EXPECT_EQ(okno->ws.cestaGV, nullptr);
    EXPECT_NE(Text(okno->StatusBar1[2]).find(" + "), std::string::npos);
    EXPECT_FALSE(CernaPoblize(mx, my));
    EXPECT_TRUE(ui.zpravy.empty());
}

// A found path's figures are shown and it saves as poses or as JSON; a discarded one does not.
TEST_F(OknoTest, MetrikyCestyAUlozeni) {
    PridejObdelnik(*okno->ws.scena, 400, 400, 600, 600);
    okno->ws.scena->start = {300, 500};
    okno->ws.scena->cil = {700, 500};
    okno->Edit5->setText("10");
    okno->Button8Click();
    ASSERT_NE(okno->ws.cestaGV, nullptr);
    const std::string panel = Text(okno->PanelCesty);
    for (const char* cast : {"Délka: ", "Min. vzdálenost od překážek: ", "Hladkost: ",
                             "Počet couvání: 0", "Max. křivost: ", "Platná: ano"}) {
        EXPECT_NE(panel.find(cast), std::string::npos) << panel;
    }
    ui.soubory = {Soubor("cesta.csv"), Soubor("cesta.json")};
    okno->UlozitCestu1->trigger();
    okno->UlozitCestu1->trigger();
    std::ifstream csv(Soubor("cesta.csv"));
    std::string hlavicka;
    std::getline(csv, hlavicka);
    EXPECT_EQ(hlavicka, "pose,x,y,distance");
    std::string prvni;
    std::getline(csv, prvni);
    EXPECT_EQ(prvni, "0,300,500,0");
    std::ifstream jsonSoubor(Soubor("cesta.json"));
    const std::string json((std::istreambuf_iterator<char>(jsonSoubor)),
                           std::istreambuf_iterator<char>());
    EXPECT_NE(json.find("\"planner\": \"gv\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"metrics\": {\"valid\": true"), std::string::npos) << json;
    EXPECT_NE(json.find("\n    [300, 500, 0]"), std::string::npos) << json;
    EXPECT_TRUE(ui.zpravy.empty());

    // The goal boxed in: the path is gone, and so is what could be saved.
    PridejObdelnik(*okno->ws.scena, 650, 450, 750, 460);
    PridejObdelnik(*okno->ws.scena, 650, 540, 750, 550);
    PridejObdelnik(*okno->ws.scena, 650, 450, 660, 550);
    PridejObdelnik(*okno->ws.scena, 740, 450, 750, 550);
    okno->Button8Click();
    ASSERT_EQ(okno->ws.cestaGV, nullptr);
    okno->UlozitCestu1->trigger();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Není nalezená cesta k uložení."});
}

TEST_F(OknoTest, RRTZOknaNalezenoNenalezenoAPrehrani) {
    HledejBlizkyCilRRT();
    EXPECT_EQ(ui.otazky[0].titulek, "Konfigurace robotu při startu");
    EXPECT_EQ(ui.otazky[1].titulek, "Konfigurace robotu v cíli");
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nalezena"});
    ASSERT_NE(okno->ws.cestaRRT, nullptr);
    EXPECT_EQ(Text(okno->StatusBar1[2]).rfind("Doba výpočtu pomocí RRT: ", 0), 0U);
    EXPECT_GT(ui.zpracovaniUdalosti, 0); // the tree was drawn while the window stayed responsive
    okno->Button11Click();
    EXPECT_TRUE(okno->Timer1->isActive());
    okno->Button3Click();
    okno->Button4Click();

    // Not found within the limit.
    okno->casovyLimitRRT = "00:00:00";
    okno->ws.scena->cil = {800, 800};
    ui.odpovedi = {"0", "0"};
    okno->Button9Click();
    EXPECT_EQ(ui.zpravy.back(), "Cesta nenalezena");
    ASSERT_NE(okno->ws.cestaRRT, nullptr);
    EXPECT_FALSE(okno->Timer1->isActive()); // the new run stopped the replay

    // Cancelling a question leaves everything as it was, a running replay included.
    const TCesta* cesta = okno->ws.cestaRRT.get();
    okno->Button11Click();
    ui.odpovedi = {"0", std::nullopt};
    okno->Button9Click();
    EXPECT_EQ(okno->ws.cestaRRT.get(), cesta);
    EXPECT_TRUE(okno->Timer1->isActive());
}

TEST_F(OknoTest, BehemRRTOknoOdmitaRusiveprikazy) {
    okno->ws.scena->start = {100, 100};
    okno->ws.scena->cil = {900, 900};
    okno->casovyLimitRRT = "00:00:01";
    int pokusu = 0;
    ui.priZpracovaniUdalosti = [&] {
        if (pokusu++ == 0) {
            okno->CloseScene1Click();
            okno->RadioButton12Click();
            okno->Button9Click();
        }
    };
    ui.odpovedi = {"0", "0"};
    okno->Button9Click();
    EXPECT_GT(pokusu, 0);
    EXPECT_NE(okno->ws.scena, nullptr);
    EXPECT_NE(dynamic_cast<TAuto*>(okno->ws.model.get()), nullptr);
    EXPECT_EQ(ui.otazky.size(), 2U); // the second RRT command never asked
}

TEST_F(OknoTest, ZmenaModeluZahodiCestyRRT) {
    HledejBlizkyCilRRT();
    ASSERT_NE(okno->ws.cestaRRT, nullptr);
    okno->Button11Click();
    okno->RadioButton11->setChecked(true);
    okno->RadioButton11Click();
    EXPECT_NE(dynamic_cast<TTahac*>(okno->ws.model.get()), nullptr);
    EXPECT_EQ(okno->ws.cestaRRT, nullptr);
    EXPECT_EQ(okno->ws.metodaRRT, nullptr);
    EXPECT_FALSE(okno->Timer1->isActive());
    okno->Button4Click(); // nothing left to draw with the old model
    okno->Button11Click();
    EXPECT_FALSE(okno->Timer1->isActive());
}

TEST_F(OknoTest, ZavreniSceny) {
    okno->CloseScene1Click();
    EXPECT_EQ(okno->ws.scena, nullptr);
    EXPECT_EQ(Pixel(500, 500), qRgb(240, 240, 240));
    okno->Button8Click(); // planning without a scene does nothing
    okno->btObsNewClick();
    Klikni(10, 10);
    EXPECT_EQ(okno->ws.pocetZadanychBodu, 0);
}

// A run that can add no node, without drawing and with an hour's limit: the window processes
// events and shows the run, the stop button (enabled only meanwhile) ends it as the limit would.
TEST_F(OknoTest, ZastaveniTlacitkemBezKresleni) {
    UzavriStart();
    okno->CheckBox3->setChecked(false);
    EXPECT_FALSE(okno->ButtonZastavit->isEnabled());
    int udalosti = 0;
    bool povoleno = false;
    ui.priZpracovaniUdalosti = [&] {
        if (++udalosti == 3) {
            povoleno = okno->ButtonZastavit->isEnabled();
            okno->ButtonZastavit->click();
        }
    };
    ui.odpovedi = {"0", "0"};
    okno->Button9Click();
    EXPECT_EQ(udalosti, 3);
    EXPECT_TRUE(povoleno);
    EXPECT_FALSE(okno->ButtonZastavit->isEnabled());
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nenalezena"}); // as at the limit
    ASSERT_NE(okno->ws.cestaRRT, nullptr);
    EXPECT_EQ(okno->ws.metodaRRT->uzly.size(), 1U);
    EXPECT_EQ(Text(okno->StatusBar1[2]).rfind("Doba výpočtu pomocí RRT: ", 0), 0U);
    EXPECT_EQ(ui.behy, std::vector<std::string>{"RRT"});
    ASSERT_FALSE(ui.prubehy.empty());
    EXPECT_EQ(ui.prubehy[0].limit, 3600);
}

TEST_F(OknoTest, ZastaveniKlavesouEsc) {
    UzavriStart();
    QShortcut* esc = nullptr;
    for (QShortcut* s : okno->findChildren<QShortcut*>()) {
        if (s->key() == QKeySequence(Qt::Key_Escape)) {
            esc = s;
        }
    }
    ASSERT_NE(esc, nullptr);
    emit esc->activated(); // outside a run Esc does nothing
    EXPECT_FALSE(ui.StopRequested());
    int udalosti = 0;
    ui.priZpracovaniUdalosti = [&] {
        if (++udalosti == 2) {
            emit esc->activated();
        }
    };
    ui.odpovedi = {"0", "0"};
    okno->Button9Click();
    EXPECT_EQ(udalosti, 2);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nenalezena"});
}

// Closing the window during a run stops the run; the window closes once the command is over.
TEST_F(OknoTest, ZavreniOknaBehemBehu) {
    UzavriStart();
    okno->show();
    int udalosti = 0;
    ui.priZpracovaniUdalosti = [&] {
        if (++udalosti == 2) {
            okno->close();
            EXPECT_TRUE(okno->isVisible()); // not under the running command's feet
        }
    };
    ui.odpovedi = {"0", "0"};
    okno->Button9Click();
    EXPECT_EQ(udalosti, 2);
    EXPECT_TRUE(okno->Zavira());
    QCoreApplication::processEvents();
    EXPECT_FALSE(okno->isVisible());
}

// Every planner command is registered once as guarded: greyed out during a run, and refused.
TEST_F(OknoTest, HlidanePrikazyBehemBehu) {
    const auto& hlidane = okno->HlidaneOvladace();
    for (QPushButton* b : okno->findChildren<QPushButton*>()) {
        if (b->text() == QString::fromUtf8("Hledat cestu")) {
            EXPECT_NE(std::find(hlidane.begin(), hlidane.end(), b), hlidane.end());
        }
    }
    {
        const TForm1::TBehVypoctu beh(*okno);
        for (QWidget* w : hlidane) {
            EXPECT_FALSE(w->isEnabled());
        }
        EXPECT_TRUE(okno->ButtonZastavit->isEnabled());
        okno->btStartClick();
        Klikni(300, 300); // the start waits until the run has ended
        EXPECT_EQ(okno->ws.scena->start, (TBod{0, 0}));
    }
    for (QWidget* w : hlidane) {
        EXPECT_TRUE(w->isEnabled());
    }
}

// A run holds its slot: nothing discards it meanwhile. Replacing the scene drops every planner and
// keeps the paths; changing the model drops what depends on it, and only when it changes.
TEST_F(OknoTest, SlotyPlanovacu) {
    HledejBlizkyCilRRT();
    okno->Button8Click();
    ASSERT_NE(okno->ws.metodaRRT, nullptr);
    ASSERT_NE(okno->ws.grafViditelnosti, nullptr);
    ASSERT_NE(okno->ws.cestaGV, nullptr);
    {
        const TForm1::TBehVypoctu beh(*okno, &okno->ws.slotRRT);
        okno->ws.slotRRT.Zrus();
        EXPECT_NE(okno->ws.metodaRRT, nullptr);
    }
    EXPECT_EQ(okno->ws.slotRRT.drzeno, 0);
    ++okno->ws.slotRRT.drzeno; // held by a command of its own kind still running
    ui.odpovedi = {"0", "0"};
    okno->Button9Click();
    EXPECT_EQ(ui.otazky.size(), 2U); // refused before asking
    --okno->ws.slotRRT.drzeno;

    // The model already chosen: nothing changes, a replay goes on.
    okno->Button11Click();
    const TModel* model = okno->ws.model.get();
    okno->RadioButton10Click();
    EXPECT_EQ(okno->ws.model.get(), model);
    EXPECT_NE(okno->ws.cestaRRT, nullptr);
    EXPECT_TRUE(okno->Timer1->isActive());

    okno->RadioButton12Click();
    EXPECT_EQ(okno->ws.cestaRRT, nullptr);
    EXPECT_EQ(okno->ws.metodaRRT, nullptr);
    EXPECT_EQ(okno->ws.startRRT, nullptr);
    EXPECT_NE(okno->ws.grafViditelnosti, nullptr); // a point planner keeps its graph
    EXPECT_NE(okno->ws.cestaGV, nullptr);

    HledejBlizkyCilRRT();
    ui.odpovedi = {"1000", "1000"};
    okno->NEW1Click();
    EXPECT_EQ(okno->ws.grafViditelnosti, nullptr);
    EXPECT_EQ(okno->ws.metodaRRT, nullptr);
    EXPECT_EQ(okno->ws.cilRRT, nullptr);
    EXPECT_NE(okno->ws.cestaRRT, nullptr);
    EXPECT_NE(okno->ws.cestaGV, nullptr);
}

// A field outside its range ends the command with a message naming it, before anything is asked,
// discarded or enlarged.
TEST_F(OknoTest, PoleMimoRozsah) {
    HledejBlizkyCilRRT();
    const TCesta* cesta = okno->ws.cestaRRT.get();
    const std::size_t otazek = ui.otazky.size();
    const struct {
        QLineEdit* pole;
        const char* text;
        const char* nazev;
    } pripady[] = {
        {okno->Edit6, "1000000000", "Doba akce:"},
        {okno->Edit6, "0", "Doba akce:"},
        {okno->Edit6, "1073741824", "Doba akce:"},
        {okno->Edit6, "abc", "Doba akce:"},
        {okno->Edit7, "0", "Max. vzdálenost cíle:"},
        {okno->Edit7, "1E300", "Max. vzdálenost cíle:"},
        {okno->Edit38, "-1", "Max. vzdálenost cíle:"},
        {okno->Edit5, "-3", "Vzdálenost od překážek:"},
        {okno->Edit5, "1E300", "Vzdálenost od překážek:"},
    };
    for (const auto& p : pripady) {
        const QString puvodni = p.pole->text();
        p.pole->setText(QString::fromUtf8(p.text));
        ui.zpravy.clear();
        ui.odpovedi = {"0", "0"};
        if (p.pole == okno->Edit5) {
            okno->Button8Click();
        } else {
            okno->Button9Click();
        }
        ASSERT_EQ(ui.zpravy.size(), 1U) << p.text;
        EXPECT_EQ(ui.zpravy[0].rfind(std::string("Hodnota pole \"") + p.nazev + "\" musí být", 0),
                  0U)
            << ui.zpravy[0];
        p.pole->setText(puvodni);
    }
    EXPECT_EQ(ui.otazky.size(), otazek);
    EXPECT_EQ(okno->ws.cestaRRT.get(), cesta);
    EXPECT_EQ(okno->ws.grafViditelnosti, nullptr);
    EXPECT_EQ(okno->ws.scena->zvetseni, 0);
}

// A heading far outside ±π: one run, no storm of messages.
TEST_F(OknoTest, VelkyUhelBezBoureZprav) {
    okno->ws.scena->start = {100, 100};
    okno->ws.scena->cil = {103, 100};
    okno->Edit6->setText("1");
    ui.odpovedi = {"200", "200"};
    okno->Button9Click();
    EXPECT_EQ(ui.zpravy.size(), 1U);
}

TEST_F(OknoTest, NovaScenaNesmyslneRozmery) {
    const TScene* pred = okno->ws.scena.get();
    for (const char* rozmer : {"-5", "0", "1", "1,5", "1E300", "100001"}) {
        ui.zpravy.clear();
        ui.odpovedi = {std::string(rozmer), "500"};
        okno->NEW1Click();
        ui.odpovedi = {"500", std::string(rozmer)};
        okno->NEW1Click();
        EXPECT_EQ(ui.zpravy.size(), 2U) << rozmer;
    }
    EXPECT_EQ(ui.zpravy[0], "Hodnota pole \"X-axis:\" musí být číslo od 2 do 100000.");
    EXPECT_EQ(ui.zpravy[1], "Hodnota pole \"Y-axis:\" musí být číslo od 2 do 100000.");
    EXPECT_EQ(okno->ws.scena.get(), pred);
    EXPECT_EQ(Text(okno->StatusBar1[0]), "1000 X 1000");
    ui.odpovedi = {"2", "100000"};
    okno->NEW1Click();
    EXPECT_EQ(okno->ws.scena->vyska, 99999);
}

// Random bytes, a NaN size and a folder: one message, and the scene, the scale and the planners
// stay as they were.
TEST_F(OknoTest, NactiNesmyslNechaScenu) {
    PridejObdelnik(*okno->ws.scena, 400, 400, 600, 600);
    okno->Button8Click();
    meritko = 1.5;
    RandSeed(5);
    std::vector<char> nahodne(5000);
    for (char& c : nahodne) {
        c = static_cast<char>(Random(256));
    }
    std::ofstream(Soubor("nahodne.sce"), std::ios::binary).write(nahodne.data(), 5000);
    TScene nan(std::numeric_limits<double>::quiet_NaN(), 500);
    nan.Uloz(Soubor("nan.sce"));
    fs::create_directory(Soubor("slozka.sce"));
    const TScene* pred = okno->ws.scena.get();
    for (const char* jmeno : {"nahodne.sce", "nan.sce", "slozka.sce"}) {
        ui.zpravy.clear();
        ui.soubory = {Soubor(jmeno)};
        okno->Open1Click();
        ASSERT_EQ(ui.zpravy.size(), 1U) << jmeno;
        EXPECT_EQ(ui.zpravy[0].find("basic_"), std::string::npos) << ui.zpravy[0];
        EXPECT_EQ(okno->ws.scena.get(), pred);
        EXPECT_EQ(meritko, 1.5);
        EXPECT_NE(okno->ws.grafViditelnosti, nullptr);
    }
    EXPECT_EQ(Text(okno->StatusBar1[0]), "1000 X 1000");
}

TEST_F(OknoTest, ZmenseniNikdyNezvetsi) {
    meritko = 0.05;
    okno->Zoom2Click();
    EXPECT_EQ(meritko, 0.05);
    meritko = 0.15;
    okno->Zoom2Click();
    EXPECT_EQ(meritko, 0.1);
    meritko = 99.95;
    okno->Zoom1Click();
    EXPECT_EQ(meritko, nejvetsiMeritko);
}

TEST_F(OknoTest, VyberPrekazkyKlavesnici) {
    PridejObdelnik(*okno->ws.scena, 100, 100, 150, 150);
    PridejObdelnik(*okno->ws.scena, 200, 100, 250, 150);
    okno->TabSheet1Show();
    okno->Refresh1Click();
    // The list gaining the focus makes its first row current without selecting it: no highlight.
    okno->ListBox1->selectionModel()->setCurrentIndex(okno->ListBox1->model()->index(0, 0),
                                                      QItemSelectionModel::NoUpdate);
    EXPECT_EQ(Pixel(125, 125), qRgb(255, 0, 0));
    okno->ListBox1->setCurrentRow(1); // as the arrow keys do, without a click
    EXPECT_EQ(Pixel(225, 125), qRgb(0, 0, 255));
    EXPECT_EQ(Pixel(125, 125), qRgb(255, 0, 0));
}

TEST_F(OknoTest, GenetickyAlgoritmusZOkna) {
    RandSeed(4);
    PridejObdelnik(*okno->ws.scena, 400, 300, 600, 700);
    okno->ws.scena->start = {100, 500};
    okno->ws.scena->cil = {900, 500};
    okno->Button7Click();
    EXPECT_EQ(okno->ws.scena->zvetseni, 10);
    ASSERT_NE(okno->ws.cestaGA, nullptr);
    ASSERT_NE(okno->ws.metodaGA, nullptr);
    EXPECT_EQ(okno->ws.scena->start, (TBod{100, 500}));
    const std::string stav = Text(okno->StatusBar1[2]);
    EXPECT_EQ(stav.rfind("Doba výpočtu pomocí GA: ", 0), 0U) << stav;
    EXPECT_EQ(stav.substr(stav.size() - 2), " s");
    EXPECT_TRUE(ui.zpravy.empty()); // no message box
    EXPECT_EQ(ui.behy, std::vector<std::string>{"GA"});
    ASSERT_FALSE(ui.prubehy.empty());
    EXPECT_EQ(ui.prubehy.back().limit, 15);
    EXPECT_EQ(ui.prubehy.back().popis.rfind("generace ", 0), 0U);
    const TSegment& prvni = *okno->ws.cestaGA->segmenty[0];
    EXPECT_TRUE(
        CernaPoblize(NaPixel((prvni.x1 + prvni.x2) / 2, 1), NaPixel((prvni.y1 + prvni.y2) / 2, 1)));

    // The population: drawn, saved as "GA.pop" and loaded again.
    okno->Button21Click();
    okno->Button22Click();
    ASSERT_TRUE(fs::exists(Soubor("GA.pop")));
    EXPECT_EQ(fs::file_size(Soubor("GA.pop")), 50 * 4808U);
    okno->Button23Click();
    EXPECT_EQ(okno->ws.metodaGA->populace->chromozomy[0].first, "load");

    // From the saved population, with a limit of 0: no path, the time still shown.
    okno->CheckBox7->setChecked(true);
    okno->casovyLimitGA = "00:00:00";
    okno->StatusBar1[2]->clear();
    okno->Button7Click();
    EXPECT_EQ(okno->ws.cestaGA, nullptr);
    EXPECT_EQ(okno->ws.metodaGA->populace->chromozomy[0].first, "load");
    EXPECT_EQ(Text(okno->StatusBar1[2]).rfind("Doba výpočtu pomocí GA: ", 0), 0U);
}

TEST_F(OknoTest, GenetickyAlgoritmusSpatneParametry) {
    RandSeed(4);
    okno->ws.scena->start = {100, 500};
    okno->ws.scena->cil = {200, 500};
    okno->Button7Click();
    const TMetodaGA* metoda = okno->ws.metodaGA.get();
    ASSERT_NE(metoda, nullptr);
    const struct {
        QLineEdit* pole;
        const char* text;
    } pripady[] = {
        {okno->poleGA.pocetParu, "26"},         {okno->poleGA.pocetParu, "0"},
        {okno->poleGA.pocetParu, "51"},         {okno->poleGA.pstKrizeni, "1,5"},
        {okno->poleGA.pocetChromozomu, "5000"}, {okno->poleGA.minGenu, "7"},
        {okno->poleGA.maxGenu, "299"},          {okno->Edit10, "-1"},
        {okno->poleGA.vahaDelky, "abc"},
    };
    for (const auto& p : pripady) {
        const QString puvodni = p.pole->text();
        p.pole->setText(QString::fromUtf8(p.text));
        ui.zpravy.clear();
        okno->Button7Click();
        EXPECT_EQ(ui.zpravy.size(), 1U) << p.text;
        EXPECT_EQ(okno->ws.metodaGA.get(), metoda) << p.text;
        p.pole->setText(puvodni);
    }
    // A saved population too small for the pairs: a message, no endless selection.
    TPopulace mala(5, *okno->ws.scena, 1, 5);
    mala.Uloz(Soubor("GA.pop"));
    okno->CheckBox7->setChecked(true);
    ui.zpravy.clear();
    okno->Button7Click();
    EXPECT_EQ(okno->ws.cestaGA, nullptr);
    EXPECT_EQ(ui.zpravy, (std::vector<std::string>{
                             "Výběr rodičů: 24 párů nelze vybrat z populace o 5 chromozomech (je "
                             "třeba alespoň 48).",
                             "Cesta nenalezena"}));
}

// Without a GA the population buttons say why they do nothing; a GA that ends at its limit says
// it found nothing, and the saved population's file is named in full.
TEST_F(OknoTest, PopulaceBezGAANenalezenaCesta) {
    okno->Button22Click();
    okno->Button23Click();
    const std::string bezPopulace =
        "Populace zatím není: nejdříve spusťte genetický algoritmus (\"Hledat cestu\").";
    EXPECT_EQ(ui.zpravy, (std::vector<std::string>{bezPopulace, bezPopulace}));
    EXPECT_FALSE(fs::exists(Soubor("GA.pop")));

    okno->casovyLimitGA = "00:00:00";
    ui.zpravy.clear();
    okno->Button7Click();
    EXPECT_EQ(okno->ws.cestaGA, nullptr);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nenalezena"});
    EXPECT_EQ(Text(okno->StatusBar1[2]).rfind("Doba výpočtu pomocí GA: ", 0), 0U);

    okno->Button22Click();
    EXPECT_EQ(Text(okno->StatusBar1[2]),
              "Populace uložena do " + (fs::current_path() / "GA.pop").string());
    okno->Button23Click();
    EXPECT_EQ(Text(okno->StatusBar1[2]),
              "Populace načtena ze souboru " + (fs::current_path() / "GA.pop").string());
}

TEST_F(OknoTest, GenetickyAlgoritmusZastaveni) {
    PridejObdelnik(*okno->ws.scena, -10, 400, 1010, 600);
    okno->ws.scena->start = {100, 100};
    okno->ws.scena->cil = {100, 900};
    okno->casovyLimitGA = "01:00:00";
    int udalosti = 0;
    ui.priZpracovaniUdalosti = [&] {
        if (++udalosti == 3) {
            okno->ButtonZastavit->click();
        }
    };
    okno->Button7Click();
    EXPECT_EQ(udalosti, 3);
    EXPECT_EQ(okno->ws.cestaGA, nullptr);
    EXPECT_NE(okno->ws.metodaGA->populace, nullptr);
    EXPECT_EQ(okno->ws.scena->start, (TBod{100, 100}));
    EXPECT_EQ(Text(okno->StatusBar1[2]).rfind("Doba výpočtu pomocí GA: ", 0), 0U);
}

// The sampling search from the window, in one thread (drawing its trees) and in two.
TEST_F(OknoTest, VzorkovaniZOkna) {
    okno->ws.scena->start = {100, 500};
    okno->ws.scena->cil = {160, 500};
    for (const bool dveVlakna : {false, true}) {
        okno->CheckBox6->setChecked(dveVlakna);
        ui.zpravy.clear();
        ui.odpovedi = {"0", "0"};
        okno->Button12Click();
        EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nalezena"}) << dveVlakna;
        ASSERT_NE(okno->ws.cestaA, nullptr);
        EXPECT_FALSE(okno->ws.cestaA->segmenty.front()->akce.empty());
    }
    EXPECT_EQ(ui.behy.back(), "Vzorkování");
    okno->Button13Click();
    okno->Button14Click();
    okno->Button15Click();
    EXPECT_TRUE(okno->Timer1->isActive());
    // A new model discards the path that holds the old one's actions, and the replay.
    okno->RadioButton12Click();
    EXPECT_EQ(okno->ws.cestaA, nullptr);
    EXPECT_EQ(okno->ws.metodaA, nullptr);
    EXPECT_FALSE(okno->Timer1->isActive());
}

// Two workers, an unreachable goal and an hour's limit: the window keeps processing events while
// it waits, and the stop button ends both workers as the limit would.
TEST_F(OknoTest, VzorkovaniDveVlaknaZastaveni) {
    PridejObdelnik(*okno->ws.scena, -10, 400, 1010, 600);
    okno->ws.scena->start = {100, 200};
    okno->ws.scena->cil = {100, 800};
    okno->casovyLimitA = "01:00:00";
    okno->CheckBox6->setChecked(true);
    okno->StatusBar1[2]->setText("pred");
    int udalosti = 0;
    QRgb znacka = 0;
    ui.priZpracovaniUdalosti = [&] {
        if (++udalosti == 3) {
            // The trees are not drawn while the workers grow them: no refresh happens.
            okno->Image1->obraz.setPixel(1, 1, qRgb(1, 2, 3));
            okno->Button13Click();
            znacka = Pixel(1, 1);
            okno->ButtonZastavit->click();
        }
    };
    ui.odpovedi = {"0", "0"};
    okno->Button12Click();
    EXPECT_GE(udalosti, 3);
    EXPECT_EQ(znacka, qRgb(1, 2, 3));
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nenalezena"});
    EXPECT_EQ(okno->ws.cestaA, nullptr);
    EXPECT_EQ(Text(okno->StatusBar1[2]), "pred"); // the command shows no time
    ASSERT_FALSE(ui.prubehy.empty());
    EXPECT_EQ(ui.prubehy.back().limit, 3600);
}

TEST_F(OknoTest, VzorkovaniSpatnePole) {
    okno->Edit4->setText("0");
    ui.odpovedi = {"0", "0"};
    okno->Button12Click();
    EXPECT_TRUE(ui.otazky.empty());
    ASSERT_EQ(ui.zpravy.size(), 1U);
    EXPECT_EQ(ui.zpravy[0], "Hodnota pole \"Doba akce:\" musí být celé číslo od 1 do 1000.");
}

// A run with a limit shows its time in the bar; one without shows a busy bar and its time in
// the panel.
TEST_F(OknoTest, StavBehuVPaneluAVPruhu) {
    okno->UkazBeh({"RRT", "uzlů: 5", 3.24, 30});
    EXPECT_EQ(Text(okno->StatusBar1[2]), "RRT: uzlů: 5");
    EXPECT_EQ(okno->ProgressBar1->format().toStdString(), "3,2 / 30,0 s");
    EXPECT_EQ(okno->ProgressBar1->maximum(), 1000);
    okno->UkazBeh({"Transformace › Podcíl", "2 z 7", 12, 0});
    EXPECT_EQ(Text(okno->StatusBar1[2]), "12,0 s · Transformace › Podcíl: 2 z 7");
    EXPECT_EQ(okno->ProgressBar1->maximum(), 0);
}

// --- "Trans." -----------------------------------------------------------------------------

class TransformaceOknoTest : public OknoTest {
protected:
    // A wall across the scene with a gap in the middle; the car from its lower left to its upper
    // right, both headed along x.
    void ScenaSeZdi() {
        RandSeed(7);
        PridejObdelnik(*okno->ws.scena, 450, 0, 550, 380);
        PridejObdelnik(*okno->ws.scena, 450, 620, 550, 999);
        okno->ws.scena->start = {150, 300};
        okno->ws.scena->cil = {850, 700};
        ui.odpovedi = {"0", "0"};
    }
};

TEST_F(TransformaceOknoTest, NalezenaCestaSeZobraziPrehrajeAZmenouModeluZmizi) {
    ScenaSeZdi();
    okno->Button1Click();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nalezena"});
    ASSERT_NE(okno->ws.cestaTrans, nullptr);
    ASSERT_NE(okno->ws.transformace, nullptr);
    EXPECT_TRUE(JeProjizdna(okno->ws.cestaTrans.get()));
    const std::string doba = Text(okno->StatusBar1[2]);
    EXPECT_EQ(doba.rfind("Doba výpočtu pomocí GA a transformace: ", 0), 0U) << doba;
    EXPECT_EQ(doba.substr(doba.size() - 2), " s");
    ASSERT_FALSE(ui.behy.empty());
    EXPECT_EQ(ui.behy.back(), "Transformace");
    // Its parameters came from the tab: the transformation's own GA defaults among them.
    EXPECT_EQ(okno->ws.transformace->parametry.parametryGA.pocetParu, 1);
    EXPECT_DOUBLE_EQ(okno->ws.transformace->parametry.parametryGA.pstZkraceni, 0.79);
    EXPECT_DOUBLE_EQ(okno->ws.transformace->parametry.maxDelkaHrany, 300);
    EXPECT_TRUE(okno->ws.transformace->parametry.viceVlaken);

    okno->Button5Click();
    EXPECT_TRUE(okno->Timer1->isActive());
    for (int i = 0; i < 10; ++i) {
        okno->Timer1Timer();
    }
    okno->Image1->obraz.setPixel(1, 1, qRgb(1, 2, 3));
    okno->Button6Click();
    okno->Button2Click();
    EXPECT_EQ(Pixel(1, 1), qRgb(1, 2, 3)); // drawn over the picture, no refresh
    const TSegment& prvni = *okno->ws.cestaTrans->segmenty[0];
    EXPECT_TRUE(CernaPoblize(NaPixel(prvni.x1, meritko), NaPixel(prvni.y1, meritko)));

    // Another robot: the path of the old one's actions goes, its replay first.
    okno->RadioButton12Click();
    EXPECT_EQ(okno->ws.cestaTrans, nullptr);
    EXPECT_EQ(okno->ws.transformace, nullptr);
    EXPECT_FALSE(okno->Timer1->isActive());
    okno->Button5Click();
    okno->Button6Click();
    okno->Button2Click();
    EXPECT_FALSE(okno->Timer1->isActive());
}

// Stopped after the polyline: a failed transformation. The path stays with no action; its
// polyline can still be drawn.
TEST_F(TransformaceOknoTest, ZastavenaTransformaceJeNenalezenaACestaZustane) {
    ScenaSeZdi();
    okno->CheckBox1->setChecked(false);
    ui.priZpracovaniUdalosti = [&] {
        if (!ui.prubehy.empty() && ui.prubehy.back().Stav().find("Podcíl") != std::string::npos) {
            okno->ButtonZastavit->click();
        }
    };
    okno->Button1Click();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nenalezena"});
    ASSERT_NE(okno->ws.cestaTrans, nullptr);
    EXPECT_FALSE(JeProjizdna(okno->ws.cestaTrans.get()));
    EXPECT_TRUE(okno->ws.cestaTrans->segmenty[0]->k1);
    okno->Refresh1Click();
    okno->Button2Click();
    const TSegment& prvni = *okno->ws.cestaTrans->segmenty[0];
    EXPECT_TRUE(CernaPoblize(NaPixel(prvni.x2, meritko), NaPixel(prvni.y2, meritko)));
    EXPECT_FALSE(okno->ProbihaVypocet());
    EXPECT_TRUE(okno->Button1->isEnabled());
}

TEST_F(TransformaceOknoTest, SpatnaPoleNicNemeni) {
    ScenaSeZdi();
    const struct {
        QLineEdit* pole;
        const char* text;
    } pripady[] = {
        {okno->Edit35, "5"},
        {okno->Edit30, "4"},
        {okno->Edit33, "0"},
        {okno->Edit57, "-1"},
        {okno->Edit31, "x"},
        {okno->poleGATrans.pocetParu, "26"},
        {okno->poleGATrans.pstZkraceni, "2"},
    };
    for (const auto& p : pripady) {
        const QString puvodni = p.pole->text();
        p.pole->setText(QString::fromUtf8(p.text));
        ui.zpravy.clear();
        okno->Button1Click();
        EXPECT_EQ(ui.zpravy.size(), 1U) << p.text;
        EXPECT_EQ(ui.otazky.size(), 0U) << p.text; // refused before asking
        EXPECT_EQ(okno->ws.transformace, nullptr);
        p.pole->setText(puvodni);
    }
    EXPECT_EQ(ui.zpravy.back(), "Hodnota pole \"Pst. úhlů s. a c.:\" musí být číslo od 0 do 1.");
}

// --- "Příp. graf" -------------------------------------------------------------------------

// The same query twice: the first from the genetic algorithm, stored; the second from the graph.
// An unknown obstacle across the only gap makes the robot wait there.
TEST_F(TransformaceOknoTest, PripadovyGrafSeUciACekaUNeznamePrekazky) {
    ScenaSeZdi();
    okno->Button34Click();
    EXPECT_EQ(Text(okno->Button34), "Uložit překážku");
    for (const auto& [x, y] : {std::pair{490, 370}, {510, 370}, {510, 630}, {490, 630}}) {
        Klikni(x, y);
    }
    okno->Button34Click();
    EXPECT_EQ(Text(okno->Button34), "Vložit neznámou překážku");
    ASSERT_NE(okno->ws.neznamaPrekazka, nullptr);
    EXPECT_EQ(okno->ws.neznamaPrekazka->pocet, 4);
    EXPECT_EQ(okno->ws.scena->prekazky.size(), 2U); // no planner sees it
    EXPECT_EQ(okno->ws.pocetZadanychBodu, 0);

    okno->Button16Click();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nalezena"});
    ASSERT_NE(okno->ws.pripadovyGraf, nullptr);
    EXPECT_EQ(okno->ws.pripadovyGraf->zdroj, 'U');
    EXPECT_DOUBLE_EQ(okno->ws.pripadovyGraf->blizkost, 5);
    EXPECT_EQ(okno->ws.pripadovyGraf->pocetBodu, 40);
    EXPECT_FALSE(okno->ws.pripadovyGraf->hrany.empty());
    double cekani = 0;
    for (const auto& seg : okno->ws.cestaPG->segmenty) {
        cekani += seg->cekani;
    }
    EXPECT_EQ(cekani, okno->ws.celkovaDobaCekani);
    EXPECT_GE(cekani, 5000); // the seeded draw waits
    EXPECT_EQ(Text(okno->LabelCekani),
              "Celková doba čekání: " +
                  IntToStr(static_cast<long long>(std::round(okno->ws.celkovaDobaCekani))));

    // A later change of the fields does not reach the graph.
    okno->Edit36->setText("50");
    ui.zpravy.clear();
    ui.odpovedi = {"0", "0"};
    okno->Button16Click();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nalezena"});
    EXPECT_EQ(okno->ws.pripadovyGraf->zdroj, 'C');
    EXPECT_DOUBLE_EQ(okno->ws.pripadovyGraf->blizkost, 5);
    EXPECT_EQ(okno->JmenoSnimku(45000.5), "_snapshot_2_500000.bmp");

    okno->Image1->obraz.setPixel(1, 1, qRgb(1, 2, 3));
    okno->Button17Click();
    okno->Button36Click();
    EXPECT_EQ(Pixel(1, 1), qRgb(1, 2, 3));
    const TCaseUzel& u = *okno->ws.pripadovyGraf->uzly[0];
    EXPECT_TRUE(CernaPoblize(NaPixel(u.x + 3, meritko), NaPixel(u.y, meritko)));

    // Forgetting with the fields: nothing is old yet; a bad field changes nothing.
    const std::size_t hran = okno->ws.pripadovyGraf->hrany.size();
    okno->Button33Click();
    EXPECT_EQ(okno->ws.pripadovyGraf->hrany.size(), hran);
    okno->Edit39->setText("-1");
    ui.zpravy.clear();
    okno->Button33Click();
    EXPECT_EQ(ui.zpravy.size(), 1U);

    // "Zrušit graf": graph and obstacle go, the total starts again; the label waits for the next
    // waiting.
    const std::string popisek = Text(okno->LabelCekani);
    okno->Button31Click();
    EXPECT_EQ(okno->ws.pripadovyGraf, nullptr);
    EXPECT_EQ(okno->ws.neznamaPrekazka, nullptr);
    EXPECT_EQ(okno->ws.celkovaDobaCekani, 0);
    EXPECT_EQ(Text(okno->LabelCekani), popisek);
    EXPECT_NE(okno->ws.cestaPG, nullptr);
    EXPECT_EQ(okno->JmenoSnimku(45000.5), "_snapshot__500000.bmp");

    // Without a graph a bad field is still reported, as by every command.
    ui.zpravy.clear();
    okno->Button33Click();
    EXPECT_EQ(ui.zpravy.size(), 1U);
}

// Stopped as soon as the query runs: nothing found, nothing stored, the query still counted.
TEST_F(TransformaceOknoTest, ZastavenyDotazPripadovehoGrafu) {
    ScenaSeZdi();
    ui.priZpracovaniUdalosti = [&] {
        if (!ui.behy.empty()) {
            okno->ButtonZastavit->click();
        }
    };
    okno->Button16Click();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nenalezena"});
    ASSERT_EQ(ui.behy, std::vector<std::string>{"Případový graf"});
    ASSERT_NE(okno->ws.pripadovyGraf, nullptr);
    EXPECT_EQ(okno->ws.pripadovyGraf->pocetHledani, 1);
    EXPECT_TRUE(okno->ws.pripadovyGraf->hrany.empty());
    EXPECT_FALSE(okno->ProbihaVypocet());
}

TEST_F(TransformaceOknoTest, NeznamaPrekazkaZMalaBoduAZmenaModelu) {
    okno->Button34Click();
    Klikni(100, 100);
    Klikni(200, 100);
    okno->Button34Click();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Prekazka nebyla pridana"});
    EXPECT_EQ(okno->ws.neznamaPrekazka, nullptr);
    EXPECT_EQ(okno->ws.pocetZadanychBodu, 0);
    // Any click destroys the obstacle there is.
    okno->Button34Click();
    for (const auto& [x, y] : {std::pair{100, 100}, {200, 100}, {150, 200}}) {
        Klikni(x, y);
    }
    okno->Button34Click();
    ASSERT_NE(okno->ws.neznamaPrekazka, nullptr);
    okno->Button34Click();
    EXPECT_EQ(okno->ws.neznamaPrekazka, nullptr);
    okno->Button34Click();

    // The graph learned with one robot goes when another one is chosen.
    ScenaSeZdi();
    okno->Button16Click();
    ASSERT_NE(okno->ws.pripadovyGraf, nullptr);
    okno->RadioButton11Click();
    EXPECT_EQ(okno->ws.pripadovyGraf, nullptr);
    EXPECT_EQ(okno->ws.cestaPG, nullptr);
}

// --- "Testy" ------------------------------------------------------------------------------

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
        {okno->Button24, "Generovat"},
        {okno->Button26, "Zobrazit"},
        {okno->Button25, "Uložit"},
        {okno->Button27, "Načíst"},
        {okno->Button28, "Test 1"},
        {okno->Button29, "Test 2"},
        {okno->Button32, "Test 3"},
        {okno->Button35, "Test 4"},
        {okno->ButtonGenerovatPrekazky, "Generovat př."},
        {okno->RadioButton7, "Holonomní"},
        {okno->RadioButton8, "Automobil"},
        {okno->RadioButton9, "Tahač"},
        {okno->RadioButton13, "Difer. řízení"},
    };
    for (const auto& t : tlacitka) {
        EXPECT_EQ(t.tlacitko->text().toStdString(), t.titulek);
    }
    EXPECT_TRUE(okno->RadioButton7->isChecked());
    EXPECT_EQ(okno->Edit26->text().toStdString(), "10");
    EXPECT_EQ(okno->EditPocetPrekazek->text().toStdString(), "1");
    // The commands that replace the set or the scene's obstacles, or run a test, wait for a
    // run.
    const auto& hlidane = okno->HlidaneOvladace();
    for (QWidget* w : std::initializer_list<QWidget*>{
             okno->Button24, okno->Button27, okno->Button28, okno->Button29, okno->Button35,
             okno->ButtonGenerovatPrekazky}) {
        EXPECT_NE(std::find(hlidane.begin(), hlidane.end(), w), hlidane.end());
    }
}

TEST_F(TestyOknoTest, GenerovatUlozitANacist) {
    RandSeed(3);
    PridejObdelnik(*okno->ws.scena, 400, 400, 600, 600);
    okno->Edit26->setText("4");
    okno->RadioButton9->setChecked(true);
    okno->Button24Click();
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
        okno->Button25Click();
        EXPECT_EQ(fs::file_size(Soubor(p.soubor)), 200U) << p.soubor;
    }
    EXPECT_TRUE(ui.potvrzeni.empty());
    std::ofstream(Soubor("d.mn"), std::ios::binary) << "x";
    ui.soubory = {Soubor("d.mn")};
    ui.odpovediAnoNe = {false};
    okno->Button25Click();
    EXPECT_EQ(ui.potvrzeni, std::vector<std::string>{"Soubor d.mn existuje. Přepsat?"});
    EXPECT_EQ(fs::file_size(Soubor("d.mn")), 1U);

    // Loading selects the kind and shows the count.
    okno->RadioButton7->setChecked(true);
    okno->Edit26->setText("99");
    okno->ws.testovaciMnozina.reset();
    ui.soubory = {Soubor("a.mn")};
    okno->Button27Click();
    ASSERT_NE(okno->ws.testovaciMnozina, nullptr);
    EXPECT_TRUE(okno->RadioButton9->isChecked());
    EXPECT_EQ(okno->Edit26->text().toStdString(), "4");

    // A damaged file: a message, and the set in the window stays.
    const TestMnozina* pred = okno->ws.testovaciMnozina.get();
    ui.soubory = {Soubor("d.mn")};
    okno->Button27Click();
    EXPECT_EQ(ui.zpravy,
              std::vector<std::string>{"Neúplný záznam na konci souboru: " + Soubor("d.mn")});
    EXPECT_EQ(okno->ws.testovaciMnozina.get(), pred);
    EXPECT_TRUE(okno->RadioButton9->isChecked());
}

TEST_F(TestyOknoTest, TestBezMnoziny) {
    for (QPushButton* b : {okno->Button28, okno->Button29, okno->Button35}) {
        ui.zpravy.clear();
        b->click();
        EXPECT_EQ(ui.zpravy,
                  std::vector<std::string>{"Nejdříve je nutné vytvořit testovací množinu"});
    }
    Mnozina(typHolonomni, {{100, 100}});
    ui.zpravy.clear();
    okno->Button29Click();
    EXPECT_EQ(ui.zpravy,
              std::vector<std::string>{"Testovací množina musí mít alespoň dvě konfigurace"});
    EXPECT_FALSE(fs::exists(Soubor("Testlog_porovnani_GA_GV.txt")));
}

TEST_F(TestyOknoTest, Test2ZOkna) {
    RandSeed(5);
    PridejObdelnik(*okno->ws.scena, 400, 400, 600, 600);
    Mnozina(typHolonomni, {{100, 100}, {900, 900}, {100, 900}});
    okno->Edit10->setText("5");
    okno->Button29Click();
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
    okno->nejdelsiBehRRTTestu = 0;
    okno->Button35Click();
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
            blokovano = !okno->Button24->isEnabled() && !okno->Button27->isEnabled();
            okno->ButtonZastavit->click();
        }
    };
    ui.zpravy.clear();
    okno->Button35Click();
    EXPECT_TRUE(blokovano);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Test 4 zastaven"});
    EXPECT_EQ(Radky(Soubor("Testlog_4_RRT_Z.txt")).size(), 2U);
    EXPECT_TRUE(okno->Button24->isEnabled());
}

// An empty "Semínko:" gets the seed the test drew; the same seed repeats the same runs, and a
// bad one ends the command before anything is made.
TEST_F(TestyOknoTest, SeminkoTestuOpakujeBehy) {
    Mnozina(typAuto, {{100, 100}, {500, 300}});
    // No cap on a run: each ends by finding its path, never by the clock.
    ASSERT_TRUE(std::isinf(okno->nejdelsiBehRRTTestu));
    ASSERT_TRUE(okno->EditSeminko->text().isEmpty());
    const auto behy = [&] {
        okno->Button35Click();
        std::vector<std::string> bezCasu;
        for (TVysledekDvojice v : NactiVysledky(Soubor(SouborVysledku(4).c_str()))) {
            v.sekund = 0;
            bezCasu.push_back(RadekVysledku(v));
        }
        return bezCasu;
    };
    const std::vector<std::string> prvni = behy();
    const std::string seminko = okno->EditSeminko->text().toStdString();
    EXPECT_FALSE(seminko.empty());
    EXPECT_EQ(prvni.size(), 4U);
    EXPECT_EQ(behy(), prvni);
    EXPECT_EQ(okno->EditSeminko->text().toStdString(), seminko);

    okno->EditSeminko->setText("-1");
    ui.zpravy.clear();
    ui.behy.clear();
    okno->Button35Click();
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
    okno->Button32Click();
    EXPECT_EQ(ui.zpravy.back(), "Test 3 dokončen");
    ASSERT_NE(okno->ws.pripadovyGraf, nullptr);
    EXPECT_EQ(okno->ws.pripadovyGraf->parametry.model, okno->ws.testovaciMnozina->model.get());
    EXPECT_EQ(okno->ws.pripadovyGraf->parametry.obraz, nullptr);
    EXPECT_EQ(okno->ws.pripadovyGraf->pocetHledani, 2);
    EXPECT_EQ(Radky("Testlog_3_CG.txt").size(), 3U);
    EXPECT_EQ(Radky("Testlog_3_GATRpar.txt").size(), 3U);
    EXPECT_EQ(Text(okno->StatusBar1[2]).rfind("Doba výpočtu testu 3: ", 0), 0U);
    okno->Button32Click(); // the same graph goes on learning
    EXPECT_EQ(okno->ws.pripadovyGraf->pocetHledani, 4);

    // Another set loaded: the graph held the old set's model, so it goes.
    TestMnozina tahace;
    tahace.typ = typTahac;
    tahace.konfigurace.push_back(std::make_unique<TKonfiguraceTahac>(150, 300, 0, 0, 0));
    tahace.konfigurace.push_back(std::make_unique<TKonfiguraceTahac>(850, 700, 0, 0, 0));
    tahace.Uloz(Soubor("tahace.mn"));
    ui.soubory = {Soubor("tahace.mn")};
    okno->Button27Click();
    EXPECT_EQ(okno->ws.testovaciMnozina->typ, typTahac);
    EXPECT_EQ(okno->ws.pripadovyGraf, nullptr);

    // A graph of the car searched for the tractor's set: refused.
    okno->ws.scena->start = {150, 300};
    okno->ws.scena->cil = {850, 700};
    ui.odpovedi = {"0", "0"};
    okno->Button16Click();
    ASSERT_NE(okno->ws.pripadovyGraf, nullptr);
    ui.zpravy.clear();
    okno->Button32Click();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Případový graf patří jinému robotu. Zrušte jej "
                                                  "tlačítkem \"Zrušit graf\"."});
    EXPECT_EQ(okno->ws.pripadovyGraf->pocetHledani, 1);
}

TEST_F(TestyOknoTest, GenerovatPrekazky) {
    RandSeed(8);
    okno->EditPocetPrekazek->setText("3");
    okno->ButtonGenerovatPrekazkyClick();
    EXPECT_EQ(okno->ws.scena->prekazky.size(), 3U);
    EXPECT_EQ(Seznam().size(), 3U);
    okno->EditPocetPrekazek->setText("0");
    okno->ButtonGenerovatPrekazkyClick();
    EXPECT_EQ(okno->ws.scena->prekazky.size(), 3U);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{
                             "Hodnota pole \"Generovat př.\" musí být celé číslo od 1 do 1000."});
}

} // namespace
