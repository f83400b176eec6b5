// travik-batch import and export of maps.
#include "BehyLogu.h"
#include "Mapy.h"
#include "SpustPrikazy.h"
#include "TempDir.h"
#include "uMovingAi.h"
#include "uScene.h"
#include "uTests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path slozkaMap = TRAVIK_MAPS_DIR;

// Each test gets its own fixture, hence its own directory and streams. Within one test the streams
// are shared by the Spust calls, and the tests compare their whole text after a later call, so
// they rely on a run leaving its own output alone there.
class ImportTest : public ::testing::Test {
protected:
    TDocasnyAdresar adresar{"import_"};
    std::ostringstream vystup;
    std::ostringstream chyby;

    // Returns the exit code: the tests expect 0 for success, 1 when a file cannot be processed and
    // 2 when the options are refused.
    int Spust(const std::vector<std::string>& argumenty) {
        return SpustSArgumenty(argumenty, vystup, chyby);
    }
    void Zapis(const std::string& jmeno, const std::string& obsah) {
        // Binary mode keeps the line ends as given. The temporary stream closes at the end of the
        // statement, so the file is complete before a command reads it.
        std::ofstream(adresar.Soubor(jmeno), std::ios::binary) << obsah;
    }
};

} // namespace

TEST_F(ImportTest, MapaAScenarNaScenuAMnozinu) {
    const std::string mapa = (slozkaMap / "movingai" / "random-32-32-10.map").string();
    const std::string scen = (slozkaMap / "movingai" / "random-32-32-10-random-1.scen").string();
    const std::string sce = adresar.Soubor("r.sce");
    const std::string mn = adresar.Soubor("r.mn");
    ASSERT_EQ(Spust({"import", "--map", mapa, "--cell", "10", "--output", sce, "--scen", scen,
                     "--set", mn, "--robot", "car"}),
              0)
        << chyby.str();
    // The map has 32 × 32 = 1024 cells, and with a cell of 10 units the scene is 32 · 10 = 320
    // wide. The 102 blocked cells give 78 obstacles, the count the saved scene must hold again
    // below.
    EXPECT_EQ(vystup.str(), "buňka: 10\nscéna: 320 × 320\nbuněk: 1024\nblokovaných: 102\n"
                            "překážek: 78\nbažin: 0\nneznámých: 0\ndotazů: 461\n");
    const std::unique_ptr<TScene> scena = NactiScenu(sce);
    EXPECT_EQ(scena->sirka, 320);
    EXPECT_EQ(scena->prekazky.size(), 78U);
    TestMnozina mnozina;
    EXPECT_EQ(mnozina.Nacti(mn), typAuto);
    // Each of the 461 queries stores two configurations, its start and its goal.
    EXPECT_EQ(mnozina.Pocet(), 2 * 461);
    // No argument names this file: the import writes it beside the scene and the set, under their
    // common stem.
    std::ifstream optima(adresar.Soubor("r.optima.csv"));
    std::string radek;
    std::getline(optima, radek);
    EXPECT_EQ(radek, "pair,bucket,distance,optimum");
    int radku = 0;
    // The header is already read, so the count is of queries alone.
    while (std::getline(optima, radek)) {
        ++radku;
    }
    EXPECT_EQ(radku, 461);
}

TEST_F(ImportTest, SpatnySouborKonciJednickou) {
    Zapis("spatna.map", "type octile\nheight 2\nwidth 3\nmap\n...\n..\n");
    Zapis("s.scen", "version 1\n0\tm.map\t3\t2\t0\t0\t9\t1\t2\n");
    Zapis("dobra.map", "type octile\nheight 2\nwidth 3\nmap\n...\n...\n");
    const std::string sce = adresar.Soubor("x.sce");
    EXPECT_EQ(Spust({"import", "--map", adresar.Soubor("spatna.map"), "--output", sce}), 1);
    EXPECT_EQ(chyby.str(),
              "Soubor " + adresar.Soubor("spatna.map") + ", řádek 6: řádek má délku 2 místo 3\n");
    // The map is valid here, so the failure comes from the scenario, after the map has been read.
    // The scene must still not be left on the disk.
    EXPECT_EQ(Spust({"import", "--map", adresar.Soubor("dobra.map"), "--output", sce, "--scen",
                     adresar.Soubor("s.scen"), "--set", adresar.Soubor("s.mn")}),
              1);
    EXPECT_EQ(chyby.str(),
              "Soubor " + adresar.Soubor("s.scen") + ", řádek 2: start nebo cíl leží mimo mapu\n");
    // Nothing is written when a part fails.
    EXPECT_FALSE(fs::exists(sce));
    EXPECT_EQ(Spust({"import", "--map", adresar.Soubor("nic.yaml"), "--output", sce}), 1);
    EXPECT_NE(chyby.str().find("nic.yaml"), std::string::npos);
}

