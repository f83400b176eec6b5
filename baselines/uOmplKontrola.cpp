/*
 * Lets OMPL plan with Travik's collision tests. InformaceOMPL picks the state space for the plane
 * or for Reeds-Shepp or Dubins curves, installs the state checker and the motion validator that
 * fit it, and sets everything up. A planner then calls checkMotion, which for the point tests the
 * whole segment at once and for the car walks poses along the curve, asking the state checker
 * about each. Scene and model are held by reference, so they must outlive the space information.
 */
#include "uOmplKontrola.h"

#include <ompl/base/ProjectionEvaluator.h>
#include <ompl/base/spaces/DubinsStateSpace.h>
#include <ompl/base/spaces/RealVectorStateSpace.h>
#include <ompl/base/spaces/ReedsSheppStateSpace.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace ob = ompl::base;

namespace {

ob::RealVectorBounds Meze(const TScene& scena) {
    ob::RealVectorBounds meze(2);
    meze.setLow(0, 0);
    meze.setHigh(0, scena.sirka);
    meze.setLow(1, 0);
    meze.setHigh(1, scena.vyska);
    return meze;
}

// The state's free scratch copy for the length of one check.
class TPracovniStav {
public:
    // Allocated and freed through the same space information, which must outlive this object; the
    // destructor also covers the early returns of the checks.
    explicit TPracovniStav(const ob::SpaceInformation& si) : si_(si), stav_(si.allocState()) {}
    ~TPracovniStav() { si_.freeState(stav_); }
    // A copy would free the same state twice.
    TPracovniStav(const TPracovniStav&) = delete;
    TPracovniStav& operator=(const TPracovniStav&) = delete;
    ob::State* operator*() const { return stav_; }

private:
    const ob::SpaceInformation& si_;
    ob::State* stav_;
};

// The curve a space joins two states with, kept between the poses of one check.
template <class P> struct TKrivka;
template <> struct TKrivka<ob::ReedsSheppStateSpace> {
    using Typ = ob::ReedsSheppStateSpace::ReedsSheppPath;
};
template <> struct TKrivka<ob::DubinsStateSpace> { using Typ = ob::DubinsStateSpace::DubinsPath; };

// Valid only for a state of the plane. An SE(2) state is compound and stores its values
// differently, so TPlatnostAuta reads it through getX and getY.
TBod Bod(const ob::State* s) {
    const auto* v = s->as<ob::RealVectorStateSpace::StateType>();
    return {v->values[0], v->values[1]};
}

// The position itself, in cells of a twentieth of the scene. OMPL's identity projection copies past
// a plane's two values.
class TProjekceRoviny : public ob::ProjectionEvaluator {
public:
    TProjekceRoviny(const ob::StateSpace* prostor, const TScene& scena)
        : ProjectionEvaluator(prostor), sirka_(scena.sirka), vyska_(scena.vyska) {}
    unsigned int getDimension() const override { return 2; }
    void defaultCellSizes() override { cellSizes_ = {sirka_ / 20, vyska_ / 20}; }
    void project(const ob::State* s, Eigen::Ref<Eigen::VectorXd> projekce) const override {
        const TBod b = Bod(s);
        projekce(0) = b.x;
        projekce(1) = b.y;
    }

private:
    double sirka_;
    double vyska_;
};

// The plane, with its own projection: the space's set-up registers the default one anew.
class TRovina : public ob::RealVectorStateSpace {
public:
    explicit TRovina(const TScene& scena) : RealVectorStateSpace(2), scena_(scena) {}
    void registerProjections() override { registerDefaultProjection(ProjekcePolohy(this, scena_)); }

private:
    const TScene& scena_;
};

} // namespace

ob::ProjectionEvaluatorPtr ProjekcePolohy(const ob::StateSpace* prostor, const TScene& scena) {
    return std::make_shared<TProjekceRoviny>(prostor, scena);
}

ob::StateSpacePtr ProstorOMPL(TProstorOMPL druh, const TScene& scena, double polomer) {
    switch (druh) {
    case TProstorOMPL::rovina: {
        auto p = std::make_shared<TRovina>(scena);
        p->setBounds(Meze(scena));
        return p;
    }
    case TProstorOMPL::reedsShepp: {
        auto p = std::make_shared<ob::ReedsSheppStateSpace>(polomer);
        p->setBounds(Meze(scena));
        return p;
    }
    case TProstorOMPL::dubins: {
        auto p = std::make_shared<ob::DubinsStateSpace>(polomer);
        p->setBounds(Meze(scena));
        return p;
    }
    }
    return nullptr;
}

// Left and right steering count alike. With a wheelbase of 20 and a largest angle of 0.5 rad the
// radius is 20 / 0.546, about 36.6. At least one action must steer, since tan(0) would be the
// divisor.
double PolomerOtaceni(const TAuto& model) {
    double natoceni = 0;
    for (const TAkce* a : model.akce) {
        natoceni = std::max(natoceni, std::fabs(a->u2));
    }
    return model.rozvor / std::tan(natoceni);
}

bool TPlatnostBodu::isValid(const ob::State* s) const {
    const TBod p = Bod(s);
    return scena_.ObsahujeBod(p) && !scena_.KolizeBodu(p);
}

