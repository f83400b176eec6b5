/*
 * Checks saving and loading of scenes in a binary file of fixed-size records, the header first and
 * then one record per obstacle. Tests save a scene with Uloz, or build and patch the bytes through
 * the fixture, then load it with NactiScenu and look at the scene, the messages gathered in ui and
 * the global scale meritko. A wrong vertex count ends the reading with a message, while an absurd
 * header or vertex throws EInOutError. Since the scale is shared by saving and loading, tests that
 * check it first set another value.
 */
#include "Errors.h"
#include "Random.h"
#include "RecordFile.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "TempDir.h"
#include "uScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

namespace {

namespace fs = std::filesystem;

// Size in bytes of every record, header included: vertex slots of 16 bytes from offset 0, the
// vertex count at 1600.
constexpr std::size_t zaznam = 1608;

class SceneFileTest : public ::testing::Test {
protected:
    // The scale is global and a load may change it, so it is put back for the next test.
    void TearDown() override { meritko = 1.0; }

    std::vector<std::uint8_t> Bajty() const {
        std::ifstream vstup(soubor, std::ios::binary);
        return {std::istreambuf_iterator<char>(vstup), std::istreambuf_iterator<char>()};
    }
    void ZapisBajty(const std::vector<std::uint8_t>& b) const {
        std::ofstream vystup(soubor, std::ios::binary | std::ios::trunc);
        vystup.write(reinterpret_cast<const char*>(b.data()),
                     static_cast<std::streamsize>(b.size()));
    }
    // A file of a header and one obstacle record per count, each a small triangle.
    void ZapisSPocty(const std::vector<std::int32_t>& pocty) const {
        // The header is borrowed from an empty scene saved to the same path, so it is a valid one;
        // Commit then puts the assembled file there.
        TRecordWriter zapis(soubor, zaznam);
        TScene scena(500, 400);
        meritko = 1.0;
        scena.Uloz(soubor);
        zapis.Write(TRecordReader(soubor, zaznam).Read());
        for (std::int32_t pocet : pocty) {
            TRecord r(zaznam);
            const double body[3][2] = {{10, 10}, {50, 10}, {30, 40}};
            for (int k = 0; k < 3; ++k) {
                // Vertex k has x at 16k and y at 16k + 8, so vertex 2 lies at 32 and 40.
                r.PutDouble(16 * static_cast<std::size_t>(k), body[k][0]);
                r.PutDouble(16 * static_cast<std::size_t>(k) + 8, body[k][1]);
            }
            // The count is written as given, even when it disagrees with the three vertices
            // stored.
            r.PutInt32(1600, pocet);
            zapis.Write(r);
        }
        zapis.Commit();
    }

    // Must stay declared before soubor, whose initializer asks it for the path.
    TDocasnyAdresar adresar{"travik_scene_"};
    std::string soubor = adresar.Soubor("scena.sce");
    TScriptedUserInterface ui;
};

TEST_F(SceneFileTest, PrazdnaScenaJedenZaznamATamZpet) {
    TScene scena(640, 480);
    scena.start = {12.5, 30};
    scena.cil = {600, 470.25};
    meritko = 1.75;
    scena.Uloz(soubor);
    const auto b = Bajty();
    ASSERT_EQ(b.size(), zaznam);
    const std::vector<std::uint8_t> znacky{0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01};
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 56, b.begin() + 64), znacky);

    // Moves the scale off the saved value, so that 1.75 below can only come from the file.
    meritko = 1.0;
    const auto nactena = NactiScenu(soubor);
    EXPECT_EQ(nactena->start, scena.start);
    EXPECT_EQ(nactena->cil, scena.cil);
    EXPECT_EQ(nactena->sirka, 640);
    EXPECT_EQ(nactena->vyska, 480);
    EXPECT_EQ(meritko, 1.75);
    EXPECT_EQ(nactena->zvetseni, 0);
    EXPECT_TRUE(nactena->prekazky.empty());
}

