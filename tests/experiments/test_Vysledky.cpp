/*
 * Checks that rows of results survive being written to a CSV file and read back, and that a
 * damaged file is refused with the number of the bad line. Rows are made by Vysledek and
 * RadekVysledku, put into a temporary folder by Zapis and read by NactiVysledky. Two layouts are
 * covered: the present header and an earlier one of 17 columns, which lacks the seven figures of a
 * path. Fields without a value are empty columns, and a last line without its line end is dropped.
 */
#include "Errors.h"
#include "RadkyVysledku.h"
#include "TempDir.h"
#include "Vysledky.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

namespace {

// Replaces the whole content on each call, so one name can serve many cases. The temporary stream
// closes at the end of the statement, before the reader opens the file. Binary mode keeps each
// line end a single byte.
void Zapis(const std::string& soubor, const std::string& text) {
    std::ofstream(soubor, std::ios::binary) << text;
}

// The header of files written before the path's figures were kept.
const std::string hlavickaDrive = "experiment,planner,pair,start,goal,generation,individual,solved,"
                                  "seconds,setup_seconds,distance,length,changes,fitness,nodes,"
                                  "waiting,source";

TEST(Vysledky, RadkySeVratiJakoZapsane) {
    TDocasnyAdresar adresar("vysledky");
    // One third has no finite decimal form, so equality after reading shows that enough digits are
    // written.
    TVysledekDvojice gv = Vysledek(2, "GV", 5, true, 1.0 / 3, 412.25);
    gv.start = 1;
    gv.cil = 3;
    gv.pripravaSekund = 0.1;
    gv.fitness = 0.28;
    TVysledekDvojice rrt = Vysledek(4, "RRT-R", 0, false, 20);
    rrt.vzdalenost = 250.5;
    // Too large for 32 bits, so the node count must be kept in a wider type on both ways.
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
    // The row has 24 columns: 14 up to the fitness, then ten empty ones for values this row does
    // not have.
    EXPECT_EQ(RadekVysledku(gv), "2,GV,5,1,3,,,1,0.3333333333333333,0.1,,412.25,,0.28,,,,,,,,,,");
}

// The figures of a path go out and come back, an infinite curvature included.
TEST(Vysledky, MetrikySeVratiJakoZapsane) {
    TDocasnyAdresar adresar("vysledky");
    TVysledekDvojice rrt = Vysledek(4, "RRT-Z", 3, true, 2.5, 640);
    TMetrikyCesty m;
    m.platna = true;
    m.vzdalenostMin = 0.125;
    m.vzdalenostPrumer = 17.0 / 3;
    m.hladkost = 0.0625;
    m.couvani = 2;
    m.maxKrivost = 0.1;
    m.kroku = 128;
    ZapisMetriky(rrt, m);
    TVysledekDvojice diff = Vysledek(4, "RRT-B", 4, true, 1, 50);
    // Only the validity and the curvature change; the other figures stay those of the first path.
    // Infinity is allowed for the curvature, though the clearances and smoothness must be finite.
    m.platna = false;
    m.maxKrivost = std::numeric_limits<double>::infinity();
    ZapisMetriky(diff, m);
    EXPECT_EQ(RadekVysledku(rrt),
              "4,RRT-Z,3,0,0,,,1,2.5,,,640,,,,,,1,0.125,5.666666666666667,0.0625,2,0.1,128");
    const std::string soubor = adresar.Soubor(SouborVysledku(4));
    Zapis(soubor,
          HlavickaVysledku() + "\n" + RadekVysledku(rrt) + "\n" + RadekVysledku(diff) + "\n");
    const auto precteno = NactiVysledky(soubor);
    EXPECT_EQ(precteno, (std::vector{rrt, diff}));
    // Compared with false rather than just tested, so that a missing value does not pass for a
    // path judged invalid.
    EXPECT_EQ(precteno[1].platna, false);
    EXPECT_EQ(precteno[1].maxKrivost, std::numeric_limits<double>::infinity());
}

// A file written before the figures were kept reads with its values and without figures.
TEST(Vysledky, DrivejsiSouborSeCte) {
    TDocasnyAdresar adresar("vysledky");
    const std::string soubor = adresar.Soubor(SouborVysledku(2));
    Zapis(soubor, hlavickaDrive +
                      "\n2,GV,5,1,3,,,1,0.5,0.1,,412.25,,0.28,,,\n3,CG,0,2,4,,,0,1.5,,,,,,,,-\n");
    const auto precteno = NactiVysledky(soubor);
    ASSERT_EQ(precteno.size(), 2U);
    TVysledekDvojice gv = Vysledek(2, "GV", 5, true, 0.5, 412.25);
    gv.start = 1;
    gv.cil = 3;
    gv.pripravaSekund = 0.1;
    gv.fitness = 0.28;
    EXPECT_EQ(precteno[0], gv);
    EXPECT_EQ(precteno[1].zdroj, "-");
    EXPECT_FALSE(precteno[1].platna);
    EXPECT_FALSE(precteno[1].vzdalenostMin);
    // Each layout holds to its own number of columns.
    Zapis(soubor, hlavickaDrive + "\n2,GV,5,1,3,,,1,0.5,0.1,,412.25,,0.28,,,,1,0,0,0,0,0,1\n");
    // The row carries 17 + 7 = 24 columns under the header of 17, so it is refused even though
    // each value could be read.
    EXPECT_THROW(NactiVysledky(soubor), EInOutError);
}

TEST(Vysledky, ChybnySouborJeOdmitnutSCislemRadku) {
    TDocasnyAdresar adresar("vysledky");
    const std::string soubor = adresar.Soubor("v.csv");
    // Has 17 columns, so it is right under the earlier header and too short under the present one.
    // Adding a comma and seven fields makes it a full row of 24, in which just the added figures
    // can be at fault.
    const std::string dobry = "2,GV,5,1,3,,,1,0.5,0.1,,412.25,,0.28,,,";
    const struct {
        std::string text;
        std::string cast; // expected in the message
    } pripady[] = {
        {"", "chybí hlavička"},
        {"pair,planner\n" + dobry + "\n", "chybí hlavička"},
        {hlavickaDrive + "\n" + dobry + "\n2,GV,5,1,3\n", "řádek 3"},
        {HlavickaVysledku() + "\n" + dobry + "\n", "řádek 2"},
        // The figures: valid is 0 or 1, clearances and smoothness finite and not negative.
        {HlavickaVysledku() + "\n" + dobry + ",2,,,,,,\n",
         "řádek 2 souboru výsledků " + soubor + ": valid"},
        {HlavickaVysledku() + "\n" + dobry + ",1,-1,,,,,\n",
         "řádek 2 souboru výsledků " + soubor + ": clearance_min"},
        {HlavickaVysledku() + "\n" + dobry + ",1,0,inf,,,,\n",
         "řádek 2 souboru výsledků " + soubor + ": clearance_mean"},
        {HlavickaVysledku() + "\n" + dobry + ",1,0,0,nan,,,\n",
         "řádek 2 souboru výsledků " + soubor + ": smoothness"},
        {HlavickaVysledku() + "\n" + dobry + ",1,0,0,0,0,-1,5\n",
         "řádek 2 souboru výsledků " + soubor + ": max_curvature"},
        {HlavickaVysledku() + "\n" + dobry + ",1,0,0,0,1.5,0,5\n", "řádek 2"},
        {hlavickaDrive + "\n2,GV,5,1,3,,,yes,0.5,,,,,,,,\n", "řádek 2"},
        {hlavickaDrive + "\n2,GV,5,1,3,,,1,0;5,,,,,,,,\n", "řádek 2"},
        {hlavickaDrive + "\n9,GV,5,1,3,,,1,0.5,,,,,,,,\n", "řádek 2"},
        {hlavickaDrive + "\n2,GV,x,1,3,,,1,0.5,,,,,,,,\n", "řádek 2"},
        // Times and lengths are finite and not negative, the other reals finite.
        {hlavickaDrive + "\n" + dobry + "\n2,GV,5,1,3,,,1,nan,,,,,,,,\n",
         "řádek 3 souboru výsledků " + soubor + ": seconds"},
        {hlavickaDrive + "\n2,GV,5,1,3,,,1,-5,,,,,,,,\n",
         "řádek 2 souboru výsledků " + soubor + ": seconds"},
        {hlavickaDrive + "\n2,GV,5,1,3,,,1,inf,,,,,,,,\n",
         "řádek 2 souboru výsledků " + soubor + ": seconds"},
        {hlavickaDrive + "\n2,GV,5,1,3,,,1,0.5,-0.1,,,,,,,\n",
         "řádek 2 souboru výsledků " + soubor + ": setup_seconds"},
        {hlavickaDrive + "\n4,RRT-Z,5,1,3,,,1,0.5,,-1,,,,,,\n",
         "řádek 2 souboru výsledků " + soubor + ": distance"},
        {hlavickaDrive + "\n2,GV,5,1,3,,,1,0.5,,,-412,,,,,\n",
         "řádek 2 souboru výsledků " + soubor + ": length"},
        {hlavickaDrive + "\n2,GV,5,1,3,,,1,0.5,,,NaN,,,,,\n", "řádek 2"},
        {hlavickaDrive + "\n2,GV,5,1,3,,,1,0.5,,,,inf,,,,\n",
         "řádek 2 souboru výsledků " + soubor + ": changes"},
        {hlavickaDrive + "\n2,GV,5,1,3,,,1,0.5,,,,,-inf,,,\n",
         "řádek 2 souboru výsledků " + soubor + ": fitness"},
    };
    for (const auto& p : pripady) {
        Zapis(soubor, p.text);
        try {
            NactiVysledky(soubor);
            // Reached only when the faulty text was accepted; the text is printed to tell which
            // case it was.
            ADD_FAILURE() << p.text;
        } catch (const EInOutError& e) {
            EXPECT_NE(std::string(e.what()).find(p.cast), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(NactiVysledky(adresar.Soubor("chybi.csv")), EInOutError);
    // Zero times and lengths are real results.
    Zapis(soubor, hlavickaDrive + "\n2,GV,5,1,3,,,1,0,0,0,0,0,0,,,\n");
    EXPECT_EQ(NactiVysledky(soubor).size(), 1U);
}

// A row cut by the end of the writing process is no data, even when it would read as one.
TEST(Vysledky, UriznutyPosledniRadekSeNecte) {
    TDocasnyAdresar adresar("vysledky");
    const TVysledekDvojice gv = Vysledek(2, "GV", 5, true, 1.0 / 3, 412.25);
    const TVysledekDvojice dalsi = Vysledek(2, "GV", 6, true, 1.0 / 3, 412.25);
    const std::string soubor = adresar.Soubor(SouborVysledku(2));
    const std::string cely = RadekVysledku(dalsi);
    // The cuts leave one character, all but the last character, and the whole row without its line
    // end. The last one has every column, yet is dropped too: only the line end shows that a row
    // was written to its end.
    for (const std::size_t delka : {std::size_t{1}, cely.size() - 1, cely.size()}) {
        Zapis(soubor, HlavickaVysledku() + "\n" + RadekVysledku(gv) + "\n" + cely.substr(0, delka));
        EXPECT_EQ(NactiVysledky(soubor), std::vector{gv}) << delka;
    }
}

} // namespace
