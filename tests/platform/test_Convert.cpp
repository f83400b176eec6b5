/*
 * Pins down two families of number text. One uses a decimal comma, drops digits beyond the
 * fifteenth and accepts blanks around the input; the other uses a point and must bring back
 * exactly the same double. Fixed-width output and the Czech plural after a count are checked as
 * well, and text that cannot be read must throw EConvertError.
 */
#include "Convert.h"
#include "Errors.h"

#include <gtest/gtest.h>

namespace {

TEST(FloatToStr, ObecnyTvarSDesetinnouCarkou) {
    struct Case {
        double v;
        const char* text;
    };
    // 0.1 + 0.2 is stored as 0.30000000000000004, so fifteen significant digits leave "0,3";
    // negative zero loses its sign.
    const Case cases[] = {{1.5, "1,5"},
                          {1000, "1000"},
                          {0, "0"},
                          {-0.0, "0"},
                          {0.1 + 0.2, "0,3"},
                          {-2.25, "-2,25"},
                          {1e-5, "1E-5"},
                          {1.5e20, "1,5E20"},
                          {123456.789, "123456,789"},
                          {1.0 / 3, "0,333333333333333"},
                          {0.0001, "0,0001"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FloatToStr(c.v), c.text);
    }
}

TEST(StrToFloat, CarkaJeOddelovac) {
    EXPECT_EQ(StrToFloat("1,5"), 1.5);
    EXPECT_EQ(StrToFloat(" -0,25 "), -0.25);
    EXPECT_EQ(StrToFloat("+3"), 3);
    EXPECT_EQ(StrToFloat(",5"), 0.5);
    EXPECT_EQ(StrToFloat("2,"), 2);
    EXPECT_EQ(StrToFloat("1,5E2"), 150);
    for (const char* spatne : {"", " ", "1.5", "abc", "1,5,2", "--1", "1e", "inf", "nan", ","}) {
        EXPECT_THROW(StrToFloat(spatne), EConvertError) << spatne;
    }
}

TEST(StrToInt, DesitkoveCeleCislo) {
    EXPECT_EQ(StrToInt("42"), 42);
    EXPECT_EQ(StrToInt(" -7 "), -7);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    // 2147483648 is one above the largest 32-bit int and must throw, not wrap round.
    for (const char* spatne : {"", "1,5", "12a", "2147483648", "x"}) {
        EXPECT_THROW(StrToInt(spatne), EConvertError) << spatne;
    }
}

TEST(TeckyNaCarky, NahradiKazdouTecku) {
    EXPECT_EQ(TeckyNaCarky("1.5.2"), "1,5,2");
}

TEST(FloatToStrF, PevnaCarkaSTeckou) {
    EXPECT_EQ(FloatToStrF(3.14159, 8, 3), "   3.142");
    EXPECT_EQ(FloatToStrF(-2.5, 0, 2), "-2.50");
    // The width is a minimum: the seven characters here overrun 3 and nothing is cut.
    EXPECT_EQ(FloatToStrF(12345.678, 3, 1), "12345.7");
    EXPECT_EQ(FloatToStrF(7, 4, 0), "   7");
}

TEST(FloatToStrPresne, NejkratsiTextSeVratiJakoTaz) {
    for (const double v : {0.1, 1e-5, -2.5, 1.0 / 3, 86400.0, 5e-324, 1.7976931348623157e308}) {
        EXPECT_EQ(StrToFloatPresne(FloatToStrPresne(v)), v) << FloatToStrPresne(v);
    }
    EXPECT_EQ(FloatToStrPresne(0.1), "0.1");
    EXPECT_EQ(FloatToStrPresne(1e-5), "1e-05");
    // Unlike StrToFloat, the exact reader refuses a leading blank.
    for (const char* spatny : {"", "1,5", "1.5x", " 1", "abc"}) {
        EXPECT_THROW(StrToFloatPresne(spatny), EConvertError) << spatny;
    }
}

TEST(Convert, PocetSlovyVeSpravnemTvaru) {
    // 22 takes the third form although it ends in 2, and -1 takes the singular.
    const struct {
        long long n;
        const char* text;
    } pripady[] = {{0, "0 sloupců"}, {1, "1 sloupec"},   {2, "2 sloupce"},   {4, "4 sloupce"},
                   {5, "5 sloupců"}, {17, "17 sloupců"}, {22, "22 sloupců"}, {-1, "-1 sloupec"}};
    for (const auto& p : pripady) {
        EXPECT_EQ(PocetSlovy(p.n, "sloupec", "sloupce", "sloupců"), p.text) << p.n;
    }
}

} // namespace
