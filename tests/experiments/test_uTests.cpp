/*
 * Runs the configuration set, its ".mn" file, its generator and the four experiments inside a
 * temporary folder, then reads back the logs and result files and holds them against values worked
 * out by hand. The fixture seeds the generator and enters that folder, so an experiment given no
 * folder of its own writes its log under a plain name there. Tests of random code reseed and
 * repeat the draws in the order the tested code takes them, so that order is part of what is held.
 * Tests of threads run one experiment with the same seed into separate folders and compare the
 * contents, with the measured times held still or cut out.
 */
#include "ChybaVstupu.h"
#include "Clock.h"
#include "Convert.h"
#include "HodinyVUziti.h"
#include "Random.h"
#include "RecordFile.h"
#include "RecordingCanvas.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "TempDir.h"
#include "Vysledky.h"
#include "uTests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>
#include <typeinfo>

namespace {

namespace fs = std::filesystem;

constexpr TSekundy sekunda{1};

// Binary mode keeps a carriage return as part of the line, so a log with other line ends would
// fail the comparisons. A closing newline adds no empty line. A file that does not exist yet gives
// an empty vector, which the stop hooks below rely on when they poll a log before its first write.
std::vector<std::string> Radky(const std::string& soubor) {
    std::ifstream vstup(soubor, std::ios::binary);
    std::vector<std::string> radky;
    for (std::string r; std::getline(vstup, r);) {
        radky.push_back(r);
    }
    return radky;
}

// Empty columns are kept: "a", two tabs, "b" gives three columns, and a separator at the end gives
// an empty last one. A right-aligned " 7" after a separator of two spaces keeps its one space of
// padding, but wider padding would be split as another column. The separator must not be empty, or
// the search would never move on.
std::vector<std::string> Sloupce(const std::string& radek, const std::string& oddelovac) {
    std::vector<std::string> sloupce;
    std::size_t od = 0;
    for (std::size_t k; (k = radek.find(oddelovac, od)) != std::string::npos;
         od = k + oddelovac.size()) {
        sloupce.push_back(radek.substr(od, k - od));
    }
    sloupce.push_back(radek.substr(od));
    return sloupce;
}

// A fixed-point number with exactly d decimals, right-aligned in at least two characters.
bool Cislo(const std::string& text, int d) {
    // The padding is part of the pattern, so " 7" passes for d = 0, while "7" matches the pattern
    // but fails the length test below. With d = 2 the text must end in a point and exactly two
    // digits; "1.234" fails because the whole text has to match.
    const std::string vzor =
        d == 0 ? R"( *-?\d+)" : R"( *-?\d+\.)" + std::string("\\d{") + std::to_string(d) + "}";
    return text.size() >= 2 && std::regex_match(text, std::regex(vzor));
}

// The values in the order of the file's record: x, y, then the headings. A plain point yields two
// values, a car or a differential drive three, a Tahac five. The first cast that fits decides, so
// a kind derived from another one here would need its branch placed before its parent's.
std::vector<double> Hodnoty(const TKonfigurace& k) {
    std::vector<double> v{k.x, k.y};
    if (const auto* a = dynamic_cast<const TKonfiguraceAuto*>(&k)) {
        v.push_back(a->natoceni);
    } else if (const auto* d = dynamic_cast<const TKonfiguraceDiff*>(&k)) {
        v.push_back(d->natoceni);
    } else if (const auto* t = dynamic_cast<const TKonfiguraceTahac*>(&k)) {
        v.insert(v.end(), {t->natoceni, t->natoceniPrivesu1, t->natoceniPrivesu2});
    }
    return v;
}

// A clock that stands still: every measured time is 0, so what a run writes depends on its seed
// alone (Test 1's scores, and with them its evolution, depend on the times otherwise).
class TStojiciHodiny final : public THodiny {
public:
    // Days with the time as a fraction, so .5 is noon. NaVlaknech gives its runs the same moment
    // as their start.
    double Ted() const override { return 46000.5; }
    TSekundy Monotonni() const override { return TSekundy(1); }

private:
    // The tests declare this clock and hand it to nobody, so this member, built from the clock
    // itself, is what connects it to the measured code for as long as the object lives. Removing
    // it as unused would leave the tests on the real time.
    THodinyVUziti vUziti_{*this};
};

// The contents of every file in slozka, by name.
std::map<std::string, std::string> Soubory(const fs::path& slozka) {
    // Keyed by name because a directory is listed in no fixed order. Comparing two such maps
    // therefore checks the set of file names as well as every byte of the contents.
    std::map<std::string, std::string> soubory;
    for (const fs::directory_entry& e : fs::directory_iterator(slozka)) {
        std::ifstream vstup(e.path(), std::ios::binary);
        soubory[e.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(vstup), {});
    }
    return soubory;
}

// The fixture of the tests that touch files or random numbers. TearDown runs before the members
// are destroyed, so the process has already left the temporary folder when adresar goes.
class TestyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The seed, the drawing scale and the current folder are shared by the whole process, and
        // some tests change them. They are set here for each test, and the scale and the folder
        // are put back in TearDown, so the result does not depend on the order of the tests.
        RandSeed(11);
        meritko = 1.0;
        puvodni = fs::current_path();
        fs::current_path(adresar.cesta);
    }
    void TearDown() override {
        fs::current_path(puvodni);
        meritko = 1.0;
    }
    std::string Soubor(const char* jmeno) const { return adresar.Soubor(jmeno); }
    void ZapisBajty(const std::string& soubor, const std::vector<std::uint8_t>& bajty) const {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete when the caller reads it. An empty vector writes zero bytes and leaves an empty
        // file, as the "prázdný" case needs.
        std::ofstream(soubor, std::ios::binary)
            .write(reinterpret_cast<const char*>(bajty.data()),
                   static_cast<std::streamsize>(bajty.size()));
    }
    // A set of the kind with the given configurations; a model when the kind has one.
    static TestMnozina Mnozina(int typ, std::vector<std::unique_ptr<TKonfigurace>> k) {
        // Filled field by field, past the checks that Nastav and Nacti make. The caller must pass
        // configurations of the class that belongs to typ.
        TestMnozina m;
        m.typ = typ;
        m.model = ModelTypu(typ);
        m.konfigurace = std::move(k);
        return m;
    }
    static TestMnozina Body(const std::vector<TBod>& body) {
        std::vector<std::unique_ptr<TKonfigurace>> k;
        for (const TBod& b : body) {
            k.push_back(std::make_unique<TKonfigurace>(b.x, b.y));
        }
        return Mnozina(typHolonomni, std::move(k));
    }
    static TestMnozina Auta(const std::vector<TKonfiguraceAuto>& auta) {
        std::vector<std::unique_ptr<TKonfigurace>> k;
        for (const TKonfiguraceAuto& a : auta) {
            k.push_back(std::make_unique<TKonfiguraceAuto>(a));
        }
        return Mnozina(typAuto, std::move(k));
    }

    // What an experiment run by spust writes on 1 and on 2 threads, each into a folder of its own.
    std::vector<std::map<std::string, std::string>>
    NaJednomANaDvou(const std::function<void(const TBehExperimentu&)>& spust) const {
        return NaVlaknech({1, 2}, spust);
    }
    // The same on each count of threads, into the folders vlaken_N.
    std::vector<std::map<std::string, std::string>>
    NaVlaknech(std::initializer_list<int> vlaken,
               const std::function<void(const TBehExperimentu&)>& spust) const {
        std::vector<std::map<std::string, std::string>> vystupy;
        for (const int n : vlaken) {
            // The runs share the seed and the start time, so the number of threads is the one
            // setting that can change what is written. The start time has to be equal because the
            // log headers print it.
            TBehExperimentu nastaveni;
            nastaveni.seed = 5;
            nastaveni.vlaken = n;
            nastaveni.zacatek = 46000.5;
            nastaveni.slozka = adresar.cesta / ("vlaken_" + std::to_string(n));
            fs::create_directories(nastaveni.slozka);
            spust(nastaveni);
            // The folder is read after spust has returned, so an experiment must have closed its
            // files by then. The outputs stand in the order of the thread counts: for {1, 4},
            // index 1 is the run on four threads.
            vystupy.push_back(Soubory(nastaveni.slozka));
        }
        return vystupy;
    }

    // The tests never pass this object to the code they call, yet its messages and stop requests
    // take effect there: building it is what puts it in use. It therefore has to exist before the
    // first call that may report something.
    TScriptedUserInterface ui;
    TDocasnyAdresar adresar{"travik_testy_"};
    fs::path puvodni;
    TKresleniTestu bezKresleni;
};

// --- The ".mn" file ----------------------------------------------------------------------

TEST_F(TestyTest, DesetPolohMa440BajtuANactouSeBezModelu) {
    // The file has a header and one record for each configuration, 40 bytes each: 11 * 40 = 440.
    // The coordinates are multiples of a quarter, exact in a double, so they can be compared with
    // equality after reading.
    std::vector<TBod> body;
    for (int i = 0; i < 10; ++i) {
        body.push_back({10.5 * i, 999 - 3.25 * i});
    }
    Body(body).Uloz(Soubor("a.mn"));
    EXPECT_EQ(fs::file_size(Soubor("a.mn")), 440U);
    // The header is read as a raw record, so that the layout itself is checked and not just that
    // writing and reading agree. The kind stands in the first eight bytes as a double, 2.0 for
    // points.
    TRecordReader cteni(Soubor("a.mn"), 40);
    const TRecord hlavicka = cteni.Read();
    EXPECT_EQ(hlavicka.GetDouble(0), 2.0);
    for (std::size_t b = 8; b < 40; ++b) {
        EXPECT_EQ(hlavicka.Bytes()[b], 0) << b; // unused bytes are zero
    }

    TestMnozina m;
    EXPECT_EQ(m.Nacti(Soubor("a.mn")), typHolonomni);
    EXPECT_EQ(m.typ, typHolonomni);
    EXPECT_EQ(m.model, nullptr);
    ASSERT_EQ(m.Pocet(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Hodnoty(m.Konfigurace(i)), (std::vector<double>{10.5 * i, 999 - 3.25 * i}));
    }
}

