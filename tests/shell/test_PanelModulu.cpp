// The tab of the OMPL baselines, generated from their rows of the planner table.

#include "OknoTest.h"
#include "Zalozky.h"

#include <QComboBox>

#include <set>

namespace {

class ModulOknaTest : public OknoTest {
protected:
    TPanelModulu& Panel() { return *okno->paneluModulu.at(0); }
    void Zvol(const char* jmeno) {
        const int i = Panel().volba->findData(QString::fromUtf8(jmeno));
        ASSERT_GE(i, 0) << jmeno;
        Panel().volba->setCurrentIndex(i);
    }
    // A wall across the middle with a gap; the point's ends on either side of it.
    void ScenaSeZdi() {
        PridejObdelnik(*okno->ws.scena, 450, 0, 550, 380);
        PridejObdelnik(*okno->ws.scena, 450, 620, 550, 999);
        okno->ws.scena->start = {150, 300};
        okno->ws.scena->cil = {850, 700};
    }
};

// The last tab lists every row the module added, by its caption.
TEST_F(ModulOknaTest, ZalozkaSRadkyModulu) {
    ASSERT_EQ(okno->paneluModulu.size(), 1U);
    const int posledni = okno->PageControl1->count() - 1;
    EXPECT_EQ(okno->PageControl1->tabText(posledni).toStdString(), "OMPL");
    const auto radky = PlanovaceModulu();
    ASSERT_EQ(Panel().volba->count(), static_cast<int>(radky.size()));
    for (std::size_t i = 0; i < radky.size(); ++i) {
        const int j = static_cast<int>(i);
        EXPECT_EQ(Panel().volba->itemData(j).toString().toStdString(), radky[i].jmeno);
        EXPECT_EQ(Panel().volba->itemText(j).toStdString(), radky[i].Druh().popisek);
    }
}

// Only the chosen row's fields are shown: its numbers with captions, its switches and its limit,
// named by their keys and showing the defaults.
TEST_F(ModulOknaTest, PoleNasledujiZvolenyRadek) {
    okno->show();
    for (const char* jmeno : {"ompl-rrtconnect", "ompl-bitstar-rs", "ompl-prmstar"}) {
        SCOPED_TRACE(jmeno);
        Zvol(jmeno);
        QCoreApplication::processEvents();
        const TRadekModulu& radek = Panel().Zvoleny();
        EXPECT_EQ(radek.planovac->jmeno, jmeno);
        for (const TRadekModulu& r : Panel().radky) {
            EXPECT_EQ(r.stranka->isHidden(), &r != &radek);
        }
        std::set<std::string> klice;
        for (const QWidget* w : radek.stranka->findChildren<QWidget*>()) {
            if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QCheckBox*>(w)) {
                klice.insert(w->objectName().toStdString());
            }
        }
        std::set<std::string> ocekavane{"time_limit"};
        for (const TSkupinaPlanovace& s : radek.planovac->skupiny) {
            const auto& g = std::get<TSkupinaDotazu<TParametryModulu>>(s);
            for (const auto& p : g.popis().pole) {
                ocekavane.insert(std::string(p.klic));
            }
        }
        EXPECT_EQ(klice, ocekavane);
        EXPECT_EQ(radek.limit->text().toStdString(), "10");
    }
    // The point's clearance, as the visibility graph's by default.
    Zvol("ompl-rrtconnect");
    const auto* odstup = Panel().Zvoleny().stranka->findChild<QLineEdit*>("clearance");
    ASSERT_NE(odstup, nullptr);
    EXPECT_EQ(odstup->text(), okno->panelGV->Edit5->text());
}

