/*
 * Pins down the car model with worked numbers: its table of actions, the result of one time unit,
 * the distances between actions and between configurations, and the body as tested and as drawn.
 * The tests address actions by index, so a change in the table's order shifts the meaning of most
 * cases here.
 */
#include "ModelFixtures.h"
#include "RecordingCanvas.h"
#include "ScriptedUserInterface.h"
#include "uModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

class AutoTest : public ::testing::Test {
protected:
    TAuto model;
    TScriptedUserInterface ui;
};

// Indices 0 to 20 drive forward and 21 to 41 backward, with the straight action in the middle of
// each half, at 10 and 31. The reversed list changes the sign of u1 and keeps the steering angle.
TEST_F(AutoTest, RozmeryAAkce) {
    EXPECT_EQ(model.rozvor, 10);
    ASSERT_EQ(model.akce.size(), 42U);
    EXPECT_EQ(model.akce[0]->u1, 1);
    EXPECT_DOUBLE_EQ(model.akce[0]->u2, -pi / 4);
    EXPECT_EQ(model.akce[10]->u2, 0);
    EXPECT_DOUBLE_EQ(model.akce[20]->u2, pi / 4);
    EXPECT_EQ(model.akce[21]->u1, -1);
    EXPECT_EQ(model.akce[31]->u2, 0);
    EXPECT_EQ(model.akceZpet[0]->u1, -1);
    EXPECT_DOUBLE_EQ(model.akceZpet[0]->u2, -pi / 4);
}

// A unit is driven as two halves with the heading updated after each. Action 20 turns by tan(π/4)
// / 10 = 0.1: it goes 0.5 along heading 0, then 0.5 along heading 0.05, and ends at 0.1. In
// reverse the same steering turns the other way.
TEST_F(AutoTest, Krok) {
    struct Case {
        int index;
        TKonfiguraceAuto z;
        double x, y, natoceni;
    };
    const Case cases[] = {
        {10, {0, 0, 0}, 1, 0, 0},
        {31, {0, 0, 0}, -1, 0, 0},
        {20, {0, 0, 0}, 0.5 + 0.5 * std::cos(0.05), 0.5 * std::sin(0.05), 0.1},
        {41, {0, 0, 0}, -0.5 - 0.5 * std::cos(0.05), 0.5 * std::sin(0.05), -0.1},
        {0, {0, 0, 0}, 0.5 + 0.5 * std::cos(0.05), -0.5 * std::sin(0.05), -0.1},
        {10, {5, 5, pi / 2}, 5, 6, pi / 2},
    };
    for (const Case& c : cases) {
        const TKonfiguraceAuto k = Jed<TKonfiguraceAuto>(model, c.index, c.z);
        EXPECT_NEAR(k.x, c.x, 1e-12) << c.index;
        EXPECT_NEAR(k.y, c.y, 1e-12) << c.index;
        EXPECT_NEAR(k.natoceni, c.natoceni, 1e-12) << c.index;
    }
}

TEST_F(AutoTest, NatoceniPretecePresPi) {
    const TKonfiguraceAuto k = Jed<TKonfiguraceAuto>(model, 20, {0, 0, pi - 0.02});
    // π − 0.02 + 0.1 is π + 0.08, and taking off a full turn leaves −π + 0.08.
    EXPECT_NEAR(k.natoceni, -pi + 0.08, 1e-12);
}

TEST_F(AutoTest, PlnyKruhMaPolomerDeset) {
    // 0.1 rad per time unit, one unit of arc: about 63 units for the whole circle.
    const TKonfiguraceAuto k = Jed<TKonfiguraceAuto>(model, 20, {0, 0, 0}, 63);
    // 63 units turn 6.3 rad, about 0.017 more than a circle, which at radius 10 ends roughly 0.17
    // past the start; the tolerance leaves room for that.
    EXPECT_NEAR(std::hypot(k.x, k.y), 0, 0.6);
}

// Neighbours differ by one step of steering within one direction of travel. The ends have a single
// neighbour, so 20 and 21 are not joined although their indices are.
TEST_F(AutoTest, SousedniAkce) {
    const auto indexy = [&](int i) { return IndexySousedu(model, i); };
    EXPECT_EQ(indexy(20), (std::vector<int>{20, 19}));
    EXPECT_EQ(indexy(21), (std::vector<int>{21, 22}));
    EXPECT_EQ(indexy(0), (std::vector<int>{0, 1}));
    EXPECT_EQ(indexy(41), (std::vector<int>{41, 40}));
    EXPECT_EQ(indexy(5), (std::vector<int>{5, 4, 6}));
}

