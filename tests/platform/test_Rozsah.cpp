/*
 * Checks real and whole number ranges on three counts: which values they accept, how they describe
 * themselves in Czech, and how ChybaRozsahu turns the first value outside its range into a
 * message, or returns an empty string when all fit.
 */
#include "Rozsah.h"

#include <gtest/gtest.h>

#include <numbers>

#include <limits>

namespace {

TEST(TRozsah, KrajeANeCislo) {
    const TRozsah vcetne{0, 1000};
    const TRozsah bezNuly{0, 1000, false};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double v;
        bool vcetne, bezNuly;
    } pripady[] = {{0, true, false},        {1000, true, true},  {1000.5, false, false},
                   {-1e-300, false, false}, {nan, false, false}, {1e-300, true, true}};
    // The values 1e-300 and -1e-300 sit on either side of zero, so a comparison with a tolerance
    // would fail here.
    for (const auto& p : pripady) {
        EXPECT_EQ(vcetne.Obsahuje(p.v), p.vcetne) << p.v;
        EXPECT_EQ(bezNuly.Obsahuje(p.v), p.bezNuly) << p.v;
    }
    EXPECT_EQ(vcetne.Popis(), "číslo od 0 do 1000");
    EXPECT_EQ((TRozsah{0, 0.5, false}.Popis()), "číslo větší než 0 a nejvýše 0,5");
    EXPECT_EQ((TRozsah{0, std::numbers::pi}.Popis()), "číslo od 0 do π");
    EXPECT_EQ((TCelyRozsah{1, 1000}.Popis()), "celé číslo od 1 do 1000");
    EXPECT_FALSE((TCelyRozsah{1, 1000}.Obsahuje(1001)));
    EXPECT_EQ(ZpravaORozsahu("Doba akce:", "celé číslo od 1 do 1000"),
              "Hodnota pole \"Doba akce:\" musí být celé číslo od 1 do 1000.");
}

TEST(ChybaRozsahu, PrvniHodnotaMimoRozsah) {
    EXPECT_EQ(ChybaRozsahu({{"a", 5, {0, 10}}}, {{"b", 3, {1, 3}}}), "");
    // Both b (11) and c (-1) are out of range; only the earlier one is reported.
    EXPECT_EQ(ChybaRozsahu({{"a", 5, {0, 10}}, {"b", 11, {0, 10}}, {"c", -1, {0, 1}}}),
              ZpravaORozsahu("b", "číslo od 0 do 10"));
    // Both values fail, and the real numbers are looked at before the whole ones.
    EXPECT_EQ(ChybaRozsahu({{"a", 0, {0, 10, false}}}, {{"b", 0, {1, 3}}}),
              ZpravaORozsahu("a", "číslo větší než 0 a nejvýše 10"));
    EXPECT_EQ(ChybaRozsahu({}, {{"b", 4, {1, 3}}}), ZpravaORozsahu("b", "celé číslo od 1 do 3"));
}

} // namespace
