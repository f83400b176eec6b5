#include "ChybaVstupu.h"
#include "Errors.h"
#include "RecordFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class RecordFileTest : public ::testing::Test {
protected:
    std::string Soubor(const char* jmeno) const { return adresar.Soubor(jmeno); }

    // Belongs to the fixture, which gtest builds anew for each test.
    TDocasnyAdresar adresar{"travik_record_"};
};

TEST_F(RecordFileTest, PoleJsouLittleEndian) {
    TRecord r(16);
    r.PutUInt32(0, 0x89ABCDEF);
    r.PutInt32(4, -2);
    r.PutDouble(8, 1.0);
    // The lowest byte comes first: -2 is FFFFFFFE and starts with FE, and 1.0 is 3FF0000000000000
    // and ends with F0 3F.
    const std::vector<std::uint8_t> ocekavano{0xEF, 0xCD, 0xAB, 0x89, 0xFE, 0xFF, 0xFF, 0xFF,
                                              0,    0,    0,    0,    0,    0,    0xF0, 0x3F};
    EXPECT_EQ(r.Bytes(), ocekavano);
    EXPECT_EQ(r.GetUInt32(0), 0x89ABCDEFU);
    EXPECT_EQ(r.GetInt32(4), -2);
    EXPECT_EQ(r.GetDouble(8), 1.0);
    // A double at offset 9 would need bytes 9 to 16, one past the end of a 16-byte record.
    EXPECT_THROW(r.GetDouble(9), std::out_of_range);
}

TEST_F(RecordFileTest, ZapisACteniZaznamu) {
    TRecordWriter zapis(Soubor("a.dat"), 8);
    for (int i = 0; i < 3; ++i) {
        TRecord r(8);
        r.PutDouble(0, i + 0.5);
        zapis.Write(r);
    }
    // The file is checked only after the commit, which must leave three records of 8 bytes, 24 in
    // all, under the final name and nothing under the temporary one.
    zapis.Commit();
    EXPECT_EQ(fs::file_size(Soubor("a.dat")), 24U);
    EXPECT_FALSE(fs::exists(Soubor("a.dat.part")));

    TRecordReader cteni(Soubor("a.dat"), 8);
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(cteni.Eof());
        EXPECT_EQ(cteni.Read().GetDouble(0), i + 0.5);
    }
    EXPECT_TRUE(cteni.Eof());
    EXPECT_THROW(cteni.Read(), EInOutError);
}

TEST_F(RecordFileTest, KonecSouboruPodleRezimu) {
    struct TPripad {
        std::size_t bajtu;
        std::optional<TRezimCteni> rezim; // none: the constructor's default
        int celychZaznamu;
        bool neuplny; // a short last record that the reader reports
    };
    // Records are 8 bytes long, so 12 bytes hold one whole record and 4 left over. The tolerant
    // mode takes such a rest for the end of the file, the strict mode reports it, and the default
    // has to behave like the tolerant one.
    const TPripad pripady[] = {
        {0, std::nullopt, 0, false},
        {12, std::nullopt, 1, false},
        {0, TRezimCteni::Tolerantni, 0, false},
        {7, TRezimCteni::Tolerantni, 0, false},
        {12, TRezimCteni::Tolerantni, 1, false},
        {16, TRezimCteni::Tolerantni, 2, false},
        {0, TRezimCteni::Prisny, 0, false},
        {1, TRezimCteni::Prisny, 0, true},
        {8, TRezimCteni::Prisny, 1, false},
        {15, TRezimCteni::Prisny, 1, true},
        {16, TRezimCteni::Prisny, 2, false},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(::testing::Message()
                     << p.bajtu << " bajtů, režim " << (p.rezim ? static_cast<int>(*p.rezim) : -1));
        const std::string soubor = Soubor("b.dat");
        std::string obsah;
        for (std::size_t i = 0; i < p.bajtu; ++i) {
            // Each byte holds its own offset, so the first byte of a record tells where in the
            // file it was read from.
            obsah.push_back(static_cast<char>(i));
        }
        // The stream is a temporary that closes at the end of this statement, so the contents are
        // on file before the reader opens it.
        std::ofstream(soubor, std::ios::binary | std::ios::trunc) << obsah;
        TRecordReader cteni =
            p.rezim ? TRecordReader(soubor, 8, *p.rezim) : TRecordReader(soubor, 8);
        for (int i = 0; i < p.celychZaznamu; ++i) {
            ASSERT_FALSE(cteni.Eof());
            // Each record starts where the previous one ended.
            EXPECT_EQ(cteni.Read().Bytes()[0], 8 * i);
        }
        // In strict mode an incomplete record does not count as the end. A loop that runs until
        // Eof therefore still calls Read, which reports the damage instead of letting it pass
        // unnoticed.
        EXPECT_EQ(cteni.Eof(), !p.neuplny);
        const std::string ocekavano = p.neuplny ? "Neúplný záznam na konci souboru: " + soubor
                                                : "Čtení za koncem souboru: " + soubor;
        EXPECT_EQ(ChybaVstupu([&] { cteni.Read(); }), ocekavano);
        // A failed read consumes nothing.
        EXPECT_EQ(cteni.Eof(), !p.neuplny);
    }
}

