/*
 * Checks plane geometry on hand-worked numbers: wrapping, adding and comparing angles in radians,
 * intersecting lines and segments, point and segment distances, and the direction and corner angle
 * of vectors. Most tests walk a table of cases, and the first is a parameterised suite that calls
 * three functions through one pointer type. Intersection results come back through reference
 * arguments beside a bool, so several tests also pin down what those arguments hold after false.
 * Only the parameterised suite looks at the user interface, where some angle calls leave a
 * message.
 */
#include "ScriptedUserInterface.h"
#include "uFce.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// One row of the angle table. zpravaCh tells whether the call must leave the message "ch" as well
// as return ocekavano.
struct UhelCase {
    const char* nazev;
    double (*funkce)(double, double);
    double a;
    double b;
    double ocekavano;
    bool zpravaCh;
};

class UhlovaFunkce : public ::testing::TestWithParam<UhelCase> {};

TEST_P(UhlovaFunkce, VraciHodnotuAZpravuCh) {
    const UhelCase& c = GetParam();
    // The functions are not handed this object, yet their message lands in its zpravy, so it has
    // to exist before the call.
    TScriptedUserInterface ui;
    EXPECT_NEAR(c.funkce(c.a, c.b), c.ocekavano, 1e-12);
    if (c.zpravaCh) {
        EXPECT_EQ(ui.zpravy, std::vector<std::string>{"ch"});
    } else {
        EXPECT_TRUE(ui.zpravy.empty());
    }
}

// Distance of 1 and 8: the gap 7 exceeds π, so a full turn comes off and 7 − 2π, about 0.717, is
// left. A difference of 100 is still wrapped, by sixteen turns to about −0.531, with no message,
// while 150 and 60 + 45 = 105 come back unwrapped together with "ch".
INSTANTIATE_TEST_SUITE_P(
    Uhly, UhlovaFunkce,
    ::testing::Values(UhelCase{"Vzdalenost_0_2pi", UhlovaVzdalenost, 0, 2 * pi, 0, false},
                      UhelCase{"Vzdalenost_pul_pi", UhlovaVzdalenost, -pi / 2, pi / 2, pi, false},
                      UhelCase{"Vzdalenost_1_8", UhlovaVzdalenost, 1, 8, 7 - 2 * pi, false},
                      UhelCase{"Rozdil_pi_minus_pi", RozdilUhlu, pi, -pi, 0, false},
                      UhelCase{"Rozdil_4_0", RozdilUhlu, 4, 0, 4 - 2 * pi, false},
                      UhelCase{"Soucet_3_3", SoucetUhlu, 3, 3, 6 - 2 * pi, false},
                      UhelCase{"Rozdil_150_ch", RozdilUhlu, 150, 0, 150, true},
                      UhelCase{"Soucet_60_45_ch", SoucetUhlu, 60, 45, 105, true},
                      UhelCase{"Rozdil_100_bez_ch", RozdilUhlu, 100, 0, 100 - 32 * pi, false}),
    [](const auto& info) { return std::string(info.param.nazev); });

TEST(UhlovaFunkce, KrajePiZustavajiJakJsou) {
    // The double nearest π lies below π, so it is not wrapped to −π, and −π is not wrapped to π.
    EXPECT_EQ(RozdilUhlu(-pi, 0), -pi);
    EXPECT_EQ(RozdilUhlu(pi, 0), pi);
    EXPECT_EQ(UhlovaVzdalenost(pi, 0), pi);
}

// Neighbouring doubles near 1e18 are 128 apart, so taking off 2π step by step would never change
// the value and a loop doing so would not end. Infinity must give NaN.
TEST(UhlovaFunkce, ObrovskyUhelNevisi) {
    EXPECT_TRUE(std::isnan(UhlovaVzdalenost(INFINITY, 0)));
    for (const double uhel : {1e18, 1e14, 1e7, -3e9}) {
        const double d = UhlovaVzdalenost(uhel, 0);
        EXPECT_GE(d, 0);
        EXPECT_LE(d, pi);
        // std::remainder brings the angle into −π to π in one step, so its absolute value is the
        // distance from 0.
        EXPECT_NEAR(d, std::fabs(std::remainder(uhel, 2 * pi)), 1e-6);
    }
}

