#include "Cesty.h"
#include "Clock.h"
#include "Convert.h"
#include "Dotaz.h"
#include "Json.h"
#include "Prikazy.h"
#include "Random.h"
#include "RychleHodiny.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "Sha256.h"
#include "SpustPrikazy.h"
#include "TempDir.h"
#include "UserInterface.h"
#include "Vystup.h"
#include "uGA.h"
#include "uGvisib.h"
#include "uRRT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr TSekundy sekunda{1};

// The JSON holds the path's segments, in order, with every coordinate exact.
void OverSegmenty(const std::string& json, const TCesta& cesta) {
    // The search resumes at the previous match, which is what enforces the order. After a miss it
    // stays at npos, so every later segment is reported as missing too.
    std::size_t od = 0;
    for (const auto& g : cesta.segmenty) {
        // The text stops after y2 without a closing brace, so further members may follow the
        // coordinates.
        const std::string text =
            "{\"x1\": " + FloatToStrPresne(g->x1) + ", \"y1\": " + FloatToStrPresne(g->y1) +
            ", \"x2\": " + FloatToStrPresne(g->x2) + ", \"y2\": " + FloatToStrPresne(g->y2);
        od = json.find(text, od);
        EXPECT_NE(od, std::string::npos) << text;
    }
}

// GoogleTest builds a new fixture for each test, so every test has its own folder, scene file and
// streams, and files written by one are not seen by another.
class CliTest : public ::testing::Test {
protected:
    CliTest() {
        TScene s(999, 999);
        // The rectangle spans x 400 to 600 and y 300 to 700, so it blocks the straight line at y =
        // 500 from the start to the goal and a path has to bend around it.
        PridejObdelnik(s, 400, 300, 600, 700);
        s.start = {100, 500};
        s.cil = {900, 500};
        // This variable lives outside the fixture and keeps its value between tests, so it is set
        // here before the scene is saved.
        meritko = 1;
        s.Uloz(scena);
    }

    // Tests call this repeatedly and compare the whole text of a stream, so they rely on a run
    // leaving only its own text in vystup and chyby.
    int Spust(std::vector<std::string> argumenty) {
        return SpustSArgumenty(std::move(argumenty), vystup, chyby);
    }

    TScriptedUserInterface ui;
    TDocasnyAdresar adresar{"travik_cli_"};
    // Must stay declared after adresar, because members are initialised in declaration order and
    // the name comes from that folder. The constructor body then saves the scene under it.
    const std::string scena = adresar.Soubor("s.sce");
    std::ostringstream vystup;
    std::ostringstream chyby;
};

