/*
 * Drives a whole main window through its editing commands, mouse, wheel and keys, and checks the
 * scene, the undo steps, the caption and the files that result. Each test gets a new visible
 * window, a temporary folder and a scripted user interface, whose answers are set before a command
 * and whose recorded messages and questions are read after it. The drawing scale meritko is shared
 * by the window, the scene files and the tests, so it is put back around each test. Scenes are
 * compared by the bytes they save to, which makes any lost digit or changed order visible.
 */
#include "Dialogy.h"
#include "Pretazeni.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "TempDir.h"
#include "main.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QUndoStack>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so line ends are compared as they are on disk. A file that cannot be
// opened gives an empty string, the same as an empty file.
std::string Obsah(const std::string& soubor) {
    std::ifstream f(soubor, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class UpravyTest : public ::testing::Test {
protected:
    // The scale is global and several tests change it, so it is set before the window is built and
    // again after it is gone. The fixed size and show() give the drawing panel real geometry for
    // the mouse tests.
    void SetUp() override {
        meritko = 1.0;
        okno = std::make_unique<TForm1>();
        okno->resize(900, 700);
        okno->show();
    }
    void TearDown() override {
        okno.reset();
        meritko = 1.0;
    }

    // The scene as its file holds it.
    std::string Stav() const {
        // Needs an open scene, as the pointer is used unchecked. The file is overwritten on each
        // call, and the saved text includes the current scale.
        const std::string soubor = adresar.Soubor("stav.sce");
        okno->ws.scena->Uloz(soubor);
        return Obsah(soubor);
    }
    std::string Soubor(const std::string& jmeno) const { return adresar.Soubor(jmeno); }
    bool Pretahni(const std::string& soubor) { return PretahniSoubor(*okno, soubor); }
    // A mouse event at a point of the drawing panel, which stays where it is when the picture
    // moves under it.
    void MysVPanelu(QEvent::Type typ, QPoint vPanelu, Qt::MouseButton tlacitko) {
        // Converted anew for each event: while the picture is being dragged it moves under the
        // pointer, and a point kept in picture pixels would feed that movement back into the next
        // event.
        const QPoint bod = okno->Image1->mapFrom(okno->Panel1, vPanelu);
        const QPointF globalne = okno->Panel1->mapToGlobal(QPointF(vPanelu));
        // Follows what Qt reports for real input: at a release no button is held any more, and a
        // move names no button of its own but lists the held one.
        const Qt::MouseButtons drzena =
            typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(tlacitko);
        QMouseEvent udalost(typ, QPointF(bod), globalne,
                            typ == QEvent::MouseMove ? Qt::NoButton : tlacitko, drzena,
                            Qt::NoModifier);
        QApplication::sendEvent(okno->Image1, &udalost);
    }
    // At a pixel of the picture as it lies now.
    void Mys(QEvent::Type typ, QPoint bod, Qt::MouseButton tlacitko = Qt::LeftButton) {
        MysVPanelu(typ, okno->Image1->mapTo(okno->Panel1, bod), tlacitko);
    }
    // From and to pixels of the picture as it lies when the drag begins.
    void Tahni(QPoint od, QPoint kam, Qt::MouseButton tlacitko = Qt::LeftButton) {
        // Both ends are fixed to the panel before the press, since the picture may have moved by
        // the time of the later events.
        const QPoint a = okno->Image1->mapTo(okno->Panel1, od);
        const QPoint b = okno->Image1->mapTo(okno->Panel1, kam);
        MysVPanelu(QEvent::MouseButtonPress, a, tlacitko);
        // The move comes in two parts, so a handler that added up distances from the press would
        // be caught: a drag of 50 pixels would count 25 and then 50, 75 in all.
        MysVPanelu(QEvent::MouseMove, (a + b) / 2, tlacitko);
        MysVPanelu(QEvent::MouseMove, b, tlacitko);
        MysVPanelu(QEvent::MouseButtonRelease, b, tlacitko);
    }
    void Kolecko(QPoint bod, int uhel) {
        // The angle is in eighths of a degree, as Qt gives it, so 120 is one notch of a common
        // wheel; a positive one enlarges.
        QWheelEvent udalost(QPointF(bod), okno->Image1->mapToGlobal(QPointF(bod)), QPoint(),
                            QPoint(0, uhel), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                            false);
        QApplication::sendEvent(okno->Image1, &udalost);
    }
    // The scene point shown at a point of the drawing panel.
    TBod BodPanelu(QPoint vPanelu) const {
        // Undoes both the picture's position in the panel and the scale, so the same scene point
        // can be followed while either changes.
        const QPoint p = okno->Image1->mapFrom(okno->Panel1, vPanelu);
        return {p.x() / meritko, p.y() / meritko};
    }
    // The width serves as the scene's identity: tests tell which file was loaded by reading sirka.
    // It has to exceed 20 for the obstacle to fit.
    void UlozScenu(const std::string& jmeno, double sirka) {
        TScene s(sirka, 300);
        PridejObdelnik(s, 10, 10, 20, 20);
        s.Uloz(Soubor(jmeno));
    }

    TScriptedUserInterface ui;
    TDocasnyAdresar adresar{"travik_upravy_"};
    std::unique_ptr<TForm1> okno;
};

// Every kind of change, then undone step by step to the start and redone to the end: each state
// in between saves to the same bytes as when it was first reached.
TEST_F(UpravyTest, ZpetAZnovuVraciScenuBajtShodne) {
    // Each step pairs the text expected in the undo menu with the action. The steps build on one
    // another: the move and the removal need the obstacles added before them.
    const std::vector<std::pair<std::string, std::function<void()>>> kroky{
        {"Nová scéna",
         [&] {
             // The answers to the width and height questions, in the order they are asked.
             ui.odpovedi = {"800", "600"};
             okno->NEW1Click();
         }},
        {"Přidat překážku",
         [&] {
             // The first click on the button starts the obstacle, the mouse adds its corners and
             // the second click on the button closes it.
             okno->btObsNewClick();
             for (const QPoint b : {QPoint(100, 100), QPoint(200, 100), QPoint(150, 180)}) {
                 okno->Image1MouseDown(b.x(), b.y());
             }
             okno->btObsNewClick();
         }},
        {"Přidat překážku",
         [&] {
             okno->btObsNewClick();
             for (const QPoint b : {QPoint(300, 300), QPoint(400, 300), QPoint(400, 400)}) {
                 okno->Image1MouseDown(b.x(), b.y());
             }
             okno->btObsNewClick();
         }},
        {"Posunout překážku č. 1",
         [&] {
             okno->ListBox1->setCurrentRow(1);
             // A fractional shift, so that undo and redo must bring back exact coordinates and not
             // rounded ones.
             okno->PosunVybranou({12.5, -3});
         }},
        {"Nový start",
         [&] {
             okno->btStartClick();
             okno->Image1MouseDown(40, 50);
         }},
        {"Generovat překážky",
         [&] {
             // The obstacles are random, so a redo that drew them again instead of restoring them
             // would give other bytes than the first time.
             okno->panelTestu->EditPocetPrekazek->setText("2");
             okno->panelTestu->ButtonGenerovatPrekazkyClick();
         }},
        {"Odstranit překážku č. 0",
         [&] {
             okno->ListBox1->setCurrentRow(0);
             okno->btObsDelClick();
         }},
        {"Zavřít scénu", [&] { okno->CloseScene1Click(); }},
    };
    // Entry i is the state before step i and entry i + 1 the state after it, so eight steps give
    // nine states.
    std::vector<std::string> stavy{Stav()};
    for (const auto& [nazev, krok] : kroky) {
        krok();
        EXPECT_EQ(okno->Undo1->text().toStdString(), "Zpět: " + nazev);
        // The last step closes the scene, which leaves nothing to save; an empty string holds its
        // place.
        stavy.push_back(okno->ws.scena ? Stav() : std::string());
    }
    EXPECT_EQ(okno->ws.scena, nullptr);
    EXPECT_EQ(okno->Redo1->text().toStdString(), "Znovu");
    EXPECT_FALSE(okno->Redo1->isEnabled());
    // Tests the unsigned index before lowering it, so the body runs from 7 down to 0 and stops
    // without wrapping. Undoing step 7 reopens the closed scene, which must equal entry 7.
    for (std::size_t i = kroky.size(); i-- > 0;) {
        okno->Undo1Click();
        ASSERT_NE(okno->ws.scena, nullptr) << i;
        EXPECT_EQ(Stav(), stavy[i]) << kroky[i].first;
        EXPECT_EQ(okno->Redo1->text().toStdString(), "Znovu: " + kroky[i].first);
        EXPECT_EQ(okno->ListBox1->count(), static_cast<int>(okno->ws.scena->prekazky.size()));
    }
    EXPECT_FALSE(okno->Undo1->isEnabled());
    EXPECT_EQ(okno->Undo1->text().toStdString(), "Zpět");
    // Stops short of the last step: redoing the close would leave no scene for Stav to save.
    for (std::size_t i = 0; i + 1 < kroky.size(); ++i) {
        okno->Redo1Click();
        EXPECT_EQ(Stav(), stavy[i + 1]) << kroky[i].first;
    }
    EXPECT_TRUE(ui.zpravy.empty());
}

TEST_F(UpravyTest, NacteniSeVraciSMeritkemAPlanovaciJdou) {
    // The scene file carries the scale at which it was saved. This one is written at 1.5 and the
    // scale then returns to 1, so the load has something to change.
    meritko = 1.5;
    TScene s(500, 400);
    PridejObdelnik(s, 10, 10, 20, 20);
    s.Uloz(Soubor("a.sce"));
    meritko = 1.0;
    const std::string predtim = Stav();
    // A planner built over the old scene; loading another scene must drop it, since it would go on
    // searching obstacles that are no longer shown.
    okno->ws.grafViditelnosti = std::make_unique<TGrafViditelnosti>(*okno->ws.scena);
    okno->OtevriScenu(Soubor("a.sce"));
    EXPECT_EQ(meritko, 1.5);
    EXPECT_EQ(okno->ws.grafViditelnosti, nullptr);
    // A second graph, now over the loaded scene, gives the undo something to drop as well.
    okno->ws.grafViditelnosti = std::make_unique<TGrafViditelnosti>(*okno->ws.scena);
    okno->Undo1Click();
    EXPECT_EQ(meritko, 1.0);
    EXPECT_EQ(Stav(), predtim);
    EXPECT_EQ(okno->ws.grafViditelnosti, nullptr); // it searched the scene that went
    okno->Redo1Click();
    EXPECT_EQ(meritko, 1.5);
    EXPECT_EQ(okno->ws.scena->sirka, 500);
}

TEST_F(UpravyTest, BehemVypoctuZpetOdmitnuto) {
    // The button makes the next click in the picture place the start, which gives one step to
    // undo.
    okno->btStartClick();
    okno->Image1MouseDown(40, 50);
    {
        const TForm1::TBehVypoctu beh(*okno);
        EXPECT_FALSE(okno->Undo1->isEnabled());
        // Calls the handler directly, past the disabled menu item, to show that the handler itself
        // refuses during a run.
        okno->Undo1Click();
        EXPECT_EQ(okno->ws.scena->start, (TBod{40, 50}));
    }
    // The guard is gone with its block, and the step that was refused can still be undone.
    EXPECT_TRUE(okno->Undo1->isEnabled());
    okno->Undo1Click();
    EXPECT_EQ(okno->ws.scena->start, (TBod{0, 0}));
}

TEST_F(UpravyTest, KoleckoZvetsujeKolemKurzoru) {
    const QPoint bod(300, 200); // in the picture's pixels
    // The cursor stays at this point of the panel throughout; the scene point under it must stay
    // too.
    const QPoint vPanelu = okno->Image1->mapTo(okno->Panel1, bod);
    const TBod predtim = BodPanelu(vPanelu);
    // Each 120 is a step of 0.1, so 240 goes from 1.1 to 1.3. The first 60 is half a step and
    // changes nothing, but it is kept: the second 60 completes it and gives 1.4. Then -360 takes
    // three steps back to 1.1.
    const std::vector<std::pair<int, double>> otoceni{{120, 1.1}, {240, 1.3},  {60, 1.3},
                                                      {60, 1.4},  {-360, 1.1}, {-120, 1.0}};
    for (const auto& [uhel, ocekavane] : otoceni) {
        Kolecko(okno->Image1->mapFrom(okno->Panel1, vPanelu), uhel);
        EXPECT_NEAR(meritko, ocekavane, 1e-12);
        const TBod ted = BodPanelu(vPanelu);
        // Within one pixel of the new scale.
        EXPECT_NEAR(ted.x, predtim.x, 1 / meritko) << ocekavane;
        EXPECT_NEAR(ted.y, predtim.y, 1 / meritko) << ocekavane;
        // One unit of the scroll bar is ten pixels of shift, rounded. A negative shift, with the
        // picture away from the panel's edge, shows as 0.
        EXPECT_EQ(okno->ScrollBarx->value(), std::lround(std::max(okno->ws.posunX, 0) / 10.0));
        EXPECT_EQ(okno->ScrollBary->value(), std::lround(std::max(okno->ws.posunY, 0) / 10.0));
    }
    EXPECT_EQ(okno->ws.posunX, 0);
    // Out of the scene's corner the shift stops at the picture's edge; the scale still steps.
    Kolecko({100, 100}, -120);
    // Going from 1 to 0.9 moves the point at pixel 100 to pixel 90, so holding it under the cursor
    // would take a shift of -10; the limit leaves -8.
    EXPECT_NEAR(meritko, 0.9, 1e-12);
    EXPECT_EQ(okno->ws.posunX, -8);
    EXPECT_EQ(okno->StatusBar1[1]->text().toStdString(), "Měřítko: 0,9");
}

TEST_F(UpravyTest, PosunProstrednimTlacitkemAMezernikem) {
    // Dragging left and up uncovers what lies right and below, so 50 and 20 pixels of drag become
    // shifts of plus 50 and 20, and 5 and 2 on the scroll bars.
    Tahni({400, 300}, {350, 280}, Qt::MiddleButton);
    EXPECT_EQ(okno->ws.posunX, 50);
    EXPECT_EQ(okno->ws.posunY, 20);
    EXPECT_EQ(okno->ScrollBarx->value(), 5);
    EXPECT_EQ(okno->ScrollBary->value(), 2);
    // While the space bar is down the left button moves the picture instead of editing; 30 more
    // pixels bring the shift from 50 to 80.
    QKeyEvent mezernik(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(okno->Image1, &mezernik);
    Tahni({400, 300}, {370, 300});
    EXPECT_EQ(okno->ws.posunX, 80);
    QKeyEvent pusteno(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(okno->Image1, &pusteno);
    // Neither drag was taken for an edit: the start stayed in its place and moving the view left
    // no step to undo.
    EXPECT_EQ(okno->ws.scena->start, (TBod{0, 0}));
    EXPECT_FALSE(okno->KrokyUprav->canUndo());
}

TEST_F(UpravyTest, PrizpusobitOknuUkazeCelouScenu) {
    okno->FitWindow1Click();
    const QSize panel = okno->Panel1->size();
    // The scene is 999 both ways, so the panel's shorter side decides.
    EXPECT_LE(NaPixel(999, meritko), std::min(panel.width(), panel.height()));
    // A scale larger by 0.01 would no longer fit, so the chosen one is the largest to within that
    // step.
    EXPECT_GT(NaPixel(999, meritko + 0.01), std::min(panel.width(), panel.height()));
    const TBod roh = BodPanelu({0, 0});
    EXPECT_EQ(roh, (TBod{0, 0}));
}

TEST_F(UpravyTest, TazenimSePrekazkaPosunePoDelenoMeritkem) {
    meritko = 2;
    // The obstacles go straight into the scene and not through a command, so they leave no undo
    // step, and the tab is shown again to bring the window up to date with them.
    PridejObdelnik(*okno->ws.scena, 100, 100, 200, 200);
    PridejObdelnik(*okno->ws.scena, 300, 100, 400, 200);
    okno->TabSheet1Show();
    const std::string predtim = Stav();
    // Obstacle 1 covers pixels 600 to 800 by 200 to 400 here. The drag of 41 and 21 pixels is 20.5
    // and 10.5 scene units, which takes its corner from 300, 100 to 320.5, 110.5.
    Tahni({700, 300}, {741, 321}); // inside obstacle 1 at pixel scale 2
    EXPECT_EQ(okno->ListBox1->currentRow(), 1);
    EXPECT_EQ(okno->ws.scena->prekazky[1]->body[0], (TBod{320.5, 110.5}));
    EXPECT_EQ(okno->ws.scena->prekazky[0]->body[0], (TBod{100, 100}));
    EXPECT_EQ(okno->Undo1->text().toStdString(), "Zpět: Posunout překážku č. 1");
    // The coordinates under the mouse, in scene units.
    EXPECT_EQ(okno->StatusSouradnice->text().toStdString(), "x: 370,5  y: 160,5");
    okno->Undo1Click();
    EXPECT_EQ(Stav(), predtim);
    EXPECT_TRUE(ui.zpravy.empty());
}

TEST_F(UpravyTest, PosunMimoScenuOdmitnutZpravouSceny) {
    PridejObdelnik(*okno->ws.scena, 100, 100, 200, 200);
    okno->TabSheet1Show();
    const std::string predtim = Stav();
    // A shift of 850 would put the right side at 1050, beyond the scene's width of 999. The move
    // is refused as a whole rather than cut at the border.
    Tahni({150, 150}, {1000, 150});
    ASSERT_EQ(ui.zpravy.size(), 2u);
    EXPECT_EQ(ui.zpravy[0], zpravaPosunMimoScenu);
    EXPECT_EQ(Stav(), predtim);
    EXPECT_FALSE(okno->KrokyUprav->canUndo());
    // The refused drag still selected the obstacle it began on.
    EXPECT_EQ(okno->ListBox1->currentRow(), 0);
}

TEST_F(UpravyTest, KliknutiVybiraDeleteOdstrani) {
    PridejObdelnik(*okno->ws.scena, 100, 100, 200, 200);
    PridejObdelnik(*okno->ws.scena, 300, 100, 400, 200);
    okno->TabSheet1Show();
    // A press and a release at one point, with no move between them, select without shifting.
    Mys(QEvent::MouseButtonPress, {350, 150});
    Mys(QEvent::MouseButtonRelease, {350, 150});
    EXPECT_EQ(okno->ListBox1->currentRow(), 1);
    EXPECT_EQ(okno->Image1->obraz.pixel(350, 150), qRgb(0, 0, 255)); // highlighted
    EXPECT_FALSE(okno->KrokyUprav->canUndo());                       // a click moves nothing
    // Sent to the picture, as when it has the keyboard focus; the same event object is used again
    // below.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(okno->Image1, &del);
    ASSERT_EQ(okno->ws.scena->prekazky.size(), 1u);
    EXPECT_EQ(okno->Undo1->text().toStdString(), "Zpět: Odstranit překážku č. 1");
    Mys(QEvent::MouseButtonPress, {50, 50}); // beside every obstacle: nothing selected
    EXPECT_EQ(okno->ListBox1->currentRow(), -1);
    // With nothing selected, Delete removes nothing.
    QApplication::sendEvent(okno->Image1, &del);
    EXPECT_EQ(okno->ws.scena->prekazky.size(), 1u);
}

TEST_F(UpravyTest, TazeniStartuACile) {
    okno->ws.scena->start = {50, 50};
    okno->ws.scena->cil = {500, 500};
    // The press is one pixel off the start and still takes hold of it. The start lands on the
    // release point itself; moved by the drag's distance it would be at 119, 91.
    Tahni({51, 49}, {120, 90});
    EXPECT_EQ(okno->ws.scena->start, (TBod{120, 90}));
    EXPECT_EQ(okno->Undo1->text().toStdString(), "Zpět: Posunout start");
    Tahni({500, 500}, {1500, 500}); // outside the scene
    EXPECT_EQ(okno->ws.scena->cil, (TBod{500, 500}));
    EXPECT_EQ(ui.zpravy, (std::vector<std::string>{zpravaMimoScenu}));
    // The goal can be dragged again after the refusal, from where it stayed.
    Tahni({500, 500}, {600, 700});
    EXPECT_EQ(okno->ws.scena->cil, (TBod{600, 700}));
    // Two undos restore both points, the goal first and then the start, so the refused drag
    // between them left no step.
    okno->Undo1Click();
    okno->Undo1Click();
    EXPECT_EQ(okno->ws.scena->start, (TBod{50, 50}));
    EXPECT_EQ(okno->ws.scena->cil, (TBod{500, 500}));
}

TEST_F(UpravyTest, NastaveniPrezijiSpusteni) {
    const QString soubor = QString::fromStdString(Soubor("travik.ini"));
    UlozScenu("a.sce", 400);
    // Also names the file for later: UlozNastaveni takes no path and writes here.
    okno->PouzijNastaveni(soubor);
    okno->panelGV->Edit5->setText("2,5");
    okno->panelRRT->Edit6->setText("7");
    okno->panelRRT->CheckBox3->setChecked(false);
    okno->panelVzorkovani->RadioButton4->setChecked(true);
    // Clicked rather than just checked, so that the window also switches its robot model.
    okno->RadioButton12->click();
    okno->OtevriScenu(Soubor("a.sce"));
    okno->UlozNastaveni();

    // A second window reading the same file stands for the next start of the program.
    TForm1 druhe;
    druhe.PouzijNastaveni(soubor);
    EXPECT_EQ(druhe.panelGV->Edit5->text().toStdString(), "2,5");
    EXPECT_EQ(druhe.panelRRT->Edit6->text().toStdString(), "7");
    EXPECT_FALSE(druhe.panelRRT->CheckBox3->isChecked());
    EXPECT_TRUE(druhe.panelVzorkovani->RadioButton4->isChecked());
    EXPECT_FALSE(druhe.panelVzorkovani->RadioButton3->isChecked());
    EXPECT_TRUE(druhe.RadioButton12->isChecked());
    // The restored button must have taken effect: the model itself is the chosen one, not merely
    // the mark beside it.
    EXPECT_NE(dynamic_cast<TDiff*>(druhe.ws.model.get()), nullptr);
    ASSERT_EQ(druhe.Nedavne().size(), 1);
    // Compared as paths, so that a different separator in the stored text does not matter.
    EXPECT_EQ(fs::path(druhe.Nedavne()[0].toStdString()), fs::path(Soubor("a.sce")));

    // Returns the fields, the choices and the robot model to their defaults, though the file holds
    // other values.
    druhe.Defaults1Click();
    EXPECT_EQ(druhe.panelGV->Edit5->text().toStdString(), "1");
    EXPECT_EQ(druhe.panelRRT->Edit6->text().toStdString(), "5");
    EXPECT_TRUE(druhe.panelRRT->CheckBox3->isChecked());
    EXPECT_TRUE(druhe.panelVzorkovani->RadioButton3->isChecked());
    EXPECT_TRUE(druhe.RadioButton10->isChecked());
    EXPECT_NE(dynamic_cast<TAuto*>(druhe.ws.model.get()), nullptr);
}

// A field is kept under its description's key, so a field added before it changes nothing; a
// file of the older keys, by the place within the group, is read once and rewritten.
TEST_F(UpravyTest, NastaveniPodleKliceSPrevodemStarych) {
    const QString soubor = QString::fromStdString(Soubor("travik.ini"));
    {
        // The block ends before the window reads the file, because QSettings writes its changes
        // out at the latest when it is destroyed.
        QSettings s(soubor, QSettings::IniFormat);
        s.setValue("pole/NeholR.|RRT|pole|0", "3"); // "Doba akce:" of the group "RRT"
    }
    okno->PouzijNastaveni(soubor);
    EXPECT_EQ(okno->panelRRT->Edit6->text().toStdString(), "3");
    okno->UlozNastaveni();
    const QSettings s(soubor, QSettings::IniFormat);
    EXPECT_EQ(s.value("pole2/NeholR.|RRT|pole|action_time").toString().toStdString(), "3");
    // The save left no key of the older form, so the value cannot be read twice from two places.
    for (const QString& klic : s.allKeys()) {
        EXPECT_FALSE(klic.startsWith("pole/")) << klic.toStdString();
    }
    // Now the value can come just from the new key.
    TForm1 druhe;
    druhe.PouzijNastaveni(soubor);
    EXPECT_EQ(druhe.panelRRT->Edit6->text().toStdString(), "3");
}

TEST_F(UpravyTest, PoskozeneNastaveniVraciVychozi) {
    const QString soubor = QString::fromStdString(Soubor("travik.ini"));
    okno->PouzijNastaveni(soubor);
    // The default is read from the window before it is changed, not written here as a number.
    const QString vychoziKrizeni = okno->panelGA->poleGA.pstKrizeni->text();
    okno->panelGV->Edit5->setText("2,5");              // to be spoilt: not a number
    okno->panelGA->poleGA.pstKrizeni->setText("0,77"); // to be spoilt: out of range
    okno->panelRRT->Edit6->setText("7");               // kept
    okno->UlozNastaveni();
    {
        QSettings s(soubor, QSettings::IniFormat);
        // The entries to spoil are found by their values, not by their keys, so 2,5 and 0,77 must
        // not be the value of any other setting that is meant to survive.
        for (const QString& klic : s.allKeys()) {
            const QString hodnota = s.value(klic).toString();
            if (hodnota == "2,5") {
                s.setValue(klic, "abc");
            } else if (hodnota == "0,77") {
                s.setValue(klic, "5");
            } else if (klic.startsWith("okno/geometrie")) {
                s.setValue(klic, QByteArray("\x01\x02garbage"));
            }
        }
    }
    {
        // Appended after the block above, since QSettings rewrites the file when it saves and
        // could disturb these lines.
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("\n[[[nonsense\n=\n\x01\x02\n");
    }
    TForm1 druhe;
    druhe.PouzijNastaveni(soubor);
    EXPECT_EQ(druhe.panelGV->Edit5->text().toStdString(), "1");
    EXPECT_EQ(druhe.panelGA->poleGA.pstKrizeni->text(), vychoziKrizeni);
    // The sound value beside the spoilt ones is still read: one bad entry does not discard the
    // rest.
    EXPECT_EQ(druhe.panelRRT->Edit6->text().toStdString(), "7");
    // The damage is passed over in silence, with defaults instead of a message.
    EXPECT_TRUE(ui.zpravy.empty());
}

TEST_F(UpravyTest, NaposledyOtevreneDeset) {
    // Twelve files for a list of ten, each with a width that tells it apart, 100 for s0 up to 111
    // for s11.
    for (int i = 0; i < 12; ++i) {
        UlozScenu("s" + std::to_string(i) + ".sce", 100 + i);
        okno->OtevriScenu(Soubor("s" + std::to_string(i) + ".sce"));
    }
    ASSERT_EQ(okno->Nedavne().size(), 10);
    // The newest comes first, so s11 is at 0 and s2 at 9; s0 and s1 have dropped out.
    EXPECT_TRUE(okno->Nedavne()[0].endsWith("s11.sce"));
    EXPECT_TRUE(okno->Nedavne()[9].endsWith("s2.sce"));
    ASSERT_EQ(okno->Recent1->actions().size(), 10);
    // Entry 4 counts back from s11 to s7, whose width is 107. Opening it again moves it to the
    // front without a second entry, so the list stays at ten.
    okno->Recent1->actions()[4]->trigger(); // s7
    EXPECT_EQ(okno->ws.scena->sirka, 107);
    EXPECT_TRUE(okno->Nedavne()[0].endsWith("s7.sce"));
    EXPECT_EQ(okno->Nedavne().size(), 10);
    EXPECT_TRUE(okno->Recent1->actions()[0]->text().endsWith("s7.sce"));
    // A file gone since: the error report, the scene stays.
    fs::remove(Soubor("s3.sce"));
    okno->OtevriScenu(Soubor("s3.sce"));
    EXPECT_EQ(okno->ws.scena->sirka, 107);
    EXPECT_EQ(ui.zpravy.size(), 1u);
}

TEST_F(UpravyTest, PretazenySouborSeOtevre) {
    UlozScenu("p.sce", 250);
    // The temporary stream is destroyed at the end of this statement, so the file is closed before
    // it is dropped on the window.
    std::ofstream(Soubor("p.txt")) << "x";
    // The extension is not a scene's: the drop is refused and the default scene, 999 wide, stays.
    EXPECT_FALSE(Pretahni(Soubor("p.txt")));
    EXPECT_EQ(okno->ws.scena->sirka, 999);
    EXPECT_TRUE(Pretahni(Soubor("p.sce")));
    EXPECT_EQ(okno->ws.scena->sirka, 250);
    EXPECT_EQ(okno->Undo1->text().toStdString(), "Zpět: Načíst scénu");
}

// Every command that replaces the scene, and closing the window, asks first while the scene has
// changes not saved: "Zrušit" keeps it as it is, "Neukládat" goes on, "Uložit" writes the scene
// to its file and goes on.
TEST_F(UpravyTest, ZmenyScenySeNeztratiBezOtazky) {
    // Each case has the command's name for failure reports, the way to run it, and a check that
    // tells from the window whether it went through.
    const struct {
        const char* prikaz;
        std::function<void()> proved;
        std::function<bool()> probehl;
    } pripady[] = {
        {"Nová...",
         [&] {
             // The number typed is one more than the width that results: 500 gives 499. The
             // answers are assigned, not appended, so those left unused by a cancelled round do
             // not pile up.
             ui.odpovedi = {"500", "400"};
             okno->NEW1Click();
         },
         [&] { return okno->ws.scena && okno->ws.scena->sirka == 499; }},
        {"Načíst...",
         [&] {
             ui.soubory = {Soubor("b.sce")};
             okno->Open1Click();
         },
         [&] { return okno->ws.scena && okno->ws.scena->sirka == 250; }},
        {"Zavřít scénu", [&] { okno->CloseScene1Click(); }, [&] { return !okno->ws.scena; }},
        {"Naposledy otevřené", [&] { okno->Recent1->actions()[1]->trigger(); },
         [&] { return okno->ws.scena && okno->ws.scena->sirka == 250; }},
        {"přetažený soubor", [&] { Pretahni(Soubor("b.sce")); },
         [&] { return okno->ws.scena && okno->ws.scena->sirka == 250; }},
        {"zavření okna", [&] { okno->close(); }, [&] { return !okno->isVisible(); }},
    };
    for (const auto& p : pripady) {
        for (const TUlozitZmeny odpoved :
             {TUlozitZmeny::zrusit, TUlozitZmeny::zahodit, TUlozitZmeny::ulozit}) {
            SCOPED_TRACE(std::string(p.prikaz) + " " + std::to_string(static_cast<int>(odpoved)));
            // The case that closes the window hides it, and the next round needs it visible again.
            okno->show();
            // Both files are written afresh, since a round answered with "Uložit" has changed
            // a.sce.
            UlozScenu("a.sce", 300);
            UlozScenu("b.sce", 250);
            // Opened before a.sce, so that b.sce is second among the recent files, the entry one
            // of the cases triggers.
            okno->OtevriScenu(Soubor("b.sce"));
            okno->OtevriScenu(Soubor("a.sce"));
            ASSERT_TRUE(ui.otazkyUlozit.empty());
            okno->btStartClick();
            okno->Image1MouseDown(50, 60);
            ASSERT_TRUE(okno->ScenaZmenena());
            // Taken after the change and before the command, to show that the file is rewritten
            // for "Uložit" alone.
            const std::string puvodni = Obsah(Soubor("a.sce"));
            ui.odpovediUlozit = {odpoved};

            p.proved();
            // Exactly one question a command, however many steps it goes through; the list is
            // cleared for the next round.
            ASSERT_EQ(ui.otazkyUlozit, std::vector<std::string>{"Uložit změny ve scéně?"});
            ui.otazkyUlozit.clear();
            EXPECT_EQ(p.probehl(), odpoved != TUlozitZmeny::zrusit);
            if (odpoved == TUlozitZmeny::zrusit) {
                EXPECT_EQ(okno->ws.scena->sirka, 300);
                EXPECT_EQ(okno->ws.scena->start, (TBod{50, 60}));
                EXPECT_TRUE(okno->ScenaZmenena());
            }
            if (odpoved == TUlozitZmeny::ulozit) {
                EXPECT_EQ(NactiScenu(Soubor("a.sce"))->start, (TBod{50, 60}));
            } else {
                EXPECT_EQ(Obsah(Soubor("a.sce")), puvodni);
            }
            EXPECT_TRUE(ui.zpravy.empty());
            okno->KrokyUprav->clear(); // the next case starts with nothing to save
        }
    }
}

// A scene as loaded, saved or made asks nothing; neither does one whose changes were undone.
TEST_F(UpravyTest, ScenaBezZmenNeptaSe) {
    UlozScenu("a.sce", 300);
    okno->OtevriScenu(Soubor("a.sce"));
    okno->btStartClick();
    okno->Image1MouseDown(50, 60);
    // Undoing the one change brings the scene back to its saved state, so the new scene below
    // replaces it unasked.
    okno->Undo1Click();
    EXPECT_FALSE(okno->ScenaZmenena());
    ui.odpovedi = {"500", "400"};
    okno->NEW1Click();
    EXPECT_EQ(okno->ws.scena->sirka, 499);
    okno->CloseScene1Click();
    EXPECT_FALSE(okno->ws.scena);
    okno->OtevriScenu(Soubor("a.sce"));
    okno->btStartClick();
    okno->Image1MouseDown(50, 60);
    ui.soubory = {Soubor("c.sce")};
    // Saving under another name counts as saved too, and the window then closes without a
    // question.
    okno->Save1Click();
    EXPECT_FALSE(okno->ScenaZmenena());
    EXPECT_TRUE(okno->close());
    EXPECT_TRUE(ui.otazkyUlozit.empty());
}

// A new scene has no file: "Uložit" asks for one, and cancelling that dialog cancels the command.
TEST_F(UpravyTest, UlozeniNoveScenyVyberSoubor) {
    okno->btStartClick();
    okno->Image1MouseDown(50, 60);
    ui.odpovediUlozit = {TUlozitZmeny::ulozit};
    // No file name is scripted, so the save dialog counts as cancelled and the scene stays open
    // with its change.
    okno->CloseScene1Click();
    ASSERT_TRUE(okno->ws.scena);
    EXPECT_TRUE(okno->ScenaZmenena());
    ui.odpovediUlozit = {TUlozitZmeny::ulozit};
    // Typed without an extension; the file checked below has the scene's.
    ui.soubory = {Soubor("nova")};
    okno->CloseScene1Click();
    EXPECT_FALSE(okno->ws.scena);
    EXPECT_EQ(NactiScenu(Soubor("nova.sce"))->start, (TBod{50, 60}));
    EXPECT_EQ(ui.otazkyUlozit.size(), 2u);
}

// The caption names the scene's file and marks changes not saved; undo and redo move the mark.
TEST_F(UpravyTest, TitulekSeJmenemSouboruAZnackouZmen) {
    const auto titulek = [&] { return okno->windowTitle().toStdString(); };
    // The scene the window starts with has neither a file nor a change, and the caption is the
    // program's name alone.
    EXPECT_EQ(titulek(), "Travik");
    okno->btStartClick();
    okno->Image1MouseDown(50, 60);
    EXPECT_EQ(titulek(), "Bez názvu* – Travik");
    UlozScenu("a.sce", 300);
    // The start placed above is not saved, so the load asks first and needs this answer.
    ui.odpovediUlozit = {TUlozitZmeny::zahodit};
    okno->OtevriScenu(Soubor("a.sce"));
    EXPECT_EQ(titulek(), "a.sce – Travik");
    okno->btGoalClick();
    okno->Image1MouseDown(70, 80);
    EXPECT_EQ(titulek(), "a.sce* – Travik");
    okno->Undo1Click();
    EXPECT_EQ(titulek(), "a.sce – Travik");
    okno->Redo1Click();
    EXPECT_EQ(titulek(), "a.sce* – Travik");
    ui.soubory = {Soubor("b.sce")};
    okno->Save1Click();
    EXPECT_EQ(titulek(), "b.sce – Travik");
    // Undone to before the load: the scene before, without a file, with its change.
    okno->Undo1Click();
    okno->Undo1Click();
    EXPECT_EQ(titulek(), "Bez názvu* – Travik");
    // The load again: the scene belongs to the file it was saved to last.
    okno->Redo1Click();
    // Marked as changed because the redone load gives the scene without the goal, while b.sce was
    // saved with it.
    EXPECT_EQ(titulek(), "b.sce* – Travik");
}

// A name typed without an extension gets the filter's the user chose: the scene's, SVG over PNG,
// JSON over CSV. Each save dialog proposes a name, in the folder last saved to, or in the user's
// documents, never in the folder a scene was only opened from.
TEST_F(UpravyTest, UkladaciDialogyNavrhujiJmenoSlozkuAFiltrDavaPriponu) {
    const fs::path otevrena = adresar.cesta / "instalovane";
    const fs::path ulozene = adresar.cesta / "moje";
    fs::create_directories(otevrena);
    fs::create_directories(ulozene);
    UlozScenu("instalovane/b_random.sce", 400);
    okno->OtevriScenu((otevrena / "b_random.sce").string());
    // Joining an empty name leaves the path with a separator at its end, so a file name can simply
    // be appended.
    const std::string dokumenty = (fs::path(VychoziSlozkaUkladani()) / "").string();

    ui.soubory = {(ulozene / "nova").string()};
    okno->Save1Click();
    // The folder opened from is not proposed, but the scene's name is taken over, without its
    // extension.
    EXPECT_EQ(ui.navrhySouboru.back(), dokumenty + "b_random");
    EXPECT_TRUE(fs::exists(ulozene / "nova.sce"));
    ui.soubory = {(ulozene / "dalsi").string()};
    okno->Save1Click();
    EXPECT_EQ(ui.navrhySouboru.back(), (ulozene / "nova").string());

    ui.soubory = {(ulozene / "obr").string()};
    // An index into the dialog's filters, counted from 0, so this is the second.
    ui.vybraneFiltry = {1}; // "obrázek SVG"
    ui.odpovedi = {"200"};
    okno->SaveImage1Click();
    // The folder is remembered for each kind of file: scenes were already saved elsewhere, yet the
    // first picture still starts in the documents. The path below does the same.
    EXPECT_EQ(ui.navrhySouboru.back(), dokumenty + "dalsi");
    EXPECT_NE(Obsah((ulozene / "obr.svg").string()).find("<svg"), std::string::npos);
    EXPECT_FALSE(fs::exists(ulozene / "obr.png"));

    okno->ws.scena->start = {50, 50};
    okno->ws.scena->cil = {250, 250};
    okno->panelGV->Button8Click();
    ui.soubory = {(ulozene / "cesta").string()};
    ui.vybraneFiltry = {1}; // "cesta JSON"
    okno->UlozitCestu1->trigger();
    EXPECT_EQ(ui.navrhySouboru.back(), dokumenty + "cesta_gv");
    // Searching backwards from position 0 can match just at the very start, so this checks what
    // the file begins with.
    EXPECT_EQ(Obsah((ulozene / "cesta.json").string()).rfind("{\n  \"program\": \"travik\"", 0),
              0U);
    // No filter choice is scripted this time, and the first filter, CSV, gives the extension.
    ui.soubory = {(ulozene / "polohy").string()};
    okno->UlozitCestu1->trigger();
    EXPECT_EQ(ui.navrhySouboru.back(), (ulozene / "cesta_gv").string());
    EXPECT_EQ(Obsah((ulozene / "polohy.csv").string()).rfind("pose,x,y,distance\n", 0), 0U);
    EXPECT_TRUE(ui.zpravy.empty());
}

// The keys the menus name, each of one item only (a key of two items fires neither); "Konec"
// closes the window as its close button does, asking about changes first. A saved scene is among
// the recent ones.
TEST_F(UpravyTest, KlavesoveZkratkyKonecANedavnaUlozena) {
    const struct {
        QAction* polozka;
        QKeySequence klavesa;
    } pripady[] = {
        {okno->NEW1, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {okno->Open1, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {okno->Save1, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {okno->Quit1, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {okno->Zoom1, QKeySequence(Qt::Key_Plus)},
        {okno->Zoom2, QKeySequence(Qt::Key_Minus)},
    };
    for (const auto& p : pripady) {
        EXPECT_TRUE(p.polozka->shortcuts().contains(p.klavesa))
            << p.klavesa.toString().toStdString();
        int polozek = 0;
        // Looks through every action of the window, in any menu, so a key given twice is found
        // wherever the other item sits.
        for (const QAction* a : okno->findChildren<QAction*>()) {
            polozek += a->shortcuts().contains(p.klavesa) ? 1 : 0;
        }
        EXPECT_EQ(polozek, 1) << p.klavesa.toString().toStdString();
    }
    EXPECT_EQ(okno->Quit1->text().toStdString(), "Konec");
    EXPECT_EQ(okno->MenuScena->actions().back(), okno->Quit1);

    ui.soubory = {Soubor("ulozena")};
    okno->Save1Click();
    ASSERT_FALSE(okno->Nedavne().isEmpty());
    EXPECT_EQ(okno->Nedavne()[0].toStdString(), Soubor("ulozena.sce"));

    okno->btStartClick();
    okno->Image1MouseDown(50, 60);
    ui.odpovediUlozit = {TUlozitZmeny::zrusit};
    okno->Quit1->trigger();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(ui.otazkyUlozit.size(), 1u);
    // With the start undone there is nothing to save, so the second "Konec" closes the window and
    // the count of questions stays at one.
    okno->Undo1Click();
    okno->Quit1->trigger();
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(ui.otazkyUlozit.size(), 1u);
}

TEST_F(UpravyTest, ObrazekPngASvg) {
    // At this scale the scene of 600 by 400 is shown as 300 by 200 pixels, which is why 300 is the
    // width offered below.
    meritko = 0.5;
    okno->ws.scena = std::make_unique<TScene>(600, 400);
    PridejObdelnik(*okno->ws.scena, 100, 100, 200, 200);
    okno->Refresh1Click();
    okno->Canvas().MoveTo(10, 190); // a path drawn after the refresh belongs to what is shown
    okno->Canvas().LineTo(290, 190);

    ui.soubory = {Soubor("obr")};
    ui.odpovedi = {"300"};
    okno->SaveImage1Click();
    EXPECT_EQ(ui.otazky.at(0).vychozi, "300");
    QImage png(QString::fromStdString(Soubor("obr.png")));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), QSize(300, 200));
    // Pixel 75, 75 is the scene point 150, 150, inside the obstacle, and 5, 5 is 10, 10, on the
    // empty background.
    EXPECT_EQ(png.pixel(75, 75), qRgb(255, 0, 0));
    EXPECT_EQ(png.pixel(5, 5), qRgb(255, 255, 255));

    // The height follows from the scene's proportions, 900 * 400 / 600 = 600, whatever the scale
    // on the screen.
    okno->UlozObrazek(Soubor("siroky.png"), 900);
    EXPECT_EQ(QImage(QString::fromStdString(Soubor("siroky.png"))).size(), QSize(900, 600));

    ui.soubory = {Soubor("obr.svg")};
    ui.odpovedi = {"600"};
    okno->SaveImage1Click();
    const std::string svg = Obsah(Soubor("obr.svg"));
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("viewBox=\"0 0 600 400\""), std::string::npos) << svg.substr(0, 400);
    EXPECT_NE(svg.find("#ff0000"), std::string::npos); // the obstacle
    EXPECT_TRUE(ui.zpravy.empty());
}

} // namespace