// Every row's group fits the tab's width, OMPL's long names wrapped.
TEST_F(ModulOknaTest, KazdyRadekSeVejde) {
    okno->show();
    okno->PageControl1->setCurrentIndex(okno->PageControl1->count() - 1);
    for (int i = 0; i < Panel().volba->count(); ++i) {
        Panel().volba->setCurrentIndex(i);
        QCoreApplication::processEvents();
        const QGroupBox* skupina = Panel().Zvoleny().stranka;
        const auto* posuv = qobject_cast<const QScrollArea*>(
            skupina->parentWidget()->parentWidget()->parentWidget());
        ASSERT_NE(posuv, nullptr);
        EXPECT_LE(skupina->geometry().right(), posuv->viewport()->width())
            << skupina->title().toStdString();
        EXPECT_LE(Panel().volba->geometry().right(), posuv->viewport()->width());
    }
}

// A seeded RRT-Connect of the point through the wall's gap: found, drawn, measured.
TEST_F(ModulOknaTest, RRTConnectBoduNajdeAVykresli) {
    RandSeed(5);
    ScenaSeZdi();
    Zvol("ompl-rrtconnect");
    Panel().Zvoleny().limit->setText("5");
    Panel().HledatClick();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nalezena"});
    ASSERT_NE(okno->ws.cestaModulu, nullptr);
    ASSERT_FALSE(okno->ws.cestaModulu->segmenty.empty());
    const TSegment& prvni = *okno->ws.cestaModulu->segmenty[0];
    EXPECT_EQ((TBod{prvni.x1, prvni.y1}), okno->ws.scena->start);
    const TSegment& posledni = *okno->ws.cestaModulu->segmenty.back();
    EXPECT_LE(std::hypot(posledni.x2 - 850, posledni.y2 - 700), 1.0);
    EXPECT_TRUE(
        CernaPoblize(NaPixel((prvni.x1 + prvni.x2) / 2, 1), NaPixel((prvni.y1 + prvni.y2) / 2, 1)));
    EXPECT_NE(Text(okno->PanelCesty).find("Délka: "), std::string::npos);
    EXPECT_EQ(Text(okno->StatusBar1[2]).rfind("Doba výpočtu pomocí OMPL RRT-Connect: ", 0), 0U);
    EXPECT_FALSE(okno->ProbihaVypocet());
    // The window's scene was planned on as a copy: its obstacles are not enlarged.
    EXPECT_EQ(okno->ws.scena->zvetseni, 0);
}

// The car over Reeds-Shepp curves, its headings asked for: its body drawn along the path.
TEST_F(ModulOknaTest, RRTConnectAutaNajdeAVykresliPolohy) {
    RandSeed(5);
    okno->ws.scena->start = {200, 500};
    okno->ws.scena->cil = {700, 500};
    Zvol("ompl-rrtconnect-rs");
    ui.odpovedi = {"0", "0"};
    Panel().HledatClick();
    EXPECT_EQ(ui.otazky.size(), 2U);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nalezena"});
    ASSERT_NE(okno->ws.cestaModulu, nullptr);
    ASSERT_NE(okno->ws.vysledekModulu, nullptr);
    const auto& polohy = okno->ws.vysledekModulu->polohy;
    ASSERT_GT(polohy.size(), 2U);
    // The scene is white but where the robot was drawn: at the middle pose too.
    const TKonfigurace& k = *polohy[polohy.size() / 2];
    int kresleno = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            kresleno += Pixel(NaPixel(k.x, 1) + dx, NaPixel(k.y, 1) + dy) != qRgb(255, 255, 255);
        }
    }
    EXPECT_GT(kresleno, 0);
    // Another robot: the car's rows refuse it before anything is asked.
    okno->RadioButton12->click();
    EXPECT_EQ(okno->ws.cestaModulu, nullptr); // the model's change discarded the path
    ui.zpravy.clear();
    ui.otazky.clear();
    Panel().HledatClick();
    EXPECT_TRUE(ui.otazky.empty());
    EXPECT_EQ(ui.zpravy,
              std::vector<std::string>{"Plánovač ompl-rrtconnect-rs neplánuje pro robota diff"});
}

