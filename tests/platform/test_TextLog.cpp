#include "ChybaVstupu.h"
#include "Errors.h"
#include "TempDir.h"
#include "TextLog.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Obsah(const std::string& soubor) {
    std::ifstream vstup(soubor, std::ios::binary);
    std::ostringstream obsah;
    obsah << vstup.rdbuf();
    return obsah.str();
}

// What zapis did in a child process whose files may grow to at most limit bytes, as on a disk
// that fills up: the number of writes that succeeded, then the message that ended them (or
// "bez chyby"). The child ignores SIGXFSZ, so a write past the limit is short or fails, as
// when the disk is full.
std::string PriLimituSouboru(rlim_t limit, const std::function<void(int&)>& zapis) {
    int roura[2];
    if (pipe(roura) != 0) {
        ADD_FAILURE() << "pipe";
        return {};
    }
    const pid_t dite = fork();
    if (dite == 0) {
        close(roura[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limit, limit};
        std::string zprava = "bez chyby";
        int zapsano = 0;
        if (setrlimit(RLIMIT_FSIZE, &r) != 0) {
            zprava = "setrlimit";
        } else {
            try {
                zapis(zapsano);
            } catch (const std::exception& e) {
                zprava = e.what();
            }
        }
        const std::string vysledek = std::to_string(zapsano) + "|" + zprava;
        const bool cele = write(roura[1], vysledek.data(), vysledek.size()) ==
                          static_cast<ssize_t>(vysledek.size());
        // _exit: the child must not remove the test's folder or run anything of the parent's.
        _exit(cele ? 0 : 1);
    }
    close(roura[1]);
    std::string vysledek;
    char blok[256];
    for (ssize_t n; (n = read(roura[0], blok, sizeof blok)) > 0;) {
        vysledek.append(blok, static_cast<std::size_t>(n));
    }
    close(roura[0]);
    int stav = 0;
    waitpid(dite, &stav, 0);
    EXPECT_TRUE(WIFEXITED(stav) && WEXITSTATUS(stav) == 0) << stav;
    return vysledek;
}

// Line i of a log: lengths vary, so that the limit falls inside a line.
std::string Radek(int i) {
    return "radek " + std::to_string(i) + " " +
           std::string(static_cast<std::size_t>(i * 7 % 23), 'x');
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

// A full disk (here a file size limit) mid-run: the file ends with the last whole write, the
// error is the usual Czech one, and nothing written after it reaches the file.
TEST_F(TextLogTest, PlnyDiskNechaJenCeleRadky) {
    const struct {
        TOtevreniLogu jak;
        std::string predtim;
        bool poKouskach; // a line in two writes, as the logs of the tests write theirs
    } pripady[] = {
        {TOtevreniLogu::Novy, "", false},
        {TOtevreniLogu::Novy, "stary radek\n", true},
        {TOtevreniLogu::Pripojit, "stary radek\n", false},
        {TOtevreniLogu::Pripojit, "stary radek\n", true},
    };
    const rlim_t limit = 1000;
    for (const auto& p : pripady) {
        SCOPED_TRACE(::testing::Message()
                     << "režim " << static_cast<int>(p.jak) << ", po kouscích " << p.poKouskach);
        const std::string soubor = Soubor("log.txt");
        std::ofstream(soubor, std::ios::binary | std::ios::trunc) << p.predtim;
        const std::string vysledek = PriLimituSouboru(limit, [&](int& zapsano) {
            TTextovyLog log(soubor, p.jak);
            for (int i = 0;; ++i) {
                const std::string radek = Radek(i);
                if (p.poKouskach) {
                    log.Zapis(radek.substr(0, 5));
                    ++zapsano;
                    log.ZapisRadek(radek.substr(5));
                } else {
                    log.ZapisRadek(radek);
                }
                ++zapsano;
            }
        });
        const std::size_t oddel = vysledek.find('|');
        ASSERT_NE(oddel, std::string::npos) << vysledek;
        EXPECT_EQ(vysledek.substr(oddel + 1), "Do logu nelze zapisovat: " + soubor);
        const int zapsano = std::stoi(vysledek.substr(0, oddel));
        // Exactly the writes that succeeded, each whole: a line cut in two by the caller's own
        // writes may end the file, a line cut by the disk may not.
        std::string ocekavano = p.jak == TOtevreniLogu::Pripojit ? p.predtim : "";
        for (int i = 0, zapisu = 0; zapisu < zapsano; ++i) {
            const std::string radek = Radek(i) + "\n";
            if (p.poKouskach) {
                ocekavano += radek.substr(0, 5);
                if (++zapisu == zapsano) {
                    break;
                }
                ocekavano += radek.substr(5);
            } else {
                ocekavano += radek;
            }
            ++zapisu;
        }
        EXPECT_EQ(Obsah(soubor), ocekavano);
        EXPECT_GT(zapsano, 10);
        EXPECT_LE(ocekavano.size(), limit);
        // The next write (at most 40 bytes) is the one that did not fit.
        EXPECT_GT(ocekavano.size() + 40, limit);
    }
}

// A file with a first line comes into being only with that line whole in it; when the disk
// cannot take it, the previous file stays as it was and no temporary file is left.
TEST_F(TextLogTest, SouborSHlavickouJenCely) {
    const std::string hlavicka = "experiment,planner,pair,start,goal,generation,individual";
    const std::string soubor = Soubor("vysledky.csv");
    for (const bool souborByl : {false, true}) {
        SCOPED_TRACE(souborByl);
        fs::remove(soubor);
        if (souborByl) {
            std::ofstream(soubor, std::ios::binary) << "stary\n";
        }
        const std::string vysledek = PriLimituSouboru(20, [&](int& zapsano) {
            TTextovyLog log(soubor, hlavicka);
            ++zapsano;
        });
        EXPECT_EQ(vysledek, "0|Soubor nelze zapsat: " + soubor);
        EXPECT_EQ(fs::exists(soubor), souborByl);
        if (souborByl) {
            EXPECT_EQ(Obsah(soubor), "stary\n");
        }
        EXPECT_FALSE(fs::exists(soubor + ".part"));
    }
    // With room for it: the line, then the rows after it.
    {
        TTextovyLog log(soubor, hlavicka);
        EXPECT_EQ(Obsah(soubor), hlavicka + "\n");
        log.ZapisRadek("1,GA");
    }
    EXPECT_EQ(Obsah(soubor), hlavicka + "\n1,GA\n");
}

} // namespace

TEST_F(TextLogTest, OriznutiNechaJenCeleRadky) {
    const struct {
        std::string obsah;
        long long celych;
        std::string zbyde;
    } pripady[] = {
        {"a\nbb\n", 2, "a\nbb\n"},
        {"a\nbb\nccc", 2, "a\nbb\n"}, // a line being written when the process ended
        {"a", 0, ""},
        {"", 0, ""},
        {"\n\n", 2, "\n\n"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.obsah);
        const std::string soubor = Soubor("vysledky.csv");
        std::ofstream(soubor, std::ios::binary) << p.obsah;
        EXPECT_EQ(OrizniNaCeleRadky(soubor), p.celych);
        EXPECT_EQ(Obsah(soubor), p.zbyde);
    }
    EXPECT_EQ(OrizniNaCeleRadky(Soubor("neni.csv")), 0);
    EXPECT_FALSE(fs::exists(Soubor("neni.csv")));
}

TEST_F(TextLogTest, PonechaneRadkyAZkraceni) {
    const std::string soubor = Soubor("log.txt");
    std::ofstream(soubor, std::ios::binary) << "hlavicka\n1\n2\n3";
    PonechRadky(soubor, 2);
    EXPECT_EQ(Obsah(soubor), "hlavicka\n1\n");
    // A file with fewer lines than the run wrote was changed by someone else: refused, unchanged.
    EXPECT_EQ(ChybaVstupu([&] { PonechRadky(soubor, 3); }),
              "Soubor má méně řádků, než kolik jich běh zapsal: " + soubor);
    EXPECT_EQ(Obsah(soubor), "hlavicka\n1\n");
    ZkratSoubor(soubor, 4);
    EXPECT_EQ(Obsah(soubor), "hlav");
    EXPECT_EQ(ChybaVstupu([&] { ZkratSoubor(soubor, 5); }), "Soubor je kratší, než byl: " + soubor);
    ZkratSoubor(Soubor("neni.txt"), 0);
    EXPECT_FALSE(fs::exists(Soubor("neni.txt")));
}

// Cutting reads only regular files: a pipe would block in open() and a device never end.
TEST_F(TextLogTest, OriznutiJenBeznehoSouboru) {
    const std::string roura = Soubor("roura");
    ASSERT_EQ(mkfifo(roura.c_str(), 0600), 0);
    const std::string nuly = Soubor("nuly");
    fs::create_symlink("/dev/zero", nuly);
    for (const std::string& soubor : {roura, nuly}) {
        SCOPED_TRACE(soubor);
        const std::string zprava = "Není to běžný soubor: " + soubor;
        EXPECT_EQ(ChybaVstupu([&] { OrizniNaCeleRadky(soubor); }), zprava);
        EXPECT_EQ(ChybaVstupu([&] { PonechRadky(soubor, 1); }), zprava);
        EXPECT_EQ(ChybaVstupu([&] { ZkratSoubor(soubor, 0); }), zprava);
    }
    // A line of any length costs no memory: it is counted, not read.
    const std::string dlouhy = Soubor("dlouhy.txt");
    std::ofstream(dlouhy, std::ios::binary) << "a\n" << std::string(3 << 20, 'x');
    EXPECT_EQ(OrizniNaCeleRadky(dlouhy), 1);
    EXPECT_EQ(Obsah(dlouhy), "a\n");
}
