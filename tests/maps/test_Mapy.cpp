#include "Mapy.h"
#include "Popis.h"
#include "RecordFile.h"
#include "ScriptedUserInterface.h"
#include "TempDir.h"
#include "Vysledky.h"
#include "uCteni.h"
#include "uMovingAi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::filesystem::path slozkaMap = TRAVIK_MAPS_DIR;

// A grid from rows of '#' (blocked), '?' (unknown), '~' (swamp) and '.' (free).
TMrizka Mrizka(const std::vector<std::string>& radky) {
    TMrizka m(static_cast<int>(radky[0].size()), static_cast<int>(radky.size()));
    for (int y = 0; y < m.vyska; ++y) {
        for (int x = 0; x < m.sirka; ++x) {
            const char c = radky[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            m.Bunka(x, y) = c == '#'   ? TBunka::Blokovana
                            : c == '?' ? TBunka::Neznama
                            : c == '~' ? TBunka::Bazina
                                       : TBunka::Volna;
        }
    }
    return m;
}

// The cells whose centres the scene's own point test puts inside an obstacle, each obstacle's
// box scanned on its own, and how many times a cell was covered in all.
struct TPokryti {
    std::vector<char> blok;
    long long pokrytych = 0;
};
TPokryti Pokryti(const TScene& scena, int sirka, int vyska, double bunka) {
    TPokryti p{std::vector<char>(static_cast<std::size_t>(sirka) * static_cast<std::size_t>(vyska)),
               0};
    for (const auto& o : scena.prekazky) {
        const TObalka& box = o->Obalka();
        for (int y = static_cast<int>(box.minY / bunka); y < box.maxY / bunka && y < vyska; ++y) {
            for (int x = static_cast<int>(box.minX / bunka); x < box.maxX / bunka && x < sirka;
                 ++x) {
                if (o->ObsahujeBod({(x + 0.5) * bunka, (y + 0.5) * bunka}, scena.sirka)) {
                    p.blok[static_cast<std::size_t>(y) * static_cast<std::size_t>(sirka) +
                           static_cast<std::size_t>(x)] = 1;
                    ++p.pokrytych;
                }
            }
        }
    }
    return p;
}

} // namespace

// Every Moving AI map of the set: the obstacles cover exactly the blocked cells, each once, within
// the vertex limit and the scene's sizes; Rastruj gives the grid back.
TEST(Mapy, KazdaMapaMovingAiPresneBunkuZaBunkou) {
    int map = 0;
    for (const auto& polozka : std::filesystem::directory_iterator(slozkaMap / "movingai")) {
        if (polozka.path().extension() != ".map") {
            continue;
        }
        ++map;
        SCOPED_TRACE(polozka.path().filename().string());
        const TVysledekImportu v = ImportujMapu(polozka.path(), {});
        const TMrizka mrizka = CtiMovingAi(CtiSouborMapy(polozka.path(), 1 << 24), polozka.path());
        const double c = vychoziBunkaMovingAi;
        ASSERT_EQ(v.bunka, c);
        EXPECT_EQ(v.scena->sirka, mrizka.sirka * c);
        EXPECT_EQ(v.scena->vyska, mrizka.vyska * c);
        EXPECT_TRUE(PlatnyRozmerSceny(v.scena->sirka) && PlatnyRozmerSceny(v.scena->vyska));
        EXPECT_EQ(v.prekazek, std::ssize(v.scena->prekazky));
        for (const auto& o : v.scena->prekazky) {
            ASSERT_LE(o->pocet, maxVrcholu);
            ASSERT_GE(o->pocet, 4);
            ASSERT_EQ(ChybaObrysu(std::span(o->body.data(), static_cast<std::size_t>(o->pocet))),
                      "");
        }
        const TPokryti p = Pokryti(*v.scena, mrizka.sirka, mrizka.vyska, c);
        long long lisi = 0;
        long long blokovanych = 0;
        for (std::size_t i = 0; i < mrizka.bunky.size(); ++i) {
            const bool blok = BlokovanaBunka(mrizka.bunky[i], true);
            blokovanych += blok ? 1 : 0;
            lisi += (p.blok[i] != 0) != blok ? 1 : 0;
        }
        EXPECT_EQ(lisi, 0);
        EXPECT_EQ(p.pokrytych, blokovanych); // no cell under two obstacles
        EXPECT_EQ(v.blokovanych, blokovanych);
        EXPECT_EQ(v.bunek, static_cast<long long>(mrizka.bunky.size()));
        const TMrizka zpet = Rastruj(*v.scena, c);
        ASSERT_EQ(zpet.sirka, mrizka.sirka);
        ASSERT_EQ(zpet.vyska, mrizka.vyska);
        for (std::size_t i = 0; i < mrizka.bunky.size(); ++i) {
            ASSERT_EQ(zpet.bunky[i] == TBunka::Blokovana, BlokovanaBunka(mrizka.bunky[i], true))
                << "cell " << i;
        }
    }
    EXPECT_EQ(map, 33);
}

