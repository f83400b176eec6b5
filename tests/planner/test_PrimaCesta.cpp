// The planner of the tests (PrimaCesta.cpp) in the front ends that walk the planner table: the
// command line's query and its options, the benchmark log and its help. None of them names it.
#include "Json.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "SpustPrikazy.h"
#include "TempDir.h"
#include "uTests.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

class PrimaCestaTest : public ::testing::Test {
protected:
    PrimaCestaTest() {
        meritko = 1;
        TScene s(999, 999);
        PridejObdelnik(s, 400, 300, 600, 700);
        s.start = {100, 500};
        s.cil = {100, 900};
        s.Uloz(scena);
        TestMnozina m;
        m.typ = typHolonomni;
        for (const TBod b : {TBod{100, 100}, TBod{900, 100}, TBod{900, 900}}) {
            m.konfigurace.push_back(std::make_unique<TKonfigurace>(b.x, b.y));
        }
        m.Uloz(body);
    }

    int Spust(std::vector<std::string> argumenty) {
        vystup.str("");
        chyby.str("");
        return SpustSArgumenty(std::move(argumenty), vystup, chyby);
    }

    TScriptedUserInterface ui;
    TDocasnyAdresar adresar{"travik_planner_"};
    const std::string scena = adresar.Soubor("s.sce");
    const std::string body = adresar.Soubor("body.mn");
    std::ostringstream vystup;
    std::ostringstream chyby;
};

// Found where the segment is free, exhausted where the obstacle stands between; refused ends
// are refused before it runs, as for every planner.
TEST_F(PrimaCestaTest, DotazPrikazoveRadky) {
    const struct {
        std::vector<std::string> navic;
        int kod;
        std::string stav;
    } pripady[] = {
        {{}, 0, "found"},
        {{"--goal", "900,500"}, 0, "exhausted"},
        {{"--goal", "500,500"}, 1, ""},
        {{"--goal", "1000,500"}, 1, ""},
    };
    for (const auto& p : pripady) {
        std::vector<std::string> argumenty{"query", "--scene", scena, "--planner", "straight"};
        argumenty.insert(argumenty.end(), p.navic.begin(), p.navic.end());
        ASSERT_EQ(Spust(argumenty), p.kod) << chyby.str();
        if (p.kod != 0) {
            continue;
        }
        const TJson json = TJson::parse(vystup.str());
        EXPECT_EQ(json.at("planner"), "straight");
        EXPECT_EQ(json.at("status"), p.stav);
        EXPECT_EQ(json.at("found"), p.stav == "found");
        EXPECT_TRUE(json.at("robot").is_null()); // a point's planner
    }
    EXPECT_EQ(Spust({"query", "--scene", scena, "--planner", "straight", "--format", "csv"}), 0);
    EXPECT_NE(vystup.str().find("planner=straight"), std::string::npos);
    EXPECT_EQ(Spust({"query", "--help"}), 0);
    EXPECT_NE(vystup.str().find("straight"), std::string::npos);
}

// The benchmark runs it over the set's consecutive pairs like any planner of the list.
TEST_F(PrimaCestaTest, BenchmarkLog) {
    const std::string log = adresar.Soubor("b.log");
    ASSERT_EQ(Spust({"benchmark", "--scene", scena, "--set", body, "--planners", "gv,straight",
                     "--output", log}),
              0)
        << chyby.str();
    std::ifstream vstup(log);
    const std::string text{std::istreambuf_iterator<char>(vstup), {}};
    EXPECT_NE(text.find("\n2 planners\ntravik_gv\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n.\ntravik_straight\n"), std::string::npos) << text;
    EXPECT_EQ(Spust({"benchmark", "--help"}), 0);
    EXPECT_NE(vystup.str().find("trans (roboti); gv, ga, straight (body)"), std::string::npos);
}

} // namespace