TEST(PrusecikPrimek, RovnobezneAOsoveVracejiFalse) {
    // The start value −7 differs from any coordinate used below, so a write to x or y would show.
    double x = -7;
    double y = -7;
    // Both vertical, both horizontal (even coinciding), proportional non-axis directions.
    EXPECT_FALSE(PrusecikPrimek(x, y, 0, 0, 0, 1, 0, 5, 0, 3));
    EXPECT_FALSE(PrusecikPrimek(x, y, 0, 0, 1, 0, 2, 0, 5, 0));
    EXPECT_FALSE(PrusecikPrimek(x, y, 0, 0, 1, 2, 3, 3, 2, 4));
    EXPECT_EQ(x, -7); // untouched on false
    EXPECT_EQ(y, -7);
}

TEST(PrusecikPrimek, KazdaVetevDavaPrusecik) {
    // p holds a point and a direction for each line, not two points: px, py, dx, dy, then the same
    // for the second line.
    struct Case {
        double p[8];
        double x, y;
    };
    // The first four rows all describe y = x + 1 met by x = 2 or y = 3, hence the same point (2,
    // 3) whichever line is the axis-parallel one.
    const Case cases[] = {
        {{2, 0, 0, 1, 0, 1, 1, 1}, 2, 3},   // line 1 vertical
        {{0, 1, 1, 1, 2, 0, 0, 1}, 2, 3},   // line 2 vertical
        {{0, 3, 1, 0, 0, 1, 1, 1}, 2, 3},   // line 1 horizontal
        {{0, 1, 1, 1, 0, 3, 1, 0}, 2, 3},   // line 2 horizontal
        {{0, 0, 1, 1, 0, 10, 1, -1}, 5, 5}, // general
    };
    for (const Case& c : cases) {
        double x = 0;
        double y = 0;
        ASSERT_TRUE(
            PrusecikPrimek(x, y, c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7]));
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
}

TEST(PrusecikUsecek, DotykKolinearitaKrizeniMinuti) {
    // Unlike the line cases, s holds the two end points of each segment. Where ano is false, x and
    // y are fillers that are not compared.
    struct Case {
        double s[8];
        bool ano;
        double x, y;
    };
    // Sharing an end point counts as an intersection, but overlapping on one line gives false, so
    // false does not mean that the segments are apart. VzdalenostUsecek returns 0 for that same
    // overlapping pair.
    const Case cases[] = {
        {{0, 0, 10, 0, 10, 0, 10, 5}, true, 10, 0}, // touching at an end point
        {{0, 0, 10, 0, 5, 0, 15, 0}, false, 0, 0},  // collinear, overlapping
        {{0, 0, 10, 10, 0, 10, 10, 0}, true, 5, 5}, // crossing
        {{0, 0, 4, 4, 5, 0, 10, -5}, false, 0, 0},  // lines meet outside both
        {{0, 0, 10, 0, 5, -5, 5, 5}, true, 5, 0},   // T crossing
        {{0, 0, 10, 0, 3, 1, 3, 5}, false, 0, 0},   // stops short of segment A
    };
    for (const Case& c : cases) {
        double x = 0;
        double y = 0;
        EXPECT_EQ(
            PrusecikUsecek(x, y, c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], c.s[5], c.s[6], c.s[7]),
            c.ano);
        if (c.ano) {
            EXPECT_NEAR(x, c.x, 1e-12);
            EXPECT_NEAR(y, c.y, 1e-12);
        }
    }
}

// False does not imply untouched outputs here. The point (2.5, 2.5) lies on the first segment but
// before the second, which starts at x = 5, and it is still written to x and y.
TEST(PrusecikUsecek, BodPrimekZustavaIPriNeuspechu) {
    double x = 0;
    double y = 0;
    EXPECT_FALSE(PrusecikUsecek(x, y, 0, 0, 4, 4, 5, 0, 10, -5));
    EXPECT_NEAR(x, 2.5, 1e-12); // the lines meet at (2.5, 2.5)
    EXPECT_NEAR(y, 2.5, 1e-12);
}

TEST(VzdalenostBoduOdUsecky, KolmiceKonecABod) {
    EXPECT_DOUBLE_EQ(VzdalenostBoduOdUsecky(5, 5, 0, 0, 10, 0), 5);
    // The foot of the perpendicular falls beyond (10, 0), so the distance is to that end: 3 across
    // and 4 up give 5.
    EXPECT_DOUBLE_EQ(VzdalenostBoduOdUsecky(13, 4, 0, 0, 10, 0), 5);
    EXPECT_DOUBLE_EQ(VzdalenostBoduOdUsecky(-3, -4, 0, 0, 10, 0), 5);
    // A segment of no length acts as a point: from (2, 2) to (3, 4) is 1 across and 2 up, √5.
    EXPECT_DOUBLE_EQ(VzdalenostBoduOdUsecky(3, 4, 2, 2, 2, 2), std::sqrt(5.0));
    EXPECT_NEAR(VzdalenostBoduOdUsecky(0, 10, 0, 0, 10, 10), std::sqrt(50.0), 1e-12);
}

