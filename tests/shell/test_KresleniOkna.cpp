#include "KresleniOkna.h"
#include "OknoTest.h"

namespace {

// What a run shows lands on the window's picture at the window's scale as it is at the moment: a
// scene loaded between two runs may have changed it.
TEST_F(OknoTest, KresleniBehuNaObrazeOknaVJehoMeritku) {
    const double puvodni = meritko;
    TKresleniOkna kresleni(*okno);
    const TKonfigurace k(301.4, 200.9);
    const struct {
        double meritko;
        int x, y;
    } pripady[] = {{0.5, 150, 100}, {2, 602, 401}};
    for (const auto& p : pripady) {
        ASSERT_NE(Pixel(p.x, p.y), qRgb(0, 0, 0)) << p.meritko;
        meritko = p.meritko;
        kresleni.Uzel(k);
        EXPECT_EQ(Pixel(p.x, p.y), qRgb(0, 0, 0)) << p.meritko;
    }
    meritko = puvodni;
}

} // namespace