TEST_F(TestyTest, KazdyDruhRobotaProjdeSouboremTamAZpet) {
    // hodnot is the count of values the kind stores. Five doubles of a Tahac take 5 * 8 = 40 bytes
    // and fill the record completely, so a kind with a sixth value would not fit this format.
    const struct {
        int typ;
        std::unique_ptr<TKonfigurace> k;
        std::size_t hodnot;
    } pripady[] = {
        {typAuto, std::make_unique<TKonfiguraceAuto>(1.5, 2.25, -3.0), 3},
        {typTahac, std::make_unique<TKonfiguraceTahac>(10, 20, 0.5, 0.25, -0.125), 5},
        {typDiff, std::make_unique<TKonfiguraceDiff>(998.75, 0.5, 3.1), 3},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.typ);
        std::vector<std::unique_ptr<TKonfigurace>> k;
        // The table keeps its own configuration for the comparison below, so the set gets two
        // copies, made by the kind's model. With the header that gives three records, 120 bytes
        // for every kind, however few values it has.
        k.push_back(ModelTypu(p.typ)->KopieKonfigurace(*p.k));
        k.push_back(ModelTypu(p.typ)->KopieKonfigurace(*p.k));
        Mnozina(p.typ, std::move(k)).Uloz(Soubor("b.mn"));
        EXPECT_EQ(fs::file_size(Soubor("b.mn")), 120U);

        TestMnozina m;
        EXPECT_EQ(m.Nacti(Soubor("b.mn")), p.typ);
        ASSERT_EQ(m.Pocet(), 2);
        ASSERT_NE(m.model, nullptr);
        const std::unique_ptr<TModel> model = ModelTypu(p.typ);
        // The model is bound to a reference of the base class first; typeid of a polymorphic
        // object then gives its real class, so this tells whether the file's kind chose the right
        // model.
        const TModel& nacteny = *m.model;
        EXPECT_TRUE(typeid(nacteny) == typeid(*model));
        EXPECT_EQ(Hodnoty(m.Konfigurace(1)), Hodnoty(*p.k));
        EXPECT_EQ(Hodnoty(m.Konfigurace(1)).size(), p.hodnot);
        const TKonfigurace& prvni = m.Konfigurace(0);
        EXPECT_TRUE(typeid(prvni) == typeid(*p.k));
    }
}

TEST_F(TestyTest, TypSeZaokrouhli) {
    // The code of the kind is stored as a double, and 2.6 must be read as 3, a car. Cutting the
    // fraction off would give 2, a set of points without a model.
    for (const double kod : {3.0, 2.6}) {
        TRecordWriter zapis(Soubor("c.mn"), 40);
        TRecord hlavicka(40);
        hlavicka.PutDouble(0, kod);
        zapis.Write(hlavicka);
        TRecord r(40);
        r.PutDouble(0, 7);
        r.PutDouble(8, 8);
        r.PutDouble(16, 0.5);
        zapis.Write(r);
        // The writing has to be finished before Nacti opens the same path below; both passes of
        // the loop write the same name.
        zapis.Commit();
        TestMnozina m;
        EXPECT_EQ(m.Nacti(Soubor("c.mn")), typAuto) << kod;
        ASSERT_EQ(m.Pocet(), 1);
        EXPECT_EQ(Hodnoty(m.Konfigurace(0)), (std::vector<double>{7, 8, 0.5}));
        EXPECT_NE(dynamic_cast<const TAuto*>(m.model.get()), nullptr);
    }
}

// A damaged file is refused with a Czech message and the set in memory stays as it was.
TEST_F(TestyTest, PoskozenySouborNechaMnozinu) {
    // One 40-byte record with three doubles at 0, 8 and 16. It serves as a header, with the kind
    // in the first value, and as a configuration, with x, y and the heading.
    const auto zaznam = [](double a, double b, double c) {
        TRecord r(40);
        r.PutDouble(0, a);
        r.PutDouble(8, b);
        r.PutDouble(16, c);
        return r.Bytes();
    };
    const auto spoj = [](std::initializer_list<std::vector<std::uint8_t>> casti) {
        std::vector<std::uint8_t> v;
        for (const auto& c : casti) {
            v.insert(v.end(), c.begin(), c.end());
        }
        return v;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::uint8_t> dobra = zaznam(5, 6, 0.5);
    // The cases follow the order in which a file can go wrong: its length, its header, its
    // configurations. The short last record gives 40 + 40 + 20 = 100 bytes, no multiple of 40. The
    // number in the message counts configurations from one without the header, so the infinite x
    // in the third record is "č. 2".
    const struct {
        const char* nazev;
        std::vector<std::uint8_t> bajty;
        const char* zprava;
    } pripady[] = {
        {"prázdný", {}, "Soubor není testovací množina (je prázdný): "},
        {"krátká hlavička", std::vector<std::uint8_t>(39), "Neúplný záznam na konci souboru: "},
        {"krátký poslední záznam",
         spoj({zaznam(3, 0, 0), dobra,
               std::vector<std::uint8_t>(dobra.begin(), dobra.begin() + 20)}),
         "Neúplný záznam na konci souboru: "},
        {"neznámý typ", spoj({zaznam(7, 0, 0), dobra}),
         "Soubor není testovací množina (neznámý typ robota): "},
        {"typ NaN", spoj({zaznam(std::nan(""), 0, 0), dobra}),
         "Soubor není testovací množina (neznámý typ robota): "},
        {"nekonečné x", spoj({zaznam(3, 0, 0), dobra, zaznam(inf, 1, 0)}),
         "Soubor není testovací množina (neplatná konfigurace č. 2: x a y musí být od -1e9 do "
         "1e9, natočení konečná čísla): "},
        {"obří y", spoj({zaznam(2, 0, 0), zaznam(1, 1e300, 0)}),
         "Soubor není testovací množina (neplatná konfigurace č. 1: x a y musí být od -1e9 do "
         "1e9, natočení konečná čísla): "},
        {"NaN natočení", spoj({zaznam(5, 0, 0), zaznam(1, 1, std::nan(""))}),
         "Soubor není testovací množina (neplatná konfigurace č. 1: x a y musí být od -1e9 do "
         "1e9, natočení konečná čísla): "},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TestMnozina m = Auta({{1, 2, 0.5}, {3, 4, 0.25}});
        // The address is compared after the failed read, because equal values alone would also
        // pass if the set had been emptied and rebuilt. A new set must be read and checked
        // completely before it replaces the old one.
        const TKonfigurace* prvni = m.konfigurace[0].get();
        ZapisBajty(Soubor("d.mn"), p.bajty);
        EXPECT_EQ(ChybaVstupu([&] { m.Nacti(Soubor("d.mn")); }), p.zprava + Soubor("d.mn"));
        EXPECT_EQ(m.typ, typAuto);
        ASSERT_EQ(m.Pocet(), 2);
        EXPECT_EQ(m.konfigurace[0].get(), prvni);
        EXPECT_NE(dynamic_cast<const TAuto*>(m.model.get()), nullptr);
    }
    TestMnozina m;
    EXPECT_EQ(ChybaVstupu([&] { m.Nacti(Soubor("neni.mn")); }),
              "Soubor nelze otevřít: " + Soubor("neni.mn"));
}

TEST_F(TestyTest, MnozinaZHodnotJakoZeSouboru) {
    TestMnozina m = Auta({{1, 2, 0.5}});
    const std::vector<std::vector<double>> tahace{{10, 20, 0.5, 0.25, -0.25}, {30, 40, 1, 2, 3}};
    // Nastav returns -1 on success and otherwise the index of the first bad configuration. An
    // empty list is valid: it leaves a set of no configurations, and for points it also drops the
    // model that the earlier kind had.
    EXPECT_EQ(m.Nastav(typTahac, tahace), -1);
    EXPECT_EQ(m.typ, typTahac);
    ASSERT_EQ(m.Pocet(), 2);
    EXPECT_EQ(Hodnoty(m.Konfigurace(1)), tahace[1]);
    EXPECT_NE(dynamic_cast<const TTahac*>(m.model.get()), nullptr);
    EXPECT_EQ(m.Nastav(typHolonomni, {}), -1);
    EXPECT_EQ(m.Pocet(), 0);
    EXPECT_EQ(m.model, nullptr);

    // The values a file may not hold either: the first such one is named, the set kept.
    const struct {
        const char* nazev;
        std::vector<std::vector<double>> hodnoty;
        // Counted from zero, unlike the number in the message about a file. With 1e300 in the
        // third configuration the result is 2, where Nacti would name number 3.
        int chybna;
    } pripady[] = {
        {"malo hodnot", {{1, 2, 0}, {1, 2}}, 1},
        {"mnoho hodnot", {{1, 2, 0, 0}}, 0},
        {"obri x", {{1, 2, 0}, {3, 4, 0}, {1e300, 0, 0}}, 2},
        {"NaN natoceni", {{1, 2, std::nan("")}}, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TestMnozina auta = Auta({{1, 2, 0.5}, {3, 4, 0.25}});
        const TKonfigurace* prvni = auta.konfigurace[0].get();
        EXPECT_EQ(auta.Nastav(typAuto, p.hodnoty), p.chybna);
        EXPECT_EQ(auta.typ, typAuto);
        ASSERT_EQ(auta.Pocet(), 2);
        EXPECT_EQ(auta.konfigurace[0].get(), prvni);
    }
}

// --- Before a run ------------------------------------------------------------------------

TEST_F(TestyTest, TestyRobotaPotrebujiMnozinuRobota) {
    const TestMnozina body = Body({{100, 100}, {200, 200}});
    const TestMnozina auta = Auta({{100, 100, 0}, {200, 200, 0}});
    for (const int cislo : {1, 2, 3, 4}) {
        SCOPED_TRACE(cislo);
        // Tests 1 and 2 accept both kinds of set, tests 3 and 4 need a robot. An empty message
        // means that the set may be used.
        const bool robota = cislo >= 3;
        EXPECT_EQ(ChybaMnozinyTestu(cislo, body),
                  robota
                      ? "Test " + std::to_string(cislo) + " potřebuje množinu konfigurací robota."
                      : "");
        EXPECT_EQ(ChybaMnozinyTestu(cislo, auta), "");
    }
}

// The run's enlargement decides for points; a robot's body decides for it, whatever the
// enlargement.
TEST_F(TestyTest, VarovaniPredBehemPocitaKonfiguraceVKolizi) {
    TScene scena(999, 999);
    PridejObdelnik(scena, 400, 400, 600, 600);
    scena.ZvetsiPrekazky(20);
    // The obstacle starts at x = 400 and is enlarged by 20, so its reach begins at 380. The point
    // at 390 counts as a collision, the one at 370 does not, and with the point in the middle that
    // makes 2 of 4.
    const TestMnozina body = Body({{100, 100}, {500, 500}, {390, 500}, {370, 500}});
    EXPECT_EQ(KonfiguraciVKolizi(body, scena), 2);
    VarujPredKolizemi(body, scena);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{
                             "Varování: 2 z 4 konfigurací testovací množiny leží v překážkách "
                             "zvětšených o 20; jejich dvojice cestu nenajdou a poběží až do "
                             "časového limitu."});
    ui.zpravy.clear();
    // The third car stands 10 units from the obstacle and is counted because its body reaches it.
    // The last one is 2 units from the scene's left edge, with its body partly outside. With the
    // one inside the obstacle that makes 3 of 4.
    const TestMnozina auta = Auta({{100, 100, 0}, {500, 500, 0}, {390, 500, 0}, {2, 500, 3}});
    EXPECT_EQ(KonfiguraciVKolizi(auta, scena), 3);
    VarujPredKolizemi(auta, scena);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{
                             "Varování: 3 z 4 konfigurací testovací množiny leží v překážce nebo "
                             "mimo scénu; jejich dvojice cestu nenajdou a poběží až do časového "
                             "limitu."});
    ui.zpravy.clear();
    VarujPredKolizemi(Body({{100, 100}, {370, 500}}), scena);
    EXPECT_TRUE(ui.zpravy.empty());
}

