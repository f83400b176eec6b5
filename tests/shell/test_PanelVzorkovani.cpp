// The group "Inkrementální vzorkování" of the tab "NeholR.".

#include "OknoTest.h"

namespace {

// The sampling search from the window, in one thread (drawing its trees) and in two.
TEST_F(OknoTest, VzorkovaniZOkna) {
    okno->ws.scena->start = {100, 500};
    okno->ws.scena->cil = {160, 500};
    for (const bool dveVlakna : {false, true}) {
        okno->panelVzorkovani->CheckBox6->setChecked(dveVlakna);
        ui.zpravy.clear();
        ui.odpovedi = {"0", "0"};
        okno->panelVzorkovani->Button12Click();
        EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nalezena"}) << dveVlakna;
        ASSERT_NE(okno->ws.cestaA, nullptr);
        EXPECT_FALSE(okno->ws.cestaA->segmenty.front()->akce.empty());
    }
    EXPECT_EQ(ui.behy.back(), "Vzorkování");
    okno->panelVzorkovani->Button13Click();
    okno->panelVzorkovani->Button14Click();
    okno->panelVzorkovani->Button15Click();
    EXPECT_TRUE(okno->Timer1->isActive());
    // A new model discards the path that holds the old one's actions, and the replay.
    okno->RadioButton12Click();
    EXPECT_EQ(okno->ws.cestaA, nullptr);
    EXPECT_EQ(okno->ws.metodaA, nullptr);
    EXPECT_FALSE(okno->Timer1->isActive());
}

// Trees that reach "Max. uzlů:" end the search with their own message, in both forms; the field
// starts with the default bound.
TEST_F(OknoTest, VzorkovaniMezUzlu) {
    EXPECT_EQ(okno->panelVzorkovani->EditUzlyA->text(), "10000000");
    PridejObdelnik(*okno->ws.scena, -10, 400, 1010, 600);
    okno->ws.scena->start = {100, 200};
    okno->ws.scena->cil = {100, 800};
    okno->panelVzorkovani->casovyLimitA = "01:00:00";
    okno->panelVzorkovani->EditUzlyA->setText("200");
    for (const bool dveVlakna : {false, true}) {
        okno->panelVzorkovani->CheckBox6->setChecked(dveVlakna);
        ui.zpravy.clear();
        ui.odpovedi = {"0", "0"};
        okno->panelVzorkovani->Button12Click();
        EXPECT_EQ(ui.zpravy, std::vector<std::string>{zpravaMaxUzlu}) << dveVlakna;
        EXPECT_EQ(okno->ws.cestaA, nullptr);
        ASSERT_NE(okno->ws.metodaA, nullptr);
        EXPECT_GE(okno->ws.metodaA->uzlyStart.size() + okno->ws.metodaA->uzlyCil.size(), 200U);
    }
}

// Two workers, an unreachable goal and an hour's limit: the window keeps processing events while
// it waits, and the stop button ends both workers as the limit would.
TEST_F(OknoTest, VzorkovaniDveVlaknaZastaveni) {
    PridejObdelnik(*okno->ws.scena, -10, 400, 1010, 600);
    okno->ws.scena->start = {100, 200};
    okno->ws.scena->cil = {100, 800};
    okno->panelVzorkovani->casovyLimitA = "01:00:00";
    okno->panelVzorkovani->CheckBox6->setChecked(true);
    okno->StatusBar1[2]->setText("pred");
    int udalosti = 0;
    QRgb znacka = 0;
    ui.priZpracovaniUdalosti = [&] {
        if (++udalosti == 3) {
            // The trees are not drawn while the workers grow them: no refresh happens.
            okno->Image1->obraz.setPixel(1, 1, qRgb(1, 2, 3));
            okno->panelVzorkovani->Button13Click();
            znacka = Pixel(1, 1);
            okno->ButtonZastavit->click();
        }
    };
    ui.odpovedi = {"0", "0"};
    okno->panelVzorkovani->Button12Click();
    EXPECT_GE(udalosti, 3);
    EXPECT_EQ(znacka, qRgb(1, 2, 3));
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nenalezena"});
    EXPECT_EQ(okno->ws.cestaA, nullptr);
    EXPECT_EQ(Text(okno->StatusBar1[2]), "pred"); // the command shows no time
    ASSERT_FALSE(ui.prubehy.empty());
    EXPECT_EQ(ui.prubehy.back().limit, 3600);
}

TEST_F(OknoTest, VzorkovaniSpatnePole) {
    okno->panelVzorkovani->Edit4->setText("0");
    ui.odpovedi = {"0", "0"};
    okno->panelVzorkovani->Button12Click();
    EXPECT_TRUE(ui.otazky.empty());
    ASSERT_EQ(ui.zpravy.size(), 1U);
    EXPECT_EQ(ui.zpravy[0], "Hodnota pole \"Doba akce:\" musí být celé číslo od 1 do 1000.");
}

} // namespace
