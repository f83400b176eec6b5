/*
 * Checks the reading of MovingAI maps and scenario files by the values returned and by the exact
 * text of the refusals. Small files are given as strings under an invented name, so each expected
 * message can be compared whole, line number included. A scenario goes from CtiScen to DotazyScen,
 * which turns cells into points of a scene, and to OverScen, which holds the queries against a
 * map. The last test runs NactiScen and OverScen on real files, with the map imported as a scene
 * and rasterised back into cells.
 */
#include "uMovingAi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::filesystem::path slozkaMap = TRAVIK_MAPS_DIR;

// Gives the message of the refusal, or an empty string when the text is read. No case below
// expects an empty message, so a text accepted by mistake fails its comparison.
std::string Chyba(const std::string& text) {
    try {
        CtiMovingAi(text, "m.map");
    } catch (const EChybaMapy& e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(MovingAi, BunkyPodlePismen) {
    // Neither the CRLF line ends nor the blank line after the last row may count as cells or as a
    // further row. The free cells are the . and G of row 0 and the three dots of row 1, five in
    // all.
    const TMrizka m =
        CtiMovingAi("type octile\r\nheight 2\r\nwidth 5\r\nmap\r\n.G@OT\r\nWS...\r\n\r\n", "m.map");
    ASSERT_EQ(m.sirka, 5);
    ASSERT_EQ(m.vyska, 2);
    const TBunka radek0[] = {TBunka::Volna, TBunka::Volna, TBunka::Blokovana, TBunka::Blokovana,
                             TBunka::Blokovana};
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(m.Bunka(x, 0), radek0[x]) << x;
    }
    EXPECT_EQ(m.Bunka(0, 1), TBunka::Blokovana);
    EXPECT_EQ(m.Bunka(1, 1), TBunka::Bazina);
    EXPECT_EQ(m.Pocet(TBunka::Volna), 5);
}

TEST(MovingAi, SpatneSouboryHlasiRadek) {
    const struct {
        const char* text;
        const char* zprava;
    } pripady[] = {
        {"", "Soubor m.map, řádek 1: očekává se „type octile“"},
        {"type grid\n", "Soubor m.map, řádek 1: očekává se „type octile“"},
        {"type octile\nwidth 2\n", "Soubor m.map, řádek 2: očekává se „height N“"},
        {"type octile\nheight 2\n", "Soubor m.map, řádek 3: chybí řádek „width N“"},
        {"type octile\nheight x\nwidth 2\nmap\n", "Soubor m.map, řádek 2: očekává se „height N“"},
        {"type octile\nheight 0\nwidth 2\nmap\n",
         "Soubor m.map, řádek 2: height musí být od 1 do 20000"},
        {"type octile\nheight 20000\nwidth 20000\nmap\n",
         "Soubor m.map, řádek 3: mapa má víc než 50000000 buněk"},
        {"type octile\nheight 2\nwidth 20000\nmap\n",
         "Soubor m.map: soubor je na mapu 20000 × 2 příliš krátký"},
        {"type octile\nheight 2\nwidth 2\nmapa\n..\n..\n",
         "Soubor m.map, řádek 4: očekává se „map“"},
        {"type octile\nheight 2\nwidth 3\nmap\n...\n..\n",
         "Soubor m.map, řádek 6: řádek má délku 2 místo 3"},
        {"type octile\nheight 2\nwidth 3\nmap\n...\n....\n",
         "Soubor m.map, řádek 6: řádek má délku 4 místo 3"},
        {"type octile\nheight 3\nwidth 3\nmap\n...\n...\n",
         "Soubor m.map, řádek 7: chybí řádek mapy 3 z 3"},
        {"type octile\nheight 1\nwidth 3\nmap\n.x.\n",
         "Soubor m.map, řádek 5: neznámá buňka „x“ ve sloupci 2"},
        {"type octile\nheight 1\nwidth 3\nmap\n...\n...\n",
         "Soubor m.map, řádek 6: za posledním řádkem mapy je další text"},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(Chyba(p.text), p.zprava) << p.text;
    }
}

TEST(MovingAi, ScenarioNaDotazy) {
    const std::string text = "version 1\n"
                             "3\tm.map\t4\t2\t0\t0\t3\t1\t3.41421356\n"
                             "\n"
                             "0\tm.map\t4\t2\t1\t1\t1\t1\t0\n";
    const std::vector<TDotazScen> d = CtiScen(text, "m.scen");
    ASSERT_EQ(d.size(), 2U);
    EXPECT_EQ(d[0].bucket, 3);
    EXPECT_EQ(d[0].mapa, "m.map");
    EXPECT_EQ(d[0].gx, 3);
    EXPECT_EQ(d[0].gy, 1);
    EXPECT_DOUBLE_EQ(d[0].optimum, 3.41421356);
    EXPECT_EQ(d[1].radek, 4);
    // With cells of 10 units a query runs between cell centres: cell (3, 1) becomes (3.5 · 10, 1.5
    // · 10) = (35, 15). The optimum is in cells too and grows by the same factor.
    const std::vector<TDotazMapy> q = DotazyScen(d, 10);
    EXPECT_EQ(q[0].start, (TBod{5, 5}));
    EXPECT_EQ(q[0].cil, (TBod{35, 15}));
    EXPECT_DOUBLE_EQ(*q[0].optimum, 34.1421356);
    EXPECT_EQ(q[0].skupina, 3);

    // The @ is cell (1, 1), both the start and the goal of the second query. The first one goes
    // from (0, 0) to (3, 1), both free.
    const TMrizka m = CtiMovingAi("type octile\nheight 2\nwidth 4\nmap\n....\n.@..\n", "m.map");
    const auto chyba = [](const std::vector<TDotazScen>& dotazy, const TMrizka& mrizka) {
        try {
            OverScen(dotazy, mrizka, true, "m.scen");
        } catch (const EChybaMapy& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(chyba({d[0]}, m), "");
    EXPECT_EQ(chyba(d, m), "Soubor m.scen, řádek 4: start nebo cíl leží v blokované buňce");
    const TMrizka jina = CtiMovingAi("type octile\nheight 2\nwidth 3\nmap\n...\n...\n", "m.map");
    EXPECT_EQ(chyba(d, jina), "Soubor m.scen, řádek 2: dotaz je pro mapu 4 × 2, mapa má 3 × 2");
}

TEST(MovingAi, SpatneScenare) {
    // Fields count from 1, so the -1 is field 6. A goal column of 4 is within 0 to 20000, but a
    // map 4 cells wide ends at column 3.
    const struct {
        const char* text;
        const char* zprava;
    } pripady[] = {
        {"version 2\n", "Soubor s.scen, řádek 1: očekává se „version 1“"},
        {"version 1\n1\tm\t4\t2\t0\t0\t3\n",
         "Soubor s.scen, řádek 2: dotaz nemá 9 polí oddělených tabulátorem (má 7)"},
        {"version 1\n1\tm\t4\t2\t0\t-1\t3\t1\t2\n",
         "Soubor s.scen, řádek 2: pole 6 není celé číslo od 0 do 20000"},
        {"version 1\n1\tm\t4\t2\t0\t0\t3\t1\tnan\n",
         "Soubor s.scen, řádek 2: optimální délka není nezáporné číslo"},
        {"version 1\n1\tm\t4\t2\t0\t0\t4\t1\t2\n",
         "Soubor s.scen, řádek 2: start nebo cíl leží mimo mapu"},
    };
    for (const auto& p : pripady) {
        try {
            CtiScen(p.text, "s.scen");
            // Reached only when nothing was thrown; without it an accepted text would pass
            // unnoticed.
            ADD_FAILURE() << p.text;
        } catch (const EChybaMapy& e) {
            EXPECT_EQ(std::string(e.what()), p.zprava);
        }
    }
}

// The scenario files in the repository fit their maps: every start and goal in a free cell.
TEST(MovingAi, SkutecneScenarePasujiNaMapy) {
    for (const char* jmeno : {"den520d", "random-32-32-10"}) {
        SCOPED_TRACE(jmeno);
        const std::filesystem::path scen =
            slozkaMap / "movingai" / (std::string(jmeno) + "-random-1.scen");
        const std::vector<TDotazScen> d = NactiScen(scen);
        ASSERT_FALSE(d.empty());
        const TVysledekImportu v =
            ImportujMapu(slozkaMap / "movingai" / (std::string(jmeno) + ".map"), {});
        // The queries are held against cells won back from the scene's obstacles, so a shift in
        // the import or in the rasterising would put some ends into blocked cells.
        const TMrizka mapa = Rastruj(*v.scena, v.bunka);
        EXPECT_NO_THROW(OverScen(d, mapa, true, scen));
        EXPECT_EQ(d[0].mapa, std::string(jmeno) + ".map");
    }
}