// --- Generating and drawing --------------------------------------------------------------

TEST_F(TestyTest, HolonomniPolohyJsouVolneAKazdaTahaDvaUhly) {
    TScene scena(999, 999);
    // The obstacle covers 700 * 700 of 999 * 999 units, about half of the scene, so 20 positions
    // cannot come about without rejected draws. A generator that forgot to test for collisions
    // would almost surely fail here.
    PridejObdelnik(scena, 100, 100, 800, 800);
    scena.ZvetsiPrekazky(10);
    TestMnozina m;
    EXPECT_TRUE(m.Generuj(20, typHolonomni, scena, nullptr));
    EXPECT_EQ(m.typ, typHolonomni);
    EXPECT_EQ(m.model, nullptr);
    ASSERT_EQ(m.Pocet(), 20);
    for (const auto& k : m.konfigurace) {
        EXPECT_FALSE(scena.KolizeBodu({k->x, k->y}));
        const TKonfigurace& poloha = *k;
        EXPECT_TRUE(typeid(poloha) == typeid(TKonfigurace));
    }
    // In an empty scene the first position is taken: x, y and the two draws of its heading.
    const TScene prazdna(999, 999);
    RandSeed(5);
    TestMnozina jedna;
    jedna.Generuj(1, typHolonomni, prazdna, nullptr);
    // The draw that follows the generation is kept and compared at the end. It matches only if
    // exactly four numbers were taken, so a skipped heading would show even though points do not
    // store one, and it would shift every later draw for the same seed.
    const double dalsi = Random();
    RandSeed(5);
    const double x = Random() * 999;
    const double y = Random() * 999;
    Random();
    Random();
    EXPECT_EQ(Hodnoty(jedna.Konfigurace(0)), (std::vector<double>{x, y}));
    EXPECT_EQ(Random(), dalsi);
}

TEST_F(TestyTest, RobotMaVolno60VpredIVzad) {
    const std::unique_ptr<TScene> scena = GenerujScenu(3, 40);
    for (const int typ : {typAuto, typTahac, typDiff}) {
        SCOPED_TRACE(typ);
        TRecordingCanvas obraz;
        TestMnozina m;
        EXPECT_TRUE(m.Generuj(8, typ, *scena, &obraz));
        ASSERT_EQ(m.Pocet(), 8);
        ASSERT_NE(m.model, nullptr);
        const std::unique_ptr<TModel> model = ModelTypu(typ);
        const TModel& vytvoreny = *m.model;
        EXPECT_TRUE(typeid(vytvoreny) == typeid(*model));
        for (const auto& k : m.konfigurace) {
            const double h = m.model->NatoceniKonfigurace(*k);
            const TBod p{k->x, k->y};
            // The way is tested from the position along the heading and against it, 60 units each.
            // Both the obstacles as drawn and the enlarged ones must stay clear, and so must the
            // end point, since a segment lying wholly inside an obstacle crosses no edge.
            for (const double smer : {1.0, -1.0}) {
                const TBod q{p.x + smer * 60 * std::cos(h), p.y + smer * 60 * std::sin(h)};
                EXPECT_EQ(scena->PocetKolizi(p, q), 0);
                EXPECT_EQ(scena->PocetKoliziZvetsene(p, q), 0);
                EXPECT_FALSE(scena->KolizeBodu(q));
            }
            EXPECT_FALSE(scena->KolizeBodu(p));
            EXPECT_FALSE(m.model->Kolize(*scena, *k));
            if (const auto* t = dynamic_cast<const TKonfiguraceTahac*>(k.get())) {
                // Trailers are generated in line with the vehicle, so all three headings are the
                // same number and can be compared exactly.
                EXPECT_EQ(t->natoceniPrivesu1, t->natoceni);
                EXPECT_EQ(t->natoceniPrivesu2, t->natoceni);
            }
        }
        // Each accepted robot in red, then in blue; the window processed events in between.
        const auto tela = obraz.Jen(TRecordingCanvas::Druh::Polygon);
        ASSERT_FALSE(tela.empty());
        EXPECT_EQ(tela.front().stetec, clRed);
        EXPECT_EQ(tela.back().stetec, clBlue);
    }
    // Three kinds with eight robots each give at least 24 rounds of events; rejected attempts may
    // add more, hence no exact count.
    EXPECT_GE(ui.zpracovaniUdalosti, 24);
}

TEST_F(TestyTest, PlnaScenaSeVzdaSeZpravou) {
    TScene pas(50, 50);
    pas.ZvetsiPrekazky(30);    // the border band covers every point
    const TScene mala(50, 50); // no room for 60 units ahead and behind
    // In a scene of 50 by 50 no point is more than 25 from an edge, so a band of 30 leaves nothing
    // free for points. A robot needs 120 units in one line, while the diagonal is about 71, so no
    // heading can succeed. The generator has to end at its limit of attempts instead of looping.
    const struct {
        int typ;
        const TScene& scena;
    } pripady[] = {{typHolonomni, pas}, {typAuto, mala}, {typDiff, mala}};
    for (const auto& p : pripady) {
        ui.zpravy.clear();
        TestMnozina m;
        EXPECT_FALSE(m.Generuj(3, p.typ, p.scena, nullptr)) << p.typ;
        EXPECT_EQ(m.Pocet(), 0);
        EXPECT_EQ(ui.zpravy,
                  std::vector<std::string>{"Volnou konfiguraci se nepodařilo najít ani po 100000 "
                                           "pokusech; vytvořeno 0 z 3 konfigurací."})
            << p.typ;
    }
}

TEST_F(TestyTest, ZastaveneGenerovaniNechaHotove) {
    const TScene scena(999, 999);
    TRecordingCanvas obraz;
    // The events right after a robot was drawn in red, before it joins the set.
    int cervenych = 0;
    ui.priZpracovaniUdalosti = [&] {
        // The order of the conditions matters: the counter rises only after the last call was
        // found to be red. At the second red robot the stop is requested.
        if (!obraz.volani.empty() && obraz.volani.back().stetec == clRed && ++cervenych == 2) {
            ui.RequestStop();
        }
    };
    TestMnozina m;
    EXPECT_FALSE(m.Generuj(10, typAuto, scena, &obraz));
    // The robot being drawn when the stop comes is still added, so the set has two. A stop by the
    // user brings no message, unlike a failed search.
    EXPECT_EQ(m.Pocet(), 2);
    EXPECT_TRUE(ui.zpravy.empty());
}

TEST_F(TestyTest, PolohyJsouKruznice) {
    // The scale applies to the centre and not to the radius of 10 pixels: (10, 20) becomes (20,
    // 40) and the box runs from (10, 30) to (30, 50). For x = 100.25 the centre 200.5 comes out as
    // 200, so the box runs from 190 to 210.
    meritko = 2;
    TestMnozina m = Body({{10, 20}, {100.25, 0}});
    TRecordingCanvas obraz;
    m.Vykresli(obraz);
    const auto kruhy = obraz.Jen(TRecordingCanvas::Druh::Ellipse);
    ASSERT_EQ(kruhy.size(), 2U);
    EXPECT_EQ(kruhy[0].body, (std::vector<TPoint>{{10, 30}, {30, 50}}));
    EXPECT_EQ(kruhy[1].body, (std::vector<TPoint>{{190, -10}, {210, 10}}));
    EXPECT_EQ(kruhy[0].pero, clBlack);
    EXPECT_EQ(obraz.PenColor(), (TColor{4, 5, 6}));

    TRecordingCanvas roboti;
    Auta({{100, 100, 0}}).Vykresli(roboti);
    ASSERT_FALSE(roboti.Jen(TRecordingCanvas::Druh::Polygon).empty());
    EXPECT_EQ(roboti.Jen(TRecordingCanvas::Druh::Polygon).front().stetec, clBlue);
}

// --- Pairs -------------------------------------------------------------------------------

TEST(DvojiceTest, PoradiAPocty) {
    using V = std::vector<std::pair<int, int>>;
    // PoSobe takes separate neighbours, so with an odd count the last configuration stays unused.
    // The other two go by the first index and then by the second; this order numbers the pairs in
    // the logs and results. For n = 10 there are 10 * 9 = 90 ordered pairs and half as many
    // unordered ones. Fewer than two configurations give no pair.
    EXPECT_EQ(Dvojice(5, TDvojice::PoSobe), (V{{0, 1}, {2, 3}}));
    EXPECT_EQ(Dvojice(4, TDvojice::PoSobe), (V{{0, 1}, {2, 3}}));
    EXPECT_EQ(Dvojice(3, TDvojice::Usporadane),
              (V{{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}}));
    EXPECT_EQ(Dvojice(3, TDvojice::Neusporadane), (V{{0, 1}, {0, 2}, {1, 2}}));
    EXPECT_EQ(Dvojice(10, TDvojice::Neusporadane).size(), 45U);
    EXPECT_EQ(Dvojice(10, TDvojice::Usporadane).size(), 90U);
    for (const TDvojice d : {TDvojice::Neusporadane, TDvojice::Usporadane, TDvojice::PoSobe}) {
        EXPECT_TRUE(Dvojice(1, d).empty());
        EXPECT_TRUE(Dvojice(0, d).empty());
    }
}

// --- Test 1 ------------------------------------------------------------------------------

TJedinec Oznaceny(double znacka, double skore) {
    // All ten genes carry the same mark, so any one gene tells which individual a later result
    // came from.
    TJedinec j;
    j.geny.fill(znacka);
    j.skore = skore;
    return j;
}