TEST_F(RecordFileTest, SpatnySouborJeCeskaChybaVstupu) {
    const std::string adresarSoubor = adresar.cesta.string();
    const std::string chybi = Soubor("nic.dat");
    const std::string vChybejicimAdresari = Soubor("neni/nic.dat");
    const struct {
        std::string soubor;
        std::string zprava;
    } pripady[] = {
        {adresarSoubor, "Není to běžný soubor: " + adresarSoubor},
        {"/dev/null", "Není to běžný soubor: /dev/null"},
        {chybi, "Soubor nelze otevřít: " + chybi},
        {vChybejicimAdresari, "Soubor nelze otevřít: " + vChybejicimAdresari},
    };
    for (const auto& p : pripady) {
        for (TRezimCteni rezim : {TRezimCteni::Tolerantni, TRezimCteni::Prisny}) {
            // The constructor alone must fail, in both modes and before any Read.
            EXPECT_EQ(ChybaVstupu([&] { TRecordReader(p.soubor, 8, rezim); }), p.zprava);
        }
    }
}

TEST_F(RecordFileTest, NezdarenyZapisNechaPuvodniSoubor) {
    std::ofstream(Soubor("c.dat"), std::ios::binary) << "puvodni";
    // A folder standing where the temporary file must go makes the write fail.
    fs::create_directory(Soubor("c.dat.part"));
    // Creating the writer and adding a record stand outside the checked call, so the blocked
    // temporary name may surface only at Commit.
    TRecordWriter zapis(Soubor("c.dat"), 4);
    zapis.Write(TRecord(4));
    EXPECT_EQ(ChybaVstupu([&] { zapis.Commit(); }), "Soubor nelze zapsat: " + Soubor("c.dat"));
    std::ifstream vstup(Soubor("c.dat"));
    std::string obsah;
    vstup >> obsah;
    EXPECT_EQ(obsah, "puvodni");
}

TEST_F(RecordFileTest, NezdarenyZapisMaJenCeskyText) {
    // A folder as the target: the temporary file is written, the rename over it fails.
    fs::create_directory(Soubor("slozka.dat"));
    const std::string chybiAdresar = Soubor("neni/d.dat");
    // The two targets fail at different steps: for the folder it is the final rename, for the
    // missing directory the temporary file cannot be created at all.
    for (const std::string& soubor : {Soubor("slozka.dat"), chybiAdresar}) {
        TRecordWriter zapis(soubor, 4);
        zapis.Write(TRecord(4));
        EXPECT_EQ(ChybaVstupu([&] { zapis.Commit(); }), "Soubor nelze zapsat: " + soubor);
        EXPECT_FALSE(fs::exists(soubor + ".part"));
    }
    // The failed rename must not have removed or replaced the folder.
    EXPECT_TRUE(fs::is_directory(Soubor("slozka.dat")));
}

