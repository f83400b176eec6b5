/*
 * Checks the text of the two manual pages, for the batch program and for the window. The escaping
 * of plain text is tested first, since the search for options in the batch page escapes its
 * patterns with the same RoffText. The batch page is then compared with the live definition of the
 * command line, and both pages are run through groff.
 */
#include "Manual.h"
#include "Prikazy.h"
#include "TempDir.h"

#include <CLI/CLI.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(ManualTest, RoffTextTiskneDoslova) {
    // A dot or an apostrophe opens a request only at the start of a line, so it gets the empty \&
    // there and stays as it is elsewhere.
    const struct {
        std::string text;
        std::string roff;
    } pripady[] = {
        {"--seed", "\\-\\-seed"},
        {"a\\b", "a\\eb"},
        {".sce soubor", "\\&.sce soubor"},
        {"řádek\n'uvozený\n.tečkou", "řádek\n\\&'uvozený\n\\&.tečkou"},
        {"x.y 'z'", "x.y 'z'"},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(RoffText(p.text), p.roff) << p.text;
    }
}

// Every command and every option of the command line is in the page, with its help.
TEST(ManualTest, BatchMaKazdyPrikazAKazdouVolbu) {
    const std::string stranka = ManualBatch();
    EXPECT_EQ(stranka.rfind(".TH TRAVIK-BATCH 1 ", 0), 0U) << stranka.substr(0, 80);
    int voleb = 0;
    PopisPrikazoveRadky([&](const CLI::App& app) {
        // The filter that accepts everything is needed: without one CLI11 returns the subcommands
        // that were parsed, and nothing is parsed here.
        for (const CLI::App* p : app.get_subcommands([](const CLI::App*) { return true; })) {
            const std::size_t oddil = stranka.find(".SS " + p->get_name() + "\n");
            ASSERT_NE(oddil, std::string::npos) << p->get_name();
            // The section ends at the next .SS or .SH. After the last one find gives npos, and
            // substr then cuts at the end of the page.
            const std::size_t konec = stranka.find("\n.S", oddil + 1);
            const std::string text = stranka.substr(oddil, konec - oddil);
            for (const CLI::Option* o : p->get_options()) {
                ++voleb;
                const std::string volba = "\\fB" + RoffText(o->get_name(false, true)) + "\\fR";
                EXPECT_NE(text.find(volba), std::string::npos) << p->get_name() << " " << volba;
                EXPECT_NE(text.find(RoffText(o->get_description())), std::string::npos)
                    << o->get_description();
            }
        }
    });
    // Without this the test would pass even if the loops visited no option.
    EXPECT_GT(voleb, 100);
    EXPECT_NE(stranka.find("\\fB\\-\\-planner\\fR \\fITEXT\\fR\nplánovač: gv, ga, rrt, sampling "
                           "nebo trans (výchozí gv)\n"),
              std::string::npos);
    EXPECT_NE(stranka.find("\\fB\\-\\-scene\\fR \\fITEXT\\fR\nsoubor scény (.sce) (povinná)\n"),
              std::string::npos);
}

TEST(ManualTest, OknoMaObeVolby) {
    const std::string stranka = ManualOkna();
    EXPECT_EQ(stranka.rfind(".TH TRAVIK 1 \"\" \"Travik " TRAVIK_VERSION "\"", 0), 0U);
    EXPECT_NE(stranka.find("\\fB\\-\\-version\\fR"), std::string::npos);
    EXPECT_NE(stranka.find("\\fISOUBOR.sce\\fR"), std::string::npos);
    EXPECT_NE(stranka.find("\\fBtravik\\-batch\\fR(1)"), std::string::npos);
}

// Both pages format without a warning of groff's man macros.
TEST(ManualTest, GroffBezVarovani) {
    if (std::system("command -v groff >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "groff is not installed";
    }
    const TDocasnyAdresar adresar("travik_manual_");
    for (const auto& [jmeno, stranka] :
         {std::pair{"travik.1", ManualOkna()}, std::pair{"travik-batch.1", ManualBatch()}}) {
        const std::string soubor = adresar.Soubor(jmeno);
        const std::string varovani = adresar.Soubor("varovani");
        std::ofstream(soubor) << stranka;
        const std::string prikaz =
            "groff -K utf-8 -man -Tutf8 -ww -z '" + soubor + "' 2>'" + varovani + "'";
        // Warnings need not change groff's exit code, so its error output is checked as well. The
        // redirection empties that file for each page.
        EXPECT_EQ(std::system(prikaz.c_str()), 0) << jmeno;
        std::ifstream vstup(varovani);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(vstup), {}), "") << jmeno;
    }
}

} // namespace