TEST_F(TestyTest, KrizeniPodleRezu) {
    TJedinec r1;
    TJedinec r2;
    for (std::size_t k = 0; k < 10; ++k) {
        r1.geny[k] = 0.1 * static_cast<double>(k);
        r2.geny[k] = -1 - static_cast<double>(k);
    }
    r1.skore = 5;
    std::set<int> rezy;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        RandSeed(seed);
        const double r = Random();
        // The cut is drawn only when the first number is below 0.75; otherwise the children are
        // plain copies and no second number is taken. The same condition has to guard the draw
        // here, or the prediction would use numbers the crossover never asked for.
        const int rez = r < 0.75 ? 1 + Random(10) : 1;
        rezy.insert(r < 0.75 ? rez : 0);
        RandSeed(seed);
        TJedinec p1;
        TJedinec p2;
        KrizeniJedincu(r1, r2, p1, p2);
        for (std::size_t k = 0; k < 10; ++k) {
            // Genes before the cut are swapped. A cut of 1 swaps nothing and looks like a copy, a
            // cut of 4 swaps the first three genes, and a cut of 10 swaps nine, so the tenth gene
            // stays with its own parent.
            const bool prohozen = static_cast<int>(k) + 1 < rez;
            EXPECT_EQ(p1.geny[k], (prohozen ? r2 : r1).geny[k]) << seed;
            EXPECT_EQ(p2.geny[k], (prohozen ? r1 : r2).geny[k]) << seed;
        }
        EXPECT_EQ(p1.skore, 0); // only the genes are inherited
    }
    EXPECT_EQ(rezy.size(), 11U); // copies (0), and every cut 1 … 10 was met
}

TEST_F(TestyTest, MutaceJednohoGenu) {
    int zmutovanych = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        RandSeed(seed);
        const bool mutuje = Random() < 0.05;
        // Position first, value second, as in the mutation itself. The tenth gene is a whole
        // number from 1 to 25, the others are fractions from 0 up to 1. When nothing mutates, i =
        // 0 matches no gene, and the extra number drawn below does no harm because the seed is set
        // again.
        const int i = mutuje ? 1 + Random(10) : 0;
        const double hodnota = i == 10 ? 1 + Random(25) : Random();
        RandSeed(seed);
        TJedinec j = Oznaceny(-1, 0);
        MutaceJedince(j);
        for (int k = 1; k <= 10; ++k) {
            // The mark -1 lies outside the range of every gene's new value, so a changed gene
            // cannot be mistaken for an untouched one.
            EXPECT_EQ(j.geny[static_cast<std::size_t>(k - 1)], k == i ? hodnota : -1) << seed;
        }
        zmutovanych += mutuje ? 1 : 0;
    }
    // At one in twenty, 400 seeds give about 20 mutations; the loose bound just proves that the
    // mutating branch was checked at all.
    EXPECT_GT(zmutovanych, 5);
}

TEST_F(TestyTest, TurnajeVybiraji30ARovnostVyhravaDruhy) {
    std::vector<TJedinec> populace;
    for (int i = 0; i < 30; ++i) {
        populace.push_back(Oznaceny(i, i % 3 == 0 ? 1.0 : 2.0));
    }
    RandSeed(9);
    // The selection gets a copy, so that populace keeps its original order for the tournaments
    // repeated below.
    std::vector<TJedinec> kopie = populace;
    const std::vector<TJedinec> rodice = VyberRodice(kopie);
    ASSERT_EQ(rodice.size(), 30U);
    // The same tournaments by hand.
    RandSeed(9);
    std::vector<int> poradi(30);
    std::iota(poradi.begin(), poradi.end(), 0);
    std::vector<double> klice(30);
    std::size_t r = 0;
    for (int kolo = 0; kolo < 2; ++kolo) {
        // Each round draws one key for every individual in the current order, which in the second
        // round is the order left by the first. Resetting poradi between the rounds would hand the
        // keys to other individuals and break the prediction.
        for (const int i : poradi) {
            klice[static_cast<std::size_t>(i)] = Random();
        }
        std::stable_sort(poradi.begin(), poradi.end(), [&](int a, int b) {
            return klice[static_cast<std::size_t>(a)] > klice[static_cast<std::size_t>(b)];
        });
        // Neighbours in the shuffled order meet: 15 tournaments in each of two rounds give 30
        // parents. r runs on across the rounds, so the second round fills places 15 to 29.
        for (std::size_t k = 0; k < 15; ++k, ++r) {
            const int a = poradi[2 * k];
            const int b = poradi[2 * k + 1];
            // The lower score wins. The comparison is strict, so for equal scores, which are
            // common here with just two values, the second of the pair is taken.
            const int vitez = populace[static_cast<std::size_t>(a)].skore <
                                      populace[static_cast<std::size_t>(b)].skore
                                  ? a
                                  : b;
            EXPECT_EQ(rodice[r].geny[0], vitez) << r;
        }
    }
}

TEST(NejlepsiJedinecTest, PrvniZeStejnych) {
    const std::vector<TJedinec> populace{Oznaceny(0, 3), Oznaceny(1, 1), Oznaceny(2, 2),
                                         Oznaceny(3, 1)};
    EXPECT_EQ(NejlepsiJedinec(populace), 1U);
}

TEST(RadekJedinceTest, TrinactHodnotPoDvouMezerach) {
    TJedinec j;
    j.doba = 1.5;
    j.fitness = 0.25;
    j.skore = 12.0000000004;
    // Three figures with nine decimals, nine genes with two and the tenth as a whole number at
    // least two characters wide. Rounding shows in 0.996, written as 1.00, and in the score, whose
    // tenth decimal is lost.
    j.geny = {0.111, 0.5, 0.996, 0, 1, 0.25, 0.75, 0.123, 0.9, 7};
    EXPECT_EQ(RadekJedince(j), "1.500000000  0.250000000  12.000000000  0.11  0.50  1.00  0.00  "
                               "1.00  0.25  0.75  0.12  0.90   7");
    j.geny[9] = 24;
    const std::vector<std::string> sloupce = Sloupce(RadekJedince(j), "  ");
    ASSERT_EQ(sloupce.size(), 13U);
    EXPECT_EQ(sloupce[12], "24");
}

class Test1Test : public TestyTest {};

TEST_F(Test1Test, SestnactGeneraciMa528Radku) {
    TScene scena(999, 999);
    const TestMnozina m = Body({{100, 100}, {900, 850}});
    OptimalizaceGA(m, scena, bezKresleni);
    const std::vector<std::string> radky = Radky("Testlog_GA_optimalizace.txt");
    ASSERT_EQ(radky.size(), 528U);
    for (int g = 0; g < 16; ++g) {
        const std::size_t z = static_cast<std::size_t>(g) * 33;
        EXPECT_EQ(radky[z], "Populace č." + std::to_string(g));
        for (std::size_t i = z + 1; i < z + 33; ++i) {
            std::string radek = radky[i];
            if (i == z + 31) {
                ASSERT_TRUE(radek.ends_with("  // Prumerne hodnoty")) << radek;
                // The remark starts with two spaces, the same as the column separator, so it has
                // to be cut off before splitting or it would count as another column. The lengths
                // 21 and 23 include those spaces.
                radek.resize(radek.size() - 21);
            } else if (i == z + 32) {
                ASSERT_TRUE(radek.ends_with("  // Nejlepsi chromozom")) << radek;
                radek.resize(radek.size() - 23);
            }
            const std::vector<std::string> s = Sloupce(radek, "  ");
            ASSERT_EQ(s.size(), 13U) << radek;
            for (std::size_t k = 0; k < 13; ++k) {
                EXPECT_TRUE(Cislo(s[k], k < 3 ? 9 : (k < 12 ? 2 : 0))) << radek;
            }
            const int paru = std::stoi(s[12]);
            EXPECT_GE(paru, 1);
            EXPECT_LE(paru, 25);
        }
        // The best line repeats one of the generation's individuals.
        const std::string nejlepsi = radky[z + 32].substr(0, radky[z + 32].size() - 23);
        // The best individual is looked up as text among the 30 lines after the heading. The
        // search ends before the line of means, and finding nothing returns that end, which the
        // comparison excludes.
        EXPECT_NE(std::find(radky.begin() + static_cast<std::ptrdiff_t>(z) + 1,
                            radky.begin() + static_cast<std::ptrdiff_t>(z) + 31, nejlepsi),
                  radky.begin() + static_cast<std::ptrdiff_t>(z) + 31);
    }
}

// The individuals evaluated on two threads give the same log and results, line by line, as on
// one: each individual's pairs draw from their own generators, and the lines are written in
// population order.
TEST_F(Test1Test, DveVlaknaPisiJakoJedno) {
    const TStojiciHodiny hodiny;
    TScene scena(999, 999);
    PridejObdelnik(scena, 450, 200, 550, 800); // so that the individuals' fitness differs
    scena.ZvetsiPrekazky(20);
    const TestMnozina m = Body({{100, 500}, {900, 500}, {500, 100}});
    const auto vystupy = NaJednomANaDvou([&](const TBehExperimentu& nastaveni) {
        OptimalizaceGA(m, scena, bezKresleni, nastaveni);
    });
    ASSERT_EQ(vystupy[0].size(), 2U); // the log and the results
    // Whole files can be compared here without removing any times, since the standing clock makes
    // each of them zero.
    EXPECT_EQ(vystupy[0], vystupy[1]);
    const std::vector<TVysledekDvojice> vysledky =
        NactiVysledky((adresar.cesta / "vlaken_2" / SouborVysledku(1)).string());
    // 16 generations of 30 individuals with 3 pairs each. Row 95 lies 5 rows into generation 1, as
    // a generation has 90: 5 / 3 gives individual 1 and the remainder gives pair 2, all counted
    // from zero.
    ASSERT_EQ(vysledky.size(), 16U * 30 * 3);
    EXPECT_EQ(vysledky[95].generace, 1);
    EXPECT_EQ(vysledky[95].jedinec, 1);
    EXPECT_EQ(vysledky[95].dvojice, 2);
    std::set<double> fitness;
    for (const TVysledekDvojice& v : vysledky) {
        fitness.insert(*v.fitness);
    }
    // If every path had the same fitness, the two runs could agree even with the individuals mixed
    // up; differing values give the comparison its weight.
    EXPECT_GT(fitness.size(), 1U);
}

// Scripted services whose user stops the run once it has given on so many pair results.
class TZastaveniPoDvojicich final : public TScriptedUserInterface {
public:
    explicit TZastaveniPoDvojicich(long long dvojic) : dvojic_(dvojic) {}
    void ReportPairs(long long hotovo, long long) override {
        // Equality and not "at least", so the stop is requested at one count of pairs. The total
        // in the second argument is not used.
        if (hotovo == dvojic_) {
            RequestStop();
        }
    }

private:
    long long dvojic_;
};

