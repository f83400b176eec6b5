// The window itself: its state, the scene's files and editing, the view, the playback and the run
// control.

#include "OknoTest.h"
#include "Zalozky.h"

#include <QLineEdit>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>

namespace {

namespace fs = std::filesystem;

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
    std::vector<std::string> zalozky{"Překážky", "Robot",      "HolR.", "NeholR.",
                                     "Trans.",   "Příp. graf", "Testy"};
    // The OMPL baselines' tab after them, when they are linked.
    if (!PlanovaceModulu().empty()) {
        zalozky.emplace_back("OMPL");
    }
    ASSERT_EQ(okno->PageControl1->count(), std::ssize(zalozky));
    for (int i = 0; i < okno->PageControl1->count(); ++i) {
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
    // Visibility and final geometry exist only once the window is shown, so the whole measurement
    // depends on this call.
    okno->show();
    for (int i = 0; i < okno->PageControl1->count(); ++i) {
        okno->PageControl1->setCurrentIndex(i);
        // Switching the page only queues the layout work; without handling the events the sizes
        // read below could be stale.
        QCoreApplication::processEvents();
        for (const QScrollArea* posuv : okno->PageControl1->findChildren<QScrollArea*>()) {
            // Scroll areas on the pages not currently open report themselves as invisible, and
            // their geometry need not be laid out yet. Each is measured when its own page is the
            // current one.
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

// "Vykreslovat zvětšené překážky" draws or removes the enlarged outlines at once.
TEST_F(OknoTest, ZvetsenePrekazkyHned) {
    PridejObdelnik(*okno->ws.scena, 400, 400, 600, 600);
    okno->ws.scena->ZvetsiPrekazky(20);
    okno->Refresh1Click();
    const QImage bez = okno->Image1->obraz.copy();
    okno->Vykreslzvets1->trigger();
    EXPECT_TRUE(okno->Vykreslzvets1->isChecked());
    EXPECT_NE(okno->Image1->obraz, bez);
    okno->Vykreslzvets1->trigger();
    EXPECT_EQ(okno->Image1->obraz, bez);
}

TEST_F(OknoTest, NovaScenaVychoziAZruseni) {
    ui.odpovedi = {"1000", "1000"};
    okno->NEW1Click();
    ASSERT_EQ(ui.otazky.size(), 2U);
    EXPECT_EQ(ui.otazky[0].titulek, "Rozměry scény");
    EXPECT_EQ(ui.otazky[0].vyzva, "Šířka (osa x):");
    EXPECT_EQ(ui.otazky[0].vychozi, "1000");
    EXPECT_EQ(ui.otazky[1].titulek, "Rozměry scény");
    EXPECT_EQ(ui.otazky[1].vyzva, "Výška (osa y):");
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
    // The suffix is added unless the name already ends in it, and the comparison is
    // case-sensitive: "velka.SCE" does not count as having it and becomes "velka.SCE.sce".
    for (const Case& c : {Case{"scena", "scena.sce"}, Case{"jina.sce", "jina.sce"},
                          Case{"velka.SCE", "velka.SCE.sce"}}) {
        ui.soubory = {Soubor(c.jmeno)};
        okno->Save1Click();
        EXPECT_TRUE(fs::exists(Soubor(c.soubor))) << c.soubor;
        // The file consists of 1608-byte records, one for the scene and one for each obstacle. One
        // rectangle gives two records; the emptied scene saved further down gives one.
        EXPECT_EQ(fs::file_size(Soubor(c.soubor)), 2 * 1608U);
    }
    EXPECT_TRUE(ui.potvrzeni.empty());

    // An existing file: No keeps it, Yes overwrites it.
    okno->ws.scena->prekazky.clear();
    // The name is given without its suffix on purpose: the question about overwriting must be
    // decided on the completed name "scena.sce", not on "scena", which does not exist.
    ui.soubory = {Soubor("scena")};
    ui.odpovediAnoNe = {false};
    okno->Save1Click();
    EXPECT_EQ(ui.potvrzeni, std::vector<std::string>{"Soubor scena.sce existuje. Přepsat?"});
    // The scene in memory has no obstacle now, so an unchanged size of two records proves that No
    // left the old content in place.
    EXPECT_EQ(fs::file_size(Soubor("scena.sce")), 2 * 1608U);
    ui.soubory = {Soubor("scena")};
    ui.odpovediAnoNe = {true};
    okno->Save1Click();
    EXPECT_EQ(fs::file_size(Soubor("scena.sce")), 1608U);

    // Cancelled dialog, and no scene: nothing happens.
    ui.soubory = {std::nullopt};
    okno->Save1Click();
    okno->CloseScene1Click();
    // A file name is offered although the scene is closed, so only the check for a missing scene
    // can keep the file from being created.
    ui.soubory = {Soubor("nic")};
    okno->Save1Click();
    EXPECT_FALSE(fs::exists(Soubor("nic.sce")));
}

TEST_F(OknoTest, NacteniAPoskozenySoubor) {
    // The constructor takes the largest coordinates directly, unlike the dialog, which takes pixel
    // counts. That is why 500 and 400 appear later as "501 X 401".
    TScene s(500, 400);
    PridejObdelnik(s, 10, 10, 50, 50);
    PridejObdelnik(s, 100, 100, 150, 150);
    // The scale is a global that is saved with the scene. It is set for the save and put back to 1
    // afterwards, so the 1.5 found after opening can only come from the file.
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

    // Six bytes are far less than one 1608-byte record, so the reading fails at the very start.
    std::ofstream(Soubor("zly.sce"), std::ios::binary) << "kratky";
    const TScene* pred = okno->ws.scena.get();
    ui.soubory = {Soubor("zly.sce")};
    okno->Open1Click();
    EXPECT_EQ(okno->ws.scena.get(), pred); // the scene in the window is kept
    EXPECT_EQ(ui.zpravy.size(), 1U);
    EXPECT_EQ(Seznam().size(), 2U);
    // The scale belongs to the state that a failed load must not touch, just like the scene and
    // the obstacle list.
    EXPECT_EQ(meritko, 1.5);
}

TEST_F(OknoTest, ZvetseniAZmenseni) {
    okno->Zoom1Click();
    EXPECT_EQ(Text(okno->StatusBar1[1]), "Měřítko: 1,1");
    // The edge of the scene is the scaled largest coordinate: 999 * 1.1 = 1098.9, so column 1098
    // is the last white one and 1099 is background.
    EXPECT_EQ(Pixel(1098, 300), qRgb(255, 255, 255));
    EXPECT_EQ(Pixel(1099, 300), qRgb(240, 240, 240));
    // Ten steps of 0.1 bring the scale from 1.1 down to 0.1. The remaining twenty clicks must stay
    // there instead of reaching zero or a negative scale.
    for (int i = 0; i < 30; ++i) {
        okno->Zoom2Click();
    }
    EXPECT_GT(meritko, 0);
    // Repeated subtraction of 0.1 is not exact in binary, hence the tolerance.
    EXPECT_NEAR(meritko, 0.1, 1e-12);
    EXPECT_EQ(Text(okno->StatusBar1[1]), "Měřítko: 0,1");
}

TEST_F(OknoTest, TrojuhelnikKliknutim) {
    // The same button opens and closes the input of an obstacle, and its caption shows which of
    // the two the next press will do.
    okno->btObsNewClick();
    EXPECT_EQ(okno->btObsNew->text().toStdString(), "Vložit překážku");
    Klikni(100, 100);
    Klikni(200, 100);
    Klikni(150, 180);
    EXPECT_EQ(okno->ws.pocetZadanychBodu, 3);
    // Before the obstacle is closed, its entered vertices are already marked in black.
    EXPECT_EQ(Pixel(150, 180), qRgb(0, 0, 0));
    okno->btObsNewClick();
    EXPECT_EQ(okno->btObsNew->text().toStdString(), "Nová překážka");
    EXPECT_EQ(okno->ws.pocetZadanychBodu, 0);
    ASSERT_EQ(okno->ws.scena->prekazky.size(), 1U);
    EXPECT_EQ(okno->ws.scena->prekazky[0]->body[2], (TBod{150, 180}));
    EXPECT_EQ(Seznam(), std::vector<std::string>{"Překážka č. 0"});
    // At y = 130 the triangle reaches from about x = 119 to x = 181, so (150, 130) lies well
    // inside and tests the filling, not the outline.
    EXPECT_EQ(Pixel(150, 130), qRgb(255, 0, 0)); // drawn filled red
    // Two points are not an obstacle.
    okno->btObsNewClick();
    Klikni(300, 300);
    Klikni(400, 300);
    okno->btObsNewClick();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Překážka nebyla přidána"});
    EXPECT_EQ(okno->ws.scena->prekazky.size(), 1U);
}

TEST_F(OknoTest, PrekrizenaPrekazkaKliknutimSeOdmitne) {
    okno->btObsNewClick();
    Klikni(100, 100);
    Klikni(200, 200);
    Klikni(200, 100);
    Klikni(100, 200);
    okno->btObsNewClick();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{zpravaKrizeniHran});
    EXPECT_TRUE(okno->ws.scena->prekazky.empty());
    EXPECT_EQ(okno->btObsNew->text().toStdString(), "Nová překážka");
    EXPECT_EQ(okno->ws.pocetZadanychBodu, 0);
}

TEST_F(OknoTest, ViceNezStoKliknutiSeIgnoruje) {
    okno->btObsNewClick();
    // Five clicks more than the input can hold: the count must stop at 100 instead of running on.
    for (int i = 0; i < 105; ++i) {
        Klikni(10 + i, 10 + (i % 7));
    }
    EXPECT_EQ(okno->ws.pocetZadanychBodu, 100);
    okno->btStartClick();
    // While an obstacle is being entered the click belongs to it, even when the input is full. The
    // start button stays disabled because the start is still waiting for its click.
    Klikni(500, 500);
    EXPECT_FALSE(okno->btStart->isEnabled()); // not placed either
    okno->btObsNewClick();
    // A full input of 100 points is itself too many for an obstacle. It is refused with a message,
    // and the input is emptied so that the next one starts from zero.
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"chyba - pridani prekazky - prilis mnoho bodu"});
    EXPECT_EQ(okno->ws.pocetZadanychBodu, 0);
}

TEST_F(OknoTest, VyberASmazaniPrecisluje) {
    for (int i = 0; i < 3; ++i) {
        // The rectangles start at x = 100, 200 and 300 and are 50 wide, so the pixels at 125 and
        // 225 lie inside the first and the second.
        PridejObdelnik(*okno->ws.scena, 100 + 100 * i, 100, 150 + 100 * i, 150);
    }
    const TObs* druha = okno->ws.scena->prekazky[1].get();
    // The obstacles were added to the scene directly, so the list box has to be filled by showing
    // the tab before a row can be chosen.
    okno->TabSheet1Show();
    okno->ListBox1->setCurrentRow(1);
    okno->ListBox1Click();
    EXPECT_EQ(Pixel(225, 125), qRgb(0, 0, 255)); // the selected one in blue
    EXPECT_EQ(Pixel(125, 125), qRgb(255, 0, 0));
    okno->ListBox1->setCurrentRow(0);
    okno->btObsDelClick();
    // The labels are positions, not lasting names: with number 0 gone, the former number 1 moves
    // to the front and takes its label. The pointer comparison below confirms it is the same
    // object.
    EXPECT_EQ(Seznam(), (std::vector<std::string>{"Překážka č. 0", "Překážka č. 1"}));
    EXPECT_EQ(okno->ws.scena->prekazky[0].get(), druha);
    // With no row selected the delete command must do nothing, not use -1 as an index.
    okno->ListBox1->setCurrentRow(-1);
    okno->btObsDelClick();
    EXPECT_EQ(okno->ws.scena->prekazky.size(), 2U);
}

TEST_F(OknoTest, StartACilPriMeritkuDva) {
    meritko = 2;
    okno->btStartClick();
    EXPECT_FALSE(okno->btStart->isEnabled());
    Klikni(100, 50);
    // A click arrives in picture pixels and is divided by the scale: (100, 50) at scale 2 is the
    // scene point (50, 25).
    EXPECT_EQ(okno->ws.scena->start, (TBod{50, 25}));
    EXPECT_TRUE(okno->btStart->isEnabled());
    okno->btStartClick();
    // Both buttons are now waiting, so a single click places the start and the goal at the same
    // point, (300, 20) / 2 = (150, 10), and releases both.
    okno->btGoalClick();
    Klikni(300, 20);
    EXPECT_EQ(okno->ws.scena->start, (TBod{150, 10}));
    EXPECT_EQ(okno->ws.scena->cil, (TBod{150, 10}));
    EXPECT_TRUE(okno->btGoal->isEnabled());
    Klikni(10, 10); // without a pressed button nothing moves
    EXPECT_EQ(okno->ws.scena->cil, (TBod{150, 10}));
}

TEST_F(OknoTest, SnimekObrazku) {
    // The digits are the fractional part of the time value to six places: .5 gives 500000 and .25
    // gives 250000. The whole part, 45000, does not enter the name.
    EXPECT_EQ(okno->JmenoSnimku(45000.5), "_snapshot__500000.bmp");
    EXPECT_EQ(okno->JmenoSnimku(45000.25), "_snapshot__250000.bmp"); // no case graph yet
    okno->Savescreen1Click();
    int snimku = 0;
    // The name depends on the moment of saving, so the file is looked up by its prefix and
    // extension.
    for (const auto& soubor : fs::directory_iterator(adresar.cesta)) {
        const std::string jmeno = soubor.path().filename().string();
        if (jmeno.rfind("_snapshot__", 0) == 0 && soubor.path().extension() == ".bmp") {
            ++snimku;
            QImage nacteny(QString::fromStdString(soubor.path().string()));
            // The snapshot holds the whole picture of 2000 by 2000 pixels, not just the part
            // covered by the scene.
            EXPECT_EQ(nacteny.size(), QSize(2000, 2000));
        }
    }
    EXPECT_EQ(snimku, 1);
}

TEST_F(OknoTest, PosunObrazu) {
    const QPoint pred = okno->Image1->pos();
    okno->ScrollBarx->setValue(3);
    // One step of the scroll bar is 10 pixels, and the picture moves against it: value 3 shifts it
    // 30 to the left.
    EXPECT_EQ(okno->Image1->pos(), pred + QPoint(-30, 0));
    EXPECT_EQ(okno->ws.posunX, 30);
    okno->ScrollBary->setValue(100);
    okno->ScrollBarx->setValue(0);
    // The position is derived from the values of both bars, not accumulated: with x back at 0 only
    // the vertical shift of 100 * 10 remains.
    EXPECT_EQ(okno->Image1->pos(), pred + QPoint(0, -1000));
}

TEST_F(OknoTest, OpravaRealnehoPole) {
    okno->panelRRT->Edit7->setText("1.5");
    emit okno->panelRRT->Edit7->editingFinished();
    EXPECT_EQ(okno->panelRRT->Edit7->text().toStdString(), "1,5");
}

TEST_F(OknoTest, PrehraniDvouSegmentu) {
    const TModel& model = *okno->ws.model;
    TCesta cesta;
    cesta.start = std::make_unique<TKonfiguraceAuto>(100, 300, 0);
    for (int i = 0; i < 2; ++i) {
        auto s = std::make_unique<TSegment>();
        // Two segments of two actions each make four steps. From x = 100 they end at x = 104, so
        // one such action moves the car by 1.
        s->akce = {model.akce[10], model.akce[10]};
        cesta.segmenty.push_back(std::move(s));
    }
    okno->ProjdiCestu(&cesta);
    EXPECT_TRUE(okno->Timer1->isActive());
    // The timer handler is called directly, without an event loop, which makes the number of ticks
    // exact. Four ticks play the four actions and leave the timer running; only the fifth finds
    // the path exhausted, stops the timer and releases the current configuration.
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
    // An empty path must be turned down at the start, before the timer is switched on.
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
        okno->panelGV->Button8Click();
        okno->panelRRT->Button9Click();
    }
    EXPECT_TRUE(ui.otazky.empty());
    EXPECT_EQ(okno->ws.scena.get(), scena);
    EXPECT_EQ(okno->ws.scena->prekazky.size(), 1U);
    EXPECT_NE(dynamic_cast<TAuto*>(okno->ws.model.get()), nullptr);
    EXPECT_EQ(okno->ws.grafViditelnosti, nullptr);
    EXPECT_TRUE(okno->NEW1->isEnabled());
    EXPECT_TRUE(okno->RadioButton11->isEnabled());
}

