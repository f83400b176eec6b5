/*
 * Checks the conversion of a scaled coordinate to a whole pixel, and the guard object that puts a
 * canvas's brush and pen colours back when its scope ends.
 */
#include "Canvas.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

TEST(NaPixel, ZaokrouhlujePolovinyKSude) {
    struct Case {
        double v, meritko;
        int pixel;
    };
    // Scaling comes before rounding: 5 * 0.5 = 2.5 gives 2 and 7 * 0.5 = 3.5 gives 4.
    const Case cases[] = {
        {2.5, 1, 2},  {3.5, 1, 4}, {-2.5, 1, -2}, {10.5, 1.5, 16},        {20.5, 1.5, 31},
        {0.49, 1, 0}, {7, 0.5, 4}, {5, 0.5, 2},   {1e300, 1, 1000000000}, {-1e300, 1, -1000000000}};
    for (const Case& c : cases) {
        EXPECT_EQ(NaPixel(c.v, c.meritko), c.pixel) << c.v << " at " << c.meritko;
    }
}

TEST(TZachovejBarvy, VratiStetecIPero) {
    TRecordingCanvas obraz;
    obraz.SetBrushColor(clYellow);
    obraz.SetPenColor(clGray);
    {
        const TZachovejBarvy barvy(obraz);
        obraz.SetBrushColor(clRed);
        obraz.SetPenColor(clWhite);
    }
    EXPECT_EQ(obraz.BrushColor(), clYellow);
    EXPECT_EQ(obraz.PenColor(), clGray);
}

} // namespace