TEST(VzdalenostUsecek, PruchodRovnobezkyAKonce) {
    const struct {
        double ax, ay, bx, by, cx, cy, dx, dy, vzdalenost;
    } pripady[] = {
        {0, 0, 10, 10, 0, 10, 10, 0, 0},  // crossing
        {0, 0, 10, 0, 10, 0, 20, 5, 0},   // touching at an end point
        {0, 0, 10, 0, 5, 0, 15, 0, 0},    // overlapping on one line
        {0, 0, 10, 0, 2, 3, 8, 3, 3},     // parallel, one above the other
        {0, 0, 10, 0, 13, 4, 20, 4, 5},   // end point to end point
        {0, 0, 10, 0, 5, 2, 5, 9, 2},     // an end point above the other's middle
        {0, 0, 0, 0, 3, 4, 3, 4, 5},      // two points
        {-5, 12, 5, 12, 0, 0, 0, 100, 0}, // a T through the middle
    };
    for (const auto& p : pripady) {
        EXPECT_NEAR(VzdalenostUsecek(p.ax, p.ay, p.bx, p.by, p.cx, p.cy, p.dx, p.dy), p.vzdalenost,
                    1e-12)
            << p.ax << " " << p.ay << " " << p.cx << " " << p.cy;
        // Swapping the two segments must not change the distance.
        EXPECT_NEAR(VzdalenostUsecek(p.cx, p.cy, p.dx, p.dy, p.ax, p.ay, p.bx, p.by), p.vzdalenost,
                    1e-12);
    }
}

// The results match atan2 except in two rows: a y of −0.0 with negative x gives π, not −π, and the
// zero vector gives −π/2.
TEST(SmerVektoru, CelyKruhANulovyVektor) {
    const struct {
        double dx, dy, smer;
    } pripady[] = {
        {1, 0, 0},       {0, 1, pi / 2},      {0, -1, -pi / 2},
        {-1, 0, pi},     {-1, -0.0, pi},      {-1, -1e-300, -pi},
        {1, 1, pi / 4},  {-1, 1, 3 * pi / 4}, {-1, -1, -3 * pi / 4},
        {0, 0, -pi / 2},
    };
    for (const auto& p : pripady) {
        EXPECT_DOUBLE_EQ(SmerVektoru(p.dx, p.dy), p.smer) << p.dx << " " << p.dy;
    }
}

// The angle is measured at B between the directions to A and to C, so going straight on is π and
// turning back is 0. A side without length counts as straight on.
TEST(VnitrniUhel, RovneZpetPravyAZdegenerovane) {
    const struct {
        double ax, ay, bx, by, cx, cy, uhel;
    } pripady[] = {
        {0, 0, 1, 0, 2, 0, pi},     // straight on
        {0, 0, 1, 0, 0, 0, 0},      // back the same way
        {0, 0, 1, 0, 1, 1, pi / 2}, // a right corner
        {0, 0, 1, 0, 0, 1, pi / 4}, // sharp
        {0, 0, 0, 0, 5, 5, pi},     // AB has no length
        {0, 0, 3, 4, 3, 4, pi},     // BC has no length
    };
    for (const auto& p : pripady) {
        EXPECT_NEAR(VnitrniUhel(p.ax, p.ay, p.bx, p.by, p.cx, p.cy), p.uhel, 1e-12);
    }
    // Rounding puts this straight continuation's cosine just below −1: π, never NaN.
    const double a = 1.3436424411240122;
    const double b = 8.474337369372327;
    // An exact comparison also catches NaN, which equals nothing.
    EXPECT_EQ(VnitrniUhel(0, 0, a, 0, a + b, 0), pi);
}

TEST(NormalizujUhel, RozsahZachovaSmer) {
    for (const double u : {0.0, 1.0, -pi, pi, 3.5, -3.5, 200.0, -1e6, 1e15}) {
        const double n = NormalizujUhel(u);
        EXPECT_LE(std::fabs(n), pi) << u;
        // Angles already in range must come back bit for bit. Beyond that, sine and cosine must
        // agree, but −1e6 and 1e15 are held only to the range.
        if (std::fabs(u) <= pi) {
            EXPECT_EQ(n, u);
        } else if (std::fabs(u) < 1e6) {
            EXPECT_NEAR(std::cos(n), std::cos(u), 1e-9) << u;
            EXPECT_NEAR(std::sin(n), std::sin(u), 1e-9) << u;
        }
    }
}

} // namespace