TEST_F(Test1Test, ZastavenyTestNechaHotoveRadky) {
    TScene scena(999, 999);
    const TestMnozina m = Body({{100, 100}, {900, 850}, {100, 900}});
    for (const int vlaken : {1, 2}) {
        SCOPED_TRACE(vlaken);
        // Hides the fixture's ui inside this pass, so the stop and the recorded runs checked below
        // belong to this object. A new one is needed for each pass because its stop request stays
        // set.
        TZastaveniPoDvojicich ui(20);
        TBehExperimentu nastaveni;
        nastaveni.vlaken = vlaken;
        OptimalizaceGA(m, scena, bezKresleni, nastaveni);
        const std::vector<std::string> radky = Radky("Testlog_GA_optimalizace.txt");
        ASSERT_FALSE(radky.empty());
        EXPECT_LT(radky.size(), 33U);
        EXPECT_EQ(radky[0], "Populace č.0");
        for (std::size_t i = 1; i < radky.size(); ++i) {
            EXPECT_EQ(Sloupce(radky[i], "  ").size(), 13U);
        }
        // The rows of the individuals with a line and of at most one more, whose pairs ended.
        const std::vector<TVysledekDvojice> vysledky = NactiVysledky(SouborVysledku(1));
        EXPECT_GE(vysledky.size(), 20U);
        // With n lines there are n - 1 finished individuals of three pairs, and fewer than three
        // further rows. Seven lines, for example, allow 18 to 20 rows. Results are written as the
        // pairs end, an individual's line only after its last pair.
        EXPECT_GE(vysledky.size(), 3 * (radky.size() - 1));
        EXPECT_LT(vysledky.size(), 3 * radky.size());
        for (std::size_t k = 0; k < vysledky.size(); ++k) {
            EXPECT_EQ(vysledky[k].jedinec, static_cast<int>(k / 3));
        }
        // Only this thread's run is shown; the workers' runs are not.
        EXPECT_EQ(ui.ukoncenychBehu, 1);
        EXPECT_EQ(ui.behy, std::vector<std::string>{"Test 1"});
    }
}

TEST_F(TestyTest, TestujGAPrumeryAZaporneVysledky) {
    TScene scena(999, 999);
    // The wall reaches past both sides of the scene, so there is no way round it. The first two
    // points lie on the same side and the third on the other, which leaves pair 0 as the one that
    // can be solved.
    PridejObdelnik(scena, -10, 400, 1010, 600); // a wall across the scene
    const TestMnozina m = Body({{100, 100}, {900, 200}, {500, 900}});
    TParametryGA p;
    std::vector<TVysledekDvojice> vysledky;
    const auto zapis = [&](const TVysledekDvojice& v) { vysledky.push_back(v); };
    double fitness = 0;
    double doba = 0;
    // The wall leaves one pair of three a path.
    ASSERT_TRUE(TestujGA(m, scena, p, {}, 0, zapis, bezKresleni, sekunda));
    ASSERT_EQ(vysledky.size(), 3U);
    EXPECT_EQ(std::count_if(vysledky.begin(), vysledky.end(),
                            [](const TVysledekDvojice& v) { return v.vyreseno; }),
              1);
    for (const TVysledekDvojice& v : vysledky) {
        EXPECT_EQ(v.planovac, "GA");
        EXPECT_EQ(v.vyreseno, v.delka.has_value());
        // A fitness below 1 marks a path without collisions, so it must agree with the solved flag
        // in every row.
        EXPECT_EQ(v.vyreseno, *v.fitness < 1.0) << *v.fitness;
    }
    PrumeryGA(vysledky, doba, fitness);
    // The two unsolved pairs count as 1 each and the solved one as something from 0 up to 1, so
    // the mean of three lies between 2/3 and 1.
    EXPECT_GE(fitness, 2.0 / 3);
    EXPECT_LT(fitness, 1.0);
    EXPECT_GT(doba, 0);
    // With no time at all every pair counts as fitness 1.
    vysledky.clear();
    ASSERT_TRUE(TestujGA(m, scena, p, {}, 0, zapis, bezKresleni, TSekundy(0)));
    PrumeryGA(vysledky, doba, fitness);
    EXPECT_EQ(fitness, 1.0);

    // A car set: transformation mode for the runs, within the tests' limits and each pair's
    // headings.
    const TestMnozina auta = Auta({{100, 100, 0}, {900, 200, 1}});
    ASSERT_TRUE(TestujGA(auta, scena, p, {}, 0, zapis, bezKresleni, TSekundy(0)));
    // The pair is passed in reverse, car 1 as the start. Its heading differs from that of car 0,
    // so the check would notice if start and goal were swapped.
    const TMezeTransformace meze =
        MezeTestuGA(*auta.model, *auta.konfigurace[1], *auta.konfigurace[0]);
    EXPECT_EQ(meze.minDelkaHrany, 60);
    EXPECT_EQ(meze.uhelStartu, 1); // the start's heading
    EXPECT_EQ(meze.uhelCile, 0);
}

// --- Test 2 ------------------------------------------------------------------------------

TEST_F(TestyTest, OhodnotCestuJakoFitnessGA) {
    TScene scena(999, 999);
    PridejObdelnik(scena, 400, 400, 600, 600);
    // Builds a path of straight segments through the given points. The path owns its segments, and
    // n points give n - 1 of them; a single point gives an empty path.
    const auto cesta = [](const std::vector<TBod>& body) {
        TCesta c;
        for (std::size_t i = 0; i + 1 < body.size(); ++i) {
            auto s = std::make_unique<TSegment>();
            s->x1 = body[i].x;
            s->y1 = body[i].y;
            s->x2 = body[i + 1].x;
            s->y2 = body[i + 1].y;
            c.segmenty.push_back(std::move(s));
        }
        return c;
    };
    const TVahyFitness vahy{0.33, 0.33, 0.33};
    // A direct path scores 0 because it adds no length and no turns. The path at y = 500 enters
    // and leaves the obstacle, two crossings, and the added 1 lifts any colliding path above the
    // free ones, which stay below 1.
    EXPECT_EQ(OhodnotCestu(cesta({{100, 100}, {300, 100}}), scena, vahy), 0);
    EXPECT_EQ(OhodnotCestu(cesta({{100, 500}, {900, 500}}), scena, vahy), 3); // 2 crossings + 1
    const std::vector<TBod> lomena{{100, 100}, {700, 100}, {700, 900}};
    const double f = OhodnotCestu(cesta(lomena), scena, vahy);
    EXPECT_DOUBLE_EQ(f, FitnessLomene(lomena, scena, NastaveniHolonomni(vahy)));
    EXPECT_GT(f, 0);
    EXPECT_LT(f, 1);
}

TEST_F(TestyTest, TestujGVVynechaDvojiceBezCesty) {
    TScene scena(999, 999);
    PridejObdelnik(scena, 400, 400, 600, 600);
    scena.ZvetsiPrekazky(5);
    // The third point lies inside the obstacle: no pair with it has a path.
    const TestMnozina m = Body({{100, 100}, {900, 100}, {500, 500}});
    std::vector<TVysledekDvojice> vysledky;
    const auto zapis = [&](const TVysledekDvojice& v) { vysledky.push_back(v); };
    TRecordingCanvas obraz;
    ASSERT_TRUE(TestujGV(m, scena, {0.33, 0.33, 0.33}, {}, zapis, {&obraz, nullptr}));
    ASSERT_EQ(vysledky.size(), 3U);
    EXPECT_TRUE(vysledky[0].vyreseno);
    EXPECT_EQ(vysledky[0].fitness, 0.0); // the one straight path
    EXPECT_EQ(vysledky[0].delka, 800.0);
    EXPECT_FALSE(vysledky[1].vyreseno);
    EXPECT_FALSE(vysledky[2].vyreseno);
    for (const TVysledekDvojice& v : vysledky) {
        // The four nodes are the corners of the one obstacle; the start and the goal are not
        // counted. The count is reported for unsolved pairs too.
        EXPECT_EQ(v.uzlu, 4);
        EXPECT_GE(v.pripravaSekund, 0.0);
    }
    EXPECT_EQ(obraz.Jen(TRecordingCanvas::Druh::LineTo).size(), 1U);
    // The means count the pairs with a path only.
    vysledky[0].sekund = 0.5;
    vysledky[0].pripravaSekund = 0.25;
    vysledky[1].sekund = 7;
    EXPECT_EQ(CastLoguGV(vysledky),
              "  tinicGV= 0.250000000  tGV= 0.500000000  fGV= 0.000000000  v= 4");

    vysledky.clear();
    const TestMnozina bezCest = Body({{100, 100}, {500, 500}});
    ASSERT_TRUE(TestujGV(bezCest, scena, {0.33, 0.33, 0.33}, {}, zapis, bezKresleni));
    // With no solved pair there is nothing to divide by and the mean is written as nan. Whoever
    // reads the log has to expect this word in place of a number.
    EXPECT_NE(CastLoguGV(vysledky).find("fGV= nan"), std::string::npos) << CastLoguGV(vysledky);
}

TEST_F(TestyTest, Test2PripisujeRadkyVeTvaru) {
    TScene scena(999, 999);
    PridejObdelnik(scena, 400, 400, 600, 600);
    scena.ZvetsiPrekazky(10);
    const TestMnozina m = Body({{100, 100}, {900, 900}});
    const std::regex radek(R"(  tGA= *\d+\.\d{9}  fGA= *\d+\.\d{9}  tinicGV= *\d+\.\d{9})"
                           R"(  tGV= *\d+\.\d{9}  fGV= *\d+\.\d{9}  v= 4)");
    for (int beh = 1; beh <= 2; ++beh) {
        PorovnaniGAGV(m, scena, TParametryGA(), bezKresleni);
        const std::vector<std::string> radky = Radky("Testlog_porovnani_GA_GV.txt");
        // The log is appended to, not replaced: after the second run it holds two lines. The
        // newest is therefore the last one.
        ASSERT_EQ(radky.size(), static_cast<std::size_t>(beh));
        EXPECT_TRUE(std::regex_match(radky.back(), radek)) << radky.back();
    }
}

// The pairs of each planner on two threads: the same log line and results, in the same order;
// the graph's paths are judged with the GA's weights on the workers too.
TEST_F(TestyTest, Test2DveVlaknaPisiJakoJedno) {
    const TStojiciHodiny hodiny;
    TScene scena(999, 999);
    PridejObdelnik(scena, 400, 400, 600, 600);
    scena.ZvetsiPrekazky(10);
    const TestMnozina m = Body({{100, 100}, {900, 900}, {100, 900}, {900, 100}});
    TParametryGA p;
    p.vahaDelky = 0.5;
    p.vahaPoctuGenu = 0.1;
    p.vahaUhlu = 0.7;
    const auto vystupy = NaJednomANaDvou([&](const TBehExperimentu& nastaveni) {
        PorovnaniGAGV(m, scena, p, bezKresleni, nastaveni);
    });
    ASSERT_EQ(vystupy[0].size(), 2U);
    EXPECT_EQ(vystupy[0], vystupy[1]);
    const std::vector<TVysledekDvojice> vysledky =
        NactiVysledky((adresar.cesta / "vlaken_2" / SouborVysledku(2)).string());
    // Four points give six pairs, first all by the GA and then the same six by the graph. The pair
    // numbers start again from zero for the second planner, so a pair is identified by planner and
    // number together.
    ASSERT_EQ(vysledky.size(), 12U);
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(vysledky[k].planovac, "GA");
        EXPECT_EQ(vysledky[k].dvojice, static_cast<long long>(k));
        EXPECT_EQ(vysledky[6 + k].planovac, "GV");
        EXPECT_EQ(vysledky[6 + k].dvojice, static_cast<long long>(k));
    }
    // Pair 0 goes round the obstacle: a worker judged it with the weights given, not with none.
    ASSERT_TRUE(vysledky[6].vyreseno);
    EXPECT_GT(*vysledky[6].fitness, 0);
}

