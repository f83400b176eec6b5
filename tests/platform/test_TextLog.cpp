#include "ChybaVstupu.h"
#include "Errors.h"
#include "TempDir.h"
#include "TextLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string Obsah(const std::string& soubor) {
    std::ifstream vstup(soubor, std::ios::binary);
    std::ostringstream obsah;
    obsah << vstup.rdbuf();
    return obsah.str();
}

class TextLogTest : public ::testing::Test {
protected:
    std::string Soubor(const char* jmeno) const { return adresar.Soubor(jmeno); }

    TDocasnyAdresar adresar{"travik_textlog_"};
};

TEST_F(TextLogTest, NovyPrepiseAPripojitNecha) {
    const struct {
        TOtevreniLogu jak;
        bool souborByl;
        std::string ocekavano;
    } pripady[] = {
        {TOtevreniLogu::Novy, true, "Čas: 8:05:03\n\n2\n"},
        {TOtevreniLogu::Novy, false, "Čas: 8:05:03\n\n2\n"},
        {TOtevreniLogu::Pripojit, true, "stary radek\nČas: 8:05:03\n\n2\n"},
        {TOtevreniLogu::Pripojit, false, "Čas: 8:05:03\n\n2\n"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(::testing::Message()
                     << "režim " << static_cast<int>(p.jak) << ", soubor byl " << p.souborByl);
        const std::string soubor = Soubor("log.txt");
        fs::remove(soubor);
        if (p.souborByl) {
            std::ofstream(soubor, std::ios::binary) << "stary radek\n";
        }
        {
            TTextovyLog log(soubor, p.jak);
            EXPECT_TRUE(log.Otevreny());
            EXPECT_EQ(log.Soubor(), soubor);
            log.ZapisRadek("Čas: 8:05:03");
            log.ZapisRadek("");
            log.ZapisRadek("2");
        }
        EXPECT_EQ(Obsah(soubor), p.ocekavano);
    }
}

TEST_F(TextLogTest, KazdyRadekJeNaDiskuHnedPoZapisu) {
    const std::string soubor = Soubor("log.txt");
    TTextovyLog log(soubor, TOtevreniLogu::Novy);
    EXPECT_EQ(Obsah(soubor), "");
    log.ZapisRadek("prvni");
    EXPECT_EQ(Obsah(soubor), "prvni\n");
    log.ZapisRadek("druhy");
    EXPECT_EQ(Obsah(soubor), "prvni\ndruhy\n");

    // A second writer appending to the same file sees every finished line of the first.
    TTextovyLog dalsi(soubor, TOtevreniLogu::Pripojit);
    dalsi.ZapisRadek("treti");
    EXPECT_EQ(Obsah(soubor), "prvni\ndruhy\ntreti\n");

    // A part of a line is on disk too, and the line goes on where it stopped.
    dalsi.Zapis("  t= 1.5");
    EXPECT_EQ(Obsah(soubor), "prvni\ndruhy\ntreti\n  t= 1.5");
    dalsi.ZapisRadek("  v= 4");
    EXPECT_EQ(Obsah(soubor), "prvni\ndruhy\ntreti\n  t= 1.5  v= 4\n");
}

TEST_F(TextLogTest, ZavrenyLogNezapisuje) {
    const std::string soubor = Soubor("log.txt");
    TTextovyLog log(soubor, TOtevreniLogu::Novy);
    log.ZapisRadek("a");
    log.Zavri();
    EXPECT_FALSE(log.Otevreny());
    log.Zavri();
    EXPECT_EQ(ChybaVstupu([&] { log.ZapisRadek("b"); }),
              "Do zavřeného logu nelze zapisovat: " + soubor);
    EXPECT_EQ(Obsah(soubor), "a\n");
}

TEST_F(TextLogTest, NeotevritelnySouborJeCeskaChybaVstupu) {
    const std::string slozka = adresar.cesta.string();
    const std::string chybiAdresar = Soubor("neni/log.txt");
    for (const std::string& soubor : {slozka, chybiAdresar}) {
        for (TOtevreniLogu jak : {TOtevreniLogu::Novy, TOtevreniLogu::Pripojit}) {
            EXPECT_EQ(ChybaVstupu([&] { TTextovyLog(soubor, jak); }),
                      "Log nelze otevřít: " + soubor);
        }
    }
    EXPECT_TRUE(fs::is_directory(slozka));
    EXPECT_FALSE(fs::exists(chybiAdresar));
}

TEST_F(TextLogTest, NezdarenyZapisJeChybaVstupu) {
    // A device that accepts the file but refuses every byte, as a full disk does.
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "/dev/full chybí";
    }
    TTextovyLog log("/dev/full", TOtevreniLogu::Pripojit);
    EXPECT_EQ(ChybaVstupu([&] { log.ZapisRadek("radek"); }), "Do logu nelze zapisovat: /dev/full");
    // The failure stays: later lines are not silently lost.
    EXPECT_EQ(ChybaVstupu([&] { log.ZapisRadek("dalsi"); }), "Do logu nelze zapisovat: /dev/full");
}

} // namespace