TEST_F(SceneFileTest, TrojuhelnikDruhyZaznam) {
    TScene scena(999, 999);
    PridejObs(scena, {{10, 20}, {30, 20}, {20, 50}});
    scena.Uloz(soubor);
    const auto b = Bajty();
    ASSERT_EQ(b.size(), 2 * zaznam);
    TRecordReader cteni(soubor, zaznam);
    // Skips the header; the next record is the triangle.
    cteni.Read();
    const TRecord r = cteni.Read();
    EXPECT_EQ(r.GetInt32(1600), 3);
    EXPECT_EQ(r.GetDouble(16), 30);
    EXPECT_EQ(r.GetDouble(48), 10); // slot 3 holds the copy of vertex 0
    EXPECT_EQ(r.GetDouble(56), 20);

    const auto nactena = NactiScenu(soubor);
    ASSERT_EQ(nactena->prekazky.size(), 1U);
    // The closing copy in slot 3 is not counted as a vertex.
    EXPECT_EQ(nactena->prekazky[0]->pocet, 3);
    EXPECT_EQ(nactena->prekazky[0]->body[2], (TBod{20, 50}));
    EXPECT_TRUE(ui.zpravy.empty());
}

// Outlines whose edges cross are refused only where new obstacles enter: a file written before
// still loads them.
TEST_F(SceneFileTest, PrekrizenaPrekazkaZeSouboruSeNacte) {
    TScene scena(999, 999);
    // The edges (100, 100)-(200, 200) and (200, 100)-(100, 200) cross at (150, 150).
    PridejObs(scena, {{100, 100}, {200, 200}, {200, 100}, {100, 200}});
    scena.Uloz(soubor);
    const auto nactena = NactiScenu(soubor);
    ASSERT_EQ(nactena->prekazky.size(), 1U);
    EXPECT_EQ(nactena->prekazky[0]->body[1], (TBod{200, 200}));
    EXPECT_TRUE(ui.zpravy.empty());
}

TEST_F(SceneFileTest, SpatnyPocetVrcholuUkonciCteni) {
    struct Case {
        std::int32_t pocet;
        const char* zprava;
    };
    const Case cases[] = {{2, "chyba - pridani prekazky - malo bodu"},
                          {-5, "chyba - pridani prekazky - malo bodu"},
                          {99, "chyba - pridani prekazky - prilis mnoho bodu"},
                          {2000000000, "chyba - pridani prekazky - prilis mnoho bodu"}};
    for (const Case& c : cases) {
        ui.zpravy.clear();
        // The bad record stands between two good ones: a size of 1 shows that the first is kept
        // and the third is not reached.
        ZapisSPocty({3, c.pocet, 3});
        const auto scena = NactiScenu(soubor);
        EXPECT_EQ(scena->prekazky.size(), 1U) << c.pocet;
        EXPECT_EQ(ui.zpravy, std::vector<std::string>{c.zprava}) << c.pocet;
    }
}

TEST_F(SceneFileTest, HlavickaBezZnacekMaMeritkoJedna) {
    TScene scena(999, 999);
    meritko = 3;
    scena.Uloz(soubor);
    auto b = Bajty();
    // Wipes the marks but leaves the scale of 3 stored at 48; without marks that value must be
    // ignored and 1 used.
    std::fill(b.begin() + 56, b.begin() + 64, 0);
    ZapisBajty(b);
    meritko = 2;
    NactiScenu(soubor);
    EXPECT_EQ(meritko, 1.0);
}

