#include "Clock.h"
#include "Convert.h"
#include "Errors.h"

#include <gtest/gtest.h>

namespace {

TEST(UplynuleSekundy, ZaokrouhliNaPetMistAZobraziCarkou) {
    const double t0 = 45000.25;
    EXPECT_EQ(FloatToStr(UplynuleSekundy(t0, t0 + 15.015 / 86400)), "15,015");
    EXPECT_EQ(UplynuleSekundy(t0, t0), 0);
    EXPECT_NEAR(UplynuleSekundy(0, 1.0 / 86400 / 3), 0.33333, 1e-12);
}

TEST(StrToTime, HodinyMinutySekundy) {
    EXPECT_DOUBLE_EQ(StrToTime("00:00:15"), 15.0 / 86400);
    EXPECT_DOUBLE_EQ(StrToTime("00:00:20"), 20.0 / 86400);
    EXPECT_DOUBLE_EQ(StrToTime("01:02:03"), 3723.0 / 86400);
    for (const char* spatne : {"", "15", "00:15", "00:60:00", "aa:00:00", "00:00:1x", "0::1"}) {
        EXPECT_THROW(StrToTime(spatne), EConvertError) << spatne;
    }
}

TEST(Hodiny, NowJeDnyOdRoku1899) {
    // Any day of this century lies between 36526 (2000-01-01) and 73051 (2100-01-01).
    EXPECT_GT(Now(), 36526);
    EXPECT_LT(Now(), 73051);
    const double a = MonotonicNow();
    const double b = MonotonicNow();
    EXPECT_LE(a, b);
}

} // namespace
