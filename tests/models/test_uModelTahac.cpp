/*
 * Checks the tractor with two trailers: its actions, the motion of its three headings, collisions,
 * tolerance matching, random poses, dialogue and drawing. Poses are written as x, y, tractor
 * heading, trailer 1 heading, trailer 2 heading, and expected numbers are worked out by hand or
 * recomputed in the test. GoogleTest builds a new fixture for each test, so obstacles, answers and
 * recorded messages never carry over from one to the next. Within a test they do accumulate, which
 * is why obstacles are cleared between checks and question counts keep growing.
 */
#include "ModelFixtures.h"
#include "Random.h"
#include "RecordingCanvas.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "uFce.h"
#include "uModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

class TahacTest : public ::testing::Test {
protected:
    TTahac model;
    // No test hands this object to the model, yet the model's messages and questions arrive here,
    // so constructing it has to be enough to connect it.
    TScriptedUserInterface ui;
    TScene scena{999, 999};
};

TEST_F(TahacTest, AkceJenVpred) {
    // A fatal assertion, because the loop below indexes 21 entries and must not run on a shorter
    // list.
    ASSERT_EQ(model.akce.size(), 21U);
    for (std::size_t j = 0; j < 21; ++j) {
        EXPECT_EQ(model.akce[j]->u1, 1);
        EXPECT_EQ(model.akceZpet[j]->u1, -1);
        EXPECT_EQ(model.akceZpet[j]->u2, model.akce[j]->u2);
    }
    EXPECT_EQ(model.akce[10]->u2, 0);
}

TEST_F(TahacTest, RovneDrziNatoceni) {
    const TKonfiguraceTahac k = Jed<TKonfiguraceTahac>(model, 10, {100, 100, 0.3, 0.3, 0.3}, 5);
    // Exact equality holds because action 10 steers by 0 and all three headings agree: every sine
    // in the heading updates is 0, so nothing is added to 0.3.
    EXPECT_EQ(k.natoceni, 0.3);
    EXPECT_EQ(k.natoceniPrivesu1, 0.3);
    EXPECT_EQ(k.natoceniPrivesu2, 0.3);
    EXPECT_NEAR(k.x, 100 + 5 * std::cos(0.3), 1e-12);
}

TEST_F(TahacTest, PrivesyNasleduji) {
    // The tractor points along 0 while both trailers are turned by 0.5, so trailer 1 must swing
    // towards 0 and trailer 2 can react only once trailer 1 has moved away from it.
    TKonfiguraceTahac k{100, 100, 0, 0.5, 0.5};
    double predchozi1 = k.natoceniPrivesu1;
    for (int i = 0; i < 10; ++i) {
        k = Jed<TKonfiguraceTahac>(model, 10, k, 1);
        EXPECT_LT(k.natoceniPrivesu1, predchozi1);
        EXPECT_GT(k.natoceniPrivesu1, 0);
        EXPECT_GT(k.natoceniPrivesu2, k.natoceniPrivesu1); // trailer 2 lags behind trailer 1
        predchozi1 = k.natoceniPrivesu1;
    }
    EXPECT_LT(k.natoceniPrivesu2, 0.5); // and has started to follow
    // The first step's exact values, from the values before it.
    const TKonfiguraceTahac prvni = Jed<TKonfiguraceTahac>(model, 10, {0, 0, 0, 0.5, 0.2}, 1);
    // One time unit is two half steps of 0.5 and the divisor 14 is the drawbar length. The first
    // half step turns trailer 1 by sin(-0.5) * 0.5 / 14 = -0.0171, from 0.5 to about 0.4829.
    const double t1 = 0.5 + std::sin(-0.5) * 0.5 / 14;
    // Uses trailer 1's old heading 0.5, not t1: sin(0.5 - 0.2). Updating trailer 1 first and
    // reading the new value here would miss the 1e-12 tolerance.
    const double t2 = 0.2 + std::cos(-0.5) * std::sin(0.3) * 0.5 / 14;
    EXPECT_NEAR(prvni.natoceniPrivesu1, t1 + std::sin(-t1) * 0.5 / 14, 1e-12);
    EXPECT_NEAR(prvni.natoceniPrivesu2, t2 + std::cos(-t1) * std::sin(t1 - t2) * 0.5 / 14, 1e-12);
}

