// A path saved in the window as JSON is the document of travik-batch query, and the command line
// run with what it records finds the same path.
#include "Json.h"
#include "OknoTest.h"
#include "Prikazy.h"
#include "Sha256.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Reads the whole file into one string before parsing. A file that cannot be opened gives empty
// text, which is not valid JSON, so a path that was never saved fails at the parse instead of
// passing as an empty document.
TJson CtiJson(const std::string& soubor) {
    std::ifstream vstup(soubor);
    return TJson::parse(std::string(std::istreambuf_iterator<char>(vstup), {}));
}

// Joins the numbers with commas and no spaces, the form handed to --start and --goal: [100, 500]
// becomes "100,500". The empty check keeps a comma off the front.
std::string Cisla(const TJson& pole) {
    std::string text;
    for (const TJson& v : pole) {
        text += (text.empty() ? "" : ",") + FloatToStrPresne(v.get<double>());
    }
    return text;
}

// travik-batch with the arguments; its standard output.
std::string Batch(const std::vector<std::string>& argumenty) {
    // The pointers lead into the strings of argumenty, so that vector must outlive the call and
    // stay unchanged during it.
    std::vector<const char*> argv{"travik-batch"};
    for (const std::string& a : argumenty) {
        argv.push_back(a.c_str());
    }
    std::ostringstream vystup;
    std::ostringstream chyby;
    // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that has
    // a result; a failed run still returns its output, with its error text in the message.
    EXPECT_EQ(SpustPrikazy(static_cast<int>(argv.size()), argv.data(), vystup, chyby), 0)
        << chyby.str();
    return vystup.str();
}

TEST_F(OknoTest, UlozenaCestaJeDotazemKteryPrikazovaRadkaZopakuje) {
    // The obstacle spans x 400 to 600, so start and goal both lie to its left, about 45 units
    // apart.
    TScene scena(999, 999);
    PridejObdelnik(scena, 400, 300, 600, 700);
    scena.start = {100, 500};
    scena.cil = {140, 520};
    // Saving and reopening gives the scene a file with the same content, which the JSON can then
    // name and hash.
    scena.Uloz(Soubor("s.sce"));
    okno->OtevriScenu(Soubor("s.sce"));
    okno->panelRRT->Edit6->setText("3");
    okno->panelRRT->RadioButton15->setChecked(true); // "RRT-GoalZoom"
    // Answers are queued before the click that asks for them; they return below as the third
    // numbers of start and goal, 0 and 0.5.
    ui.odpovedi = {"0", "0,5"};
    okno->panelRRT->Button9Click();
    ASSERT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nalezena"});
    ui.soubory = {Soubor("cesta.json")};
    okno->UlozitCestu1->trigger();
    const TJson okna = CtiJson(Soubor("cesta.json"));

    EXPECT_EQ(okna["program"], "travik");
    EXPECT_EQ(okna["version"], TRAVIK_VERSION);
    EXPECT_EQ(okna["planner"], "rrt");
    EXPECT_EQ(okna["robot"], "car");
    EXPECT_EQ(okna["start"], TJson::parse("[100, 500, 0]"));
    EXPECT_EQ(okna["goal"], TJson::parse("[140, 520, 0.5]"));
    EXPECT_EQ(okna["scene"]["file"], Soubor("s.sce"));
    EXPECT_EQ(okna["scene"]["sha256"], Sha256Souboru(Soubor("s.sce")));
    EXPECT_EQ(okna["parameters"]["action_time"], 3);
    EXPECT_EQ(okna["parameters"]["variant"], "Z");
    EXPECT_EQ(okna["parameters"]["time_limit"], 30);
    EXPECT_EQ(okna["stopped"], false);
    // Only the sign is checked, since the count depends on the seed drawn for the run.
    EXPECT_GT(okna["nodes"].get<long long>(), 0);

    std::vector<std::string> argumenty{"query",
                                       "--scene",
                                       okna["scene"]["file"],
                                       "--planner",
                                       okna["planner"],
                                       "--robot",
                                       okna["robot"],
                                       "--seed",
                                       std::to_string(okna["seed"].get<long long>()),
                                       "--start",
                                       Cisla(okna["start"]),
                                       "--goal",
                                       Cisla(okna["goal"])};
    // Option names come from the keys: action_time becomes --rrt-action-time, while time_limit has
    // no planner prefix and becomes --time-limit.
    for (const auto& [klic, hodnota] : okna["parameters"].items()) {
        std::string volba = klic == "time_limit" ? "--time-limit" : "--rrt-" + klic;
        std::replace(volba.begin(), volba.end(), '_', '-');
        // A string is passed bare, Z and not "Z", because its JSON text would carry the quotes
        // into the argument.
        argumenty.insert(argumenty.end(), {volba, hodnota.is_string() ? hodnota.get<std::string>()
                                                                      : JsonText(hodnota)});
    }
    const TJson prikazu = TJson::parse(Batch(argumenty));
    std::vector<std::string> klice;
    std::vector<std::string> kliceOkna;
    for (const auto& [klic, hodnota] : prikazu.items()) {
        klice.push_back(klic);
        if (klic != "program" && klic != "seconds") {
            EXPECT_EQ(okna[klic], hodnota) << klic;
        }
    }
    for (const auto& [klic, hodnota] : okna.items()) {
        kliceOkna.push_back(klic);
    }
    // The loop above visits just the command's keys, so this comparison is what catches a key
    // found in the window's document alone.
    EXPECT_EQ(kliceOkna, klice);
    // Two empty paths would also compare equal; this rules that out.
    EXPECT_FALSE(prikazu["segments"][0]["actions"].empty());
}

// A scene changed since it was loaded has no file to name: the hash is of the bytes it would be
// saved as. Each run draws its own seed.
TEST_F(OknoTest, ZmenenaScenaBezSouboruAKazdyBehSvojeSeminko) {
    TScene scena(999, 999);
    scena.Uloz(Soubor("s.sce"));
    okno->OtevriScenu(Soubor("s.sce"));
    // Each button makes the next mouse press set its point. These edits make the scene differ from
    // s.sce, hence the null file below.
    okno->btStartClick();
    okno->Image1MouseDown(100, 500);
    okno->btGoalClick();
    okno->Image1MouseDown(300, 500);
    std::vector<long long> seminka;
    for (int i = 0; i < 2; ++i) {
        okno->panelGV->Button8Click();
        const std::string soubor = adresar.Soubor("gv" + std::to_string(i) + ".json");
        ui.soubory = {soubor};
        okno->UlozitCestu1->trigger();
        const TJson json = CtiJson(soubor);
        EXPECT_TRUE(json["scene"]["file"].is_null());
        const std::vector<std::uint8_t> obsah = okno->ws.scena->Obsah();
        EXPECT_EQ(json["scene"]["sha256"], Sha256({obsah.begin(), obsah.end()}));
        EXPECT_EQ(json["robot"], nullptr);
        EXPECT_EQ(json["start"], TJson::parse("[100, 500]"));
        EXPECT_EQ(json["parameters"], TJson::parse(R"({"clearance": 1, "dijkstra": false})"));
        seminka.push_back(json["seed"].get<long long>());
    }
    EXPECT_NE(seminka[0], seminka[1]);
}

} // namespace