// Every error of a write through a temporary file names the file the user asked for; the
// temporary file is gone afterwards.
TEST_F(RecordFileTest, ChybaZapisuJmenujeSouborUzivatele) {
    fs::create_directory(Soubor("slozka.txt"));
    const std::string chybiAdresar = Soubor("neni/e.txt");
    const std::string blokovany = Soubor("f.txt");
    // Blocks the temporary name of f.txt for the last check of this test.
    fs::create_directory(blokovany + ".part");
    const struct {
        std::string soubor;
        // The action gets the path it should write to as its argument. An error it raises names
        // that path, while the expected message names the target.
        std::function<void(const std::string&)> zapis;
        std::string zprava;
    } pripady[] = {
        {chybiAdresar, [](const std::string& d) { ZapisCele(d, "a"); },
         "Soubor nelze zapsat: " + chybiAdresar},
        {Soubor("slozka.txt"), [](const std::string& d) { ZapisCele(d, "a"); },
         "Soubor nelze zapsat: " + Soubor("slozka.txt")},
        // A save that itself writes through a temporary file, as the set's and the scene's do.
        {chybiAdresar,
         [](const std::string& d) {
             // This writer adds a temporary file of its own beneath the outer one, and its error
             // still has to come out with the name of the target.
             TRecordWriter zapis(d, 4);
             zapis.Write(TRecord(4));
             zapis.Commit();
         },
         "Soubor nelze zapsat: " + chybiAdresar},
        {Soubor("g.txt"),
         [](const std::string& d) {
             // The path occurs twice in the text, and both places must end up with the target's
             // name; replacing just the first would let the temporary name through.
             throw EInOutError("Soubor nelze otevřít: " + d + " (" + d + ")");
         },
         "Soubor nelze otevřít: " + Soubor("g.txt") + " (" + Soubor("g.txt") + ")"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.soubor);
        EXPECT_EQ(ChybaVstupu([&] { ZapisPresDocasny(p.soubor, p.zapis); }), p.zprava);
        EXPECT_FALSE(fs::exists(p.soubor + ".part"));
    }
    // The plain writer: a folder where its temporary file goes.
    EXPECT_EQ(ChybaVstupu([&] { ZapisCele(blokovany, "a"); }), "Soubor nelze zapsat: " + blokovany);
    // The target did not exist before, and a failed write must not leave an empty or partial one.
    EXPECT_FALSE(fs::exists(blokovany));
}

std::string Obsah(const std::string& soubor) {
    std::ifstream vstup(soubor, std::ios::binary);
    std::ostringstream obsah;
    obsah << vstup.rdbuf();
    return obsah.str();
}

