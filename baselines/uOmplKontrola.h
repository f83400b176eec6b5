#pragma once

// Travik's own collision tests as OMPL's validity of states and motions: the point in the plane
// among the enlarged obstacles, the car's body in SE(2) along Reeds-Shepp or Dubins curves.

#include "uModel.h"
#include "uScene.h"

#include <ompl/base/MotionValidator.h>
#include <ompl/base/ProjectionEvaluator.h>
#include <ompl/base/SpaceInformation.h>
#include <ompl/base/StateValidityChecker.h>

#include <utility>

// The spaces the baselines plan in.
enum class TProstorOMPL { rovina, reedsShepp, dubins };

// The state space over the scene's rectangle: x, y in the plane, or SE(2) whose curves turn no
// tighter than polomer (scene units).
ompl::base::StateSpacePtr ProstorOMPL(TProstorOMPL druh, const TScene& scena, double polomer);

// The position of a state whose first two values are x and y, for the planners that grid the space
// (KPIECE1): in cells of a twentieth of the scene.
ompl::base::ProjectionEvaluatorPtr ProjekcePolohy(const ompl::base::StateSpace* prostor,
                                                  const TScene& scena);

// The car's tightest turning radius: its wheelbase over the tangent of its largest steering
// angle among its actions.
double PolomerOtaceni(const TAuto& model);

// The point: inside the scene and outside the border band and every enlarged outline.
class TPlatnostBodu : public ompl::base::StateValidityChecker {
public:
    TPlatnostBodu(const ompl::base::SpaceInformationPtr& si, const TScene& scena)
        : StateValidityChecker(si), scena_(scena) {}
    bool isValid(const ompl::base::State* s) const override;

private:
    const TScene& scena_;
};

// The car: its position inside the scene and its body clear by the model's collision test
// (called on the final class, without a virtual call). Allocates nothing.
class TPlatnostAuta : public ompl::base::StateValidityChecker {
public:
    TPlatnostAuta(const ompl::base::SpaceInformationPtr& si, const TScene& scena,
                  const TAuto& model)
        : StateValidityChecker(si), scena_(scena), model_(model) {}
    bool isValid(const ompl::base::State* s) const override;

private:
    const TScene& scena_;
    const TAuto& model_;
};

// A straight motion of the point: valid when the segment crosses no obstacle, as drawn or
// enlarged, nor the border (the visibility graph's edge test).
class TPohybBodu : public ompl::base::MotionValidator {
public:
    TPohybBodu(const ompl::base::SpaceInformationPtr& si, const TScene& scena, double krok)
        : MotionValidator(si), scena_(scena), krok_(krok) {}
    bool checkMotion(const ompl::base::State* s1, const ompl::base::State* s2) const override;
    // The last free point found krok apart along the segment.
    bool checkMotion(const ompl::base::State* s1, const ompl::base::State* s2,
                     std::pair<ompl::base::State*, double>& posledni) const override;

private:
    const TScene& scena_;
    double krok_;
};

// A motion along the space's curve (P: the Reeds-Shepp or Dubins space): every pose at most krok
// apart along it valid by the space information's checker, the end included.
template <class P> class TPohybKrivky : public ompl::base::MotionValidator {
public:
    TPohybKrivky(const ompl::base::SpaceInformationPtr& si, double krok)
        : MotionValidator(si), prostor_(*si->getStateSpace()->as<P>()), krok_(krok) {}
    bool checkMotion(const ompl::base::State* s1, const ompl::base::State* s2) const override;
    bool checkMotion(const ompl::base::State* s1, const ompl::base::State* s2,
                     std::pair<ompl::base::State*, double>& posledni) const override;

private:
    // The index of the first invalid pose of the n along the curve, or n + 1 when all are valid.
    int PrvniNeplatna(const ompl::base::State* s1, const ompl::base::State* s2, int n,
                      ompl::base::State* w) const;
    int Kroku(const ompl::base::State* s1, const ompl::base::State* s2) const;

    const P& prostor_;
    double krok_;
};

// How the planners check a motion of the car: the model's half step.
inline constexpr double krokKontroly = 0.5;

// The space information of a space kind over the scene, its checkers installed and set up; the
// scene and the model (null for the plane) must outlive it.
ompl::base::SpaceInformationPtr InformaceOMPL(TProstorOMPL druh, const TScene& scena,
                                              const TAuto* model);