// The longest message has 56 bytes. With the 0x80 byte and the 8-byte length it needs 65 bytes,
// one more than a 64-byte block holds, so the padding spills into another block.
TEST(Sha256Test, ZnameHodnoty) {
    EXPECT_EQ(Sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two blocks of padding.
    EXPECT_EQ(Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

// A bad argument ends with 2, while a well-formed query whose scene file is missing ends with 1.
// Some values are wrong only for their planner: rrt takes three numbers for a start, so "1,2" is
// refused, and ga takes two, so "1,2,3" is refused.
TEST_F(CliTest, SpatneArgumentyKonciDvojkou) {
    const struct {
        std::vector<std::string> argumenty;
        int kod;
    } pripady[] = {
        {{}, 2},
        {{"query"}, 2},
        {{"query", "--scene", scena, "--planner", "xyz"}, 2},
        {{"query", "--scene", scena, "--robot", "boat"}, 2},
        {{"query", "--scene", scena, "--planner", "rrt", "--start", "1,2"}, 2},
        {{"query", "--scene", scena, "--planner", "rrt", "--rrt-action-time", "0"}, 2},
        {{"query", "--scene", scena, "--planner", "sampling", "--node-angle", "4"}, 2},
        {{"query", "--scene", scena, "--clearance", "nan"}, 2},
        {{"query", "--scene", scena, "--format", "xml"}, 2},
        {{"query", "--scene", scena, "--planner", "ga", "--ga-pairs", "26"}, 2},
        {{"query", "--scene", scena, "--planner", "ga", "--ga-crossover", "1.5"}, 2},
        {{"query", "--scene", scena, "--planner", "ga", "--start", "1,2,3"}, 2},
        {{"query", "--scene", scena, "--planner", "trans", "--trans-max-edge", "5"}, 2},
        {{"query", "--scene", scena, "--planner", "trans", "--trans-start-angle", "4"}, 2},
        {{"query", "--scene", scena, "--planner", "trans", "--trans-ga-pairs", "0"}, 2},
        {{"query", "--scene", adresar.Soubor("chybi.sce")}, 1},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(Spust(p.argumenty), p.kod) << chyby.str();
        EXPECT_FALSE(chyby.str().empty());
        // Only the cases with code 2 may leave text in the output; the missing scene must leave it
        // empty.
        EXPECT_TRUE(vystup.str().empty() || p.kod == 2);
    }
    // Asking for help is a success. The heading must be the Czech one, with no English heading
    // left beside it.
    EXPECT_EQ(Spust({"query", "--help"}), 0);
    EXPECT_NE(vystup.str().find("--planner"), std::string::npos);
    EXPECT_NE(vystup.str().find("Použití:"), std::string::npos) << vystup.str();
    EXPECT_EQ(vystup.str().find("Usage"), std::string::npos) << vystup.str();
}

// Every help lists its options, the help flag among them, under the one Czech heading.
TEST_F(CliTest, NapovedaMaVolbyPodCeskymNadpisem) {
    for (const std::string prikaz :
         {"", "query", "experiment", "merge", "testset", "obstacles", "benchmark"}) {
        std::vector<std::string> argumenty{"--help"};
        if (!prikaz.empty()) {
            argumenty.insert(argumenty.begin(), prikaz);
        }
        EXPECT_EQ(Spust(argumenty), 0) << chyby.str();
        const std::string napoveda = vystup.str();
        EXPECT_EQ(napoveda.find("Options"), std::string::npos) << napoveda;
        const std::size_t volby = napoveda.find("\nVolby:\n");
        ASSERT_NE(volby, std::string::npos) << napoveda;
        EXPECT_EQ(napoveda.find("Volby:", volby + 2), std::string::npos) << napoveda;
        EXPECT_GT(napoveda.find("  -h,--help "), volby) << napoveda;
    }
}

// The end of an unexpected exception is told by a flag, not by the message text: an argument that
// carries that text is a bad argument like any other.
TEST_F(CliTest, NeocekavanaChybaPoznanaPriznakemNeTextem) {
    const std::string text = "--ga-pairNeočekávaná chyba programu";
    const char* argv[] = {"travik-batch", "query", "--scene",    scena.c_str(),
                          "--planner",    "ga",    text.c_str(), "-1"};
    const TKonecPrikazu konec = ProvedPrikazy(8, argv, vystup, chyby);
    EXPECT_EQ(konec.kod, 2);
    EXPECT_FALSE(konec.neocekavanaChyba);
    EXPECT_NE(chyby.str().find("Neočekávaná chyba programu"), std::string::npos) << chyby.str();
}

// The seed has the window's range on every subcommand; a value outside it, a bad number or an
// unknown value is refused in Czech, naming its option.
TEST_F(CliTest, ChybyArgumentuCeskySVolbou) {
    const std::string seminko = "Hodnota pole \"--seed\" musí být celé číslo od 0 do 2147483647.";
    const std::string x = adresar.Soubor("x");
    const struct {
        std::vector<std::string> argumenty;
        std::string zprava;
    } pripady[] = {
        {{"query", "--scene", scena, "--seed", "-1"}, seminko},
        {{"query", "--scene", scena, "--seed", "2147483648"}, seminko},
        {{"query", "--scene", scena, "--seed", "18446744073709551615"}, seminko},
        {{"query", "--scene", scena, "--seed", "1x"}, seminko},
        {{"experiment", "--test", "4", "--scene", scena, "--set", x, "--seed", "-1"}, seminko},
        {{"testset", "--scene", scena, "--output", x, "--seed", "99999999999"}, seminko},
        {{"obstacles", "--scene", scena, "--output", x, "--seed", "-5"}, seminko},
        {{"benchmark", "--scene", scena, "--set", x, "--output", x, "--seed", ""}, seminko},
        {{"query", "--scene", scena, "--planner", "xyz"},
         "Hodnota pole \"--planner\" musí být jedna z hodnot gv, ga, rrt, sampling, trans."},
        {{"query", "--scene", scena, "--clearance", "abc"},
         "Chybná hodnota volby --clearance: abc"},
        {{"query"}, "Chybí povinná volba --scene"},
        {{}, "Chybí příkaz: query, experiment"},
        {{"merge"}, "Chybí povinný argument shards"},
        {{"query", "--scene", scena, "--bogus"}, "Neznámé argumenty: --bogus"},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(Spust(p.argumenty), 2) << chyby.str();
        EXPECT_EQ(chyby.str().rfind(p.zprava, 0), 0U) << chyby.str();
        EXPECT_NE(chyby.str().find("Nápověda: travik-batch PŘÍKAZ --help"), std::string::npos);
    }
    // Both ends of the range, and leading zeros read as decimal.
    for (const std::string seed : {"0", "2147483647", "010"}) {
        EXPECT_EQ(Spust({"query", "--scene", scena, "--seed", seed}), 0) << chyby.str();
        EXPECT_NE(vystup.str().find("\"seed\": " + std::to_string(std::stoll(seed)) + ","),
                  std::string::npos);
    }
}

// A start or goal outside the scene is refused by every planner before it runs: exit 1, the
// planners' message, no output.
TEST_F(CliTest, StartNeboCilMimoScenyOdmitnut) {
    // Each case moves one end and leaves the other as the scene has it. The scene is 999 by 999,
    // so 999.5 and -0.5 lie just beyond an edge, while the other values are further out.
    const struct {
        std::string planovac;
        std::vector<std::string> navic;
    } pripady[] = {
        {"rrt", {"--start", "5000,5000,0"}}, {"rrt", {"--goal", "500,-1,0"}},
        {"gv", {"--start", "1000,500"}},     {"gv", {"--goal", "-0.5,0"}},
        {"sampling", {"--goal", "5,1e6,0"}}, {"ga", {"--start", "999.5,5"}},
        {"trans", {"--start", "-3,3,0"}},
    };
    for (const auto& p : pripady) {
        std::vector<std::string> argumenty{"query", "--scene", scena, "--planner", p.planovac};
        argumenty.insert(argumenty.end(), p.navic.begin(), p.navic.end());
        EXPECT_EQ(Spust(argumenty), 1) << p.planovac;
        // The whole text is compared, so this refusal must not carry the help hint that argument
        // errors have.
        EXPECT_EQ(chyby.str(), "Start nebo cíl leží mimo scénu\n") << p.planovac;
        EXPECT_TRUE(vystup.str().empty());
    }
    // The scene's corners are inside.
    EXPECT_EQ(Spust({"query", "--scene", scena, "--planner", "gv", "--start", "0,0", "--goal",
                     "999,999"}),
              0)
        << chyby.str();
}

// A start or goal that collides is refused before any planner runs, as one outside the scene is:
// a point inside the obstacle enlarged by the planner's own distance, a robot's body that meets
// an obstacle or the border.
TEST_F(CliTest, StartNeboCilVPrekazceOdmitnut) {
    const struct {
        std::string planovac;
        std::vector<std::string> navic;
    } pripady[] = {
        {"gv", {"--goal", "500,500"}},
        {"gv", {"--start", "395,500", "--clearance", "10"}},
        {"ga", {"--start", "500,320"}},
        {"ga", {"--goal", "390,500", "--ga-clearance", "20"}},
        {"rrt", {"--goal", "500,500,0"}},
        {"rrt", {"--start", "3,500,3.14"}},
        {"sampling", {"--goal", "395,500,0"}},
        {"trans", {"--start", "500,500,0"}},
        {"trans", {"--robot", "tractor", "--start", "30,500,0,0,0"}},
    };
    for (const auto& p : pripady) {
        std::vector<std::string> argumenty{"query", "--scene", scena, "--planner", p.planovac};
        argumenty.insert(argumenty.end(), p.navic.begin(), p.navic.end());
        EXPECT_EQ(Spust(argumenty), 1) << p.planovac << " " << p.navic[1];
        EXPECT_EQ(chyby.str(), "Start nebo cíl leží v překážce\n") << p.planovac;
        EXPECT_TRUE(vystup.str().empty());
    }
    // Outside the enlarged outline the point is free, however near the robot's planners would
    // find its body.
    EXPECT_EQ(Spust({"query", "--scene", scena, "--planner", "gv", "--start", "385,500",
                     "--clearance", "10"}),
              0)
        << chyby.str();
}

// A path that its own analysis finds invalid is never reported found; its poses still show why.
TEST(VystupDotazuTest, NeplatnaCestaNeniNalezena) {
    TScene scena(999, 999);
    PridejObdelnik(scena, 400, 400, 600, 600);
    const TDotaz d;
    TVysledekDotazu v;
    v.cesta = std::make_unique<TCesta>();
    v.cesta->segmenty.push_back(Segment(300, 500, 700, 500));
    for (const bool pres : {true, false}) {
        SCOPED_TRACE(pres);
        v.cesta->segmenty[0]->y2 = v.cesta->segmenty[0]->y1 = pres ? 500 : 300;
        v.analyza = AnalyzujCestu(*v.cesta, nullptr, scena);
        EXPECT_EQ(v.Nalezena(), !pres);
        v.stav = StavBehu(d, {v.cesta.get(), &*v.analyza, {}, {}});
        const TJson json = TJson::parse(VystupJson(d, v, "0"));
        EXPECT_EQ(json["found"], !pres);
        EXPECT_EQ(json["status"], pres ? "invalid_path" : "found");
        EXPECT_NE(VystupCsv(d, v, "0").find(pres ? "# found=false status=invalid_path"
                                                 : "# found=true status=found"),
                  std::string::npos);
    }
}

// The visibility graph's path as the core finds it, with what made it.
TEST_F(CliTest, GrafViditelnostiJakoJadro) {
    ASSERT_EQ(Spust({"query", "--scene", scena, "--planner", "gv"}), 0) << chyby.str();
    auto s = NactiScenu(scena);
    // The amount must equal what the gv query uses when --clearance is not given. Another value
    // would move the path's bends and none of the exact coordinates would have to match.
    s->ZvetsiPrekazky(1);
    TGrafViditelnosti graf(*s);
    graf.VytvorGraf();
    // The search takes ownership of both end points and they are counted among the nodes, so the
    // count is read after it: 4 scene corners, 4 rectangle vertices, the start and the goal make
    // 10.
    const auto cesta = graf.HledejAStar(std::make_unique<TKonfigurace>(100, 500),
                                        std::make_unique<TKonfigurace>(900, 500));
    ASSERT_NE(cesta, nullptr);
    const std::string json = vystup.str();
    EXPECT_NE(json.find("\"found\": true"), std::string::npos);
    EXPECT_NE(json.find("\"sha256\": \"" + Sha256Souboru(scena) + "\""), std::string::npos);
    // The query had no --seed, so this is the default.
    EXPECT_NE(json.find("\"seed\": 1"), std::string::npos);
    // The graph's nodes with the start and the goal: the corners and the rectangle's vertices.
    EXPECT_EQ(graf.uzly.size(), 10U);
    EXPECT_NE(json.find("\"nodes\": 10,"), std::string::npos) << json;
    OverSegmenty(json, *cesta);
}

// The document reads back with a JSON parser: the values keep their types and every coordinate
// is the double the core found.
TEST_F(CliTest, JsonSeCteZpet) {
    ASSERT_EQ(Spust({"query", "--scene", scena, "--planner", "gv", "--seed", "42"}), 0)
        << chyby.str();
    auto s = NactiScenu(scena);
    s->ZvetsiPrekazky(1);
    TGrafViditelnosti graf(*s);
    graf.VytvorGraf();
    const auto cesta = graf.HledejAStar(std::make_unique<TKonfigurace>(100, 500),
                                        std::make_unique<TKonfigurace>(900, 500));
    ASSERT_NE(cesta, nullptr);
    const TJson json = TJson::parse(vystup.str());
    EXPECT_EQ(json["seed"], 42);
    EXPECT_TRUE(json["robot"].is_null());
    EXPECT_EQ(json["scene"]["sha256"], Sha256Souboru(scena));
    // The query used A*, which is why the core's path is also searched with HledejAStar.
    EXPECT_EQ(json["parameters"]["dijkstra"], false);
    EXPECT_EQ(json["metrics"]["valid"], true);
    const TJson& segmenty = json["segments"];
    // The sizes are asserted first because the loop indexes both lists by the same i.
    ASSERT_EQ(segmenty.size(), cesta->segmenty.size());
    for (std::size_t i = 0; i < segmenty.size(); ++i) {
        const TSegment& g = *cesta->segmenty[i];
        // Compared for equality, not within a tolerance: the written text must have enough digits
        // to give back the identical double.
        EXPECT_EQ(segmenty[i]["x1"].get<double>(), g.x1) << i;
        EXPECT_EQ(segmenty[i]["y1"].get<double>(), g.y1) << i;
        EXPECT_EQ(segmenty[i]["x2"].get<double>(), g.x2) << i;
        EXPECT_EQ(segmenty[i]["y2"].get<double>(), g.y2) << i;
    }
    EXPECT_EQ(json["poses"].back()[0].get<double>(), 900);
}

// A seeded RRT query drives exactly the actions of the same run in the core.
TEST_F(CliTest, RRTSeSemenemJakoJadro) {
    const std::vector<std::string> argumenty{
        "query",     "--scene", scena,       "--planner",    "rrt", "--seed",   "5",  "--start",
        "100,500,0", "--goal",  "200,500,0", "--time-limit", "20",  "--format", "csv"};
    ASSERT_EQ(Spust(argumenty), 0) << chyby.str();
    const std::string csv = vystup.str();

    auto s = NactiScenu(scena);
    const TAuto model;
    RandSeed(5);
    TMetodaRRT rrt(model, *s, GeneratorVlakna());
    const TKonfiguraceAuto start(100, 500, 0);
    const TKonfiguraceAuto cil(200, 500, 0);
    ASSERT_TRUE(rrt.HledejCestu(start, cil, nullptr, 5, 4.5, 0.3, 'B', 20 * sekunda));
    const auto cesta = rrt.VytvorCestu();
    // The rows' last two columns against the core's actions, in order.
    std::vector<std::string> zCsv;
    std::istringstream radky(csv);
    for (std::string radek; std::getline(radky, radek);) {
        if (!radek.empty() && radek[0] != '#' && radek.rfind("segment", 0) != 0) {
            const std::size_t u2 = radek.rfind(',');
            const std::size_t u1 = radek.rfind(',', u2 - 1);
            zCsv.push_back(radek.substr(u1 + 1));
        }
    }
    std::vector<std::string> zJadra;
    for (const TAkce* a : cesta->segmenty[0]->akce) {
        zJadra.push_back(FloatToStrPresne(a->u1) + "," + FloatToStrPresne(a->u2));
    }
    EXPECT_FALSE(zJadra.empty());
    EXPECT_EQ(zCsv, zJadra);
    EXPECT_NE(csv.find("# found=true"), std::string::npos);
    EXPECT_NE(csv.find("seed=5"), std::string::npos);
}

// "--robot-…" sizes the query's robot: its actions steer within the given lock, and the JSON and
// the CSV record the dimensions; a dimension of another kind or out of range is refused.
TEST_F(CliTest, RozmeryRobotaVeVolbachAVystupu) {
    const std::vector<std::string> dotaz{
        "query",     "--scene",        scena,       "--planner",
        "rrt",       "--seed",         "5",         "--start",
        "100,500,0", "--goal",         "200,500,0", "--time-limit",
        "20",        "--robot-length", "20",        "--robot-max-steering",
        "0.5"};
    ASSERT_EQ(Spust(dotaz), 0) << chyby.str();
    const TJson json = TJson::parse(vystup.str());
    EXPECT_EQ(json["robot_dimensions"]["length"], 20);
    EXPECT_EQ(json["robot_dimensions"]["width"], 8);
    EXPECT_EQ(json["robot_dimensions"]["max_steering"], 0.5);
    ASSERT_FALSE(json["segments"].empty());
    for (const TJson& a : json["segments"][0]["actions"]) {
        const double u2 = a[1].get<double>();
        EXPECT_LE(std::fabs(u2), 0.5);
        EXPECT_NEAR(u2 / 0.05, std::round(u2 / 0.05), 1e-9) << u2;
    }
    vystup.str("");
    std::vector<std::string> csv = dotaz;
    csv.insert(csv.end(), {"--format", "csv"});
    ASSERT_EQ(Spust(csv), 0) << chyby.str();
    EXPECT_NE(vystup.str().find("\n# robot_length=20\n# robot_width=8\n"), std::string::npos);
    vystup.str("");
    ASSERT_EQ(Spust({"query", "--scene", scena, "--planner", "gv", "--robot-length", "20"}), 0);
    EXPECT_TRUE(TJson::parse(vystup.str())["robot_dimensions"].is_null());

    const struct {
        std::vector<std::string> navic;
        std::string zprava;
    } chybne[] = {
        {{"--robot-hitch1", "5"}, "Volba --robot-hitch1 neplatí pro robota car"},
        {{"--robot", "diff", "--robot-wheelbase", "5"},
         "Volba --robot-wheelbase neplatí pro robota diff"},
        {{"--robot-length", "0"}, "Hodnota pole \"--robot-length\" musí být"},
        {{"--robot", "tractor", "--robot-max-steering", "2"},
         "Hodnota pole \"--robot-max-steering\" musí být"},
    };
    for (const auto& p : chybne) {
        chyby.str("");
        std::vector<std::string> argumenty{"query", "--scene", scena, "--planner", "rrt"};
        argumenty.insert(argumenty.end(), p.navic.begin(), p.navic.end());
        EXPECT_EQ(Spust(argumenty), 2) << p.zprava;
        EXPECT_EQ(chyby.str().rfind(p.zprava, 0), 0U) << chyby.str();
    }
}

// Every query in one thread that ends before its time limit gives the same document for its
// seed, also after a run in two threads and one with another seed in the same process; only the
// measured seconds differ.
TEST_F(CliTest, DotazSeSemenemSeOpakuje) {
    const std::vector<std::string> robot{"--start", "100,500,0", "--goal", "250,400,1"};
    const auto s = [&](std::vector<std::string> volby) {
        volby.insert(volby.end(), robot.begin(), robot.end());
        return volby;
    };
    const std::vector<std::string> pripady[] = {
        {"--planner", "gv"},
        {"--planner", "ga"},
        s({"--planner", "rrt", "--rrt-variant", "B"}),
        s({"--planner", "rrt", "--rrt-variant", "Z"}),
        s({"--planner", "rrt", "--rrt-variant", "R"}),
        s({"--planner", "sampling"}),
        {"--planner", "trans", "--trans-one-thread"},
    };
    const auto dokument = [&](const std::vector<std::string>& volby, const char* seed) {
        std::vector<std::string> argumenty{"query", "--scene", scena, "--seed", seed};
        argumenty.insert(argumenty.end(), volby.begin(), volby.end());
        EXPECT_EQ(Spust(argumenty), 0) << chyby.str();
        TJson json = TJson::parse(vystup.str());
        EXPECT_TRUE(json.at("found").get<bool>()) << volby[1];
        json.erase("seconds");
        return json;
    };
    for (const auto& volby : pripady) {
        const TJson prvni = dokument(volby, "4");
        dokument({"--planner", "trans"}, "8");
        dokument(s({"--planner", "sampling", "--two-threads"}), "8");
        dokument(volby, "8");
        EXPECT_EQ(dokument(volby, "4"), prvni) << volby[1];
    }
}

// A tree that reaches its node bound ends the query with its own outcome in both formats, and the
// bound is among the parameters; the goal behind the obstacle is beyond so few nodes.
TEST_F(CliTest, MezUzluVeVystupu) {
    const struct {
        std::string planovac;
        std::string volba;
        std::string klic;
    } pripady[] = {{"rrt", "--rrt-max-nodes", "max_nodes"},
                   {"sampling", "--max-nodes", "max_nodes"}};
    for (const auto& p : pripady) {
        ASSERT_EQ(Spust({"query", "--scene", scena, "--planner", p.planovac, "--goal", "900,500,0",
                         p.volba, "30"}),
                  0)
            << chyby.str();
        const TJson json = TJson::parse(vystup.str());
        EXPECT_FALSE(json.at("found").get<bool>()) << p.planovac;
        EXPECT_TRUE(json.at("node_limit").get<bool>()) << p.planovac;
        EXPECT_EQ(json.at("status"), "node_limit");
        EXPECT_FALSE(json.at("stopped").get<bool>());
        EXPECT_GE(json.at("nodes").get<long long>(), 30);
        EXPECT_EQ(json.at("parameters").at(p.klic).get<int>(), 30);
        ASSERT_EQ(Spust({"query", "--scene", scena, "--planner", p.planovac, "--goal", "900,500,0",
                         p.volba, "30", "--format", "csv"}),
                  0);
        EXPECT_NE(vystup.str().find(" node_limit=true "), std::string::npos) << vystup.str();
        EXPECT_NE(vystup.str().find("# max_nodes=30\n"), std::string::npos);
        EXPECT_EQ(Spust({"query", "--scene", scena, "--planner", p.planovac, p.volba, "0"}), 2);
    }
    ASSERT_EQ(Spust({"query", "--scene", scena, "--planner", "rrt", "--start", "100,500,0",
                     "--goal", "200,500,0", "--seed", "5"}),
              0);
    const TJson nalezeno = TJson::parse(vystup.str());
    EXPECT_TRUE(nalezeno.at("found").get<bool>());
    EXPECT_FALSE(nalezeno.at("node_limit").get<bool>());
    EXPECT_EQ(nalezeno.at("status"), "found");
}

// Why a run ended, in the JSON and the CSV: at its time limit (on a clock a second further at
// every reading, five seconds are five readings), or with its search done and nothing found (the
// goal inside a closed frame of walls).
TEST_F(CliTest, StavBehuVeVystupu) {
    TScene s(999, 999);
    PridejObdelnik(s, 700, 400, 900, 420);
    PridejObdelnik(s, 700, 580, 900, 600);
    PridejObdelnik(s, 700, 400, 720, 600);
    PridejObdelnik(s, 880, 400, 900, 600);
    s.start = {100, 500};
    s.Uloz(adresar.Soubor("ram.sce"));
    const struct {
        std::vector<std::string> navic;
        bool rychleHodiny;
        std::string stav;
    } pripady[] = {
        {{"--planner", "rrt", "--goal", "800,500,0", "--time-limit", "5"}, true, "time_limit"},
        {{"--planner", "ga", "--goal", "800,500", "--time-limit", "5"}, true, "time_limit"},
        {{"--planner", "gv", "--goal", "800,500"}, false, "exhausted"},
        {{"--planner", "gv", "--goal", "600,500"}, false, "found"},
    };
    for (const auto& p : pripady) {
        for (const std::string format : {"json", "csv"}) {
            std::vector<std::string> argumenty{"query", "--scene", adresar.Soubor("ram.sce"),
                                               "--format", format};
            argumenty.insert(argumenty.end(), p.navic.begin(), p.navic.end());
            std::optional<TRychleHodiny> hodiny;
            if (p.rychleHodiny) {
                hodiny.emplace();
            }
            ASSERT_EQ(Spust(argumenty), 0) << p.navic[1] << chyby.str();
            const std::string text = vystup.str();
            if (format == "json") {
                EXPECT_EQ(TJson::parse(text).at("status"), p.stav) << p.navic[1];
            } else {
                EXPECT_NE(text.find(" status=" + p.stav + " "), std::string::npos) << text;
            }
        }
    }
}

// A seeded GA query gives the polyline of the same run in the core.
TEST_F(CliTest, GASeSemenemJakoJadro) {
    ASSERT_EQ(Spust({"query", "--scene", scena, "--planner", "ga", "--seed", "4"}), 0)
        << chyby.str();
    auto s = NactiScenu(scena);
    s->ZvetsiPrekazky(10);
    RandSeed(4);
    TMetodaGA ga(*s, TParametryGA(), GeneratorVlakna());
    const auto cesta = ga.HledejCestu({100, 500}, {900, 500}, 15 * sekunda, false);
    ASSERT_NE(cesta, nullptr);
    const std::string json = vystup.str();
    OverSegmenty(json, *cesta);
    EXPECT_NE(json.find("\"pairs\": 24"), std::string::npos);
}

// A clock that asks the running planner to stop at its hundredth reading, as Ctrl+C would.
class TZastavujiciHodiny : public THodiny {
public:
    double Ted() const override { return 46371.5; }
    TSekundy Monotonni() const override {
        if (++cteni_ == 100) {
            UserInterface().RequestStop();
        }
        return TSekundy(1000 + cteni_ * 1e-4);
    }

private:
    // Mutable because the reading method is const in the interface but has to count.
    mutable int cteni_ = 0;
};

// A query ended by the user's stop request exits 3, says so, and its output says it too; the
// goal behind the obstacle is many more clock readings away than the stop.
TEST_F(CliTest, ZastavenyDotazKonciTrojkou) {
    const struct {
        std::string planovac;
        std::string cil;
    } pripady[] = {{"rrt", "900,500,0"}, {"sampling", "900,500,0"}};
    for (const auto& p : pripady) {
        for (const std::string format : {"json", "csv"}) {
            TZastavujiciHodiny hodiny;
            THodiny* predchozi = InstalujHodiny(&hodiny);
            const int kod = Spust({"query", "--scene", scena, "--planner", p.planovac, "--goal",
                                   p.cil, "--format", format});
            InstalujHodiny(predchozi);
            EXPECT_EQ(kod, 3) << p.planovac << chyby.str();
            EXPECT_EQ(chyby.str(), "Dotaz zastaven\n") << p.planovac;
            EXPECT_NE(vystup.str().find(format == "json" ? "\"stopped\": true" : "stopped=true"),
                      std::string::npos)
                << vystup.str();
            EXPECT_NE(
                vystup.str().find(format == "json" ? "\"status\": \"stopped\"" : "status=stopped"),
                std::string::npos);
        }
    }
    // A query that ends by itself is not stopped.
    ASSERT_EQ(Spust({"query", "--scene", scena}), 0);
    EXPECT_NE(vystup.str().find("\"stopped\": false"), std::string::npos);
}

TEST_F(CliTest, VystupDoSouboruCely) {
    const std::string soubor = adresar.Soubor("vysledek.json");
    ASSERT_EQ(Spust({"query", "--scene", scena, "--output", soubor}), 0) << chyby.str();
    EXPECT_TRUE(vystup.str().empty());
    std::ifstream vstup(soubor);
    const std::string text{std::istreambuf_iterator<char>(vstup), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text.rfind("{\n  \"program\": \"travik-batch\"", 0), 0U);
    // The temporary name beside the result must be gone once the result is in place.
    EXPECT_FALSE(std::filesystem::exists(soubor + ".part"));
    // A folder that does not exist: an error and no file.
    EXPECT_EQ(Spust({"query", "--scene", scena, "--output", adresar.Soubor("x/y.json")}), 1);
    EXPECT_FALSE(std::filesystem::exists(adresar.Soubor("x/y.json.part")));
}

// An output is written by what stands at its name: a symlink's target (the link stays), a device
// where it is; a read-only file is refused and kept.
TEST_F(CliTest, VystupPodleDruhuSouboru) {
    const std::string cil = adresar.Soubor("cil.json");
    const std::string odkaz = adresar.Soubor("odkaz.json");
    std::ofstream(cil) << "stary";
    std::filesystem::create_symlink(cil, odkaz);
    ASSERT_EQ(Spust({"query", "--scene", scena, "--output", odkaz, "--poses-output", "/dev/null"}),
              0)
        << chyby.str();
    EXPECT_TRUE(std::filesystem::is_symlink(odkaz));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    std::ifstream vstup(cil);
    const std::string text{std::istreambuf_iterator<char>(vstup), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text.rfind("{\n  \"program\": \"travik-batch\"", 0), 0U);
    const std::string jenCteni = adresar.Soubor("polohy.csv");
    std::ofstream(jenCteni) << "chraneny";
    std::filesystem::permissions(jenCteni, std::filesystem::perms::owner_read);
    EXPECT_EQ(Spust({"query", "--scene", scena, "--poses-output", jenCteni}), 1);
    EXPECT_EQ(chyby.str(), "Soubor nelze zapsat: " + jenCteni + " (soubor je jen pro čtení)\n");
    std::ifstream chraneny(jenCteni);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(chraneny), {}), "chraneny");
}

} // namespace