TEST_F(ImportTest, VolbyKtereNejdouDohromady) {
    // This test creates neither file. The options have to be refused before a file is opened,
    // otherwise the code would be 1 instead of 2.
    const std::string mapa = adresar.Soubor("m.map");
    const std::string sce = adresar.Soubor("m.sce");
    // The range differs by command: import accepts a cell of 0, export needs more than 0. An
    // origin fails both with too few numbers and with one that is not finite.
    const struct {
        std::vector<std::string> argumenty;
        std::string zprava;
    } pripady[] = {
        {{"import", "--map", mapa, "--output", sce, "--cell", "-1"},
         "Hodnota pole \"--cell\" musí být číslo od 0 do 1000000.\n"},
        {{"import", "--map", mapa, "--output", sce, "--unknown", "maybe"},
         "Hodnota pole \"--unknown\" musí být jedna z hodnot free, blocked.\n"},
        {{"import", "--map", mapa, "--output", sce, "--robot", "boat"},
         "Hodnota pole \"--robot\" musí být jedna z hodnot point, car, tractor, diff.\n"},
        {{"import", "--map", mapa, "--output", sce, "--set", "s.mn"},
         "Volba --set patří k volbě --scen nebo --poses\n"},
        {{"import", "--map", mapa, "--output", sce, "--scen", "a", "--poses", "b", "--set", "c"},
         "Volby --scen a --poses nelze použít zároveň\n"},
        {{"export", "--scene", sce, "--output", "a.yaml", "--cell", "0"},
         "Hodnota pole \"--cell\" musí být číslo větší než 0 a nejvýše 1000000.\n"},
        {{"export", "--scene", sce, "--output", "a.yaml", "--resolution", "-2"},
         "Hodnota pole \"--resolution\" musí být číslo od 0 do 1000000.\n"},
        {{"export", "--scene", sce, "--output", "a.yaml", "--origin", "1,2"},
         "Hodnota pole \"--origin\" musí být trojice konečných čísel x,y,yaw.\n"},
        {{"export", "--scene", sce, "--output", "a.yaml", "--origin", "1,2,nan"},
         "Hodnota pole \"--origin\" musí být trojice konečných čísel x,y,yaw.\n"},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(Spust(p.argumenty), 2);
        // The whole text is compared, so a refused command prints one message and no help after
        // it.
        EXPECT_EQ(chyby.str(), p.zprava);
    }
}

TEST_F(ImportTest, ExportRosANactiZpet) {
    const std::string sce = adresar.Soubor("d.sce");
    ASSERT_EQ(
        Spust({"import", "--map", (slozkaMap / "ros" / "depot.yaml").string(), "--output", sce}), 0)
        << chyby.str();
    // The depot's image is 604 × 307 cells, which makes 185428.
    EXPECT_NE(vystup.str().find("buněk: 185428\n"), std::string::npos);
    const std::string yaml = adresar.Soubor("d.yaml");
    // A cell of 1.25 units is the size at which the depot was imported, so the export samples the
    // scene on the grid it came from.
    ASSERT_EQ(Spust({"export", "--scene", sce, "--output", yaml, "--cell", "1.25", "--origin",
                     "1,-2,0.5"}),
              0)
        << chyby.str();
    std::ifstream y(yaml);
    std::stringstream text;
    text << y.rdbuf();
    // The image is named after the YAML file and without a directory, so the pair can be moved
    // together. The origin is the one given on the command line.
    EXPECT_EQ(text.str(), "image: d.pgm\nmode: trinary\nresolution: 0.05\norigin: [1, -2, 0.5]\n"
                          "negate: 0\noccupied_thresh: 0.65\nfree_thresh: 0.25\n");
    const std::string zpet = adresar.Soubor("zpet.sce");
    ASSERT_EQ(Spust({"import", "--map", yaml, "--output", zpet}), 0) << chyby.str();
    const std::unique_ptr<TScene> a = NactiScenu(sce);
    const std::unique_ptr<TScene> b = NactiScenu(zpet);
    // The grids are compared at the cell size of the export. They must match although the exported
    // origin is shifted and turned, so the origin must not move the obstacles in the scene.
    EXPECT_EQ(Rastruj(*a, 1.25).bunky, Rastruj(*b, 1.25).bunky);
    // Through the dispatcher to SVG and back: the drawing keeps the obstacles.
    const std::string svg = adresar.Soubor("d.svg");
    ASSERT_EQ(Spust({"export", "--scene", sce, "--output", svg}), 0) << chyby.str();
    ASSERT_EQ(Spust({"import", "--map", svg, "--output", adresar.Soubor("s.sce")}), 0)
        << chyby.str();
    // A drawing has no grid, so its import reports no cells. The first import did print them, so
    // this also needs the output to hold the last run alone.
    EXPECT_EQ(vystup.str().find("buněk"), std::string::npos);
    EXPECT_EQ(NactiScenu(adresar.Soubor("s.sce"))->prekazky.size(), a->prekazky.size());
    // An unknown extension is found while exporting, not among the options, hence 1 and not 2.
    EXPECT_EQ(Spust({"export", "--scene", sce, "--output", adresar.Soubor("d.png")}), 1);
    EXPECT_NE(chyby.str().find("neznámý druh mapy"), std::string::npos);
}

