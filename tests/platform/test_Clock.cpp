/*
 * Checks how clock values turn into text and back, and that the two clocks give plausible
 * readings. A date-time is a double counting days from 30.12.1899, its fraction being the time of
 * day, while durations and times of day are held in seconds. Tables of known pairs pin the edges
 * of both forms, and sweeps or round trips cover the values between. Text or numbers outside the
 * accepted form must raise EConvertError.
 */
#include "Clock.h"
#include "Convert.h"
#include "Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

TEST(UplynuleSekundy, ZaokrouhliNaPetMistAZobraziCarkou) {
    // A start this large, about 3.9e9 s, leaves doubles roughly 4.8e-7 s apart, so the plain
    // difference is not exactly 15.015; rounding to five places removes that error.
    const TSekundy t0(45000.25 * 86400);
    EXPECT_EQ(FloatToStr(UplynuleSekundy(t0, t0 + TSekundy(15.015))), "15,015");
    EXPECT_EQ(UplynuleSekundy(t0, t0), 0);
    EXPECT_NEAR(UplynuleSekundy(TSekundy(0), TSekundy(1.0 / 3)), 0.33333, 1e-12);
}

TEST(StrToTime, HodinyMinutySekundy) {
    EXPECT_DOUBLE_EQ(StrToTime("00:00:15").count(), 15.0);
    EXPECT_DOUBLE_EQ(StrToTime("00:00:20").count(), 20.0);
    EXPECT_DOUBLE_EQ(StrToTime("01:02:03").count(), 3723.0);
    // All three fields must be present and filled, minutes stay below 60, and nothing may follow
    // the seconds.
    for (const char* spatne : {"", "15", "00:15", "00:60:00", "aa:00:00", "00:00:1x", "0::1"}) {
        EXPECT_THROW(StrToTime(spatne), EConvertError) << spatne;
    }
}

TEST(DatumACas, ZnameHodnoty) {
    // A time of day in days, as a date-time value stores it.
    const auto cas = [](int h, int m, int s) { return (h * 3600.0 + m * 60.0 + s) / 86400.0; };
    const struct {
        double hodnota;
        const char* datum;
        const char* cas;
    } pripady[] = {
        {0, "30.12.1899", "0:00:00"},
        {1, "31.12.1899", "0:00:00"},
        {2, "1.1.1900", "0:00:00"},
        {60, "28.2.1900", "0:00:00"}, // 1900 is not a leap year
        {61, "1.3.1900", "0:00:00"},
        {25569.5, "1.1.1970", "12:00:00"},
        {36585 + cas(23, 59, 59), "29.2.2000", "23:59:59"}, // 2000 is
        {36586, "1.3.2000", "0:00:00"},
        {46086 + cas(10, 0, 0), "5.3.2026", "10:00:00"},
        {46371 + cas(8, 5, 3), "15.12.2026", "8:05:03"},
        {-1, "29.12.1899", "0:00:00"},
        // A negative day keeps its time of day as a positive fraction.
        {-1.25, "29.12.1899", "6:00:00"},
        {-36463 - cas(13, 1, 2), "1.3.1800", "13:01:02"},
        {-109512, "29.2.1600", "0:00:00"},
        {-693593, "1.1.0001", "0:00:00"},
        {2958465 + cas(23, 59, 59), "31.12.9999", "23:59:59"},
        // Cut to whole seconds, not rounded...
        {cas(8, 5, 3) + 0.999 / 86400, "30.12.1899", "8:05:03"},
        {0.99999999, "30.12.1899", "23:59:59"},
        // ...except below a millisecond, which is noise of the stored value: never "24:00:00".
        {0.9999999999, "31.12.1899", "0:00:00"},
        {std::nextafter(1.0, 0.0), "31.12.1899", "0:00:00"},
        {-1.9999999999, "30.12.1899", "0:00:00"},
    };
    // Date and time must agree on the carry at midnight: 0.99999999 is 0.864 ms short of it and
    // stays 23:59:59 on 30.12.1899, while 0.9999999999 is 8.64 µs short and becomes 0:00:00 on
    // 31.12.1899.
    for (const auto& p : pripady) {
        EXPECT_EQ(DateToStr(p.hodnota), p.datum) << p.hodnota;
        EXPECT_EQ(TimeToStr(p.hodnota), p.cas) << p.hodnota;
    }
}

TEST(DatumACas, KazdaSekundaDneSeVypiseZpet) {
    // A whole second stored as a fraction of a day is often a hair below it.
    for (double den : {0.0, 46371.0, -3.0}) {
        // A step of 7 shares no factor with 60, so all values of the seconds and minutes fields
        // still turn up.
        for (int s = 0; s < 86400; s += 7) {
            // Below zero the fraction is subtracted: 6:00 on day -3 is -3.25, not -2.75.
            const double hodnota = den + (den < 0 ? -s : s) / 86400.0;
            char ocekavano[16];
            std::snprintf(ocekavano, sizeof ocekavano, "%d:%02d:%02d", s / 3600, s / 60 % 60,
                          s % 60);
            ASSERT_EQ(TimeToStr(hodnota), ocekavano) << den << " + " << s << " s";
        }
    }
}

TEST(DatumACas, MimoRokyJednaAzDevetTisicJeChyba) {
    // The double just under 2958466 still belongs to 31.12.9999, but rounding to the millisecond
    // carries it into the year 10000, so the limit has to hold after rounding too.
    for (double spatne : {-693594.0, 2958466.0, std::nextafter(2958466.0, 0.0), 1e300, -1e300,
                          std::nan(""), HUGE_VAL}) {
        EXPECT_THROW(DateToStr(spatne), EConvertError) << spatne;
        EXPECT_THROW(TimeToStr(spatne), EConvertError) << spatne;
    }
}

// ISO 8601 local time to the millisecond, and back to the same millisecond.
TEST(DatumACas, IsoTamAZpet) {
    const struct {
        double datum;
        const char* text;
    } pripady[] = {
        {46371.5, "2026-12-15T12:00:00.000"},
        {0, "1899-12-30T00:00:00.000"},
        {46371.742130914354, "2026-12-15T17:48:40.111"},
        {45352 + 1.0 / 86400000, "2024-03-01T00:00:00.001"},
        {45351.999, "2024-02-29T23:58:33.600"},
        {-693593, "0001-01-01T00:00:00.000"},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(DateTimeToIso(p.datum), p.text);
        EXPECT_EQ(DateTimeToIso(IsoToDateTime(p.text)), p.text);
        // Rounding to the nearest millisecond moves a value by up to 0.5 ms; the remaining 0.1 ms
        // leaves room for floating-point error.
        EXPECT_NEAR(IsoToDateTime(p.text), p.datum, 0.6 / 86400000) << p.text;
    }
    for (const char* chybny : {"", "2026-12-15 12:00:00.000", "2026-02-30T12:00:00.000",
                               "2026-13-01T00:00:00.000", "2026-12-15T24:00:00.000",
                               "2026-12-15T12:00:00", "46371.5", "2026-12-15T12:00:00.000Z"}) {
        EXPECT_THROW(IsoToDateTime(chybny), EConvertError) << chybny;
    }
}

TEST(Hodiny, NowJeDnyOdRoku1899) {
    // Any day of this century lies between 36526 (2000-01-01) and 73051 (2100-01-01).
    EXPECT_GT(Now(), 36526);
    EXPECT_LT(Now(), 73051);
    const TSekundy a = MonotonicNow();
    const TSekundy b = MonotonicNow();
    // Equality is allowed because two readings may fall into the same clock tick.
    EXPECT_LE(a, b);
}

} // namespace