// A write goes through a temporary file only to a missing or a writable regular file: a symlink
// leads to its target and stays, a device or a pipe is written where it is, a read-only file is
// refused (also for the superuser, who could write it).
TEST_F(RecordFileTest, ZapisPodleDruhuSouboru) {
    const std::string cil = Soubor("cil.txt");
    std::ofstream(cil, std::ios::binary) << "stary";
    const std::string odkaz = Soubor("odkaz.txt");
    fs::create_symlink(cil, odkaz);
    ZapisCele(odkaz, "novy");
    EXPECT_TRUE(fs::is_symlink(odkaz));
    EXPECT_EQ(Obsah(cil), "novy");
    // A link to nothing yet creates its target.
    const std::string zadny = Soubor("zadny.txt");
    fs::create_symlink("vznikne.txt", zadny);
    ZapisCele(zadny, "vznikl");
    EXPECT_TRUE(fs::is_symlink(zadny));
    EXPECT_EQ(Obsah(Soubor("vznikne.txt")), "vznikl");

    ZapisCele("/dev/null", "nic");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    const std::string roura = Soubor("roura");
    ASSERT_EQ(mkfifo(roura.c_str(), 0600), 0);
    // Opened for reading first, so that the writer does not wait for a reader.
    const int cteni = open(roura.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(cteni, 0);
    ZapisCele(roura, "rourou");
    char blok[16] = {};
    EXPECT_EQ(read(cteni, blok, sizeof blok), 6);
    close(cteni);
    EXPECT_EQ(std::string(blok), "rourou");
    EXPECT_TRUE(fs::is_fifo(roura));

    const std::string jenCteni = Soubor("jen_cteni.txt");
    std::ofstream(jenCteni, std::ios::binary) << "chraneny";
    fs::permissions(jenCteni, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(ChybaVstupu([&] { ZapisCele(jenCteni, "x"); }),
              "Soubor nelze zapsat: " + jenCteni + " (soubor je jen pro čtení)");
    EXPECT_EQ(Obsah(jenCteni), "chraneny");
    EXPECT_FALSE(fs::exists(jenCteni + ".part"));
}

// Files replaced together: nothing changes before Nahrad, and the temporary files of a set that
// was not put in place go.
TEST_F(RecordFileTest, NahradaSouboruNajednou) {
    std::ofstream(Soubor("a.txt"), std::ios::binary) << "stary a";
    {
        TNahradaSouboru nahrada;
        nahrada.Pridej(Soubor("a.txt"), "novy a");
        nahrada.Pridej(Soubor("b.txt"), "novy b");
        EXPECT_EQ(Obsah(Soubor("a.txt")), "stary a");
        EXPECT_FALSE(fs::exists(Soubor("b.txt")));
        EXPECT_TRUE(fs::exists(Soubor("b.txt.part")));
    }
    EXPECT_FALSE(fs::exists(Soubor("a.txt.part")));
    EXPECT_FALSE(fs::exists(Soubor("b.txt.part")));
    TNahradaSouboru nahrada;
    nahrada.Pridej(Soubor("a.txt"), "novy a");
    nahrada.Pridej(Soubor("b.txt"), "novy b");
    nahrada.Nahrad();
    EXPECT_EQ(Obsah(Soubor("a.txt")), "novy a");
    EXPECT_EQ(Obsah(Soubor("b.txt")), "novy b");
    EXPECT_FALSE(fs::exists(Soubor("a.txt.part")));
}

// Anything but a regular file is refused before it is opened: a pipe would block, a device never
// end.
TEST_F(RecordFileTest, JenBeznySoubor) {
    const std::string roura = Soubor("roura");
    ASSERT_EQ(mkfifo(roura.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", Soubor("nuly"));
    fs::create_directory(Soubor("slozka"));
    for (const std::string& soubor : {roura, Soubor("nuly"), Soubor("slozka")}) {
        EXPECT_EQ(ChybaVstupu([&] { OverBeznySoubor(soubor); }), "Není to běžný soubor: " + soubor);
    }
    std::ofstream(Soubor("bezny"), std::ios::binary) << "x";
    fs::create_symlink(Soubor("bezny"), Soubor("k_beznemu"));
    for (const std::string& soubor : {Soubor("bezny"), Soubor("k_beznemu"), Soubor("chybi")}) {
        OverBeznySoubor(soubor);
    }
}

// Lines as the files' readers take them: CRLF ends read as LF ones, a last line without its end
// is no line, and a line past the bound is an error, not an endless read.
TEST_F(RecordFileTest, RadkySMezi) {
    std::istringstream text("a,b\r\nc\n\r\nposledni");
    std::string radek;
    std::vector<std::string> radky;
    while (CtiRadek(text, radek, "f")) {
        radky.push_back(radek);
    }
    EXPECT_EQ(radky, (std::vector<std::string>{"a,b", "c", ""}));
    std::istringstream dlouhy(std::string(nejdelsiRadek + 1, 'x') + "\n");
    EXPECT_EQ(ChybaVstupu([&] { CtiRadek(dlouhy, radek, "f"); }), "Příliš dlouhý řádek souboru: f");
    std::istringstream akorat(std::string(nejdelsiRadek, 'x') + "\n");
    EXPECT_TRUE(CtiRadek(akorat, radek, "f"));
    EXPECT_EQ(radek.size(), nejdelsiRadek);
}

} // namespace
