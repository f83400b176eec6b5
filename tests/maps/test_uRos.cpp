/*
 * Checks the way of a ROS map into a scene and back out. CtiYamlRos reads the description, CtiPgm
 * the picture, and MrizkaRos joins the two into cells; ImportujMapu does it all from files, and
 * ExportujMapu writes a scene as a yaml file with its picture. TRamecRos, kept with the import,
 * converts points and angles between the scene, whose y grows downwards, and the ROS frame. The
 * parsers are tested on strings, with refusals compared word for word, and the import and export
 * on files in a temporary directory.
 */
#include "Mapy.h"
#include "TempDir.h"
#include "uRos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>

namespace {

const std::filesystem::path slozkaMap = TRAVIK_MAPS_DIR;

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read at once. Binary mode keeps the line ends as given.
void Zapis(const std::filesystem::path& soubor, const std::string& obsah) {
    std::ofstream(soubor, std::ios::binary) << obsah;
}

// An empty result means that the text was read. The cases all expect a message, so an accepted
// text fails there.
std::string ChybaYaml(const std::string& text) {
    try {
        CtiYamlRos(text, "m.yaml");
    } catch (const EChybaMapy& e) {
        return e.what();
    }
    return {};
}

std::string ChybaPgm(const std::string& data) {
    try {
        CtiPgm(data, "m.pgm");
    } catch (const EChybaMapy& e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(Ros, YamlSKomentariAUvozovkami) {
    const TMapaRos m = CtiYamlRos("# a map\n"
                                  "image: \"mapa #1.pgm\"   # the picture\n"
                                  "resolution: 0.050000\n"
                                  "origin: [-10.5, -2, 0.25]\r\n"
                                  "negate: 1\n"
                                  "occupied_thresh: 0.7\n"
                                  "free_thresh: 0.2\n"
                                  "mode: scale\n"
                                  "extra: 3\n",
                                  "a/m.yaml");
    EXPECT_EQ(m.obrazek, std::filesystem::path("a/mapa #1.pgm"));
    EXPECT_EQ(m.radekObrazku, 2);
    EXPECT_EQ(m.rozliseni, 0.05);
    EXPECT_EQ(m.x0, -10.5);
    EXPECT_EQ(m.y0, -2);
    EXPECT_EQ(m.yaw, 0.25);
    EXPECT_TRUE(m.negate);
    EXPECT_EQ(m.occupiedThresh, 0.7);
    EXPECT_EQ(m.freeThresh, 0.2);
    EXPECT_EQ(m.rezim, TRezimRos::Scale);
    EXPECT_EQ(m.varovani, std::vector<std::string>{"Klíč extra na řádku 9 se nečte"});
    // An absolute picture path stays as it is. Keys left out get the values checked below, so
    // these three lines are the least a map needs.
    const TMapaRos d = CtiYamlRos("image: /x/m.pgm\nresolution: 1\norigin: [0, 0, 0]\n", "m.yaml");
    EXPECT_EQ(d.obrazek, std::filesystem::path("/x/m.pgm"));
    EXPECT_FALSE(d.negate);
    EXPECT_EQ(d.occupiedThresh, 0.65);
    EXPECT_EQ(d.freeThresh, 0.196);
    EXPECT_EQ(d.rezim, TRezimRos::Trinary);
}

TEST(Ros, SpatnyYamlHlasiRadek) {
    const std::string zaklad = "image: m.pgm\nresolution: 0.05\norigin: [0, 0, 0]\n";
    const struct {
        std::string text;
        const char* zprava;
    } pripady[] = {
        {"image: m.pgm\nresolution: .nan\n",
         "Soubor m.yaml, řádek 2: resolution není konečné číslo: „.nan“"},
        {"image: m.pgm\nresolution: nan\n",
         "Soubor m.yaml, řádek 2: resolution není konečné číslo: „nan“"},
        {"image: m.pgm\nresolution: -1\n", "Soubor m.yaml, řádek 2: resolution musí být kladné"},
        {"image: m.pgm\norigin: [0, .inf, 0]\n",
         "Soubor m.yaml, řádek 2: origin není konečné číslo: „.inf“"},
        {"origin: [0, 0]\n", "Soubor m.yaml, řádek 1: origin musí mít právě tři čísla [x, y, yaw]"},
        {"origin: [0, 0, 0, 0]\n",
         "Soubor m.yaml, řádek 1: origin musí mít právě tři čísla [x, y, yaw]"},
        {"origin: 0\n", "Soubor m.yaml, řádek 1: origin musí být seznam [x, y, yaw]"},
        {zaklad + "negate: 2\n", "Soubor m.yaml, řádek 4: negate musí být 0 nebo 1"},
        {zaklad + "mode: grey\n", "Soubor m.yaml, řádek 4: mode musí být trinary, scale nebo raw"},
        {zaklad + "image: n.pgm\n", "Soubor m.yaml, řádek 4: klíč image je tu podruhé"},
        {zaklad + "  nested: 1\n", "Soubor m.yaml, řádek 4: očekává se „klíč: hodnota“"},
        {zaklad + "mode:\n", "Soubor m.yaml, řádek 4: klíč mode nemá hodnotu"},
        {zaklad + "free_thresh: 0.9\n",
         "Soubor m.yaml: prahy musí splňovat 0 ≤ free_thresh ≤ occupied_thresh ≤ 1"},
        {"resolution: 1\norigin: [0, 0, 0]\n", "Soubor m.yaml: chybí klíč image"},
        {"image: m.pgm\norigin: [0, 0, 0]\n", "Soubor m.yaml: chybí klíč resolution"},
        {"image: m.pgm\nresolution: 1\n", "Soubor m.yaml: chybí klíč origin"},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(ChybaYaml(p.text), p.zprava) << p.text;
    }
}

TEST(Ros, PgmBinarniAAscii) {
    // The bytes are added one by one because a zero byte inside a literal would end the string
    // there. Values over 127 must come out unsigned: \xfe is 254, not -2.
    const std::string p5 = std::string("P5\n# by hand\n3 2 # size\n255\n") + '\0' + '\xfe' +
                           '\x80' + '\xff' + '\x01' + '\x02';
    const TObrazekPgm a = CtiPgm(p5, "m.pgm");
    EXPECT_EQ(a.sirka, 3);
    EXPECT_EQ(a.vyska, 2);
    EXPECT_EQ(a.maximum, 255);
    EXPECT_EQ(a.pixely, (std::vector<std::uint16_t>{0, 254, 128, 255, 1, 2}));
    const TObrazekPgm b = CtiPgm("P2\n# ascii\n3 2\n1000\n0 1000 500\n# mid\n7 8 9\n", "m.pgm");
    EXPECT_EQ(b.maximum, 1000);
    EXPECT_EQ(b.pixely, (std::vector<std::uint16_t>{0, 1000, 500, 7, 8, 9}));
    // A maximum over 255 means two bytes for each pixel, the higher one first: 1 · 256 + 2 = 258.
    // The header may also stand on a single line.
    const TObrazekPgm c = CtiPgm(std::string("P5 2 1 65535\n") + "\x01\x02\xff\xff", "m.pgm");
    EXPECT_EQ(c.pixely, (std::vector<std::uint16_t>{258, 65535}));
}

TEST(Ros, SpatnyPgmHlasiRadek) {
    const struct {
        std::string data;
        const char* zprava;
    } pripady[] = {
        {"P6\n1 1\n255\n", "Soubor m.pgm, řádek 1: není to obrázek PGM (P5 nebo P2)"},
        {"P5\n# c\nx 1\n255\n", "Soubor m.pgm, řádek 3: šířka musí být celé číslo od 1 do 20000"},
        {"P5\n30000 1\n255\n", "Soubor m.pgm, řádek 2: šířka musí být celé číslo od 1 do 20000"},
        {"P5\n20000 20000\n255\n", "Soubor m.pgm, řádek 2: obrázek má víc než 50000000 pixelů"},
        {"P5\n2 2\n0\n", "Soubor m.pgm, řádek 3: maximum musí být celé číslo od 1 do 65535"},
        {"P5\n2 2\n255", "Soubor m.pgm, řádek 3: za hlavičkou chybí oddělovač"},
        {"P5\n2 2\n255\nabc", "Soubor m.pgm: obrázek má méně pixelů než 2 × 2"},
        {"P5\n2 1\n300\nabc", "Soubor m.pgm: obrázek má méně pixelů než 2 × 1"},
        {"P2\n2 2\n255\n1 2 3\n", "Soubor m.pgm, řádek 5: obrázek má méně pixelů než 2 × 2"},
        {"P2\n2 1\n255\n1 256\n", "Soubor m.pgm: pixel 256 je větší než maximum 255"},
        {"P2\n2 1\n255\n1 -2\n", "Soubor m.pgm, řádek 4: pixel musí být celé číslo od 0 do 65535"},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(ChybaPgm(p.data), p.zprava) << p.data;
    }
}

// The occupancy of a pixel by the mode, the thresholds and negate.
TEST(Ros, BunkyPodleRezimu) {
    TObrazekPgm obr;
    obr.sirka = 6;
    obr.vyska = 1;
    obr.maximum = 255;
    // Without negate the occupancy is (255 - p) / 255. The pixel 0 gives 1, over 0.65, and 254
    // gives 0.004, under 0.196. The pixel 205 gives 0.19608, just above the free threshold, so it
    // stays unknown, as do 100 (0.61) and 120 (0.53).
    obr.pixely = {0, 254, 255, 100, 205, 120};
    TMapaRos m;
    m.freeThresh = 0.196;
    m.occupiedThresh = 0.65;
    // Captures by reference, so each call sees the mode and negate set just before it.
    const auto bunky = [&] { return MrizkaRos(obr, m).bunky; };
    using B = TBunka;
    EXPECT_EQ(bunky(), (std::vector<B>{B::Blokovana, B::Volna, B::Volna, B::Neznama, B::Neznama,
                                       B::Neznama}));
    m.rezim = TRezimRos::Scale;
    EXPECT_EQ(bunky(), (std::vector<B>{B::Blokovana, B::Volna, B::Volna, B::Neznama, B::Neznama,
                                       B::Neznama}));
    // With negate the occupancy is p / 255: 205 gives 0.80 and becomes blocked, while 100 (0.39)
    // and 120 (0.47) stay between the thresholds.
    m.negate = true;
    EXPECT_EQ(bunky(), (std::vector<B>{B::Volna, B::Blokovana, B::Blokovana, B::Neznama,
                                       B::Blokovana, B::Neznama}));
    m.negate = false;
    // Raw takes the pixel itself as a percentage: 0 is free and 100 blocked, while 120 and the
    // others over 100 are unknown.
    m.rezim = TRezimRos::Raw;
    EXPECT_EQ(bunky(), (std::vector<B>{B::Volna, B::Neznama, B::Neznama, B::Blokovana, B::Neznama,
                                       B::Neznama}));
}

TEST(Ros, RamecTamAZpet) {
    for (const double yaw : {0.0, 0.3, -std::numbers::pi / 2}) {
        SCOPED_TRACE(yaw);
        const TRamecRos r{0.05, -10, -2.5, yaw, 200, 1.25};
        // The last point lies outside the map, 200 rows of 1.25 units being 250 high: the frame
        // converts without clamping.
        for (const TBod p : {TBod{0, 0}, TBod{12.5, 3.75}, TBod{-3, 400}}) {
            const TBod zpet = r.DoSceny(r.DoRos(p));
            EXPECT_NEAR(zpet.x, p.x, 1e-9);
            EXPECT_NEAR(zpet.y, p.y, 1e-9);
        }
        EXPECT_NEAR(r.UhelDoSceny(r.UhelDoRos(0.7)), 0.7, 1e-12);
    }
    // Yaw 0: the origin is the scene's lower-left corner, and ROS's y grows up the scene.
    const TRamecRos r{0.05, -10, -2.5, 0, 200, 1.25};
    const TBod roh = r.DoSceny({-10, -2.5});
    EXPECT_NEAR(roh.x, 0, 1e-9);
    EXPECT_NEAR(roh.y, 250, 1e-9);
    // One resolution step of 0.05 up in ROS is one cell of 1.25 units up in the scene, so y drops
    // from 250 to 248.75. Angles change their sign for the same flip.
    const TBod vys = r.DoSceny({-10, -2.5 + 0.05});
    EXPECT_NEAR(vys.y, 248.75, 1e-9);
    EXPECT_NEAR(r.UhelDoSceny(std::numbers::pi / 2), -std::numbers::pi / 2, 1e-12);
    // A quarter turn: the map's x runs along ROS's y.
    const TRamecRos q{1, 0, 0, std::numbers::pi / 2, 10, 1};
    // The scene is 10 high, so (3, 10) lies on its lower edge, 3 to the right of the origin.
    // Turned by 90 degrees, (3, 0) becomes (0, 3).
    const TBod b = q.DoRos({3, 10});
    EXPECT_NEAR(b.x, 0, 1e-9);
    EXPECT_NEAR(b.y, 3, 1e-9);
}

TEST(Ros, ImportSouboruAObrazkuVedle) {
    TDocasnyAdresar adresar("ros_");
    std::filesystem::create_directories(adresar.cesta / "obr");
    Zapis(adresar.cesta / "m.yaml",
          "image: obr/m.pgm\nresolution: 0.1\norigin: [1.0, 2.0, 0]\nnegate: 0\n"
          "occupied_thresh: 0.65\nfree_thresh: 0.196\n");
    Zapis(adresar.cesta / "obr" / "m.pgm", "P2\n4 2\n255\n0 254 254 205\n254 254 0 0\n");
    TVolbyImportu volby;
    // The pixel 205 is the one unknown cell. By default it is blocked along with the three zeros,
    // which makes four and gives the warning.
    const TVysledekImportu v = ImportujMapu(adresar.cesta / "m.yaml", volby);
    EXPECT_DOUBLE_EQ(v.bunka, 0.1 * jednotekNaMetrRos);
    EXPECT_EQ(v.bunek, 8);
    EXPECT_EQ(v.neznamych, 1);
    EXPECT_EQ(v.blokovanych, 4);
    ASSERT_TRUE(v.ramec);
    EXPECT_EQ(v.ramec->vyska, 2);
    EXPECT_EQ(v.ramec->x0, 1);
    EXPECT_EQ(v.varovani, std::vector<std::string>{"Neznámé buňky jsou blokované (buněk: 1)"});
    volby.neznameBlokovane = false;
    // A cell size in the options replaces the one from the resolution: 4 columns of 4 units make a
    // width of 16. The point (14, 2) is in the last cell of the top row, the unknown one, now
    // free; (2, 2) is in the blocked first cell.
    volby.bunka = 4;
    const TVysledekImportu f = ImportujMapu(adresar.cesta / "m.yaml", volby);
    EXPECT_EQ(f.blokovanych, 3);
    EXPECT_EQ(f.scena->sirka, 16);
    EXPECT_FALSE(f.scena->BodVPrekazce({14, 2}));
    EXPECT_TRUE(f.scena->BodVPrekazce({2, 2}));
}

TEST(Ros, ChybejiciObrazekHlasiRadekYamlu) {
    TDocasnyAdresar adresar("ros_");
    Zapis(adresar.cesta / "m.yaml", "resolution: 0.1\nimage: nic.pgm\norigin: [0, 0, 0]\n");
    try {
        ImportujMapu(adresar.cesta / "m.yaml", {});
        FAIL();
    } catch (const EChybaMapy& e) {
        // The fault is reported at the yaml line that names the picture, with the path as it was
        // resolved, so the user sees where the file was looked for.
        EXPECT_EQ(std::string(e.what()),
                  "Soubor " + (adresar.cesta / "m.yaml").string() + ", řádek 2: obrázek " +
                      (adresar.cesta / "nic.pgm").string() + " nelze otevřít");
    }
}

// What the export writes, the reader reads back to the same cells: the real depot map, and a
// scene drawn by hand whose obstacles cut cells.
TEST(Ros, ExportSeNacteStejneBunky) {
    TDocasnyAdresar adresar("ros_");
    const TVysledekImportu depot = ImportujMapu(slozkaMap / "ros" / "depot.yaml", {});
    EXPECT_EQ(depot.bunek, 604 * 307);
    TVolbyExportu volby;
    volby.bunka = depot.bunka;
    volby.rozliseni = depot.ramec->rozliseni;
    ExportujMapu(*depot.scena, adresar.cesta / "d.yaml", volby);
    EXPECT_TRUE(std::filesystem::exists(adresar.cesta / "d.pgm"));
    const TVysledekImportu zpet = ImportujMapu(adresar.cesta / "d.yaml", {});
    EXPECT_DOUBLE_EQ(zpet.bunka, depot.bunka);
    EXPECT_EQ(zpet.blokovanych, depot.blokovanych);
    // Equal counts could hide moved cells, so the cells are compared one by one.
    EXPECT_EQ(Rastruj(*zpet.scena, zpet.bunka).bunky, Rastruj(*depot.scena, depot.bunka).bunky);

    TScene scena(100, 60);
    const TBod trojuhelnik[] = {{10, 10}, {90, 15}, {30, 55}};
    ASSERT_TRUE(scena.PridejPrekazku(trojuhelnik, 1));
    // Starts from the defaults again, so that the depot's cell size and resolution do not carry
    // over.
    volby = {};
    volby.bunka = 2;
    volby.x0 = -1.5;
    volby.yaw = 0.5;
    ExportujMapu(scena, adresar.cesta / "t.yaml", volby);
    const TVysledekImportu t = ImportujMapu(adresar.cesta / "t.yaml", {});
    EXPECT_DOUBLE_EQ(t.bunka, 2); // the default resolution brings the cell size back
    EXPECT_DOUBLE_EQ(t.ramec->x0, -1.5);
    EXPECT_DOUBLE_EQ(t.ramec->yaw, 0.5);
    EXPECT_EQ(t.scena->sirka, 100);
    EXPECT_EQ(Rastruj(*t.scena, 2).bunky, Rastruj(scena, 2).bunky);
    EXPECT_GT(t.blokovanych, 400); // the triangle has the area of 437 cells
    // Cells of 0.001 would make a picture of 100000 × 60000 pixels. The refusal must leave no yaml
    // file behind.
    volby.bunka = 0.001;
    EXPECT_THROW(ExportujMapu(scena, adresar.cesta / "u.yaml", volby), EChybaMapy);
    EXPECT_FALSE(std::filesystem::exists(adresar.cesta / "u.yaml"));
}