// A header or vertex that no sane scene has: the file is refused whole and the scale stays.
TEST_F(SceneFileTest, NesmyslnaHlavickaNeboVrcholJeOdmitnut) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::size_t offset; // in the file: the header, then the triangle's record
        double hodnota;
    } pripady[] = {
        {48, 0},
        {48, 1e300},
        {48, nan},
        {48, -1.5}, // marked scale
        {32, -5},
        {32, 0},
        {32, 1e300},
        {32, nan}, // width
        {40, inf},
        {40, 0.5},
        {0, nan},
        {8, -inf}, // height, start
        {16, 2e9},
        {24, nan}, // goal
        {zaznam + 0, nan},
        {zaznam + 24, inf},
        {zaznam + 40, -1e10}, // vertices
    };
    for (const auto& p : pripady) {
        ZapisSPocty({3});
        auto b = Bajty();
        // An eight-byte record serves only to encode the double as the file does, before it is
        // laid over the saved bytes.
        TRecord r(8);
        r.PutDouble(0, p.hodnota);
        std::copy(r.Bytes().begin(), r.Bytes().end(), b.begin() + static_cast<long>(p.offset));
        ZapisBajty(b);
        meritko = 2;
        EXPECT_THROW(NactiScenu(soubor), EInOutError) << p.offset << " " << p.hodnota;
        // Holds for bad vertices too, so the scale may be taken over only after the obstacles have
        // been checked.
        EXPECT_EQ(meritko, 2);
    }
    EXPECT_TRUE(ui.zpravy.empty());
    // The bounds themselves are a scene.
    TScene okraj(nejvetsiRozmerSceny, nejmensiRozmerSceny);
    okraj.start = {-nejvetsiSouradnice, nejvetsiSouradnice};
    meritko = nejmensiMeritko;
    okraj.Uloz(soubor);
    meritko = 2;
    EXPECT_EQ(NactiScenu(soubor)->sirka, nejvetsiRozmerSceny);
    EXPECT_EQ(meritko, nejmensiMeritko);
}

TEST_F(SceneFileTest, NahodneBajtyNejsouScena) {
    // A fixed seed keeps the fifty files the same on every run.
    RandSeed(9);
    // Three whole records and 176 bytes over: long enough that the content, not the length, must
    // cause the refusal.
    std::vector<std::uint8_t> b(5000);
    for (int pokus = 0; pokus < 50; ++pokus) {
        for (auto& bajt : b) {
            bajt = static_cast<std::uint8_t>(Random(256));
        }
        ZapisBajty(b);
        EXPECT_THROW(NactiScenu(soubor), EInOutError);
    }
}

// On some systems a directory can be opened like a file and fails only when read, so both steps
// must end in EInOutError.
TEST_F(SceneFileTest, AdresarJeChybaVstupu) {
    EXPECT_THROW(NactiScenu(adresar.cesta.string()), EInOutError);
}

TEST_F(SceneFileTest, NeuplnyPosledniZaznamSeNecte) {
    TScene scena(999, 999);
    scena.Uloz(soubor);
    auto b = Bajty();
    // The tail of 1000 bytes is shorter than a record and is dropped without an error.
    b.resize(zaznam + 1000, 0x11);
    ZapisBajty(b);
    EXPECT_TRUE(NactiScenu(soubor)->prekazky.empty());
}

TEST_F(SceneFileTest, KratkyNeboChybejiciSouborJeChybaVstupu) {
    // Shorter than the header: unlike a cut obstacle record, this is an error.
    ZapisBajty(std::vector<std::uint8_t>(100, 0));
    meritko = 2;
    EXPECT_THROW(NactiScenu(soubor), EInOutError);
    EXPECT_THROW(NactiScenu(adresar.Soubor("neni.sce")), EInOutError);
    EXPECT_EQ(meritko, 2); // nothing of a failed load is left behind
}

TEST_F(SceneFileTest, NezdareneUlozeniNechaPredchoziSoubor) {
    TScene scena(999, 999);
    PridejObdelnik(scena, 10, 10, 20, 20);
    scena.Uloz(soubor);
    const auto predtim = Bajty();
    // A directory under the name of the save's temporary file makes the save fail before the old
    // file is replaced.
    fs::create_directory(soubor + ".part");
    TScene jina(100, 100);
    EXPECT_THROW(jina.Uloz(soubor), EInOutError);
    EXPECT_EQ(Bajty(), predtim);
}

} // namespace