TEST_F(TahacTest, MezeZalomeni) {
    struct Case {
        double t, t1, t2;
        bool kolize;
    };
    // The scene is empty and the position is well inside it, so only the joint angles decide. A
    // bend of exactly 1.4 is still allowed and 1.41 is not, in either direction. In {0, 1.5, 1.5}
    // the trailers are in line and the first joint alone collides.
    const Case cases[] = {
        {1.5, 0, 0, true},   {1.4, 0, 0, false},  {0, 1.4, 0, false},       {0, 0, 1.4, false},
        {0, 0, -1.41, true}, {0, 1.5, 1.5, true}, {3.1, -3.1, -3.1, false}, // 0.08 apart across ±π
    };
    for (const Case& c : cases) {
        EXPECT_EQ(model.Kolize(scena, TKonfiguraceTahac{500, 500, c.t, c.t1, c.t2}), c.kolize)
            << c.t << " " << c.t1 << " " << c.t2;
    }
}

TEST_F(TahacTest, KolizeJenOje) {
    // Headings 0 at (500, 500): trailer 1 ends at x = 494, the tractor starts at 498; only the
    // drawbar from F1 (494, 500) to P (500, 500) runs between them.
    PridejObdelnik(scena, 495.9, 499, 496.1, 501);
    EXPECT_TRUE(model.Kolize(scena, TKonfiguraceTahac{500, 500, 0, 0, 0}));
    // Without this the first obstacle would still collide and hide whether the second drawbar is
    // tested at all.
    scena.prekazky.clear();
    PridejObdelnik(scena, 481.9, 499, 482.1, 501); // on the second drawbar (A1 486 to F2 480)
    EXPECT_TRUE(model.Kolize(scena, TKonfiguraceTahac{500, 500, 0, 0, 0}));
    scena.prekazky.clear();
    // The same pose is free once the obstacles are gone, which proves that the two hits above came
    // from them.
    EXPECT_FALSE(model.Kolize(scena, TKonfiguraceTahac{500, 500, 0, 0, 0}));
}

TEST_F(TahacTest, KolizePrivesu) {
    PridejObdelnik(scena, 460, 490, 470, 510); // trailer 2 spans x 471 … 481 at P = 501
    EXPECT_FALSE(model.Kolize(scena, TKonfiguraceTahac{501, 500, 0, 0, 0}));
    EXPECT_TRUE(model.Kolize(scena, TKonfiguraceTahac{500, 500, 0, 0, 0})); // touches its corner
    // Trailer 2 now spans x 469 … 479 and overlaps the obstacle by 1, whereas at 500 its rear edge
    // lies exactly on x = 470 and contact alone counts as a collision.
    EXPECT_TRUE(model.Kolize(scena, TKonfiguraceTahac{499, 500, 0, 0, 0}));
}