namespace {

// The lines of the JSON's "poses" array, each "[x, y, …]".
std::vector<std::string> PolohyJson(const std::string& json) {
    std::vector<std::string> polohy;
    // The key has to be present even when the array is empty, because substr throws when od is
    // npos. The end is recognised by a closing bracket indented by two spaces.
    const std::size_t od = json.find("\"poses\": [");
    const std::size_t po = json.find("\n  ]", od);
    std::istringstream radky(json.substr(od, po - od));
    for (std::string radek; std::getline(radky, radek);) {
        if (radek.rfind("    [", 0) == 0) {
            // Drops the four spaces of indentation and whatever follows the bracket, so the last
            // row compares like the others. In "    [1, 2]," the bracket is at 9, and 9 - 3 = 6
            // characters give "[1, 2]".
            polohy.push_back(radek.substr(4, radek.find(']') - 3));
        }
    }
    return polohy;
}

// The value of a member of the JSON's "metrics" object.
std::string Metrika(const std::string& json, const std::string& nazev) {
    // The search for the name starts at this object, so a member of the same name earlier in the
    // document is passed over. A missing object or member gives an empty string.
    const std::size_t metriky = json.find("\"metrics\": {");
    const std::size_t od = json.find("\"" + nazev + "\": ", metriky);
    if (metriky == std::string::npos || od == std::string::npos) {
        return {};
    }
    // The 4 covers two quotes, the colon and the space: for steps, 5 + 4 = 9 is the length of
    // "steps": with its quotes and space. The value ends at the next comma or brace, so this suits
    // plain values, not nested ones.
    const std::size_t hodnota = od + nazev.size() + 4;
    return json.substr(hodnota, json.find_first_of(",}", hodnota) - hodnota);
}

} // namespace

