#include "Errors.h"
#include "RecordFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class RecordFileTest : public ::testing::Test {
protected:
    std::string Soubor(const char* jmeno) const { return adresar.Soubor(jmeno); }

    TDocasnyAdresar adresar{"travik_record_"};
};

TEST_F(RecordFileTest, PoleJsouLittleEndian) {
    TRecord r(16);
    r.PutUInt32(0, 0x89ABCDEF);
    r.PutInt32(4, -2);
    r.PutDouble(8, 1.0);
    const std::vector<std::uint8_t> ocekavano{0xEF, 0xCD, 0xAB, 0x89, 0xFE, 0xFF, 0xFF, 0xFF,
                                              0,    0,    0,    0,    0,    0,    0xF0, 0x3F};
    EXPECT_EQ(r.Bytes(), ocekavano);
    EXPECT_EQ(r.GetUInt32(0), 0x89ABCDEFU);
    EXPECT_EQ(r.GetInt32(4), -2);
    EXPECT_EQ(r.GetDouble(8), 1.0);
    EXPECT_THROW(r.GetDouble(9), std::out_of_range);
}

TEST_F(RecordFileTest, ZapisACteniZaznamu) {
    TRecordWriter zapis(Soubor("a.dat"), 8);
    for (int i = 0; i < 3; ++i) {
        TRecord r(8);
        r.PutDouble(0, i + 0.5);
        zapis.Write(r);
    }
    zapis.Commit();
    EXPECT_EQ(fs::file_size(Soubor("a.dat")), 24U);
    EXPECT_FALSE(fs::exists(Soubor("a.dat.~tmp")));

    TRecordReader cteni(Soubor("a.dat"), 8);
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(cteni.Eof());
        EXPECT_EQ(cteni.Read().GetDouble(0), i + 0.5);
    }
    EXPECT_TRUE(cteni.Eof());
    EXPECT_THROW(cteni.Read(), EInOutError);
}

TEST_F(RecordFileTest, NeuplnyZaznamNaKonciSeNecte) {
    std::ofstream(Soubor("b.dat"), std::ios::binary) << std::string(12, 'x');
    TRecordReader cteni(Soubor("b.dat"), 8);
    cteni.Read();
    EXPECT_TRUE(cteni.Eof());
}

TEST_F(RecordFileTest, ChybejiciSouborJeChybaVstupu) {
    EXPECT_THROW(TRecordReader(Soubor("nic.dat"), 8), EInOutError);
}

TEST_F(RecordFileTest, NezdarenyZapisNechaPuvodniSoubor) {
    std::ofstream(Soubor("c.dat"), std::ios::binary) << "puvodni";
    // A folder standing where the temporary file must go makes the write fail.
    fs::create_directory(Soubor("c.dat.~tmp"));
    TRecordWriter zapis(Soubor("c.dat"), 4);
    zapis.Write(TRecord(4));
    EXPECT_THROW(zapis.Commit(), EInOutError);
    std::ifstream vstup(Soubor("c.dat"));
    std::string obsah;
    vstup >> obsah;
    EXPECT_EQ(obsah, "puvodni");
}

TEST_F(RecordFileTest, ZapisDoNeexistujicihoAdresareSelze) {
    TRecordWriter zapis(Soubor("neni/d.dat"), 4);
    zapis.Write(TRecord(4));
    EXPECT_THROW(zapis.Commit(), EInOutError);
}

} // namespace