bool TPlatnostAuta::isValid(const ob::State* s) const {
    const auto* se2 = s->as<ob::SE2StateSpace::StateType>();
    const TKonfiguraceAuto k(se2->getX(), se2->getY(), se2->getYaw());
    return scena_.ObsahujeBod({k.x, k.y}) && !model_.Kolize(scena_, k);
}

bool TPohybBodu::checkMotion(const ob::State* s1, const ob::State* s2) const {
    // Only the end is tested as a state, because OMPL's contract takes s1 as valid.
    const bool volny = si_->isValid(s2) && !scena_.KolizeUseckySeZvetsenymi(Bod(s1), Bod(s2));
    (volny ? valid_ : invalid_)++;
    return volny;
}

bool TPohybBodu::checkMotion(const ob::State* s1, const ob::State* s2,
                             std::pair<ob::State*, double>& posledni) const {
    // This call has already counted the motion as valid or invalid, so the counters are left alone
    // below.
    if (checkMotion(s1, s2)) {
        return true;
    }
    const TBod a = Bod(s1);
    const TBod b = Bod(s2);
    // A length of 1.2 with krok 0.5 gives ceil(2.4) = 3 steps; at least one step keeps the
    // divisions by n defined when both states coincide.
    const int n =
        std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / krok_)));
    const TPracovniStav w(*si_);
    int i = 1;
    for (; i <= n; ++i) {
        si_->getStateSpace()->interpolate(s1, s2, static_cast<double>(i) / n, *w);
        if (!si_->isValid(*w) || scena_.KolizeUseckySeZvetsenymi(a, Bod(*w))) {
            break;
        }
    }
    // Pose i failed, so i - 1 is the last good one: failing at i = 3 of n = 4 reports 0.5.
    // Fraction 0 means s1 itself.
    posledni.second = static_cast<double>(i - 1) / n;
    if (posledni.first != nullptr) {
        si_->getStateSpace()->interpolate(s1, s2, posledni.second, posledni.first);
    }
    return false;
}

template <class P> int TPohybKrivky<P>::Kroku(const ob::State* s1, const ob::State* s2) const {
    return std::max(1, static_cast<int>(std::ceil(prostor_.distance(s1, s2) / krok_)));
}

template <class P>
int TPohybKrivky<P>::PrvniNeplatna(const ob::State* s1, const ob::State* s2, int n,
                                   ob::State* w) const {
    // The curve is found once and followed for every pose.
    bool prvni = true;
    typename TKrivka<P>::Typ krivka;
    for (int i = 1; i <= n; ++i) {
        prostor_.interpolate(s1, s2, static_cast<double>(i) / n, prvni, krivka, w);
        if (!si_->isValid(w)) {
            return i;
        }
    }
    return n + 1;
}

template <class P>
bool TPohybKrivky<P>::checkMotion(const ob::State* s1, const ob::State* s2) const {
    const int n = Kroku(s1, s2);
    const TPracovniStav w(*si_);
    const bool volny = PrvniNeplatna(s1, s2, n, *w) > n;
    (volny ? valid_ : invalid_)++;
    return volny;
}

template <class P>
bool TPohybKrivky<P>::checkMotion(const ob::State* s1, const ob::State* s2,
                                  std::pair<ob::State*, double>& posledni) const {
    const int n = Kroku(s1, s2);
    const TPracovniStav w(*si_);
    // The index is needed here, so the search is run directly rather than through the other
    // overload, which would discard it.
    const int i = PrvniNeplatna(s1, s2, n, *w);
    if (i > n) {
        valid_++;
        return true;
    }
    invalid_++;
    posledni.second = static_cast<double>(i - 1) / n;
    if (posledni.first != nullptr) {
        // w holds the invalid pose by now, so the last valid one is computed anew.
        prostor_.interpolate(s1, s2, posledni.second, posledni.first);
    }
    return false;
}

// The member bodies live in this source file, so other files can link only the spaces instantiated
// here.
template class TPohybKrivky<ob::ReedsSheppStateSpace>;
template class TPohybKrivky<ob::DubinsStateSpace>;

ob::SpaceInformationPtr InformaceOMPL(TProstorOMPL druh, const TScene& scena, const TAuto* model) {
    // The car's kinds need a model, which is dereferenced below; without one the radius is 0,
    // which the plane ignores.
    auto si = std::make_shared<ob::SpaceInformation>(
        ProstorOMPL(druh, scena, model != nullptr ? PolomerOtaceni(*model) : 0));
    switch (druh) {
    case TProstorOMPL::rovina:
        si->setStateValidityChecker(std::make_shared<TPlatnostBodu>(si, scena));
        si->setMotionValidator(std::make_shared<TPohybBodu>(si, scena, krokKontroly));
        break;
    case TProstorOMPL::reedsShepp:
        si->setStateValidityChecker(std::make_shared<TPlatnostAuta>(si, scena, *model));
        // The template argument must be the class ProstorOMPL made for this kind, because the
        // constructor casts the space to it.
        si->setMotionValidator(
            std::make_shared<TPohybKrivky<ob::ReedsSheppStateSpace>>(si, krokKontroly));
        break;
    case TProstorOMPL::dubins:
        si->setStateValidityChecker(std::make_shared<TPlatnostAuta>(si, scena, *model));
        si->setMotionValidator(
            std::make_shared<TPohybKrivky<ob::DubinsStateSpace>>(si, krokKontroly));
        break;
    }
    // Must follow both setters: set-up puts OMPL's defaults in place of a missing checker or
    // validator.
    si->setup();
    return si;
}
