// The planner table's goals, as every front end measures a path against them, and the guide's
// tables of the planners held against the table's rows.
#include "Planovace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

std::string Stranka(const std::string& jmeno) {
    std::ifstream f(std::string(TRAVIK_SOURCE_DIR) + "/" + jmeno);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The core's planners as the guide's prose lists them: "`gv`, `ga` and `trans`", each name in
// znacka (` or `").
std::string Vycet(const std::string& znacka, const std::string& spojka) {
    const auto jadro = PlanovaceJadra();
    std::string text;
    for (std::size_t i = 0; i < jadro.size(); ++i) {
        text += (i == 0                  ? ""
                 : i + 1 == jadro.size() ? spojka
                                         : ", ") +
                znacka + std::string(jadro[i].jmeno) + std::string(znacka.rbegin(), znacka.rend());
    }
    return text;
}

// The names in backticks of a table cell, outside its parentheses, a quoted value left out.
std::vector<std::string> Klice(std::string bunka) {
    bunka = std::regex_replace(bunka, std::regex(R"(\([^)]*\))"), "");
    std::vector<std::string> klice;
    const std::regex klic("`([a-z_0-9]+|…)`|…");
    for (auto i = std::sregex_iterator(bunka.begin(), bunka.end(), klic);
         i != std::sregex_iterator(); ++i) {
        klice.push_back((*i)[1].matched ? (*i)[1].str() : "…");
    }
    return klice;
}

// The letters quoted in a cell: a planner's variants.
std::string Pismena(const std::string& bunka) {
    std::string pismena;
    const std::regex pismeno("`\"([A-Z])\"`");
    for (auto i = std::sregex_iterator(bunka.begin(), bunka.end(), pismeno);
         i != std::sregex_iterator(); ++i) {
        pismena += (*i)[1].str();
    }
    return pismena;
}

// The query's JSON keys of a planner at its defaults.
std::vector<std::string> KliceParametru(const TPlanovacDotazu& p) {
    std::vector<std::string> klice;
    const TJson parametry = p.Parametry(TDotaz());
    for (const auto& [klic, hodnota] : parametry.items()) {
        klice.push_back(klic);
    }
    return klice;
}

// Each core planner's goal test: a point planner's the goal point itself, a robot planner's its
// own tolerances from the query, the transformation's its last local search's.
TEST(PlanovaceTest, CilDotazuPodlePlanovace) {
    TDotaz d;
    d.rrt.maxVzdalenostCile = 7.5;
    d.rrt.maxUhelCile = 0.25;
    d.vzorkovani.maxVzdalenostCile = 3.5;
    d.vzorkovani.maxUhelCile = 0.125;
    const TKonfigurace cil(10, 20);
    const struct {
        const char* planovac;
        double vzdalenost;
        double uhel;
        bool presne;
    } pripady[] = {
        {"gv", 0, 0, false},
        {"ga", 0, 0, false},
        {"rrt", 7.5, 0.25, true},
        {"sampling", 3.5, 0.125, true},
        {"trans", vzdalenostCileUseku, uhelCileUseku, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.planovac);
        d.planovac = p.planovac;
        const TCilCesty c = CilDotazu(d, cil);
        EXPECT_EQ(c.cil, &cil);
        EXPECT_EQ(c.vzdalenost, p.vzdalenost);
        EXPECT_EQ(c.uhel, p.uhel);
        EXPECT_EQ(c.presne, p.presne);
    }
    const TCilCesty graf = CilTransformace(cil);
    EXPECT_EQ(graf.vzdalenost, vzdalenostCileUseku);
    EXPECT_EQ(graf.uhel, uhelCileUseku);
    EXPECT_TRUE(graf.presne);
}

// The experiments name a planner's runs as its row says, a variant's with its letter; the
// sampling search runs in none.
TEST(PlanovaceTest, JmenaVExperimentech) {
    const struct {
        const char* planovac;
        char varianta;
        const char* jmeno;
    } pripady[] = {
        {"gv", '\0', "GV"},    {"ga", '\0', "GA"},          {"rrt", 'Z', "RRT-Z"},
        {"rrt", 'R', "RRT-R"}, {"trans", '\0', "GA-TRpar"}, {"sampling", '\0', ""},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(JmenoVExperimentu(p.planovac, p.varianta), p.jmeno) << p.planovac;
    }
}

// The guide names the core's planners where it lists them: the JSON's planner and the README's
// options, the tabs' page their groups' captions, the files' page each planner's parameter keys in
// the query's order (a "…" standing for a run of them) and its variants' letters.
TEST(PlanovaceTest, PruvodceUvadiPlanovaceTabulky) {
    const std::string soubory = Stranka("docs/files.md");
    EXPECT_NE(soubory.find("| `planner` | " + Vycet("`\"", " or ") + " |\n"), std::string::npos);
    EXPECT_NE(Stranka("README.md").find("The planners are " + Vycet("`", " and ") + ";"),
              std::string::npos);
    const std::string zalozky = Stranka("docs/tabs.md");
    for (const TPlanovacDotazu& p : PlanovaceJadra()) {
        EXPECT_NE(zalozky.find("\n### " + std::string(p.popisek) + "\n"), std::string::npos)
            << p.jmeno;
    }

    const std::string hlavicka = "The `parameters` by planner:\n\n| Planner | Keys |\n|---|---|\n";
    const std::size_t zacatek = soubory.find(hlavicka);
    ASSERT_NE(zacatek, std::string::npos);
    std::size_t radek = zacatek + hlavicka.size();
    for (const TPlanovacDotazu& p : PlanovaceJadra()) {
        SCOPED_TRACE(p.jmeno);
        const std::size_t konec = soubory.find('\n', radek);
        const std::string text = soubory.substr(radek, konec - radek);
        radek = konec + 1;
        const std::string nazev = "| `" + std::string(p.jmeno) + "` | ";
        ASSERT_EQ(text.substr(0, nazev.size()), nazev);
        const std::vector<std::string> vDokumentu = Klice(text.substr(nazev.size()));
        const std::vector<std::string> klice = KliceParametru(p);
        const auto vynechani = std::find(vDokumentu.begin(), vDokumentu.end(), "…");
        const auto pred = static_cast<std::size_t>(vynechani - vDokumentu.begin());
        ASSERT_LE(vDokumentu.size(), klice.size() + 1);
        EXPECT_EQ(std::vector(vDokumentu.begin(), vynechani),
                  std::vector(klice.begin(), klice.begin() + static_cast<std::ptrdiff_t>(pred)));
        if (vynechani != vDokumentu.end()) {
            const auto po = std::ssize(vDokumentu) - static_cast<std::ptrdiff_t>(pred) - 1;
            EXPECT_EQ(std::vector(vynechani + 1, vDokumentu.end()),
                      std::vector(klice.end() - po, klice.end()));
        } else {
            EXPECT_EQ(vDokumentu.size(), klice.size());
        }
        EXPECT_EQ(Pismena(text), p.varianty);
    }
    EXPECT_EQ(soubory.substr(radek, 1), "\n"); // no row of a planner the table lacks
}

} // namespace
