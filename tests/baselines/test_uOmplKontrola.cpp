/*
 * Compares the validity and motion checks of the OMPL spaces made by InformaceOMPL with the
 * program's own collision tests. Each test builds a scene, takes the space information for the
 * plane or for a car on Reeds-Shepp or Dubins curves, and fills states through Bod or Poloha. The
 * point is checked against enlarged obstacles, the car's body against obstacles left at their
 * size.
 */
#include "uOmplKontrola.h"

#include "SceneBuilders.h"

#include <gtest/gtest.h>
#include <ompl/base/ScopedState.h>
#include <ompl/base/spaces/SE2StateSpace.h>

#include <cmath>
#include <numbers>

namespace ob = ompl::base;

namespace {

// A 200 × 200 scene with one square 80 … 120 in both axes.
std::unique_ptr<TScene> Scena(double zvetseni) {
    auto s = std::make_unique<TScene>(200, 200);
    PridejObdelnik(*s, 80, 80, 120, 120);
    // With an enlargement of 5 the square blocks 75 to 125 in both axes; the car tests pass 0.
    s->ZvetsiPrekazky(zvetseni);
    return s;
}

ob::ScopedState<> Bod(const ob::SpaceInformationPtr& si, double x, double y) {
    ob::ScopedState<> s(si);
    s[0] = x;
    s[1] = y;
    return s;
}

ob::ScopedState<> Poloha(const ob::SpaceInformationPtr& si, double x, double y, double theta) {
    ob::ScopedState<ob::SE2StateSpace> s(si);
    s->setXY(x, y);
    s->setYaw(theta);
    // The typed state gives access to setXY and setYaw; the copy to the general type lets the
    // tests use cars and points alike.
    return ob::ScopedState<>(s);
}

} // namespace

TEST(OmplKontrolaTest, PolomerOtaceniAuta) {
    EXPECT_NEAR(PolomerOtaceni(TAuto()), 10, 1e-9);
    // A value of 10 and an angle of π/6 give 10 / tan(π/6) = 10·√3, about 17.32.
    EXPECT_NEAR(PolomerOtaceni(TAuto({14, 8, 10, 2, std::numbers::pi / 6})), 10 * std::sqrt(3.0),
                1e-9);
}

TEST(OmplKontrolaTest, BodMimoZvetsenePrekazkyAVeScene) {
    const auto scena = Scena(5);
    const auto si = InformaceOMPL(TProstorOMPL::rovina, *scena, nullptr);
    const struct {
        double x, y;
        bool platny;
    } pripady[] = {{40, 40, true},  {100, 100, false}, {77, 100, false},
                   {70, 100, true}, {2, 100, false},   {250, 100, false}};
    // x = 77 is outside the square itself but inside its enlargement, 70 is clear of both. x = 2
    // is nearer than 5 to the scene's edge, and 250 is beyond it.
    for (const auto& p : pripady) {
        EXPECT_EQ(si->isValid(Bod(si, p.x, p.y).get()), p.platny) << p.x << ", " << p.y;
    }
}

TEST(OmplKontrolaTest, PohybBoduSeStejnymTestemUsecky) {
    const auto scena = Scena(5);
    const auto si = InformaceOMPL(TProstorOMPL::rovina, *scena, nullptr);
    const auto a = Bod(si, 40, 100);
    const auto b = Bod(si, 160, 100);
    const auto c = Bod(si, 40, 160);
    EXPECT_FALSE(si->checkMotion(a.get(), b.get()));
    EXPECT_TRUE(si->checkMotion(a.get(), c.get()));
    ob::ScopedState<> posledni(si);
    std::pair<ob::State*, double> p{posledni.get(), 0};
    EXPECT_FALSE(si->getMotionValidator()->checkMotion(a.get(), b.get(), p));
    // The last free point lies before the enlarged square, half a unit from where it is met.
    EXPECT_GT(p.second, 0.25);
    // The motion is 120 long from x = 40, so the fraction 0.25 is x = 70 and 40 / 120 is x = 80,
    // the original side. The enlarged side at 75 is about 0.29.
    EXPECT_LT(p.second, 40.0 / 120);
    EXPECT_TRUE(si->isValid(posledni.get()));
    EXPECT_FALSE(scena->KolizeUseckySeZvetsenymi({40, 100}, {posledni[0], posledni[1]}));
    EXPECT_TRUE(scena->KolizeUseckySeZvetsenymi({40, 100}, {posledni[0] + krokKontroly, 100}));
}

TEST(OmplKontrolaTest, PolohaAutaPodleTestuModelu) {
    const auto scena = Scena(0);
    const TAuto model;
    for (const TProstorOMPL prostor : {TProstorOMPL::reedsShepp, TProstorOMPL::dubins}) {
        const auto si = InformaceOMPL(prostor, *scena, &model);
        const struct {
            double x, y, theta;
        } polohy[] = {{40, 40, 0},    {70, 100, 0},    {60, 100, 0},
                      {100, 60, 1.5}, {100, 75, 1.5},  {5, 100, std::numbers::pi},
                      {190, 190, 0},  {150, 150, -0.7}};
        for (const auto& p : polohy) {
            const TKonfiguraceAuto k(p.x, p.y, p.theta);
            // The expected value comes from the model itself, so the table needs no hand-made
            // answers and covers free and colliding poses alike.
            EXPECT_EQ(si->isValid(Poloha(si, p.x, p.y, p.theta).get()), !model.Kolize(*scena, k))
                << p.x << ", " << p.y << ", " << p.theta;
        }
        EXPECT_FALSE(si->isValid(Poloha(si, -1, 100, 0).get()));
    }
}

TEST(OmplKontrolaTest, PohybAutaKontrolujeKrivkuMeziKonci) {
    const auto scena = Scena(0);
    const TAuto model;
    for (const TProstorOMPL prostor : {TProstorOMPL::reedsShepp, TProstorOMPL::dubins}) {
        const auto si = InformaceOMPL(prostor, *scena, &model);
        // Both ends are free; the straight drive between them passes through the square.
        const auto a = Poloha(si, 40, 100, 0);
        const auto b = Poloha(si, 170, 100, 0);
        const auto c = Poloha(si, 40, 30, 0);
        const auto d = Poloha(si, 170, 30, 0);
        ASSERT_TRUE(si->isValid(a.get()) && si->isValid(b.get()));
        EXPECT_FALSE(si->checkMotion(a.get(), b.get()));
        EXPECT_TRUE(si->checkMotion(c.get(), d.get()));
        // No state is asked for, just the fraction. It starts at 1, which would fail the check
        // below if left unchanged; the expected 28 of 130 units is about 0.215.
        std::pair<ob::State*, double> p{nullptr, 1};
        EXPECT_FALSE(si->getMotionValidator()->checkMotion(a.get(), b.get(), p));
        // The car's front (12 ahead of its axle) meets the square's side at x = 80.
        EXPECT_NEAR(p.second * 130, 80 - 12 - 40, krokKontroly);
    }
}