// The car's control RRT over its actions: its path drawn by driving the actions, then replayed
// from the start tick by tick, the replay ending where the analysis's last pose stands.
TEST_F(ModulOknaTest, RizeniAutaNajdeAProjde) {
    RandSeed(5);
    okno->ws.scena->start = {200, 500};
    okno->ws.scena->cil = {260, 500};
    Zvol("ompl-rrt-control");
    Panel().Zvoleny().limit->setText("5");
    ui.odpovedi = {"0", "0"};
    Panel().HledatClick();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nalezena"});
    ASSERT_NE(okno->ws.cestaModulu, nullptr);
    ASSERT_NE(okno->ws.cestaModulu->start, nullptr);
    ASSERT_TRUE(okno->ws.vysledekModulu->polohy.empty());
    const std::size_t akci = okno->ws.cestaModulu->segmenty.at(0)->akce.size();
    ASSERT_GT(akci, 0U);
    const auto& polohy = okno->ws.vysledekModulu->analyza->polohy;
    const TPoloha& stred = polohy[polohy.size() / 2];
    EXPECT_NE(Pixel(NaPixel(stred.x, 1), NaPixel(stred.y, 1)), qRgb(255, 255, 255));
    const TPoloha& konec = polohy.back();

    okno->Refresh1Click();
    EXPECT_NE(Pixel(NaPixel(konec.x, 1), NaPixel(konec.y, 1)), qRgb(0, 0, 255));
    Panel().projit->click();
    EXPECT_TRUE(okno->Timer1->isActive());
    for (std::size_t tik = 0; tik < akci && okno->Timer1->isActive(); ++tik) {
        okno->Timer1Timer();
    }
    EXPECT_TRUE(okno->Timer1->isActive()); // one tick per action, then the last pose is drawn
    okno->Timer1Timer();
    EXPECT_FALSE(okno->Timer1->isActive());
    EXPECT_EQ(Pixel(NaPixel(konec.x, 1), NaPixel(konec.y, 1)), qRgb(0, 0, 255));
}

// A path of poses along curves has no actions: "Projít cestu" starts no replay.
TEST_F(ModulOknaTest, CestaKrivekSeNeprochazi) {
    RandSeed(5);
    okno->ws.scena->start = {200, 500};
    okno->ws.scena->cil = {700, 500};
    Zvol("ompl-rrtconnect-rs");
    ui.odpovedi = {"0", "0"};
    Panel().HledatClick();
    ASSERT_NE(okno->ws.cestaModulu, nullptr);
    Panel().projit->click();
    EXPECT_FALSE(okno->Timer1->isActive());
}

// A start in an obstacle is refused with the status's text; the path found before stays.
TEST_F(ModulOknaTest, StartVPrekazceOdmitnut) {
    RandSeed(5);
    ScenaSeZdi();
    Zvol("ompl-rrtconnect");
    Panel().HledatClick();
    ASSERT_NE(okno->ws.cestaModulu, nullptr);
    const TCesta* drive = okno->ws.cestaModulu.get();
    okno->ws.scena->start = {500, 100};
    ui.zpravy.clear();
    Panel().HledatClick();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{TextStavu(TStavVysledku::vKolizi)});
    EXPECT_EQ(ui.zpravy[0], "Start nebo cíl leží v překážce");
    EXPECT_EQ(okno->ws.cestaModulu.get(), drive);
    EXPECT_FALSE(okno->ProbihaVypocet());
}

