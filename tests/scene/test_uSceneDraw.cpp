/*
 * Draws small scenes onto a canvas that records calls instead of painting, then compares the
 * points, brush and pen of the recorded shapes. A test fills the scene, sets the shared scale
 * meritko where it matters, calls one drawing method and filters the calls by kind with Jen. Calls
 * pile up in obraz.volani, so a test that draws twice clears it in between.
 */
#include "RecordingCanvas.h"
#include "SceneBuilders.h"
#include "uScene.h"

#include <gtest/gtest.h>

namespace {

using Druh = TRecordingCanvas::Druh;

class SceneDrawTest : public ::testing::Test {
protected:
    // The scale outlives the fixture, so a test that changed it would shift the pixels of the next
    // one.
    ~SceneDrawTest() override { meritko = 1.0; }
    TScene scena{999, 999};
    TRecordingCanvas obraz;
};

TEST_F(SceneDrawTest, VykresliPrekazkyStartACil) {
    PridejObdelnik(scena, 100, 100, 200, 200);
    PridejObs(scena, {{300, 300}, {400, 300}, {350, 380}});
    scena.start = {10, 20};
    scena.cil = {990, 980};
    const TColor stetec = obraz.BrushColor();
    const TColor pero = obraz.PenColor();

    scena.Vykresli(obraz, false);

    const auto polygony = obraz.Jen(Druh::Polygon);
    ASSERT_EQ(polygony.size(), 2U);
    EXPECT_EQ(polygony[0].body,
              (std::vector<TPoint>{{100, 100}, {200, 100}, {200, 200}, {100, 200}}));
    EXPECT_EQ(polygony[1].stetec, clRed);
    EXPECT_TRUE(obraz.Jen(Druh::LineTo).empty());
    const auto kotouce = obraz.Jen(Druh::Ellipse);
    ASSERT_EQ(kotouce.size(), 2U);
    EXPECT_EQ(kotouce[0].stetec, clGreen);
    // A radius of 2 round the start (10, 20) gives the box 8 to 12 by 18 to 22.
    EXPECT_EQ(kotouce[0].body, (std::vector<TPoint>{{8, 18}, {12, 22}}));
    EXPECT_EQ(kotouce[1].stetec, clFuchsia);
    for (const auto& v : obraz.volani) {
        EXPECT_EQ(v.pero, pero); // the pen is never changed
    }
    EXPECT_EQ(obraz.BrushColor(), stetec);
}

TEST_F(SceneDrawTest, VykresliSeZvetsenymi) {
    PridejObdelnik(scena, 100, 100, 200, 200);
    scena.ZvetsiPrekazky(10);
    scena.Vykresli(obraz, true);
    const auto cary = obraz.Jen(Druh::LineTo);
    ASSERT_EQ(cary.size(), 4U);
    // Growing by 10 moves a corner 10 along its diagonal, about 7.07 on each axis: 100 becomes
    // 92.93, drawn at 93, and 200 becomes 207.07, drawn at 207.
    EXPECT_EQ(obraz.Jen(Druh::MoveTo)[0].body[0], (TPoint{93, 93}));
    EXPECT_EQ(cary[0].body[0], (TPoint{207, 93}));
    EXPECT_EQ(cary[3].body[0], (TPoint{93, 93})); // back to vertex 0
    const auto tecky = obraz.Jen(Druh::Ellipse);
    // One dot for each grown vertex, then the start and the goal.
    ASSERT_EQ(tecky.size(), 4U + 2U);
    EXPECT_EQ(tecky[0].body, (std::vector<TPoint>{{91, 91}, {95, 95}}));
    EXPECT_EQ(tecky[0].stetec, clRed);
}

TEST_F(SceneDrawTest, PixelyZaokrouhlujiKSude) {
    PridejObs(scena, {{10.5, 20.5}, {2.5, 3.5}, {30, 3.5}});
    meritko = 1.5;
    scena.Vykresli(obraz, false);
    // Scaling comes before rounding: 10.5 * 1.5 = 15.75 gives 16 and 20.5 * 1.5 = 30.75 gives 31.
    EXPECT_EQ(obraz.Jen(Druh::Polygon)[0].body[0], (TPoint{16, 31}));
    obraz.volani.clear();
    meritko = 1;
    scena.Vykresli(obraz, false);
    // Exact halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4.
    EXPECT_EQ(obraz.Jen(Druh::Polygon)[0].body[1], (TPoint{2, 4}));
}

TEST_F(SceneDrawTest, KotoucStartuMeritkoPoPosunu) {
    scena.start = {10, 10};
    meritko = 2;
    scena.VykresliStartCil(obraz);
    // The radius is added before scaling, (10 - 2) * 2 = 16 and (10 + 2) * 2 = 24, so the disc
    // grows with the scale.
    EXPECT_EQ(obraz.Jen(Druh::Ellipse)[0].body, (std::vector<TPoint>{{16, 16}, {24, 24}}));
}

TEST_F(SceneDrawTest, VykresliPrekazkuModreAMimoRozsahNic) {
    PridejObdelnik(scena, 100, 100, 200, 200);
    PridejObdelnik(scena, 300, 300, 400, 400);
    const TColor stetec = obraz.BrushColor();
    scena.VykresliPrekazku(obraz, 1);
    const auto polygony = obraz.Jen(Druh::Polygon);
    ASSERT_EQ(polygony.size(), 1U);
    EXPECT_EQ(polygony[0].stetec, clBlue);
    EXPECT_EQ(polygony[0].body[0], (TPoint{300, 300}));
    EXPECT_EQ(obraz.BrushColor(), stetec);
    obraz.volani.clear();
    // With two obstacles the valid indices are 0 and 1; these are the nearest ones outside.
    scena.VykresliPrekazku(obraz, -1);
    scena.VykresliPrekazku(obraz, 2);
    EXPECT_TRUE(obraz.volani.empty());
}

} // namespace