TEST_F(OknoTest, ZavreniSceny) {
    okno->CloseScene1Click();
    EXPECT_EQ(okno->ws.scena, nullptr);
    EXPECT_EQ(Pixel(500, 500), qRgb(240, 240, 240));
    okno->panelGV->Button8Click(); // planning without a scene does nothing
    okno->btObsNewClick();
    Klikni(10, 10);
    EXPECT_EQ(okno->ws.pocetZadanychBodu, 0);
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
    okno->panelRRT->Button9Click();
    EXPECT_EQ(udalosti, 2);
    EXPECT_TRUE(okno->Zavira());
    QCoreApplication::processEvents();
    EXPECT_FALSE(okno->isVisible());
}

// Every planner command is registered once as guarded: greyed out during a run, and refused.
TEST_F(OknoTest, HlidanePrikazyBehemBehu) {
    const auto& hlidane = okno->HlidaneOvladace();
    // The buttons are found by their caption, so a planner button that is added later but left out
    // of the guarded list makes this test fail.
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
        // The stop button has to stay usable during a run, otherwise nothing in the window could
        // end it.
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
    okno->panelGV->Button8Click();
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
    okno->panelRRT->Button9Click();
    EXPECT_EQ(ui.otazky.size(), 2U); // refused before asking
    --okno->ws.slotRRT.drzeno;

    // The model already chosen: nothing changes, a replay goes on.
    okno->panelRRT->Button11Click();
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

// The dimensions' fields of the tab "Robot" change the model as the choice of a robot does: what
// depends on the old model goes, and only when the dimensions change. The chosen kind's fields
// are in sight; a field that cannot be read keeps the model.
TEST_F(OknoTest, ZmenaRozmeruJakoZmenaModelu) {
    const std::vector<QLineEdit*>& auto_ = okno->poleRozmeru.at(typAuto);
    ASSERT_EQ(auto_.size(), PopisRozmeruAuta().pole.size());
    EXPECT_FALSE(auto_[0]->parentWidget()->isHidden());
    EXPECT_TRUE(okno->poleRozmeru.at(typTahac)[0]->parentWidget()->isHidden());
    QLineEdit* rozvor = auto_[2];
    ASSERT_EQ(rozvor->text().toStdString(), "10");
    HledejBlizkyCilRRT();
    okno->panelGV->Button8Click();
    ASSERT_NE(okno->ws.cestaRRT, nullptr);
    const TModel* model = okno->ws.model.get();

    emit rozvor->editingFinished(); // left unchanged
    EXPECT_EQ(okno->ws.model.get(), model);
    EXPECT_NE(okno->ws.cestaRRT, nullptr);

    rozvor->setText("12.5");
    emit rozvor->editingFinished();
    EXPECT_EQ(rozvor->text().toStdString(), "12,5");
    const auto* auto12 = dynamic_cast<const TAuto*>(okno->ws.model.get());
    ASSERT_NE(auto12, nullptr);
    EXPECT_EQ(auto12->rozvor, 12.5);
    EXPECT_EQ(okno->ws.rozmeryModelu.auto_.rozvor, 12.5);
    EXPECT_EQ(okno->ws.cestaRRT, nullptr);
    EXPECT_EQ(okno->ws.metodaRRT, nullptr);
    EXPECT_NE(okno->ws.cestaGV, nullptr); // a point planner keeps its path

    ui.zpravy.clear();
    model = okno->ws.model.get();
    rozvor->setText("0");
    emit rozvor->editingFinished();
    ASSERT_EQ(ui.zpravy.size(), 1U);
    EXPECT_NE(ui.zpravy[0].find("Rozvor:"), std::string::npos) << ui.zpravy[0];
    EXPECT_EQ(okno->ws.model.get(), model);

    // Another kind's fields: in sight with its choice, and its model of them.
    QLineEdit* oj = okno->poleRozmeru.at(typTahac).back();
    oj->setText("20");
    okno->RadioButton11->setChecked(true);
    okno->RadioButton11Click();
    EXPECT_FALSE(oj->parentWidget()->isHidden());
    EXPECT_TRUE(rozvor->parentWidget()->isHidden());
    const auto* tahac = dynamic_cast<const TTahac*>(okno->ws.model.get());
    ASSERT_NE(tahac, nullptr);
    EXPECT_EQ(tahac->delkaOje2, 20);
    EXPECT_EQ(tahac->delkaOje1, 14);
    // The defaults shown are the defaults exactly, the angle too.
    rozvor->setText("10");
    okno->RadioButton10->setChecked(true);
    okno->RadioButton10Click();
    EXPECT_EQ(okno->ws.rozmeryModelu.auto_, TRozmeryAuta{});
}

// The dimensions are kept in the settings as every field is, and the restored window's model is of
// them; "Obnovit výchozí hodnoty" brings back the defaults' model.
TEST_F(OknoTest, RozmeryVNastaveni) {
    const QString soubor = QString::fromStdString(Soubor("travik.ini"));
    okno->PouzijNastaveni(soubor);
    okno->poleRozmeru.at(typDiff)[2]->setText("6");
    okno->poleRozmeru.at(typAuto)[0]->setText("16");
    okno->RadioButton12->click();
    okno->UlozNastaveni();

    TForm1 druhe;
    druhe.PouzijNastaveni(soubor);
    EXPECT_EQ(druhe.poleRozmeru.at(typDiff)[2]->text().toStdString(), "6");
    EXPECT_EQ(druhe.poleRozmeru.at(typAuto)[0]->text().toStdString(), "16");
    const auto* diff = dynamic_cast<const TDiff*>(druhe.ws.model.get());
    ASSERT_NE(diff, nullptr);
    EXPECT_EQ(diff->rozchod, 6);
    druhe.Defaults1Click();
    EXPECT_EQ(druhe.poleRozmeru.at(typAuto)[0]->text().toStdString(), "14");
    EXPECT_NE(dynamic_cast<const TAuto*>(druhe.ws.model.get()), nullptr);
    EXPECT_EQ(druhe.ws.rozmeryModelu.auto_, TRozmeryAuta{});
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
        {okno->panelRRT->Edit6, "1000000000", "Doba akce:"},
        {okno->panelRRT->Edit6, "0", "Doba akce:"},
        {okno->panelRRT->Edit6, "1073741824", "Doba akce:"},
        {okno->panelRRT->Edit6, "abc", "Doba akce:"},
        {okno->panelRRT->Edit7, "0", "Max. vzdálenost cíle:"},
        {okno->panelRRT->Edit7, "1E300", "Max. vzdálenost cíle:"},
        {okno->panelRRT->Edit38, "-1", "Max. vzdálenost cíle:"},
        {okno->panelGV->Edit5, "-3", "Vzdálenost od překážek:"},
        {okno->panelGV->Edit5, "1E300", "Vzdálenost od překážek:"},
    };
    for (const auto& p : pripady) {
        const QString puvodni = p.pole->text();
        p.pole->setText(QString::fromUtf8(p.text));
        ui.zpravy.clear();
        ui.odpovedi = {"0", "0"};
        if (p.pole == okno->panelGV->Edit5) {
            okno->panelGV->Button8Click();
        } else {
            okno->panelRRT->Button9Click();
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
    EXPECT_EQ(ui.zpravy[0], "Hodnota pole \"Šířka (osa x):\" musí být číslo od 2 do 100000.");
    EXPECT_EQ(ui.zpravy[1], "Hodnota pole \"Výška (osa y):\" musí být číslo od 2 do 100000.");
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
    okno->panelGV->Button8Click();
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
    // The scale is already below the lowest step. Limiting the result to 0.1 without looking at
    // the current value would make zooming out enlarge the picture.
    meritko = 0.05;
    okno->Zoom2Click();
    EXPECT_EQ(meritko, 0.05);
    meritko = 0.15;
    okno->Zoom2Click();
    // 0.15 - 0.1 would be 0.05, so the result is held at 0.1. The exact comparison works because
    // the limit itself is assigned.
    EXPECT_EQ(meritko, 0.1);
    meritko = 99.95;
    okno->Zoom1Click();
    EXPECT_EQ(meritko, nejvetsiMeritko);
}

TEST_F(OknoTest, VyberPrekazkyKlavesnici) {
    PridejObdelnik(*okno->ws.scena, 100, 100, 150, 150);
    PridejObdelnik(*okno->ws.scena, 200, 100, 250, 150);
    okno->TabSheet1Show();
    // The obstacles were added directly to the scene, so the picture has to be redrawn before its
    // pixels mean anything.
    okno->Refresh1Click();
    // The list gaining the focus makes its first row current without selecting it: no highlight.
    okno->ListBox1->selectionModel()->setCurrentIndex(okno->ListBox1->model()->index(0, 0),
                                                      QItemSelectionModel::NoUpdate);
    EXPECT_EQ(Pixel(125, 125), qRgb(255, 0, 0));
    okno->ListBox1->setCurrentRow(1); // as the arrow keys do, without a click
    // ListBox1Click is never called here: the change of selection alone has to move the highlight.
    EXPECT_EQ(Pixel(225, 125), qRgb(0, 0, 255));
    EXPECT_EQ(Pixel(125, 125), qRgb(255, 0, 0));
}

// A run with a limit shows its time in the bar; one without shows a busy bar and its time in
// the panel.
TEST_F(OknoTest, StavBehuVPaneluAVPruhu) {
    // The last two values are the elapsed time and the limit in seconds. Both are shown to one
    // decimal with a comma, so 3.24 becomes "3,2".
    okno->UkazBeh({"RRT", "uzlů: 5", 3.24, 30});
    EXPECT_EQ(Text(okno->StatusBar1[2]), "RRT: uzlů: 5");
    EXPECT_EQ(okno->ProgressBar1->format().toStdString(), "3,2 / 30,0 s");
    EXPECT_EQ(okno->ProgressBar1->maximum(), 1000);
    okno->UkazBeh({"Transformace › Podcíl", "2 z 7", 12, 0});
    EXPECT_EQ(Text(okno->StatusBar1[2]), "12,0 s · Transformace › Podcíl: 2 z 7");
    // A progress bar whose minimum and maximum are both 0 shows a busy indicator. A limit of 0
    // means there is no end to measure against, so the time moves to the front of the panel's
    // text.
    EXPECT_EQ(okno->ProgressBar1->maximum(), 0);
}

} // namespace
