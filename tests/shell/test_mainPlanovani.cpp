// The planners of the tabs "HolR." and "NeholR." from the window, and the found path's figures.

#include "OknoTest.h"

#include <fstream>
#include <functional>
#include <iterator>

namespace {

TEST_F(OknoTest, GrafViditelnostiZOkna) {
    PridejObdelnik(*okno->ws.scena, 400, 400, 600, 600);
    okno->ws.scena->start = {300, 500};
    okno->ws.scena->cil = {700, 500};
    okno->panelGV->Edit5->setText("10");
    okno->panelGV->Button8Click();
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
    okno->panelGV->Button18Click();
    EXPECT_EQ(Pixel(393, 393), qRgb(0, 0, 0)); // an enlarged corner as a graph vertex

    // With A* and the goal boxed in nothing is drawn, and both times are still shown.
    PridejObdelnik(*okno->ws.scena, 650, 450, 750, 460);
    PridejObdelnik(*okno->ws.scena, 650, 540, 750, 550);
    PridejObdelnik(*okno->ws.scena, 650, 450, 660, 550);
    PridejObdelnik(*okno->ws.scena, 740, 450, 750, 550);
    okno->StatusBar1[2]->clear();
    okno->panelGV->Button8Click();
    EXPECT_EQ(okno->ws.cestaGV, nullptr);
    EXPECT_NE(Text(okno->StatusBar1[2]).find(" + "), std::string::npos);
    EXPECT_FALSE(CernaPoblize(mx, my));
    EXPECT_TRUE(ui.zpravy.empty());
}

// Every planner command refuses a start or goal in an obstacle with one message before it runs,
// and keeps the path it had; the robot's commands after asking for the headings.
TEST_F(OknoTest, StartVPrekazceOdmitnutKazdymPlanovacem) {
    PridejObdelnik(*okno->ws.scena, 400, 400, 600, 600);
    okno->ws.scena->start = {500, 500};
    okno->ws.scena->cil = {800, 800};
    const struct {
        const char* nazev;
        void (*prikaz)(TForm1&);
        const TCesta* (*cesta)(const TPracovniProstor&);
        bool robot;
    } pripady[] = {
        {"GV", [](TForm1& o) { o.panelGV->Button8Click(); },
         [](const TPracovniProstor& w) -> const TCesta* { return w.cestaGV.get(); }, false},
        {"GA", [](TForm1& o) { o.panelGA->Button7Click(); },
         [](const TPracovniProstor& w) -> const TCesta* { return w.cestaGA.get(); }, false},
        {"RRT", [](TForm1& o) { o.panelRRT->Button9Click(); },
         [](const TPracovniProstor& w) -> const TCesta* { return w.cestaRRT.get(); }, true},
        {"vzorkovani", [](TForm1& o) { o.panelVzorkovani->Button12Click(); },
         [](const TPracovniProstor& w) -> const TCesta* { return w.cestaA.get(); }, true},
        {"Trans.", [](TForm1& o) { o.panelTrans->Button1Click(); },
         [](const TPracovniProstor& w) -> const TCesta* { return w.cestaTrans.get(); }, true},
        {"Prip. graf", [](TForm1& o) { o.panelPripGraf->Button16Click(); },
         [](const TPracovniProstor& w) -> const TCesta* { return w.cestaPG.get(); }, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ui.zpravy.clear();
        ui.otazky.clear();
        if (p.robot) {
            ui.odpovedi = {"0", "0"};
        }
        p.prikaz(*okno);
        EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Start nebo cíl leží v překážce"});
        EXPECT_EQ(ui.otazky.size(), p.robot ? 2U : 0U);
        EXPECT_EQ(p.cesta(okno->ws), nullptr);
        EXPECT_FALSE(okno->ProbihaVypocet());
    }
    // A robot whose body crosses the obstacle's edge, its reference point outside.
    okno->ws.scena->start = {395, 500};
    ui.zpravy.clear();
    ui.odpovedi = {"0", "0"};
    okno->panelRRT->Button9Click();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Start nebo cíl leží v překážce"});
}

// A start outside the scene is refused by every planner command with one message before any
// heading is asked for or any outline enlarged, and the path it had stays.
TEST_F(OknoTest, StartMimoScenuOdmitnutKazdymPlanovacem) {
    okno->ws.scena->start = {-5, 500};
    okno->ws.scena->cil = {800, 800};
    const double zvetseni = okno->ws.scena->zvetseni;
    const struct {
        const char* nazev;
        void (*prikaz)(TForm1&);
    } pripady[] = {
        {"GV", [](TForm1& o) { o.panelGV->Button8Click(); }},
        {"GA", [](TForm1& o) { o.panelGA->Button7Click(); }},
        {"RRT", [](TForm1& o) { o.panelRRT->Button9Click(); }},
        {"vzorkovani", [](TForm1& o) { o.panelVzorkovani->Button12Click(); }},
        {"Trans.", [](TForm1& o) { o.panelTrans->Button1Click(); }},
        {"Prip. graf", [](TForm1& o) { o.panelPripGraf->Button16Click(); }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ui.zpravy.clear();
        ui.otazky.clear();
        ui.odpovedi = {"0", "0"};
        p.prikaz(*okno);
        EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Start nebo cíl leží mimo scénu"});
        EXPECT_TRUE(ui.otazky.empty());
        EXPECT_EQ(okno->ws.scena->zvetseni, zvetseni);
        EXPECT_FALSE(okno->ProbihaVypocet());
    }
}

// A found path's figures are shown and it saves as poses or as JSON; a discarded one does not.
TEST_F(OknoTest, MetrikyCestyAUlozeni) {
    PridejObdelnik(*okno->ws.scena, 400, 400, 600, 600);
    okno->ws.scena->start = {300, 500};
    okno->ws.scena->cil = {700, 500};
    okno->panelGV->Edit5->setText("10");
    okno->panelGV->Button8Click();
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
    okno->panelGV->Button8Click();
    ASSERT_EQ(okno->ws.cestaGV, nullptr);
    okno->UlozitCestu1->trigger();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Není nalezená cesta k uložení."});
}

// While "Cesta nalezena" is open, the figures line already shows the path just found, not the
// one before it.
TEST_F(OknoTest, ZpravaONalezeneCesteNadJejimiMetrikami) {
    okno->ws.scena->start = {100, 500};
    okno->ws.scena->cil = {160, 500};
    okno->panelGV->Button8Click();
    const std::string predchozi = Text(okno->PanelCesty);
    ASSERT_FALSE(predchozi.empty());
    const struct {
        const char* planovac;
        std::function<void()> spust;
    } pripady[] = {
        {"RRT",
         [&] {
             okno->panelRRT->Edit6->setText("1");
             okno->ws.scena->cil = {103, 500};
             okno->panelRRT->Button9Click();
         }},
        {"vzorkování",
         [&] {
             okno->ws.scena->cil = {160, 500};
             okno->panelVzorkovani->Button12Click();
         }},
    };
    for (const auto& p : pripady) {
        std::string priZprave;
        ui.priZprave = [&](const std::string&) { priZprave = Text(okno->PanelCesty); };
        ui.zpravy.clear();
        ui.odpovedi = {"0", "0"};
        p.spust();
        ASSERT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nalezena"}) << p.planovac;
        EXPECT_EQ(priZprave, Text(okno->PanelCesty)) << p.planovac;
        EXPECT_NE(priZprave, predchozi) << p.planovac;
    }
}

TEST_F(OknoTest, RRTZOknaNalezenoNenalezenoAPrehrani) {
    HledejBlizkyCilRRT();
    EXPECT_EQ(ui.otazky[0].titulek, "Konfigurace robotu při startu");
    EXPECT_EQ(ui.otazky[1].titulek, "Konfigurace robotu v cíli");
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nalezena"});
    ASSERT_NE(okno->ws.cestaRRT, nullptr);
    EXPECT_EQ(Text(okno->StatusBar1[2]).rfind("Doba výpočtu pomocí RRT: ", 0), 0U);
    EXPECT_GT(ui.zpracovaniUdalosti, 0); // the tree was drawn while the window stayed responsive
    okno->panelRRT->Button11Click();
    EXPECT_TRUE(okno->Timer1->isActive());
    okno->panelRRT->Button3Click();
    okno->panelRRT->Button4Click();

    // Not found within the limit.
    okno->panelRRT->casovyLimitRRT = "00:00:00";
    okno->ws.scena->cil = {800, 800};
    ui.odpovedi = {"0", "0"};
    okno->panelRRT->Button9Click();
    EXPECT_EQ(ui.zpravy.back(), "Cesta nenalezena");
    ASSERT_NE(okno->ws.cestaRRT, nullptr);
    EXPECT_FALSE(okno->Timer1->isActive()); // the new run stopped the replay

    // Cancelling a question leaves everything as it was, a running replay included.
    const TCesta* cesta = okno->ws.cestaRRT.get();
    okno->panelRRT->Button11Click();
    ui.odpovedi = {"0", std::nullopt};
    okno->panelRRT->Button9Click();
    EXPECT_EQ(okno->ws.cestaRRT.get(), cesta);
    EXPECT_TRUE(okno->Timer1->isActive());
}

// A tree that reaches "Max. uzlů:" ends the search with its own message and draws the path to
// its best node; the field starts with the default bound.
TEST_F(OknoTest, RRTMezUzlu) {
    EXPECT_EQ(okno->panelRRT->EditUzlyRRT->text(), "10000000");
    PridejObdelnik(*okno->ws.scena, -10, 400, 1010, 600);
    okno->ws.scena->start = {100, 200};
    okno->ws.scena->cil = {100, 800};
    okno->panelRRT->casovyLimitRRT = "01:00:00";
    okno->panelRRT->EditUzlyRRT->setText("50");
    ui.odpovedi = {"0", "0"};
    okno->panelRRT->Button9Click();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{zpravaMaxUzlu});
    ASSERT_NE(okno->ws.metodaRRT, nullptr);
    EXPECT_EQ(okno->ws.metodaRRT->uzly.size(), 50U);
    EXPECT_NE(okno->ws.cestaRRT, nullptr);
    // A bound outside its range is the field's error, before anything is asked.
    okno->panelRRT->EditUzlyRRT->setText("0");
    ui.zpravy.clear();
    ui.otazky.clear();
    okno->panelRRT->Button9Click();
    ASSERT_EQ(ui.zpravy.size(), 1U);
    EXPECT_NE(ui.zpravy[0].find("Max. uzlů:"), std::string::npos) << ui.zpravy[0];
    EXPECT_TRUE(ui.otazky.empty());
}

TEST_F(OknoTest, BehemRRTOknoOdmitaRusiveprikazy) {
    okno->ws.scena->start = {100, 100};
    okno->ws.scena->cil = {900, 900};
    okno->panelRRT->casovyLimitRRT = "00:00:01";
    int pokusu = 0;
    ui.priZpracovaniUdalosti = [&] {
        if (pokusu++ == 0) {
            okno->CloseScene1Click();
            okno->RadioButton12Click();
            okno->panelRRT->Button9Click();
        }
    };
    ui.odpovedi = {"0", "0"};
    okno->panelRRT->Button9Click();
    EXPECT_GT(pokusu, 0);
    EXPECT_NE(okno->ws.scena, nullptr);
    EXPECT_NE(dynamic_cast<TAuto*>(okno->ws.model.get()), nullptr);
    EXPECT_EQ(ui.otazky.size(), 2U); // the second RRT command never asked
}

TEST_F(OknoTest, ZmenaModeluZahodiCestyRRT) {
    HledejBlizkyCilRRT();
    ASSERT_NE(okno->ws.cestaRRT, nullptr);
    okno->panelRRT->Button11Click();
    okno->RadioButton11->setChecked(true);
    okno->RadioButton11Click();
    EXPECT_NE(dynamic_cast<TTahac*>(okno->ws.model.get()), nullptr);
    EXPECT_EQ(okno->ws.cestaRRT, nullptr);
    EXPECT_EQ(okno->ws.metodaRRT, nullptr);
    EXPECT_FALSE(okno->Timer1->isActive());
    okno->panelRRT->Button4Click(); // nothing left to draw with the old model
    okno->panelRRT->Button11Click();
    EXPECT_FALSE(okno->Timer1->isActive());
}

// A run that can add no node, without drawing and with an hour's limit: the window processes
// events and shows the run, the stop button (enabled only meanwhile) ends it as the limit would.
TEST_F(OknoTest, ZastaveniTlacitkemBezKresleni) {
    UzavriStart();
    okno->panelRRT->CheckBox3->setChecked(false);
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
    okno->panelRRT->Button9Click();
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
    okno->panelRRT->Button9Click();
    EXPECT_EQ(udalosti, 2);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nenalezena"});
}

// A heading far outside ±π: one run, no storm of messages.
TEST_F(OknoTest, VelkyUhelBezBoureZprav) {
    okno->ws.scena->start = {100, 100};
    okno->ws.scena->cil = {103, 100};
    okno->panelRRT->Edit6->setText("1");
    ui.odpovedi = {"200", "200"};
    okno->panelRRT->Button9Click();
    EXPECT_EQ(ui.zpravy.size(), 1U);
}

} // namespace