TEST_F(AutoTest, VzdalenostAkci) {
    const auto a = [&](int i) { return model.akce[static_cast<std::size_t>(i)]; };
    // A change between forward and backward costs 21 here, not the index gap of 1; within one
    // direction the distance is that gap.
    EXPECT_EQ(model.VzdalenostAkci(a(20), a(21)), 21);
    EXPECT_EQ(model.VzdalenostAkci(a(0), a(20)), 20);
    EXPECT_EQ(model.VzdalenostAkci(a(25), a(22)), 3);
    EXPECT_EQ(model.VzdalenostAkci(a(7), a(7)), 0);
    EXPECT_TRUE(ui.zpravy.empty());
    // A foreign action counts as index −1, after the message.
    EXPECT_EQ(model.VzdalenostAkci(model.akceZpet[0], a(30)), 21);
    EXPECT_EQ(model.VzdalenostAkci(a(5), model.akceZpet[0]), 6);
    EXPECT_EQ(ui.zpravy, (std::vector<std::string>{"Chyba v TAuto.VzdalenostAkci",
                                                   "Chyba v TAuto.VzdalenostAkci"}));
}

TEST_F(AutoTest, DelkaAVzdalenost) {
    for (const TAkce* a : model.akce) {
        EXPECT_EQ(model.DelkaAkce(*a), 1);
    }
    const TKonfiguraceAuto a{0, 0, 0.1};
    const TKonfiguraceAuto b{3, 4, -0.1};
    // The heading difference is weighted by 10: 0.2 rad counts as 2, so the sum is 25 + 4.
    EXPECT_NEAR(model.Vzdalenost(a, b), std::sqrt(25 + 4.0), 1e-12);
    const TKonfiguraceAuto c{0, 0, pi - 0.1};
    const TKonfiguraceAuto d{0, 0, -pi + 0.1};
    EXPECT_NEAR(model.Vzdalenost(c, d), 2, 1e-9); // 0.2 rad the short way round
}

TEST_F(AutoTest, TeloOdZadniNapravyDvaDozaduDvanactDopredu) {
    // Heading 0 at (100, 50): rear edge x = 98, front edge x = 112, sides y = 46 and y = 54.
    TScene scena(999, 999);
    scena.prekazky.push_back(std::make_unique<TObs>(
        std::vector<TBod>{{111.9, 40}, {112.1, 40}, {112.1, 45.5}, {111.9, 45.5}}));
    EXPECT_FALSE(model.Kolize(scena, TKonfiguraceAuto{100, 50, 0}));
    // At y = 49 the near side moves to 45, which reaches over the bar's end at 45.5; at y = 50 it
    // stays 0.5 away.
    EXPECT_TRUE(model.Kolize(scena, TKonfiguraceAuto{100, 49, 0}));
    // The front edge is at 99.8 + 12 = 111.8, and the bar begins at 111.9.
    EXPECT_FALSE(model.Kolize(scena, TKonfiguraceAuto{99.8, 49, 0})); // front edge passed it
    EXPECT_TRUE(model.Kolize(scena, TKonfiguraceAuto{114, 49, 0}));   // rear edge over it
}

TEST_F(AutoTest, VykresliRohyVPoradiAZaokrouhleni) {
    TRecordingCanvas obraz;
    // Rear centre (98.5, 50), front centre (112.5, 50), n = (0, −1): halves go to even pixels.
    model.Vykresli(obraz, TKonfiguraceAuto{100.5, 50, 0}, clBlue, 1.0);
    ASSERT_EQ(obraz.volani.size(), 1U);
    EXPECT_EQ(obraz.volani[0].body,
              (std::vector<TPoint>{{98, 46}, {98, 54}, {112, 54}, {112, 46}}));
    obraz.volani.clear();
    // Heading down the screen at scale 2: n = (1, 0).
    model.Vykresli(obraz, TKonfiguraceAuto{10, 10, pi / 2}, clBlue, 2.0);
    // The rear centre is (10, 8) and the front centre (10, 22). The first corner is the rear
    // centre plus 4 along n, (14, 8), which doubles to (28, 16).
    EXPECT_EQ(obraz.volani[0].body, (std::vector<TPoint>{{28, 16}, {12, 16}, {12, 44}, {28, 44}}));
}

} // namespace