TEST_F(ImportTest, PolohyRosNaMnozinu) {
    const std::string sce = adresar.Soubor("d.sce");
    // The depot's origin is (0, 0): a metre in is 20 cells in, 25 units in the scene.
    Zapis("p.csv", "start_x,start_y,goal_x,goal_y\n1,1,5,2\n");
    const std::string mn = adresar.Soubor("p.mn");
    ASSERT_EQ(Spust({"import", "--map", (slozkaMap / "ros" / "depot.yaml").string(), "--output",
                     sce, "--poses", adresar.Soubor("p.csv"), "--set", mn}),
              0)
        << chyby.str();
    TestMnozina mnozina;
    // Without --robot the set is for the holonomic robot.
    EXPECT_EQ(mnozina.Nacti(mn), typHolonomni);
    // The configurations are read by index below, so a wrong count must stop the test here. The
    // start of the pair is at 0 and its goal at 1.
    ASSERT_EQ(mnozina.Pocet(), 2);
    EXPECT_NEAR(mnozina.Konfigurace(0).x, 25, 1e-9);
    // The map's y grows upwards and the scene's downwards: 20 cells from the bottom of 307 rows is
    // 287 from the top, 358.75 units.
    EXPECT_NEAR(mnozina.Konfigurace(0).y, (307 - 20) * 1.25, 1e-9);
    // The goal's 5 m are 100 cells of 0.05 m, and 100 · 1.25 = 125.
    EXPECT_NEAR(mnozina.Konfigurace(1).x, 125, 1e-9);
}

// The set of an imported scenario runs in the benchmark as a set drawn in the window would.
TEST_F(ImportTest, MnozinaScenarePoslouziBenchmarku) {
    const fs::path scen = slozkaMap / "movingai" / "random-32-32-10-random-1.scen";
    const std::vector<TDotazMapy> dotazy = DotazyScen(NactiScen(scen), 16);
    std::string csv = "start_x,start_y,goal_x,goal_y\n";
    // Two queries become two pairs of the set, and with the single planner below that makes the
    // two runs expected in the log.
    for (std::size_t i = 0; i < 2; ++i) {
        csv += std::to_string(dotazy[i].start.x) + "," + std::to_string(dotazy[i].start.y) + "," +
               std::to_string(dotazy[i].cil.x) + "," + std::to_string(dotazy[i].cil.y) + "\n";
    }
    Zapis("p.csv", csv);
    const std::string sce = adresar.Soubor("r.sce");
    const std::string mn = adresar.Soubor("r.mn");
    ASSERT_EQ(Spust({"import", "--map", (slozkaMap / "movingai" / "random-32-32-10.map").string(),
                     "--output", sce, "--poses", adresar.Soubor("p.csv"), "--set", mn}),
              0)
        << chyby.str();
    ASSERT_EQ(Spust({"benchmark", "--scene", sce, "--set", mn, "--planners", "gv", "--time-limit",
                     "5", "--output", adresar.Soubor("b.log")}),
              0)
        << chyby.str();
    std::ifstream log(adresar.Soubor("b.log"));
    const std::vector<std::vector<std::string>> behy =
        BehyLogu({std::istreambuf_iterator<char>(log), {}});
    EXPECT_EQ(behy.size(), 2U);
    for (const std::vector<std::string>& hodnoty : behy) {
        // The graph's states and the pair, then the length, clearance, smoothness and whether the
        // path is valid.
        ASSERT_GT(hodnoty.size(), 5U);
        // Counted from 0, the fields before this one are the states, the pair, the length, the
        // clearance and the smoothness.
        EXPECT_EQ(hodnoty[5], "1");
    }
}
