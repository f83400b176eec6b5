/*
 * Checks the differential drive, whose actions are pairs of wheel speeds arranged in a ring, with
 * worked numbers for steps, neighbours and distances. It also covers turning on the spot, where
 * the position stays put but the body can still hit something.
 */
#include "ModelFixtures.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "uModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class DiffTest : public ::testing::Test {
protected:
    TDiff model;
    TScriptedUserInterface ui;
};

// Consecutive pairs differ in one wheel by 1, and the last pair leads back to the first. Reversing
// negates both wheels.
TEST_F(DiffTest, AkceKolemCtverce) {
    const double kola[8][2] = {{1, 1},   {1, 0},  {1, -1}, {0, -1},
                               {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}};
    ASSERT_EQ(model.akce.size(), 8U);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(model.akce[i]->u1, kola[i][0]);
        EXPECT_EQ(model.akce[i]->u2, kola[i][1]);
        EXPECT_EQ(model.akceZpet[i]->u2, -kola[i][1]);
    }
}

// The distance driven is the mean of the wheel speeds and the turn is (u1 − u2) / 8. For {1, 0}
// that is 0.5 and 0.125, driven as two halves of 0.25 with heading 0.0625 in the second.
TEST_F(DiffTest, Krok) {
    struct Case {
        int index;
        double x, y, natoceni, delka;
    };
    const Case cases[] = {
        {0, 1, 0, 0, 1},
        {4, -1, 0, 0, 1},
        {2, 0, 0, 0.25, 0},
        {6, 0, 0, -0.25, 0},
        {1, 0.25 + 0.25 * std::cos(0.0625), 0.25 * std::sin(0.0625), 0.125, 0.5},
        {7, 0.25 + 0.25 * std::cos(0.0625), -0.25 * std::sin(0.0625), -0.125, 0.5},
        {3, -0.25 - 0.25 * std::cos(0.0625), -0.25 * std::sin(0.0625), 0.125, 0.5},
    };
    for (const Case& c : cases) {
        const TKonfiguraceDiff k = Jed<TKonfiguraceDiff>(model, c.index, {0, 0, 0});
        EXPECT_NEAR(k.x, c.x, 1e-12) << c.index;
        EXPECT_NEAR(k.y, c.y, 1e-12) << c.index;
        EXPECT_NEAR(k.natoceni, c.natoceni, 1e-12) << c.index;
        EXPECT_EQ(model.DelkaAkce(*model.akce[static_cast<std::size_t>(c.index)]), c.delka);
    }
}

TEST_F(DiffTest, SousedniAkceVKruhu) {
    const auto indexy = [&](int i) { return IndexySousedu(model, i); };
    EXPECT_EQ(indexy(0), (std::vector<int>{0, 7, 1}));
    EXPECT_EQ(indexy(7), (std::vector<int>{7, 6, 0}));
    EXPECT_EQ(indexy(3), (std::vector<int>{3, 2, 4}));
}

TEST_F(DiffTest, VzdalenostAkciKolemKruhu) {
    const auto a = [&](int i) { return model.akce[static_cast<std::size_t>(i)]; };
    EXPECT_EQ(model.VzdalenostAkci(a(0), a(7)), 1);
    EXPECT_EQ(model.VzdalenostAkci(a(0), a(4)), 4);
    // The gap of 5 is replaced by the shorter way round, 8 − 5 = 3.
    EXPECT_EQ(model.VzdalenostAkci(a(1), a(6)), 3);
    EXPECT_EQ(model.VzdalenostAkci(a(6), a(1)), 3);
    EXPECT_TRUE(ui.zpravy.empty());
    // The foreign action counts as index −1, so its distance to 2 is 3.
    EXPECT_EQ(model.VzdalenostAkci(model.akceZpet[1], a(2)), 3);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Chyba v TDiff.VzdalenostAkci"});
}

TEST_F(DiffTest, VzdalenostSVahouOsm) {
    // Half a radian weighs 0.5 · 8 = 4, which adds 16 to the squared distance of 25.
    EXPECT_NEAR(model.Vzdalenost(TKonfiguraceDiff{0, 0, 0.5}, TKonfiguraceDiff{3, 4, 0}),
                std::sqrt(25.0 + 16.0), 1e-12);
}

TEST_F(DiffTest, OtaceniNaMisteUPrekazkyKoliduje) {
    // The 30-long body sweeps round its centre: heading 0 is free, a quarter turn is not.
    TScene scena(999, 999);
    PridejObdelnik(scena, 480, 510, 520, 530);
    EXPECT_FALSE(model.Kolize(scena, TKonfiguraceDiff{500, 500, 0}));
    bool kolize = true;
    // Seven units turn 7 · 0.25 = 1.75 rad, just past a quarter turn. The body then reaches about
    // 15 below its centre, to y = 515, across the obstacle's edge at 510.
    model.ProvedAkci(*model.akce[2], TKonfiguraceDiff{500, 500, 0}, &scena, kolize, 7);
    EXPECT_TRUE(kolize);
}

} // namespace
