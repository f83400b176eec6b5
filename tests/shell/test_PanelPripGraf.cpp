// The tab "Příp. graf".

#include "Convert.h"
#include "OknoTest.h"
#include "RychleHodiny.h"

#include <cmath>
#include <utility>

namespace {

// The same query twice: the first from the genetic algorithm, stored; the second from the graph.
// An unknown obstacle across the only gap makes the robot wait there.
TEST_F(TransformaceOknoTest, PripadovyGrafSeUciACekaUNeznamePrekazky) {
    ScenaSeZdi();
    okno->panelPripGraf->Button34Click();
    EXPECT_EQ(Text(okno->panelPripGraf->Button34), "Uložit překážku");
    for (const auto& [x, y] : {std::pair{490, 370}, {510, 370}, {510, 630}, {490, 630}}) {
        Klikni(x, y);
    }
    okno->panelPripGraf->Button34Click();
    EXPECT_EQ(Text(okno->panelPripGraf->Button34), "Vložit neznámou překážku");
    ASSERT_NE(okno->ws.neznamaPrekazka, nullptr);
    EXPECT_EQ(okno->ws.neznamaPrekazka->pocet, 4);
    EXPECT_EQ(okno->ws.scena->prekazky.size(), 2U); // no planner sees it
    EXPECT_EQ(okno->ws.pocetZadanychBodu, 0);

    okno->panelPripGraf->Button16Click();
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
    EXPECT_EQ(Text(okno->panelTestu->LabelCekani),
              "Celková doba čekání: " +
                  IntToStr(static_cast<long long>(std::round(okno->ws.celkovaDobaCekani))));

    // A later change of the fields does not reach the graph.
    okno->panelPripGraf->Edit36->setText("50");
    ui.zpravy.clear();
    ui.odpovedi = {"0", "0"};
    okno->panelPripGraf->Button16Click();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nalezena"});
    EXPECT_EQ(okno->ws.pripadovyGraf->zdroj, 'C');
    EXPECT_DOUBLE_EQ(okno->ws.pripadovyGraf->blizkost, 5);
    EXPECT_EQ(okno->JmenoSnimku(45000.5), "_snapshot_2_500000.bmp");

    okno->Image1->obraz.setPixel(1, 1, qRgb(1, 2, 3));
    okno->panelPripGraf->Button17Click();
    okno->panelPripGraf->Button36Click();
    EXPECT_EQ(Pixel(1, 1), qRgb(1, 2, 3));
    const TCaseUzel& u = *okno->ws.pripadovyGraf->uzly[0];
    EXPECT_TRUE(CernaPoblize(NaPixel(u.x + 3, meritko), NaPixel(u.y, meritko)));

    // Forgetting with the fields: nothing is old yet; a bad field changes nothing.
    const std::size_t hran = okno->ws.pripadovyGraf->hrany.size();
    okno->panelPripGraf->Button33Click();
    EXPECT_EQ(okno->ws.pripadovyGraf->hrany.size(), hran);
    okno->panelPripGraf->Edit39->setText("-1");
    ui.zpravy.clear();
    okno->panelPripGraf->Button33Click();
    EXPECT_EQ(ui.zpravy.size(), 1U);

    // "Zrušit graf": graph and obstacle go, the total starts again; the label waits for the next
    // waiting.
    const std::string popisek = Text(okno->panelTestu->LabelCekani);
    okno->panelPripGraf->Button31Click();
    EXPECT_EQ(okno->ws.pripadovyGraf, nullptr);
    EXPECT_EQ(okno->ws.neznamaPrekazka, nullptr);
    EXPECT_EQ(okno->ws.celkovaDobaCekani, 0);
    EXPECT_EQ(Text(okno->panelTestu->LabelCekani), popisek);
    EXPECT_NE(okno->ws.cestaPG, nullptr);
    EXPECT_EQ(okno->JmenoSnimku(45000.5), "_snapshot__500000.bmp");

    // Without a graph a bad field is still reported, as by every command.
    ui.zpravy.clear();
    okno->panelPripGraf->Button33Click();
    EXPECT_EQ(ui.zpravy.size(), 1U);
}

// Stopped as soon as the query runs: nothing found, nothing stored, the query still counted. The
// fast clock makes the run's first poll process events, however soon the search would be done.
TEST_F(TransformaceOknoTest, ZastavenyDotazPripadovehoGrafu) {
    ScenaSeZdi();
    const TRychleHodiny hodiny;
    ui.priZpracovaniUdalosti = [&] {
        if (!ui.behy.empty()) {
            okno->ButtonZastavit->click();
        }
    };
    okno->panelPripGraf->Button16Click();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nenalezena"});
    ASSERT_EQ(ui.behy, std::vector<std::string>{"Případový graf"});
    ASSERT_NE(okno->ws.pripadovyGraf, nullptr);
    EXPECT_EQ(okno->ws.pripadovyGraf->pocetHledani, 1);
    EXPECT_TRUE(okno->ws.pripadovyGraf->hrany.empty());
    EXPECT_FALSE(okno->ProbihaVypocet());
}

// One entering mode at a time: "Vložit neznámou překážku" during "Nová překážka" ends the
// obstacle's entering (its caption back) and takes the points clicked so far on.
TEST_F(TransformaceOknoTest, JedenRezimZadavaniBodu) {
    okno->btObsNewClick();
    EXPECT_EQ(Text(okno->btObsNew), "Vložit překážku");
    Klikni(100, 100);
    Klikni(200, 100);
    okno->panelPripGraf->Button34Click();
    EXPECT_EQ(Text(okno->btObsNew), "Nová překážka");
    EXPECT_EQ(Text(okno->panelPripGraf->Button34), "Uložit překážku");
    Klikni(150, 200);
    okno->panelPripGraf->Button34Click();
    ASSERT_NE(okno->ws.neznamaPrekazka, nullptr);
    EXPECT_EQ(okno->ws.neznamaPrekazka->pocet, 3);
    EXPECT_EQ(Text(okno->panelPripGraf->Button34), "Vložit neznámou překážku");
    EXPECT_TRUE(okno->ws.scena->prekazky.empty());
    // Clicks outside both modes enter nothing.
    Klikni(300, 300);
    EXPECT_EQ(okno->ws.pocetZadanychBodu, 0);
}

TEST_F(TransformaceOknoTest, NeznamaPrekazkaZMalaBoduAZmenaModelu) {
    okno->panelPripGraf->Button34Click();
    Klikni(100, 100);
    Klikni(200, 100);
    okno->panelPripGraf->Button34Click();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Prekazka nebyla pridana"});
    EXPECT_EQ(okno->ws.neznamaPrekazka, nullptr);
    EXPECT_EQ(okno->ws.pocetZadanychBodu, 0);
    // Nor are edges that cross.
    ui.zpravy.clear();
    okno->panelPripGraf->Button34Click();
    for (const auto& [x, y] : {std::pair{100, 100}, {200, 200}, {200, 100}, {100, 200}}) {
        Klikni(x, y);
    }
    okno->panelPripGraf->Button34Click();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{zpravaKrizeniHran});
    EXPECT_EQ(okno->ws.neznamaPrekazka, nullptr);
    // Any click destroys the obstacle there is.
    okno->panelPripGraf->Button34Click();
    for (const auto& [x, y] : {std::pair{100, 100}, {200, 100}, {150, 200}}) {
        Klikni(x, y);
    }
    okno->panelPripGraf->Button34Click();
    ASSERT_NE(okno->ws.neznamaPrekazka, nullptr);
    okno->panelPripGraf->Button34Click();
    EXPECT_EQ(okno->ws.neznamaPrekazka, nullptr);
    okno->panelPripGraf->Button34Click();

    // The graph learned with one robot goes when another one is chosen.
    ScenaSeZdi();
    okno->panelPripGraf->Button16Click();
    ASSERT_NE(okno->ws.pripadovyGraf, nullptr);
    okno->RadioButton11Click();
    EXPECT_EQ(okno->ws.pripadovyGraf, nullptr);
    EXPECT_EQ(okno->ws.cestaPG, nullptr);
}

} // namespace