TEST_F(TestyTest, Test2ZastavenyBehemGrafuUkonciRadek) {
    TScene scena(999, 999);
    const TestMnozina m = Body({{100, 100}, {900, 900}, {100, 900}});
    int udalosti = 0;
    bool gaHotovo = false;
    ui.priZpracovaniUdalosti = [&] {
        ++udalosti;
        // The first event after the GA's half of the line is on disk.
        if (!gaHotovo && fs::exists("Testlog_porovnani_GA_GV.txt") &&
            fs::file_size("Testlog_porovnani_GA_GV.txt") > 0) {
            gaHotovo = true;
            ui.RequestStop();
        }
    };
    PorovnaniGAGV(m, scena, TParametryGA(), bezKresleni);
    const std::vector<std::string> radky = Radky("Testlog_porovnani_GA_GV.txt");
    ASSERT_EQ(radky.size(), 1U);
    EXPECT_TRUE(std::regex_match(radky[0], std::regex(R"(  tGA= *\d+\.\d{9}  fGA= *\d+\.\d{9})")))
        << radky[0];
    std::ifstream vstup("Testlog_porovnani_GA_GV.txt", std::ios::binary);
    const std::string obsah((std::istreambuf_iterator<char>(vstup)), {});
    // Radky gives the same lines with or without a final newline, so the last byte is checked
    // separately. Without it the next run would append its figures to this unfinished line.
    EXPECT_EQ(obsah.back(), '\n');
}

// --- Test 4 ------------------------------------------------------------------------------

TEST_F(TestyTest, SouctyAkciPresVsechnySegmenty) {
    const TAuto model;
    TCesta cesta;
    cesta.segmenty.push_back(std::make_unique<TSegment>());
    cesta.segmenty.push_back(std::make_unique<TSegment>());
    cesta.segmenty.push_back(std::make_unique<TSegment>());
    // The path refers to actions that belong to the model and does not own them, so the model has
    // to live longer than the path.
    const TAkce* a = model.akce[0];
    const TAkce* b = model.akce[3];
    const TAkce* c = model.akceZpet[10];
    cesta.segmenty[0]->akce = {a, b};
    cesta.segmenty[2]->akce = {b, c};
    double delka = -1;
    double zmeny = -1;
    SouctyAkci(cesta, model, delka, zmeny);
    EXPECT_DOUBLE_EQ(delka, model.DelkaAkce(*a) + 2 * model.DelkaAkce(*b) + model.DelkaAkce(*c));
    // The changes are summed over the whole chain a, b, b, c as if there were no segments: the
    // step from b to b bridges the empty middle segment. Counting inside the segments alone would
    // lose that term.
    EXPECT_EQ(zmeny,
              model.VzdalenostAkci(a, b) + model.VzdalenostAkci(b, b) + model.VzdalenostAkci(b, c));
    TCesta prazdna;
    // An empty path has to set both outputs to zero; they still hold the sums of the call before.
    SouctyAkci(prazdna, model, delka, zmeny);
    EXPECT_EQ(delka, 0);
    EXPECT_EQ(zmeny, 0);
}

TEST(RadekRRTTest, SloupceAFormaty) {
    // The last argument sets the decimals of the second and third columns; the distance and the
    // time keep nine. So 40.123456 is written as 40.12 with two decimals and as 40.12346 with
    // five.
    EXPECT_EQ(RadekRRT(3.5, 12, 40.123456, 0.25, 2), "3.500000000\t12.00\t40.12\t0.250000000");
    EXPECT_EQ(RadekRRT(3.5, 12, 40.123456, 0.25, 5),
              "3.500000000\t12.00000\t40.12346\t0.250000000");
    EXPECT_EQ(RadekRRTNenalezeno(804.25), "804.250000000\tCesta nenalezena");
}

TEST(NastaveniRRTTest, PodleDruhuAVarianty) {
    const struct {
        int typ;
        char varianta;
        double vzdalenost, uhel, sekund;
        int behu;
    } pripady[] = {
        {typAuto, 'Z', 5, 0.3, 120, 1},   {typAuto, 'R', 5, 0.3, 120, 1},
        {typTahac, 'Z', 15, 0.9, 120, 1}, {typTahac, 'R', 15, 0.9, 120, 1},
        {typDiff, 'Z', 5, 0.3, 10, 21},   {typDiff, 'R', 5, 0.3, 20, 21},
    };
    for (const auto& p : pripady) {
        const TNastaveniRRT n = NastaveniTestuRRT(p.typ, p.varianta);
        EXPECT_EQ(n.maxVzdalenostCile, p.vzdalenost) << p.typ << p.varianta;
        EXPECT_EQ(n.maxUhelCile, p.uhel);
        EXPECT_DOUBLE_EQ(n.limit.count(), p.sekund);
        EXPECT_EQ(n.nejvicBehu, p.behu);
    }
}

class Test4Test : public TestyTest {
protected:
    void OverHlavicku(const std::string& radek, const std::string& text, int typ) {
        // The text goes into the pattern as it is, so a heading with brackets or dots would need
        // escaping; the Test 3 heading is therefore matched by a pattern of its own. Day, month
        // and hour may have one digit, minutes and seconds have two.
        const std::regex vzor(text + std::to_string(typ) +
                              R"( ze dne \d{1,2}\.\d{1,2}\.\d{4} \d{1,2}:\d{2}:\d{2})");
        EXPECT_TRUE(std::regex_match(radek, vzor)) << radek;
    }
    TScene scena{999, 999};
};

TEST_F(Test4Test, NalezeneCestyMajiCtyriSloupce) {
    // The cars are 3 units apart, which is the first column of both lines. Such near goals are
    // found well within the limit, so both variants can be required to succeed.
    const TestMnozina m = Auta({{100, 100, 0}, {103, 100, 0}});
    TRecordingCanvas obraz;
    int obnoveni = 0;
    TestRRT(m, scena, {&obraz, [&] { ++obnoveni; }}, 20 * sekunda);
    for (const auto& [soubor, text, d] :
         {std::tuple{"Testlog_4_RRT_Z.txt", "test RRT-Z pro robot typu ", 2},
          std::tuple{"Testlog_4_RRT_R.txt", "test RRT-R pro robot typu ", 5}}) {
        const std::vector<std::string> radky = Radky(soubor);
        ASSERT_EQ(radky.size(), 3U) << soubor;
        OverHlavicku(radky[0], text, typAuto);
        for (std::size_t i = 1; i < 3; ++i) {
            const std::vector<std::string> s = Sloupce(radky[i], "\t");
            ASSERT_EQ(s.size(), 4U) << radky[i];
            EXPECT_EQ(s[0], "3.000000000");
            EXPECT_TRUE(Cislo(s[1], d)) << radky[i];
            EXPECT_TRUE(Cislo(s[2], d)) << radky[i];
            EXPECT_TRUE(Cislo(s[3], 9)) << radky[i];
            EXPECT_GT(std::stod(s[2]), 0);
        }
    }
    // Two ordered pairs in each of two variants.
    EXPECT_EQ(obnoveni, 4); // the window redrawn for every path found
    // Every found path is kept with its figures, and a path the RRT reports is valid.
    const std::vector<TVysledekDvojice> vysledky = NactiVysledky(SouborVysledku(4));
    ASSERT_EQ(vysledky.size(), 4U);
    for (const TVysledekDvojice& v : vysledky) {
        EXPECT_TRUE(v.vyreseno);
        EXPECT_EQ(v.platna, true) << v.planovac << " " << v.dvojice;
        ASSERT_TRUE(v.kroku && v.vzdalenostMin);
        EXPECT_GT(*v.kroku, 0);
        EXPECT_GT(*v.vzdalenostMin, 0);
    }
    EXPECT_FALSE(obraz.Jen(TRecordingCanvas::Druh::Polygon).empty());
    EXPECT_TRUE(ui.zpravy.empty());
}

// Both variants' pairs on two threads: the same lines and results, in pair order, apart from
// the measured times.
TEST_F(Test4Test, DveVlaknaPisiJakoJedno) {
    const TestMnozina m = Auta({{100, 100, 0}, {103, 100, 0}, {106, 100, 0}});
    const auto vystupy = NaJednomANaDvou([&](const TBehExperimentu& nastaveni) {
        TestRRT(m, scena, bezKresleni, 20 * sekunda, nastaveni);
    });
    ASSERT_EQ(vystupy[0].size(), 3U);
    for (const char* soubor : {"Testlog_4_RRT_Z.txt", "Testlog_4_RRT_R.txt"}) {
        std::vector<std::vector<std::string>> logy;
        for (const char* slozka : {"vlaken_1", "vlaken_2"}) {
            std::vector<std::string> radky = Radky((adresar.cesta / slozka / soubor).string());
            ASSERT_EQ(radky.size(), 7U) << soubor;
            for (std::string& r : radky) {
                // The heading has no tab and stays whole, so its date is compared as well. In a
                // line of four columns the time is replaced by a fixed word, which both runs
                // share. The condition would also leave a line of an unsolved pair alone.
                if (std::vector<std::string> s = Sloupce(r, "\t"); s.size() == 4) {
                    s[3] = "čas";
                    r = s[0] + s[1] + s[2] + s[3];
                }
            }
            logy.push_back(radky);
        }
        EXPECT_EQ(logy[0], logy[1]) << soubor;
    }
    std::vector<std::vector<TVysledekDvojice>> vysledky;
    for (const char* slozka : {"vlaken_1", "vlaken_2"}) {
        vysledky.push_back(NactiVysledky((adresar.cesta / slozka / SouborVysledku(4)).string()));
        for (TVysledekDvojice& v : vysledky.back()) {
            EXPECT_TRUE(v.vyreseno);
            // The time is the field that may differ between the runs; set to zero, it lets the
            // rows be compared whole, including the path's figures.
            v.sekund = 0;
        }
    }
    ASSERT_EQ(vysledky[0].size(), 12U);
    EXPECT_EQ(vysledky[0], vysledky[1]);
}