TEST_F(TahacTest, ShodaSPresnosti) {
    const TKonfiguraceTahac a{0, 0, 0, 0, 0};
    // With an angle tolerance of 0.3 the trailers get more slack than the tractor: trailer 2
    // passes at 0.8 and fails at 0.9, trailer 1 passes at 0.5 and fails at 0.6, and the tractor
    // already fails at 0.3. Setting the last argument to true withdraws that slack, so the same
    // 0.8 and 0.5 are refused.
    EXPECT_TRUE(model.ShodaKonfiguraci(a, TKonfiguraceTahac{0, 0, 0, 0, 0.8}, 1, 0.3, false));
    EXPECT_FALSE(model.ShodaKonfiguraci(a, TKonfiguraceTahac{0, 0, 0, 0, 0.9}, 1, 0.3, false));
    EXPECT_FALSE(model.ShodaKonfiguraci(a, TKonfiguraceTahac{0, 0, 0, 0, 0.8}, 1, 0.3, true));
    EXPECT_TRUE(model.ShodaKonfiguraci(a, TKonfiguraceTahac{0, 0, 0, 0.5, 0}, 1, 0.3, false));
    EXPECT_FALSE(model.ShodaKonfiguraci(a, TKonfiguraceTahac{0, 0, 0, 0.6, 0}, 1, 0.3, false));
    EXPECT_FALSE(model.ShodaKonfiguraci(a, TKonfiguraceTahac{0, 0, 0, 0.5, 0}, 1, 0.3, true));
    EXPECT_FALSE(model.ShodaKonfiguraci(a, TKonfiguraceTahac{0, 0, 0.3, 0, 0}, 1, 0.3, false));
}

TEST_F(TahacTest, NahodnaKonfiguraceDrziMeze) {
    RandSeed(2024);
    int ruznych = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto k = model.NahodnaKonfigurace(scena, GeneratorVlakna());
        const auto& t = static_cast<const TKonfiguraceTahac&>(*k);
        // The plain differences: a train straight across ±π is not drawn.
        ASSERT_LT(std::fabs(t.natoceni - t.natoceniPrivesu1), 1.4);
        ASSERT_LT(std::fabs(t.natoceniPrivesu1 - t.natoceniPrivesu2), 1.4);
        ASSERT_GT(t.natoceni, -pi);
        ASSERT_LE(t.natoceni, pi);
        // Counts poses in which neighbouring headings differ, so a generator that copied one
        // heading to the next would fall short of 2000.
        ruznych += t.natoceni != t.natoceniPrivesu1 && t.natoceniPrivesu1 != t.natoceniPrivesu2;
    }
    EXPECT_EQ(ruznych, 2000);
    // The position comes first, then three headings per try; the accepted ones are the last.
    RandSeed(8);
    // Separate statements fix the order of the draws, x before y; swapping them would give a
    // different pose from the same seed.
    const double x = Random() * 999;
    const double y = Random() * 999;
    double t[3];
    do {
        for (double& u : t) {
            // A draw of 0 gives π, and draws below 1 stay above -π, which is the half-open range
            // asserted above.
            u = pi - 2 * pi * Random();
        }
    } while (!(std::fabs(t[0] - t[1]) < 1.4 && std::fabs(t[1] - t[2]) < 1.4));
    // Seeding again replays the same sequence, so the model must consume exactly the same draws in
    // the same order to match bit for bit.
    RandSeed(8);
    const auto k = model.NahodnaKonfigurace(scena, GeneratorVlakna());
    const auto& tk = static_cast<const TKonfiguraceTahac&>(*k);
    EXPECT_EQ(tk.x, x);
    EXPECT_EQ(tk.y, y);
    EXPECT_EQ(tk.natoceni, t[0]);
    EXPECT_EQ(tk.natoceniPrivesu1, t[1]);
    EXPECT_EQ(tk.natoceniPrivesu2, t[2]);
}

TEST_F(TahacTest, SousedniAVzdalenostAkci) {
    const auto a = [&](int i) { return model.akce[static_cast<std::size_t>(i)]; };
    // The action itself comes first, then the lower neighbour, then the upper one. The two ends
    // have a single neighbour, with no wrap from 20 to 0.
    EXPECT_EQ(model.SousedniAkce(model.akce, a(0)), (TSeznamAkci{a(0), a(1)}));
    EXPECT_EQ(model.SousedniAkce(model.akce, a(20)), (TSeznamAkci{a(20), a(19)}));
    EXPECT_EQ(model.SousedniAkce(model.akce, a(9)), (TSeznamAkci{a(9), a(8), a(10)}));
    EXPECT_EQ(model.VzdalenostAkci(a(3), a(17)), 14);
    EXPECT_TRUE(ui.zpravy.empty());
    // A reverse action is not in the forward list. The call still returns a number, 3, which
    // equals |-1 - 2|, and reports the problem through the user interface.
    EXPECT_EQ(model.VzdalenostAkci(model.akceZpet[0], a(2)), 3);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Chyba v TAuto.VzdalenostAkci"});
    EXPECT_EQ(model.DelkaAkce(*a(0)), 1);
}

