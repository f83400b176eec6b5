// The planner table's goals, as every front end measures a path against them.
#include "Planovace.h"

#include <gtest/gtest.h>

namespace {

// Each core planner's goal test: a point planner's the goal point itself, a robot planner's its
// own tolerances from the query, the transformation's its last local search's.
TEST(PlanovaceTest, CilDotazuPodlePlanovace) {
    TDotaz d;
    d.rrt.maxVzdalenostCile = 7.5;
    d.rrt.maxUhelCile = 0.25;
    d.vzorkovani.maxVzdalenostCile = 3.5;
    d.vzorkovani.maxUhelCile = 0.125;
    const TKonfigurace cil(10, 20);
    const struct {
        const char* planovac;
        double vzdalenost;
        double uhel;
        bool presne;
    } pripady[] = {
        {"gv", 0, 0, false},
        {"ga", 0, 0, false},
        {"rrt", 7.5, 0.25, true},
        {"sampling", 3.5, 0.125, true},
        {"trans", vzdalenostCileUseku, uhelCileUseku, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.planovac);
        d.planovac = p.planovac;
        const TCilCesty c = CilDotazu(d, cil);
        EXPECT_EQ(c.cil, &cil);
        EXPECT_EQ(c.vzdalenost, p.vzdalenost);
        EXPECT_EQ(c.uhel, p.uhel);
        EXPECT_EQ(c.presne, p.presne);
    }
    const TCilCesty graf = CilTransformace(cil);
    EXPECT_EQ(graf.vzdalenost, vzdalenostCileUseku);
    EXPECT_EQ(graf.uhel, uhelCileUseku);
    EXPECT_TRUE(graf.presne);
}

} // namespace