TEST(Mapy, ObdelnikyPokryvajiBunkyBezPrekryvu) {
    const TMrizka m = Mrizka({
        "##..#",
        "##..#",
        "....#",
        "?~###",
    });
    const std::vector<TObdelnikBunek> s = ObdelnikyBunek(m, true);
    const std::vector<TObdelnikBunek> bez = ObdelnikyBunek(m, false);
    long long plocha = 0;
    for (const TObdelnikBunek& o : s) {
        plocha += static_cast<long long>(o.x1 - o.x0) * (o.y1 - o.y0);
        for (int y = o.y0; y < o.y1; ++y) {
            for (int x = o.x0; x < o.x1; ++x) {
                EXPECT_TRUE(BlokovanaBunka(m.Bunka(x, y), true)) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(plocha, 4 + 4 + 2 + 1);
    // The square, the column on the right and the bottom row's rest; the unknown cell, cut off by
    // the swamp, makes a fourth only when it counts as blocked.
    EXPECT_EQ(s.size(), 4U);
    EXPECT_EQ(bez.size(), 3U);
    EXPECT_EQ(ObdelnikyBunek(Mrizka({"...", "..."}), true).size(), 0U);
    EXPECT_EQ(ObdelnikyBunek(Mrizka({"###", "###"}), true).size(), 1U);
}

TEST(Mapy, ScenaZMrizkyMaStartACilVeVolnychBunkach) {
    const TMrizka m = Mrizka({
        "#..",
        ".#.",
        "..#",
    });
    const auto scena = ScenaZMrizky(m, 10, true);
    EXPECT_EQ(scena->sirka, 30);
    EXPECT_EQ(scena->start, (TBod{15, 5}));
    EXPECT_EQ(scena->cil, (TBod{15, 25}));
    EXPECT_EQ(scena->prekazky.size(), 3U);
    EXPECT_FALSE(scena->BodVPrekazce(scena->start));
    EXPECT_TRUE(scena->BodVPrekazce({15, 15}));
}

// Neighbouring rectangles join into one polygon; a ring cannot be one without a hole.
TEST(Mapy, ObrysySlucujiObdelniky) {
    const std::vector<std::vector<TRohBunky>> l = ObrysyBunek(Mrizka({
                                                                  ".....",
                                                                  ".##..",
                                                                  ".#...",
                                                              }),
                                                              true);
    ASSERT_EQ(l.size(), 1U);
    EXPECT_EQ(l[0], (std::vector<TRohBunky>{{1, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 3}, {1, 3}}));
    const std::vector<std::vector<TRohBunky>> prsten = ObrysyBunek(Mrizka({
                                                                       "###",
                                                                       "#.#",
                                                                       "###",
                                                                   }),
                                                                   true);
    EXPECT_EQ(prsten.size(), 2U);
    // Two cells touching only at a corner stay apart: one outline would meet itself there.
    EXPECT_EQ(ObrysyBunek(Mrizka({"#.", ".#"}), true).size(), 2U);
    EXPECT_EQ(ObrysyBunek(Mrizka({"##.", "#.#", ".##"}), true).size(), 2U);
    // A polygon stays within 16 × 16 cells: a long L is left as its two rectangles.
    EXPECT_EQ(ObrysyBunek(Mrizka({std::string(16, '#'), "#" + std::string(15, '.')}), true).size(),
              1U);
    EXPECT_EQ(ObrysyBunek(Mrizka({std::string(17, '#'), "#" + std::string(16, '.')}), true).size(),
              2U);
}

// Two obstacles sharing edges, as a ring of cells becomes: the segment tests see their union.
TEST(Mapy, SpolecnaHranaDvouPrekazek) {
    const TMrizka m = Mrizka({
        ".....",
        ".###.",
        ".#.#.",
        ".###.",
        ".....",
    });
    const double c = 10;
    const auto scena = ScenaZMrizky(m, c, true);
    // The U of the top row and both sides, and the cell closing it at (20 … 30, 30 … 40), which
    // shares the edges x = 20 and x = 30 with it.
    ASSERT_EQ(scena->prekazky.size(), 2U);
    ASSERT_EQ(scena->prekazky[0]->pocet, 8);
    ASSERT_EQ(scena->prekazky[1]->pocet, 4);
    scena->ZvetsiPrekazky(1);
    // Along the shared edge x = 20, from the free cell's side down into the union.
    EXPECT_TRUE(scena->KolizeUsecky({20, 25}, {20, 35}));
    EXPECT_TRUE(scena->KolizeUsecky({30, 25}, {30, 45}));
    // Across a shared edge, and from the free cell into the closing one.
    EXPECT_TRUE(scena->KolizeUsecky({15, 35}, {25, 35}));
    EXPECT_TRUE(scena->KolizeUsecky({25, 25}, {25, 35}));
    // Along the whole shared edge from outside the union to outside it.
    EXPECT_TRUE(scena->KolizeUsecky({20, 45}, {20, 25}));
    // A point on a shared edge is inside the union, and so is every point of the closing cell.
    EXPECT_TRUE(scena->BodVPrekazce({20, 35}));
    EXPECT_TRUE(scena->BodVPrekazce({25, 35}));
    EXPECT_TRUE(scena->KolizeBodu({30, 35}));
    EXPECT_FALSE(scena->BodVPrekazce({25, 25}));
    // The free cell inside the ring and the way around the ring stay free.
    EXPECT_FALSE(scena->KolizeUsecky({22, 22}, {28, 28}));
    EXPECT_FALSE(scena->KolizeUseckySeZvetsenymi({22, 22}, {28, 28}));
    EXPECT_FALSE(scena->KolizeUsecky({5, 5}, {5, 45}));
    EXPECT_FALSE(scena->KolizeUseckySeZvetsenymi({5, 45}, {45, 45}));
}

TEST(Mapy, ChybaVelikostiHlidaRozmerySceny) {
    EXPECT_EQ(ChybaVelikosti(1491, 656, 16), "");
    EXPECT_EQ(ChybaVelikosti(1, 1, 1), "");
    EXPECT_NE(ChybaVelikosti(10000, 10, 16), "");
    EXPECT_NE(ChybaVelikosti(1, 1, 0.5), "");
    EXPECT_NE(ChybaVelikosti(10, 10, 0), "");
    EXPECT_NE(ChybaVelikosti(10, 10, std::nan("")), "");
    EXPECT_EQ(ChybaVelikosti(10000, 10, 16),
              "Mřížka 10000 × 10 buněk s buňkou 16 nedává scénu o rozměrech od 1 do 99999");
}

TEST(Mapy, ImportMrizkyHlasiPoctyAVarovani) {
    TVolbyImportu volby;
    volby.bunka = 5;
    const TMrizka m = Mrizka({"#?~", "..."});
    const TVysledekImportu b = ImportujMrizku(m, volby, 16, "mapa.map");
    EXPECT_EQ(b.bunka, 5);
    EXPECT_EQ(b.bunek, 6);
    EXPECT_EQ(b.blokovanych, 2);
    EXPECT_EQ(b.bazin, 1);
    EXPECT_EQ(b.neznamych, 1);
    EXPECT_EQ(b.prekazek, 1);
    EXPECT_EQ(b.varovani, std::vector<std::string>{"Bažiny jsou průjezdné (buněk: 1)"});
    volby.neznameBlokovane = false;
    volby.bunka = 0;
    const TVysledekImportu f = ImportujMrizku(m, volby, 16, "mapa.map");
    EXPECT_EQ(f.bunka, 16);
    EXPECT_EQ(f.blokovanych, 1);
    EXPECT_FALSE(f.scena->BodVPrekazce({24, 8}));
    volby.bunka = 1e6;
    try {
        ImportujMrizku(m, volby, 16, "mapa.map");
        FAIL();
    } catch (const EChybaMapy& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "Soubor mapa.map: Mřížka 3 × 2 buněk s buňkou 1000000 nedává scénu o rozměrech od 1 "
            "do 99999");
    }
}

TEST(Mapy, RozcestnikPodlePripony) {
    TDocasnyAdresar adresar("mapy_");
    const auto zprava = [](const std::filesystem::path& p) {
        try {
            ImportujMapu(p, {});
        } catch (const EInOutError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(zprava(adresar.cesta / "a.png"), "Soubor " + (adresar.cesta / "a.png").string() +
                                                   ": neznámý druh mapy; umím .map, .yaml a .svg");
    EXPECT_NE(zprava(adresar.cesta / "chybi.MAP").find("chybi.MAP"), std::string::npos);
    const TVysledekImportu v = ImportujMapu(slozkaMap / "movingai" / "empty-8-8.map", {});
    EXPECT_EQ(v.prekazek, 0);
    EXPECT_EQ(v.scena->sirka, 128);
    TScene scena(100, 50);
    EXPECT_THROW(ExportujMapu(scena, adresar.cesta / "a.sce", {}), EChybaMapy);
}

TEST(Mapy, DotazyJakoTestovaciMnozina) {
    TScriptedUserInterface ui;
    std::vector<TDotazMapy> dotazy(2);
    dotazy[0].start = {10, 10};
    dotazy[0].cil = {10, 30};
    dotazy[0].optimum = 20;
    dotazy[0].skupina = 3;
    dotazy[1].start = {5, 5};
    dotazy[1].cil = {5, 5};
    dotazy[1].uhelStartu = 1;
    dotazy[1].uhelCile = 2;
    const TestMnozina body = MnozinaDotazu(dotazy, typHolonomni);
    ASSERT_EQ(body.Pocet(), 4);
    EXPECT_EQ(body.Konfigurace(1).y, 30);
    const TestMnozina auta = MnozinaDotazu(dotazy, typAuto);
    ASSERT_EQ(auta.Pocet(), 4);
    const auto uhel = [&](int i) {
        return dynamic_cast<const TKonfiguraceAuto&>(auta.Konfigurace(i)).natoceni;
    };
    // Toward the goal, which lies at larger y: a quarter turn.
    EXPECT_DOUBLE_EQ(uhel(0), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(uhel(1), std::numbers::pi / 2);
    EXPECT_EQ(uhel(2), 1);
    EXPECT_EQ(uhel(3), 2);
    EXPECT_EQ(MnozinaDotazu(dotazy, typTahac).Pocet(), 4);
    EXPECT_EQ(OptimaDotazu(dotazy), "pair,bucket,distance,optimum\n0,3,20,20\n1,0,0,\n");
    EXPECT_EQ(SouborOptim("a/set.mn"), std::filesystem::path("a/set.optima.csv"));
    EXPECT_TRUE(ui.zpravy.empty());
}

TEST(Mapy, PolohyCsvVeSceneAVRamciRos) {
    TScene scena(100, 50);
    const std::vector<TDotazMapy> d =
        CtiPolohyCsv("sx,sy,gx,gy\n10,20,30,40\n\n1.5,2,3,4\n", "p.csv", scena, std::nullopt);
    ASSERT_EQ(d.size(), 2U);
    EXPECT_EQ(d[0].cil, (TBod{30, 40}));
    EXPECT_FALSE(d[0].uhelStartu);
    EXPECT_EQ(d[1].start, (TBod{1.5, 2}));
    // A ROS frame of 0.1 m cells, 5 rows, 10 units a cell, origin (−1, −2).
    const TRamecRos ramec{0.1, -1, -2, 0, 5, 10};
    const std::vector<TDotazMapy> r =
        CtiPolohyCsv("h\n-0.9,-1.9,0.5,-0.5,-1.5,-1\n", "p.csv", scena, ramec);
    ASSERT_EQ(r.size(), 1U);
    EXPECT_NEAR(r[0].start.x, 10, 1e-9);
    EXPECT_NEAR(r[0].start.y, 40, 1e-9);
    EXPECT_NEAR(r[0].cil.x, 50, 1e-9);
    EXPECT_NEAR(r[0].cil.y, 0, 1e-9);
    EXPECT_DOUBLE_EQ(*r[0].uhelStartu, -0.5);
    EXPECT_DOUBLE_EQ(*r[0].uhelCile, 1);
    const struct {
        const char* text;
        const char* zprava;
    } spatne[] = {
        {"", "Soubor p.csv, řádek 1: chybí řádek záhlaví"},
        {"h\n1,2,3\n",
         "Soubor p.csv, řádek 2: očekávají se 4 pole (x, y startu a cíle) nebo 6 (i s "
         "natočením)"},
        {"h\n1,2,3,4\n1,2,3,nan\n", "Soubor p.csv, řádek 3: pole 4 není konečné číslo"},
        {"h\n1,2,3,4,5,6,7\n", "Soubor p.csv, řádek 2: očekávají se 4 pole (x, y startu a cíle) "
                               "nebo 6 (i s natočením)"},
        {"h\n1,2,300,4\n", "Soubor p.csv, řádek 2: start nebo cíl leží mimo scénu"},
    };
    for (const auto& s : spatne) {
        try {
            CtiPolohyCsv(s.text, "p.csv", scena, std::nullopt);
            ADD_FAILURE() << s.text;
        } catch (const EChybaMapy& e) {
            EXPECT_EQ(std::string(e.what()), s.zprava);
        }
    }
}

namespace {

std::vector<TDotazMapy> TriDotazy() {
    std::vector<TDotazMapy> dotazy(3);
    dotazy[0].cil = {30, 40};
    dotazy[0].optimum = 52.5;
    dotazy[0].skupina = 7;
    dotazy[1].start = {1, 1};
    dotazy[1].cil = {1, 2};
    dotazy[2].start = {0.1, 0};
    dotazy[2].cil = {0.3, 0};
    dotazy[2].optimum = 0.2;
    return dotazy;
}

} // namespace

// What the import writes comes back value for value, an unknown optimum as none.
TEST(Mapy, OptimaZpetZeSouboru) {
    const TDocasnyAdresar adresar("travik_optima_");
    const std::string soubor = adresar.Soubor("s.optima.csv");
    ZapisCele(soubor, OptimaDotazu(TriDotazy()));
    const std::vector<TOptimumDotazu> optima = NactiOptima(soubor);
    ASSERT_EQ(optima.size(), 3U);
    EXPECT_EQ(optima[0], (TOptimumDotazu{0, 7, 50, 52.5}));
    EXPECT_EQ(optima[1], (TOptimumDotazu{1, 0, 1, std::nullopt}));
    EXPECT_EQ(optima[2].vzdalenost, DelkaUsecky({0.1, 0}, {0.3, 0}));
    EXPECT_EQ(optima[2].optimum, 0.2);
    // Line ends of another system, blanks around the fields and empty lines are read the same.
    EXPECT_EQ(CtiOptima("pair,bucket,distance,optimum\r\n\r\n 4 , -1 ,2.5, \r\n", "o.csv"),
              (std::vector<TOptimumDotazu>{{4, -1, 2.5, std::nullopt}}));
    EXPECT_TRUE(CtiOptima("pair,bucket,distance,optimum", "o.csv").empty());
    EXPECT_THROW(NactiOptima(adresar.Soubor("zadny.optima.csv")), EInOutError);
}

TEST(Mapy, ChybneRadkyOptim) {
    const std::string h = "pair,bucket,distance,optimum\n";
    const struct {
        std::string text;
        const char* zprava;
    } spatne[] = {
        {"", "Soubor o.csv, řádek 1: záhlaví není pair,bucket,distance,optimum"},
        {"pair,start,goal\n0,1,2\n",
         "Soubor o.csv, řádek 1: záhlaví není pair,bucket,distance,optimum"},
        {h + "0,0,1\n",
         "Soubor o.csv, řádek 2: očekávají se 4 pole (dvojice, skupina, vzdálenost, optimum)"},
        {h + "0,0,1,2\n1,0,1,2,3\n",
         "Soubor o.csv, řádek 3: očekávají se 4 pole (dvojice, skupina, vzdálenost, optimum)"},
        {h + "-1,0,1,2\n", "Soubor o.csv, řádek 2: dvojice není celé číslo od 0 do 1073741823"},
        {h + "1073741824,0,1,2\n",
         "Soubor o.csv, řádek 2: dvojice není celé číslo od 0 do 1073741823"},
        {h + "x,0,1,2\n", "Soubor o.csv, řádek 2: dvojice není celé číslo od 0 do 1073741823"},
        {h + "0,1.5,1,2\n", "Soubor o.csv, řádek 2: skupina není celé číslo"},
        {h + "0,0,nan,2\n", "Soubor o.csv, řádek 2: vzdálenost není konečné nezáporné číslo"},
        {h + "0,0,-1,2\n", "Soubor o.csv, řádek 2: vzdálenost není konečné nezáporné číslo"},
        {h + "0,0,1,inf\n",
         "Soubor o.csv, řádek 2: optimum není prázdné ani konečné nezáporné číslo"},
        {h + "0,0,1,1,5\n",
         "Soubor o.csv, řádek 2: očekávají se 4 pole (dvojice, skupina, vzdálenost, optimum)"},
        {h + "0,0,1,2\n\n0,3,1,\n", "Soubor o.csv, řádek 4: dvojice 0 je v souboru podruhé"},
    };
    for (const auto& s : spatne) {
        try {
            CtiOptima(s.text, "o.csv");
            ADD_FAILURE() << s.text;
        } catch (const EChybaMapy& e) {
            EXPECT_EQ(std::string(e.what()), s.zprava) << s.text;
        }
    }
}

// Only query k's own rows count (start 2k, goal 2k + 1), with a path and an optimum.
TEST(Mapy, DelkyKOptimuZRadkuDotazu) {
    const std::vector<TOptimumDotazu> optima{
        {0, 0, 10, 12}, {1, 0, 5, std::nullopt}, {2, 0, 20, 21}};
    const auto radek = [](const char* planovac, int start, int cil, bool vyreseno,
                          std::optional<double> delka) {
        TVysledekDvojice v;
        v.experiment = 4;
        v.planovac = planovac;
        v.start = start;
        v.cil = cil;
        v.vyreseno = vyreseno;
        v.delka = delka;
        return v;
    };
    const std::vector<TVysledekDvojice> vysledky{
        radek("RRT-R", 4, 5, true, 30),        // query 2
        radek("RRT-Z", 0, 1, true, 15),        // query 0
        radek("RRT-Z", 1, 0, true, 16),        // goal to start
        radek("RRT-Z", 0, 2, true, 17),        // not a query
        radek("RRT-Z", 1, 2, true, 18),        // configurations 1 and 2 are of two queries
        radek("RRT-Z", 2, 3, true, 19),        // query 1 has no optimum
        radek("RRT-Z", 4, 5, false, 20),       // not found
        radek("RRT-Z", 4, 5, true, 22),        // query 2
        radek("RRT-Z", 6, 7, true, 23),        // no query 3 in the file
        radek("GV", 0, 1, true, std::nullopt), // no length
    };
    EXPECT_EQ(DelkyKOptimu(vysledky, optima),
              (std::vector<TDelkyKOptimu>{{"RRT-R", {{21, 30}}}, {"RRT-Z", {{12, 15}, {21, 22}}}}));
    EXPECT_TRUE(DelkyKOptimu(vysledky, {}).empty());
}

// The set's file as the results' side file records it, and nothing where the trail ends.
TEST(Mapy, OptimaVysledkuPresPopisMnoziny) {
    const TDocasnyAdresar adresar("travik_optima_");
    const std::filesystem::path slozka = adresar.cesta;
    const std::filesystem::path vysledky = slozka / SouborVysledku(4);
    const auto popis = [&](const std::string& mnozina) {
        TPopisExperimentu e;
        e.program = "travik-batch";
        e.test = 4;
        e.mnozina = mnozina;
        ZapisPopisy(slozka, 4, false, PopisExperimentu(e), false);
    };
    EXPECT_FALSE(OptimaVysledku(vysledky)); // no side file

    const std::string mnozina = adresar.Soubor("mapa.mn");
    popis(mnozina);
    EXPECT_FALSE(OptimaVysledku(vysledky)); // no optima beside the set

    ZapisCele(SouborOptim(mnozina).string(), OptimaDotazu(TriDotazy()));
    const std::optional<std::vector<TOptimumDotazu>> optima = OptimaVysledku(vysledky);
    ASSERT_TRUE(optima);
    EXPECT_EQ(*optima, NactiOptima(SouborOptim(mnozina)));

    popis(""); // the window's runs record no set file
    EXPECT_FALSE(OptimaVysledku(vysledky));

    popis(mnozina);
    ZapisCele(SouborOptim(mnozina).string(), "pair,bucket,distance,optimum\n0,0,x,\n");
    try {
        OptimaVysledku(vysledky);
        ADD_FAILURE();
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()), "Soubor " + SouborOptim(mnozina).string() +
                                             ", řádek 2: vzdálenost není konečné nezáporné číslo");
    }
}
