#include "Errors.h"
#include "RadkyVysledku.h"
#include "TempDir.h"
#include "Vysledky.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

void Zapis(const std::string& soubor, const std::string& text) {
    std::ofstream(soubor, std::ios::binary) << text;
}

TEST(Vysledky, RadkySeVratiJakoZapsane) {
    TDocasnyAdresar adresar("vysledky");
    TVysledekDvojice gv = Vysledek(2, "GV", 5, true, 1.0 / 3, 412.25);
    gv.start = 1;
    gv.cil = 3;
    gv.pripravaSekund = 0.1;
    gv.fitness = 0.28;
    TVysledekDvojice rrt = Vysledek(4, "RRT-R", 0, false, 20);
    rrt.vzdalenost = 250.5;
    rrt.uzlu = 123456789012;
    TVysledekDvojice t1 = Vysledek(1, "GA", 0, false, 0);
    t1.generace = 15;
    t1.jedinec = 29;
    t1.fitness = 1;
    TVysledekDvojice t3 = Vysledek(3, "CG", 0, true, 0);
    t3.cekani = 5000;
    t3.zdroj = "U";
    const std::string soubor = adresar.Soubor(SouborVysledku(2));
    Zapis(soubor, HlavickaVysledku() + "\n" + RadekVysledku(gv) + "\n" + RadekVysledku(rrt) + "\n" +
                      RadekVysledku(t1) + "\n" + RadekVysledku(t3) + "\n");
    EXPECT_EQ(NactiVysledky(soubor), (std::vector{gv, rrt, t1, t3}));
    EXPECT_EQ(RadekVysledku(gv), "2,GV,5,1,3,,,1,0.3333333333333333,0.1,,412.25,,0.28,,,");
}

TEST(Vysledky, ChybnySouborJeOdmitnutSCislemRadku) {
    TDocasnyAdresar adresar("vysledky");
    const std::string soubor = adresar.Soubor("v.csv");
    const std::string dobry = "2,GV,5,1,3,,,1,0.5,0.1,,412.25,,0.28,,,";
    const struct {
        std::string text;
        std::string cast; // expected in the message
    } pripady[] = {
        {"", "chybí hlavička"},
        {"pair,planner\n" + dobry + "\n", "chybí hlavička"},
        {HlavickaVysledku() + "\n" + dobry + "\n2,GV,5,1,3\n", "řádek 3"},
        {HlavickaVysledku() + "\n2,GV,5,1,3,,,yes,0.5,,,,,,,,\n", "řádek 2"},
        {HlavickaVysledku() + "\n2,GV,5,1,3,,,1,0;5,,,,,,,,\n", "řádek 2"},
        {HlavickaVysledku() + "\n9,GV,5,1,3,,,1,0.5,,,,,,,,\n", "řádek 2"},
        {HlavickaVysledku() + "\n2,GV,x,1,3,,,1,0.5,,,,,,,,\n", "řádek 2"},
        // Times and lengths are finite and not negative, the other reals finite.
        {HlavickaVysledku() + "\n" + dobry + "\n2,GV,5,1,3,,,1,nan,,,,,,,,\n",
         "řádek 3 souboru výsledků " + soubor + ": seconds"},
        {HlavickaVysledku() + "\n2,GV,5,1,3,,,1,-5,,,,,,,,\n",
         "řádek 2 souboru výsledků " + soubor + ": seconds"},
        {HlavickaVysledku() + "\n2,GV,5,1,3,,,1,inf,,,,,,,,\n",
         "řádek 2 souboru výsledků " + soubor + ": seconds"},
        {HlavickaVysledku() + "\n2,GV,5,1,3,,,1,0.5,-0.1,,,,,,,\n",
         "řádek 2 souboru výsledků " + soubor + ": setup_seconds"},
        {HlavickaVysledku() + "\n4,RRT-Z,5,1,3,,,1,0.5,,-1,,,,,,\n",
         "řádek 2 souboru výsledků " + soubor + ": distance"},
        {HlavickaVysledku() + "\n2,GV,5,1,3,,,1,0.5,,,-412,,,,,\n",
         "řádek 2 souboru výsledků " + soubor + ": length"},
        {HlavickaVysledku() + "\n2,GV,5,1,3,,,1,0.5,,,NaN,,,,,\n", "řádek 2"},
        {HlavickaVysledku() + "\n2,GV,5,1,3,,,1,0.5,,,,inf,,,,\n",
         "řádek 2 souboru výsledků " + soubor + ": changes"},
        {HlavickaVysledku() + "\n2,GV,5,1,3,,,1,0.5,,,,,-inf,,,\n",
         "řádek 2 souboru výsledků " + soubor + ": fitness"},
    };
    for (const auto& p : pripady) {
        Zapis(soubor, p.text);
        try {
            NactiVysledky(soubor);
            ADD_FAILURE() << p.text;
        } catch (const EInOutError& e) {
            EXPECT_NE(std::string(e.what()).find(p.cast), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(NactiVysledky(adresar.Soubor("chybi.csv")), EInOutError);
    // Zero times and lengths are real results.
    Zapis(soubor, HlavickaVysledku() + "\n2,GV,5,1,3,,,1,0,0,0,0,0,0,,,\n");
    EXPECT_EQ(NactiVysledky(soubor).size(), 1U);
}

} // namespace
