/*
 * Checks the length of a segment, the length of a polyline and the point overload of VnitrniUhel,
 * exactly where the result must match to the last bit and within a small tolerance where rounding
 * may enter.
 */
#include "uBod.h"
#include "uFce.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(DelkaUsecky, OdmocninaSouctuCtvercu) {
    struct Pripad {
        TBod a, b;
        double delka;
    };
    const Pripad pripady[] = {
        {{0, 0}, {3, 4}, 5},
        {{1, 1}, {1, 1}, 0},
        {{-2, 7}, {-2, -1}, 8},
        {{0.1, 0.2}, {0.7, -0.5}, std::sqrt(0.6 * 0.6 + 0.7 * 0.7)},
    };
    for (const Pripad& p : pripady) {
        // Swapping the ends only flips the signs of the differences, which squaring removes, so
        // both orders agree exactly.
        EXPECT_EQ(DelkaUsecky(p.a, p.b), DelkaUsecky(p.b, p.a));
        EXPECT_NEAR(DelkaUsecky(p.a, p.b), p.delka, 1e-15);
    }
    // The planners' costs depend on the last bit: the form is the root of the summed squares.
    const TBod a{0.1, 0.3};
    const TBod b{1.7, -2.9};
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    EXPECT_EQ(DelkaUsecky(a, b), std::sqrt(dx * dx + dy * dy));
}

TEST(DelkaLomene, SoucetHranOdPrvni) {
    EXPECT_EQ(DelkaLomene({}), 0.0);
    const std::vector<TBod> jeden{{5, 5}};
    EXPECT_EQ(DelkaLomene(jeden), 0.0);
    const std::vector<TBod> body{{0, 0}, {3, 4}, {3, 4}, {3, 10}, {0, 6}};
    // The repeated point (3, 4) adds an edge of length 0. The other edges are 5, 6 and 5, whole
    // numbers that add up without rounding.
    EXPECT_EQ(DelkaLomene(body), 5.0 + 0 + 6 + 5);
}

TEST(VnitrniUhel, BodyJakoSouradnice) {
    const TBod a{0, 0};
    const TBod b{4, 0};
    for (const TBod c : {TBod{8, 0}, TBod{4, 3}, TBod{0, 0}, TBod{1, 2}}) {
        EXPECT_EQ(VnitrniUhel(a, b, c), VnitrniUhel(a.x, a.y, b.x, b.y, c.x, c.y));
    }
    EXPECT_EQ(VnitrniUhel(a, b, {8, 0}), fce_pomoc::pi);
    EXPECT_NEAR(VnitrniUhel(a, b, {4, 3}), fce_pomoc::pi / 2, 1e-15);
}

} // namespace