// Every planner's path leaves a query with its poses and figures, and the path is valid; the
// poses can be thinned to every K-th (and the last) or left out.
TEST_F(CliTest, DotazNeseMetrikyAPolohy) {
    const struct {
        std::vector<std::string> volby;
        bool jizda; // poses every time unit, from the start
    } pripady[] = {
        {{"--planner", "gv"}, false},
        {{"--planner", "rrt", "--start", "100,500,0", "--goal", "200,500,0"}, true},
        {{"--planner", "sampling", "--robot", "tractor", "--start", "100,500,0,0,0", "--goal",
          "180,520,0.3,0.3,0.3"},
         true},
        {{"--planner", "sampling", "--robot", "diff", "--start", "100,500,0", "--goal",
          "180,540,1.5"},
         true},
    };
    for (const auto& p : pripady) {
        std::vector<std::string> argumenty{"query", "--scene",      scena, "--seed",
                                           "5",     "--time-limit", "20"};
        argumenty.insert(argumenty.end(), p.volby.begin(), p.volby.end());
        ASSERT_EQ(Spust(argumenty), 0) << chyby.str();
        const std::string json = vystup.str();
        ASSERT_NE(json.find("\"found\": true"), std::string::npos) << json;
        EXPECT_EQ(Metrika(json, "valid"), "true") << json;
        const std::vector<std::string> vsechny = PolohyJson(json);
        const long long kroku = std::stoll(Metrika(json, "steps"));
        EXPECT_EQ(std::ssize(vsechny), kroku + 1) << json;
        EXPECT_EQ(vsechny.front().rfind("[100, 500, ", 0), 0U) << vsechny.front();
        // The last pose's distance is the length.
        const std::string& posledni = vsechny.back();
        EXPECT_EQ(std::stod(posledni.substr(posledni.rfind(", ") + 2)),
                  std::stod(Metrika(json, "length")));
        for (const char* nazev :
             {"clearance_min", "clearance_mean", "smoothness", "cusps", "max_curvature"}) {
            EXPECT_FALSE(Metrika(json, nazev).empty()) << nazev;
        }
        if (p.jizda) {
            EXPECT_GT(kroku, 10);
            // The one driven segment runs from the first pose to the last.
            const TJson dokument = TJson::parse(json);
            const TJson& segment = dokument["segments"][0];
            const TJson& poses = dokument["poses"];
            EXPECT_EQ(segment["x1"], poses.front()[0]);
            EXPECT_EQ(segment["y1"], poses.front()[1]);
            EXPECT_EQ(segment["x2"], poses.back()[0]);
            EXPECT_EQ(segment["y2"], poses.back()[1]);
        }

        argumenty.insert(argumenty.end(), {"--poses", "every 10"});
        ASSERT_EQ(Spust(argumenty), 0) << chyby.str();
        std::vector<std::string> ocekavane;
        for (std::size_t i = 0; i < vsechny.size(); i += 10) {
            ocekavane.push_back(vsechny[i]);
        }
        if ((vsechny.size() - 1) % 10 != 0) {
            ocekavane.push_back(vsechny.back());
        }
        EXPECT_EQ(PolohyJson(vystup.str()), ocekavane);

        argumenty.back() = "none";
        ASSERT_EQ(Spust(argumenty), 0) << chyby.str();
        EXPECT_TRUE(PolohyJson(vystup.str()).empty());
        EXPECT_EQ(Metrika(vystup.str(), "valid"), "true");
    }
    EXPECT_EQ(Spust({"query", "--scene", scena, "--poses", "every 0"}), 2);
    EXPECT_NE(chyby.str().find("--poses"), std::string::npos) << chyby.str();
}