// Four threads over both variants' pairs, the region variant's begun while the zoom variant's
// last still run: every file as one thread writes it, but for the measured times.
TEST_F(Test4Test, CtyriVlaknaPisiJakoJedno) {
    const TestMnozina m =
        Auta({{100, 100, 0}, {103, 100, 0}, {106, 100, 0}, {100, 104, 0}, {104, 106, 0.5}});
    auto vystupy = NaVlaknech({1, 4}, [&](const TBehExperimentu& nastaveni) {
        TestRRT(m, scena, bezKresleni, 20 * sekunda, nastaveni);
    });
    // The time is a log line's fourth column and the results' ninth.
    const auto bezCasu = [](const std::string& jmeno, const std::string& obsah) {
        // The results are told from the logs by their name, as they use another separator and
        // another column, 8 and 3 counted from zero. In a log the column is replaced only in lines
        // of four columns, so the heading keeps its text.
        const bool vysledky = jmeno == SouborVysledku(4);
        const char* oddelovac = vysledky ? "," : "\t";
        const std::size_t sloupec = vysledky ? 8 : 3;
        std::string bez;
        std::istringstream radky(obsah);
        for (std::string radek; std::getline(radky, radek);) {
            const std::vector<std::string> s = Sloupce(radek, oddelovac);
            for (std::size_t i = 0; i < s.size(); ++i) {
                const bool cas = i == sloupec && (vysledky || s.size() == 4);
                bez += (i > 0 ? oddelovac : "") + (cas ? std::string("čas") : s[i]);
            }
            bez += "\n";
        }
        return bez;
    };
    for (auto& vystup : vystupy) {
        for (auto& [jmeno, obsah] : vystup) {
            obsah = bezCasu(jmeno, obsah);
        }
    }
    ASSERT_EQ(vystupy[0].size(), 3U);
    EXPECT_EQ(std::count(vystupy[0][SouborVysledku(4)].begin(), vystupy[0][SouborVysledku(4)].end(),
                         '\n'),
              41); // the header and 20 pairs of each variant
    EXPECT_EQ(vystupy[0], vystupy[1]);
}

TEST_F(Test4Test, NenalezenaDvojiceUkazeSvouVzdalenost) {
    const TestMnozina m = Auta({{100, 100, 0}, {400, 100, 0}, {100, 500, 0}});
    // A limit of zero makes every search fail at once, so six ordered pairs and the heading give
    // seven lines without waiting.
    TestRRT(m, scena, bezKresleni, TSekundy(0));
    const TAuto model;
    for (const char* soubor : {"Testlog_4_RRT_Z.txt", "Testlog_4_RRT_R.txt"}) {
        const std::vector<std::string> radky = Radky(soubor);
        ASSERT_EQ(radky.size(), 7U) << soubor;
        std::size_t i = 1;
        for (const auto& [a, b] : Dvojice(3, TDvojice::Usporadane)) {
            // The distance is the one the car's model defines between two configurations, not just
            // that of their positions. It is written with nine decimals and compared as text, so a
            // change in either shows.
            EXPECT_EQ(radky[i++],
                      FloatToStrF(model.Vzdalenost(m.Konfigurace(a), m.Konfigurace(b)), 2, 9) +
                          "\tCesta nenalezena");
        }
    }
    EXPECT_TRUE(ui.zpravy.empty()); // the car has no repeated runs to give up
}

// The goal-region runs of the differential drive give up after 21 runs, with one message.
TEST_F(Test4Test, OpakovaniOblastiMaMez) {
    std::vector<std::unique_ptr<TKonfigurace>> k;
    k.push_back(std::make_unique<TKonfiguraceDiff>(100, 100, 0));
    k.push_back(std::make_unique<TKonfiguraceDiff>(800, 800, 0));
    const TestMnozina m = Mnozina(typDiff, std::move(k));
    TestRRT(m, scena, bezKresleni, TSekundy(0));
    EXPECT_EQ(Radky("Testlog_4_RRT_R.txt").size(), 3U);
    // Two ordered pairs fail, but the message comes once for the variant and carries their count;
    // the log still has a line for each of them.
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{
                             "RRT-R nenašel cestu ani po 21 bězích u 2 dvojic; v logu jsou "
                             "zapsány jako \"Cesta nenalezena\"."});
}

TEST_F(Test4Test, HolonomniMnozinaNezapiseLog) {
    // A set of points is turned away before a log is opened, so not even a heading is left behind.
    TestRRT(Body({{100, 100}, {200, 200}}), scena, bezKresleni, TSekundy(0));
    EXPECT_FALSE(fs::exists("Testlog_4_RRT_Z.txt"));
    EXPECT_FALSE(fs::exists("Testlog_4_RRT_R.txt"));
}

TEST_F(Test4Test, ZastavenyTestNechaHotoveRadky) {
    const TestMnozina m = Auta({{100, 100, 0}, {400, 100, 0}, {100, 500, 0}});
    // At the first event after the second pair's line.
    ui.priZpracovaniUdalosti = [&] {
        // Three lines are the heading and two pairs. Before the log exists the helper returns no
        // lines, so the hook can be called from the very start.
        if (Radky("Testlog_4_RRT_Z.txt").size() == 3) {
            ui.RequestStop();
        }
    };
    TestRRT(m, scena, bezKresleni, TSekundy(0));
    const std::vector<std::string> radky = Radky("Testlog_4_RRT_Z.txt");
    ASSERT_EQ(radky.size(), 3U); // the header and the two pairs before the stop
    EXPECT_TRUE(radky[2].ends_with("\tCesta nenalezena"));
    // The stop in the first variant also ends the test, so the second one does not get as far as
    // creating its log.
    EXPECT_FALSE(fs::exists("Testlog_4_RRT_R.txt"));
}

// --- Random obstacles --------------------------------------------------------------------

// The rectangle of the six draws, as the rule gives it.
std::array<TBod, 4> Obdelnik(const TScene& s) {
    // The draws are taken in separate statements because the order in which the parts of an
    // expression are evaluated is not fixed in C++. Joined into one, they could swap values
    // between compilers.
    const double r1 = Random();
    const double r2 = Random();
    const double r3 = Random();
    const double r4 = Random();
    const double r5 = Random();
    const double r6 = Random();
    const TBod a{r1 * s.sirka, r2 * s.vyska};
    // One draw picks the side and the next the size, so the width runs from -49 to 51. For r3 =
    // 0.2 and r4 = 0.4 it is 1 - 20 = -19, a rectangle to the left of its corner.
    const double x1 = a.x + 1 + 50 * r4 * (r3 >= 0.5 ? 1 : -1);
    const double y1 = a.y + 1 + 50 * r6 * (r5 >= 0.5 ? 1 : -1);
    return {a, TBod{x1, a.y}, TBod{x1, y1}, TBod{a.x, y1}};
}

// --- Test 3 ------------------------------------------------------------------------------

TEST(RadekTestu3Test, SloupceObouLogu) {
    TRadekTestu3 cg;
    cg.dvojice = {2, 3};
    cg.hodiny = "7";
    cg.zdroj = "C";
    cg.graf = {"1", "2", "0", "12", "20"};
    cg.zmeny = 15;
    cg.delka = 310.5;
    cg.sekundy = 0.25;
    cg.cekani = 7321;
    // The waiting time is the twelfth column and appears only when it is set. Missing changes and
    // length keep their places as empty columns, so the seconds stay in the eleventh column in
    // each kind of row.
    EXPECT_EQ(RadekTestu3(cg), "2 3\t7\tC\t1\t2\t0\t12\t20\t15.00\t310.50\t0.250000000\t7321");
    cg.zdroj = "-";
    cg.zmeny.reset();
    cg.delka.reset();
    cg.cekani.reset();
    EXPECT_EQ(RadekTestu3(cg), "2 3\t7\t-\t1\t2\t0\t12\t20\t\t\t0.250000000");
    // The row of a run without the graph: its five graph columns and the hour stay empty but keep
    // their tabs, so both logs can be read with the same column numbers.
    TRadekTestu3 ga;
    ga.dvojice = {0, 1};
    ga.zdroj = "A";
    ga.zmeny = 5;
    ga.delka = 88;
    ga.sekundy = 12;
    EXPECT_EQ(RadekTestu3(ga), "0 1\t\tA\t\t\t\t\t\t5.00\t88.00\t12.000000000");
}

TEST(ParametryTransTestu3Test, PodleDruhu) {
    const struct {
        int typ;
        double uhel, hrany, minDelka, maxDelka, podcil;
    } pripady[] = {
        {typTahac, 2.8, 1.6, 60, 300, 30},
        {typAuto, 2.2, 1.4, 30, 300, 15},
        {typDiff, 1.0, 1.0, 30, 150, 15},
    };
    for (const auto& p : pripady) {
        // The start and the goal share one angle limit, which grows with the kind from 1.0 to 2.8.
        // What does not depend on the kind is checked after the table's columns: threads on, no
        // observer and a single pair of parents.
        const TParametryTrans t = ParametryTransTestu3(p.typ);
        EXPECT_EQ(t.minUhelStartu, p.uhel) << p.typ;
        EXPECT_EQ(t.minUhelCile, p.uhel);
        EXPECT_EQ(t.minUhelHran, p.hrany);
        EXPECT_EQ(t.minDelkaHrany, p.minDelka);
        EXPECT_EQ(t.maxDelkaHrany, p.maxDelka);
        EXPECT_EQ(t.vzdalenostPodcile, p.podcil);
        EXPECT_TRUE(t.viceVlaken);
        EXPECT_EQ(t.pozorovatel, nullptr);
        EXPECT_EQ(t.parametryGA.pocetParu, 1);
    }
}