TEST_F(TahacTest, VzdalenostTriUhly) {
    const TKonfiguraceTahac a{0, 0, 0.1, 0.2, 0.3};
    const TKonfiguraceTahac b{3, 4, 0, 0, 0};
    // Angle differences weigh ten times as much as lengths before squaring: 25 + 100 * 0.14 = 39,
    // so the distance is about 6.245.
    EXPECT_NEAR(model.Vzdalenost(a, b), std::sqrt(25 + 100 * (0.01 + 0.04 + 0.09)), 1e-12);
}

TEST_F(TahacTest, ZadejKonfiguraciTriOtazky) {
    // Both a decimal point and a decimal comma are accepted. The next question offers the answer
    // as it was typed, so "0,25" keeps its comma.
    ui.odpovedi = {"0.5", "0,25", "-1"};
    const auto k = model.ZadejKonfiguraci("Konfigurace robotu při startu", 3, 4);
    ASSERT_NE(k, nullptr);
    const auto& t = static_cast<const TKonfiguraceTahac&>(*k);
    EXPECT_EQ(t.natoceni, 0.5);
    EXPECT_EQ(t.natoceniPrivesu1, 0.25);
    EXPECT_EQ(t.natoceniPrivesu2, -1);
    ASSERT_EQ(ui.otazky.size(), 3U);
    EXPECT_EQ(ui.otazky[1].vyzva, "Natočení přívěsu 1 [rad]:");
    EXPECT_EQ(ui.otazky[1].vychozi, "0.5"); // starts with the previous answer
    EXPECT_EQ(ui.otazky[2].vyzva, "Natočení přívěsu 2 [rad]:");
    EXPECT_EQ(ui.otazky[2].vychozi, "0,25");

    // The empty optional stands for a cancelled question and makes the whole result null. The
    // question list is not cleared, so two more questions bring it from 3 to 5.
    ui.odpovedi = {"1", std::nullopt};
    EXPECT_EQ(model.ZadejKonfiguraci("Konfigurace robotu v cíli", 3, 4), nullptr);
    EXPECT_EQ(ui.otazky.size(), 5U); // the third question is not asked
}

TEST_F(TahacTest, VykresliOjeANejdrivTahac) {
    TRecordingCanvas obraz;
    model.Vykresli(obraz, TKonfiguraceTahac{500, 500, 0, 0, 0}, clBlue, 1.0);
    using Druh = TRecordingCanvas::Druh;
    // The drawbars take four calls, a start and an end point for each, and the bodies follow in
    // the order tractor, trailer 1, trailer 2. This order decides what covers what on the canvas.
    ASSERT_EQ(obraz.volani.size(), 7U);
    EXPECT_EQ(obraz.volani[0].druh, Druh::MoveTo);
    EXPECT_EQ(obraz.volani[0].body[0], (TPoint{494, 500}));
    EXPECT_EQ(obraz.volani[1].body[0], (TPoint{500, 500}));
    EXPECT_EQ(obraz.volani[2].body[0], (TPoint{486, 500}));
    EXPECT_EQ(obraz.volani[3].body[0], (TPoint{480, 500}));
    EXPECT_EQ(obraz.volani[4].body,
              (std::vector<TPoint>{{498, 496}, {498, 504}, {512, 504}, {512, 496}}));
    EXPECT_EQ(obraz.volani[5].body,
              (std::vector<TPoint>{{484, 496}, {484, 504}, {494, 504}, {494, 496}}));
    EXPECT_EQ(obraz.volani[6].body,
              (std::vector<TPoint>{{470, 496}, {470, 504}, {480, 504}, {480, 496}}));
}

} // namespace