// CSV: the figures in a "#" line, the poses in a file of their own.
TEST_F(CliTest, CsvZapiseMetrikyAPolohyZvlast) {
    const std::string polohy = adresar.Soubor("polohy.csv");
    ASSERT_EQ(Spust({"query", "--scene", scena, "--planner", "rrt", "--seed", "5", "--start",
                     "100,500,0", "--goal", "200,500,0", "--format", "csv", "--poses-output",
                     polohy, "--poses", "every 4"}),
              0)
        << chyby.str();
    const std::string csv = vystup.str();
    const std::size_t od = csv.find("\n# valid=true length=");
    ASSERT_NE(od, std::string::npos) << csv;
    // od points at the newline before the line, so the text begins at od + 1 and runs up to the
    // next newline.
    const std::string radek = csv.substr(od + 1, csv.find('\n', od + 1) - od - 1);
    // The leading space ties each name to the start of a field, so it cannot match the tail of a
    // longer name.
    for (const char* nazev : {" clearance_min=", " clearance_mean=", " smoothness=", " cusps=",
                              " max_curvature=", " steps="}) {
        EXPECT_NE(radek.find(nazev), std::string::npos) << radek;
    }
    // This number fixes how many rows are expected below. With 10 steps the poses are 0, 4, 8 and
    // 10, which makes 5 lines with the header; with 8 steps they are 0, 4 and 8, which makes 4.
    const long long kroku = std::stoll(radek.substr(radek.find(" steps=") + 7));
    std::ifstream soubor(polohy);
    std::vector<std::string> radky;
    for (std::string r; std::getline(soubor, r);) {
        radky.push_back(r);
    }
    // Asserted because the rows up to index 2 are read next.
    ASSERT_GE(radky.size(), 3U);
    EXPECT_EQ(radky[0], "pose,x,y,heading,distance");
    EXPECT_EQ(radky[1].rfind("0,100,500,0,0", 0), 0U) << radky[1];
    EXPECT_EQ(radky[2].rfind("4,", 0), 0U) << radky[2];
    // Rows keep the pose's number from the full path, so the last one carries the number of steps,
    // not its position in the file.
    EXPECT_EQ(radky.back().rfind(std::to_string(kroku) + ",", 0), 0U) << radky.back();
    // The header, poses 0, 4, 8, … and the last.
    EXPECT_EQ(std::ssize(radky), 1 + kroku / 4 + 1 + (kroku % 4 != 0 ? 1 : 0));
}