// Two consecutive pairs (the fifth configuration is left out) on a scene with a wall and a gap,
// an unknown obstacle across the gap: both logs, their columns and what the graph learned.
TEST_F(TestyTest, Test3ZapiseObaLogy) {
    TScene scena(999, 999);
    // The two blocks leave a gap from y = 380 to 620, or 400 to 600 once enlarged by 20. The
    // unknown obstacle spans 370 to 630 in the middle of it and so closes the way the planner
    // counts on.
    PridejObdelnik(scena, 450, 0, 550, 380);
    PridejObdelnik(scena, 450, 620, 550, 999);
    scena.ZvetsiPrekazky(20);
    const TestMnozina m =
        Auta({{150, 300, 0}, {850, 700, 0}, {150, 300, 0}, {850, 700, 0}, {300, 800, 0}});
    TParametryGrafu p;
    // The graph gets pointers to the scene and to the set's model, so both must outlive it; they
    // are declared before it here for that reason.
    p.trans.scena = &scena;
    p.trans.model = m.model.get();
    p.trans.parametryGA = VychoziParametryGATransformace();
    p.trans.viceVlaken = false;
    TCaseGraph graf(p, GeneratorVlakna());
    const std::array<TBod, 4> zed{{{490, 370}, {510, 370}, {510, 630}, {490, 630}}};
    const TObs neznama(zed);
    double cekani = 0;
    int ukazano = 0;
    TPripadyTestu pripady;
    pripady.neznamaPrekazka = &neznama;
    pripady.celkovaDobaCekani = &cekani;
    pripady.ukazCekani = [&] { ++ukazano; };
    TRecordingCanvas obraz;
    TestPripadovehoGrafu(graf, m, scena, {&obraz, [] {}}, pripady);

    const std::vector<std::string> cg = Radky("Testlog_3_CG.txt");
    ASSERT_EQ(cg.size(), 3U);
    EXPECT_TRUE(std::regex_match(
        cg[0], std::regex(R"(test 3 - CG \(okoli 100\) pro robot 3 ze dne [\d.]+ [\d:]+)")))
        << cg[0];
    const std::vector<std::string> prvni = Sloupce(cg[1], "\t");
    const std::vector<std::string> druhy = Sloupce(cg[2], "\t");
    ASSERT_EQ(prvni.size(), 12U) << cg[1];
    ASSERT_EQ(druhy.size(), 12U) << cg[2];
    EXPECT_EQ(prvni[0], "0 1");
    EXPECT_EQ(druhy[0], "2 3");
    EXPECT_EQ(prvni[1], "1");
    EXPECT_EQ(druhy[1], "2");
    EXPECT_EQ(prvni[2], "U"); // the empty graph had nothing: the GA's path, stored
    EXPECT_EQ(druhy[2], "C"); // the same pair again: from the graph
    EXPECT_EQ((std::vector<std::string>(druhy.begin() + 3, druhy.begin() + 6)),
              (std::vector<std::string>{"1", "1", "0"}));
    // The last row's counts equal those of the graph after the whole test, so the second half, run
    // without the graph, has added nothing to it.
    EXPECT_EQ(druhy[6], IntToStr(std::ssize(graf.uzly)));
    EXPECT_EQ(druhy[7], IntToStr(std::ssize(graf.hrany)));
    for (const auto& r : {prvni, druhy}) {
        EXPECT_TRUE(Cislo(r[8], 2)) << r[8];
        EXPECT_TRUE(Cislo(r[9], 2));
        EXPECT_TRUE(Cislo(r[10], 9));
    }
    // The column holds the waiting summed up so far, not that of one pair, so the last row equals
    // the rounded total in the caller's variable.
    EXPECT_EQ(druhy[11], IntToStr(static_cast<long long>(std::round(cekani))));
    EXPECT_GE(ukazano, 1);

    const std::vector<std::string> ga = Radky("Testlog_3_GATRpar.txt");
    ASSERT_EQ(ga.size(), 3U);
    EXPECT_EQ(ga[0].rfind("test 3 - GA-TRpar pro robot typu 3 ze dne ", 0), 0U);
    for (std::size_t i = 1; i < 3; ++i) {
        const std::vector<std::string> r = Sloupce(ga[i], "\t");
        ASSERT_EQ(r.size(), 11U) << ga[i];
        EXPECT_EQ(r[2], "A");
        for (std::size_t k : {1, 3, 4, 5, 6, 7}) {
            EXPECT_EQ(r[k], "") << k;
        }
        EXPECT_TRUE(Cislo(r[8], 2));
    }
    // The test may change the enlargement while it runs, but the caller's scene must come back
    // with the value it had.
    EXPECT_EQ(scena.zvetseni, 20);
}

// With the local searches in one thread both halves repeat for the seed, also after a run with
// another seed in the same process: the same rows but for the measured seconds.
TEST_F(TestyTest, Test3VJednomVlaknuSeOpakuje) {
    TScene scena(999, 999);
    PridejObdelnik(scena, 450, 0, 550, 380);
    PridejObdelnik(scena, 450, 620, 550, 999);
    scena.ZvetsiPrekazky(20);
    const TestMnozina m = Auta({{150, 300, 0}, {850, 700, 0}, {150, 700, 0}, {850, 300, 0}});
    // A new graph for every call, so nothing learned in one run helps the next. The thread's
    // generator is not reseeded here and goes on between the calls, so equal rows have to come
    // from the seed in nastaveni.
    const auto radky = [&](std::uint64_t seed, const char* slozka) {
        TParametryGrafu p;
        p.trans.scena = &scena;
        p.trans.model = m.model.get();
        p.trans.parametryGA = VychoziParametryGATransformace();
        p.trans.viceVlaken = false;
        TCaseGraph graf(p, GeneratorVlakna());
        double cekani = 0;
        TPripadyTestu pripady;
        pripady.celkovaDobaCekani = &cekani;
        TBehExperimentu nastaveni;
        nastaveni.seed = seed;
        nastaveni.slozka = adresar.cesta / slozka;
        fs::create_directories(nastaveni.slozka);
        TestPripadovehoGrafu(graf, m, scena, bezKresleni, pripady, nastaveni);
        std::vector<std::string> bezCasu;
        for (const std::string& r : Radky(nastaveni.Soubor(SouborVysledku(3)))) {
            std::vector<std::string> sloupce = Sloupce(r, ",");
            // The erased range ends before index 10, so two columns go. A column added to the
            // results before them would need these numbers moved.
            sloupce.erase(sloupce.begin() + 8, sloupce.begin() + 10); // seconds, setup_seconds
            bezCasu.push_back(std::accumulate(
                sloupce.begin(), sloupce.end(), std::string(),
                [](std::string a, const std::string& b) { return std::move(a) + b + ","; }));
        }
        return bezCasu;
    };
    const std::vector<std::string> prvni = radky(5, "prvni");
    ASSERT_EQ(prvni.size(), 5U); // the header, two pairs of each half
    // The run with another seed stands between the two equal ones on purpose: it shows that the
    // rows do depend on the seed, and that it leaves nothing behind to change the third run.
    EXPECT_NE(radky(6, "jiny"), prvni);
    EXPECT_EQ(radky(5, "znovu"), prvni);
}

TEST_F(TestyTest, Test3ZastavenyNechaHotoveRadky) {
    TScene scena(999, 999);
    const TestMnozina m = Auta({{150, 300, 0}, {850, 300, 0}, {150, 500, 0}, {850, 500, 0}});
    TParametryGrafu p;
    p.trans.scena = &scena;
    p.trans.model = m.model.get();
    p.trans.viceVlaken = false;
    TCaseGraph graf(p, GeneratorVlakna());
    double cekani = 0;
    TPripadyTestu pripady;
    pripady.celkovaDobaCekani = &cekani;
    // Stopped once the first line is on disk.
    ui.priZpracovaniUdalosti = [&] {
        // The heading and one pair. The stop comes before the second pair is written and also
        // keeps the other half's log from being created.
        if (Radky("Testlog_3_CG.txt").size() == 2) {
            ui.RequestStop();
        }
    };
    TestPripadovehoGrafu(graf, m, scena, bezKresleni, pripady);
    const std::vector<std::string> cg = Radky("Testlog_3_CG.txt");
    ASSERT_EQ(cg.size(), 2U);
    EXPECT_EQ(Sloupce(cg[1], "\t").size(), 11U); // no unknown obstacle: no waiting column
    EXPECT_FALSE(fs::exists("Testlog_3_GATRpar.txt"));
}

TEST_F(TestyTest, NahodneObdelnikyNicNekrizi) {
    meritko = 2; // the corners go in as pixels and come out in scene units
    TScene scena(300, 300);
    PridejObdelnik(scena, 100, 100, 200, 200);
    RandSeed(21);
    EXPECT_EQ(GenerujPrekazky(scena, 12), 12);
    ASSERT_EQ(scena.prekazky.size(), 13U);
    // The same draws by hand, a rectangle redrawn while any edge crosses anything.
    RandSeed(21);
    TScene rucne(300, 300);
    PridejObdelnik(rucne, 100, 100, 200, 200);
    bool zaporny = false;
    // Index 0 is the obstacle placed by the test, so the generated ones start at 1 and n serves as
    // their index.
    for (std::size_t n = 1; n <= 12; ++n) {
        std::array<TBod, 4> o{};
        bool volny = false;
        while (!volny) {
            o = Obdelnik(rucne);
            volny = true;
            for (std::size_t k = 0; k < 4; ++k) {
                // All four edges have to be clear, the last one closing the rectangle back to its
                // first corner. An accepted rectangle is added to rucne before the next is drawn,
                // since later ones must avoid it as well; without that the two sequences of draws
                // would part.
                volny = volny && rucne.PocetKolizi(o[k], o[(k + 1) % 4]) == 0;
            }
        }
        PridejObs(rucne, {o.begin(), o.end()});
        const TObs& p = *scena.prekazky[n];
        ASSERT_EQ(p.pocet, 4);
        for (std::size_t k = 0; k < 4; ++k) {
            // The corners were divided by the scale and multiplied back on the way, so they are
            // compared with a tolerance for rounding and not bit by bit.
            EXPECT_DOUBLE_EQ(p.body[k].x, o[k].x) << n;
            EXPECT_DOUBLE_EQ(p.body[k].y, o[k].y) << n;
        }
        const double sirka = p.body[1].x - p.body[0].x;
        // The width is 1 plus or minus at most 50, so its distance from 1 is the thing to limit.
        EXPECT_LE(std::abs(sirka - 1), 50);
        EXPECT_GE(sirka, -49);
        zaporny = zaporny || sirka < 0;
    }
    EXPECT_TRUE(zaporny); // a rectangle to the left of its corner was met
    EXPECT_TRUE(ui.zpravy.empty());
}

TEST_F(TestyTest, ObdelnikBezMistaMaMez) {
    // Sides are up to about 50 units long and the scene is a thousandth of a unit wide, so
    // practically every rectangle crosses its border. The search gives up at the first obstacle
    // and does not go on to the second, hence one message with 0 of 2.
    TScene scena(0.001, 0.001);
    EXPECT_EQ(GenerujPrekazky(scena, 2), 0);
    EXPECT_TRUE(scena.prekazky.empty());
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Volné místo pro překážku se nepodařilo najít "
                                                  "ani po 100000 pokusech; přidáno 0 z 2 "
                                                  "překážek."});
}

TEST(PrubehTestuTest, OdhadAzPoPrvnimBehu) {
    TPrubehTestu prubeh(10);
    // Before the first run has ended there is no time to estimate from, so the text is empty.
    // After one of ten it has something to multiply; the wording is checked without the number,
    // which depends on the clock.
    EXPECT_EQ(prubeh.Zbyva(), "");
    prubeh.Hotovo();
    EXPECT_EQ(prubeh.Zbyva().rfind("zbývá asi ", 0), 0U);
}

TEST(HlavickaLoguTest, DatumACas) {
    // 2026-03-05 08:05:03 as days since 1899-12-30.
    const double cas = 46086 + (8 * 3600 + 5 * 60 + 3) / 86400.0;
    EXPECT_EQ(HlavickaLogu("test RRT-Z pro robot typu ", 4, cas),
              "test RRT-Z pro robot typu 4 ze dne 5.3.2026 8:05:03");
}

} // namespace