// The run is one of the window's: shown with its limit, other commands refused meanwhile, ended
// by the stop button as at its limit.
TEST_F(ModulOknaTest, BehOknaOdmitaPrikazyAZastavi) {
    // The goal walled in: nothing is found before the hour's limit.
    PridejObdelnik(*okno->ws.scena, 800, 800, 900, 810);
    PridejObdelnik(*okno->ws.scena, 800, 890, 900, 900);
    PridejObdelnik(*okno->ws.scena, 800, 800, 810, 900);
    PridejObdelnik(*okno->ws.scena, 890, 800, 900, 900);
    okno->ws.scena->start = {100, 100};
    okno->ws.scena->cil = {850, 850};
    Zvol("ompl-rrtconnect");
    Panel().Zvoleny().limit->setText("3600");
    int udalosti = 0;
    bool povoleno = false;
    ui.priZpracovaniUdalosti = [&] {
        if (++udalosti == 3) {
            povoleno = okno->ButtonZastavit->isEnabled() && !Panel().hledat->isEnabled();
            okno->CloseScene1Click();
            Panel().HledatClick();
            okno->ButtonZastavit->click();
        }
    };
    Panel().HledatClick();
    EXPECT_GE(udalosti, 3);
    EXPECT_TRUE(povoleno);
    EXPECT_NE(okno->ws.scena, nullptr);
    EXPECT_EQ(ui.behy, std::vector<std::string>{"OMPL RRT-Connect"});
    ASSERT_FALSE(ui.prubehy.empty());
    EXPECT_EQ(ui.prubehy[0].limit, 3600);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{TextStavu(TStavVysledku::zastaveno)});
    EXPECT_EQ(okno->ws.cestaModulu, nullptr);
    EXPECT_TRUE(Panel().hledat->isEnabled());
}

// A field out of its range ends the command before it runs, naming the field.
TEST_F(ModulOknaTest, PoleMimoRozsahOdmitnuto) {
    Zvol("ompl-rrtconnect");
    Panel().Zvoleny().limit->setText("0");
    Panel().HledatClick();
    ASSERT_EQ(ui.zpravy.size(), 1U);
    EXPECT_NE(ui.zpravy[0].find("Časový limit (s):"), std::string::npos) << ui.zpravy[0];
    EXPECT_EQ(okno->ws.cestaModulu, nullptr);
}

// The chosen row and every row's fields are kept by their keys between starts; the defaults
// come back with "Obnovit výchozí hodnoty".
TEST_F(ModulOknaTest, NastaveniRadkuPrezijiSpusteni) {
    const QString soubor = QString::fromStdString(Soubor("travik.ini"));
    okno->PouzijNastaveni(soubor);
    Zvol("ompl-rrtstar-rs");
    const auto pole = [](const TPanelModulu& panel, const char* jmeno, const char* klic) {
        for (const TRadekModulu& r : panel.radky) {
            if (r.planovac->jmeno == jmeno) {
                return r.stranka->findChild<QWidget*>(QString::fromUtf8(klic));
            }
        }
        return static_cast<QWidget*>(nullptr);
    };
    auto* rozsah = qobject_cast<QLineEdit*>(pole(Panel(), "ompl-rrtstar-rs", "range"));
    auto* okoli = qobject_cast<QCheckBox*>(pole(Panel(), "ompl-rrtstar", "use_k_nearest"));
    ASSERT_NE(rozsah, nullptr);
    ASSERT_NE(okoli, nullptr);
    const QString vychoziRozsah = rozsah->text();
    const bool vychoziOkoli = okoli->isChecked();
    rozsah->setText("12,5");
    okoli->setChecked(!vychoziOkoli);
    okno->UlozNastaveni();

    TForm1 druhe;
    druhe.PouzijNastaveni(soubor);
    const TPanelModulu& panel = *druhe.paneluModulu.at(0);
    EXPECT_EQ(panel.Zvoleny().planovac->jmeno, "ompl-rrtstar-rs");
    EXPECT_FALSE(panel.Zvoleny().stranka->isHidden());
    EXPECT_EQ(qobject_cast<QLineEdit*>(pole(panel, "ompl-rrtstar-rs", "range"))->text(), "12,5");
    // The same key of another row is that row's own.
    EXPECT_EQ(qobject_cast<QLineEdit*>(pole(panel, "ompl-rrtstar", "range"))->text(),
              vychoziRozsah);
    EXPECT_NE(qobject_cast<QCheckBox*>(pole(panel, "ompl-rrtstar", "use_k_nearest"))->isChecked(),
              vychoziOkoli);
    druhe.Defaults1Click();
    EXPECT_EQ(panel.Zvoleny().planovac->jmeno, PlanovaceModulu()[0].jmeno);
    EXPECT_EQ(qobject_cast<QLineEdit*>(pole(panel, "ompl-rrtstar-rs", "range"))->text(),
              vychoziRozsah);
}

} // namespace
