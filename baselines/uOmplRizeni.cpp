/*
 * Lets OMPL's control planners drive a robot model by putting the model's own integration,
 * collision test, distance and goal test behind OMPL's interfaces. The concrete model class is
 * found once by dynamic cast, and the templates then work on its own configuration type, copied to
 * and from OMPL's flat array of doubles. The propagator and the validity checker share one step
 * record: propagating an action leaves its end and verdict there, and the check that follows on
 * the same state takes it. A finished control path is turned back into a list of model actions,
 * one per time unit.
 */
#include "uOmplRizeni.h"

#include "uOmplKontrola.h"

#include <ompl/base/ScopedState.h>
#include <ompl/base/goals/GoalState.h>
#include <ompl/base/spaces/RealVectorStateSpace.h>
#include <ompl/control/spaces/DiscreteControlSpace.h>

#include <cmath>
#include <numbers>
#include <type_traits>

namespace ob = ompl::base;
namespace oc = ompl::control;

namespace {

// Left undefined on purpose of lookup: a model class without a specialisation here fails to
// compile instead of getting a wrong configuration type.
template <class M> struct TKonfiguraceModelu;
template <> struct TKonfiguraceModelu<TAuto> { using Typ = TKonfiguraceAuto; };
template <> struct TKonfiguraceModelu<TDiff> { using Typ = TKonfiguraceDiff; };
template <> struct TKonfiguraceModelu<TTahac> { using Typ = TKonfiguraceTahac; };
template <class M> using TKonf = typename TKonfiguraceModelu<M>::Typ;

// x, y, the heading, and the tractor's trailers' headings.
template <class K> constexpr unsigned int rozmer = std::is_same_v<K, TKonfiguraceTahac> ? 5 : 3;

// The order of the values is a layout shared with Zapis and with the bounds in TProstorModelu, so
// a change to one must be made in all three.
template <class K> void Nacti(const ob::State* s, K& k) {
    const double* v = s->as<ob::RealVectorStateSpace::StateType>()->values;
    k.x = v[0];
    k.y = v[1];
    k.natoceni = v[2];
    if constexpr (std::is_same_v<K, TKonfiguraceTahac>) {
        k.natoceniPrivesu1 = v[3];
        k.natoceniPrivesu2 = v[4];
    }
}

template <class K> void Zapis(const K& k, ob::State* s) {
    double* v = s->as<ob::RealVectorStateSpace::StateType>()->values;
    v[0] = k.x;
    v[1] = k.y;
    v[2] = k.natoceni;
    if constexpr (std::is_same_v<K, TKonfiguraceTahac>) {
        v[3] = k.natoceniPrivesu1;
        v[4] = k.natoceniPrivesu2;
    }
}

// Exact comparison is enough, because a pose stored by Zapis and read back by Nacti is unchanged;
// a pose that differs at all counts as another one.
template <class K> bool Stejne(const K& a, const K& b) {
    bool stejne = a.x == b.x && a.y == b.y && a.natoceni == b.natoceni;
    if constexpr (std::is_same_v<K, TKonfiguraceTahac>) {
        stejne = stejne && a.natoceniPrivesu1 == b.natoceniPrivesu1 &&
                 a.natoceniPrivesu2 == b.natoceniPrivesu2;
    }
    return stejne;
}

// The configurations in the scene's rectangle, every heading in [−π, π], at the model's distance.
template <class M> class TProstorModelu : public ob::RealVectorStateSpace {
public:
    TProstorModelu(const TScene& scena, const M& model)
        : RealVectorStateSpace(rozmer<TKonf<M>>), scena_(scena), model_(model) {
        ob::RealVectorBounds meze(rozmer<TKonf<M>>);
        // All dimensions first get the range of a heading, then 0 and 1 are overwritten with the
        // scene's width and height. The reverse order would lose the position's bounds.
        meze.setLow(-std::numbers::pi);
        meze.setHigh(std::numbers::pi);
        meze.setLow(0, 0);
        meze.setHigh(0, scena.sirka);
        meze.setLow(1, 0);
        meze.setHigh(1, scena.vyska);
        setBounds(meze);
    }
    // Replaces the inherited Euclidean distance, which would take headings as plain numbers and
    // put 3.1 and −3.1 a full 6.2 apart.
    double distance(const ob::State* a, const ob::State* b) const override {
        TKonf<M> ka;
        TKonf<M> kb;
        Nacti(a, ka);
        Nacti(b, kb);
        return model_.Vzdalenost(ka, kb);
    }
    void registerProjections() override { registerDefaultProjection(ProjekcePolohy(this, scena_)); }

private:
    const TScene& scena_;
    const M& model_;
};

// The end of the step just propagated and whether its integration stayed clear: the check of
// that state which OMPL makes next takes the verdict instead of testing the end pose again.
template <class K> struct TPosledniKrok {
    // Null while no verdict is waiting. The address only identifies the state and is never
    // dereferenced through this field.
    const ob::State* stav = nullptr;
    K konec;
    bool volny = false;
};

template <class M> class TPlatnostModelu : public ob::StateValidityChecker {
public:
    TPlatnostModelu(const ob::SpaceInformationPtr& si, const TScene& scena, const M& model,
                    std::shared_ptr<TPosledniKrok<TKonf<M>>> krok)
        : StateValidityChecker(si), scena_(scena), model_(model), krok_(std::move(krok)) {}
    bool isValid(const ob::State* s) const override {
        TKonf<M> k;
        Nacti(s, k);
        // Tested before the step record is read, so a position outside the scene is invalid even
        // when the step's integration was clear.
        if (!scena_.ObsahujeBod({k.x, k.y})) {
            return false;
        }
        TPosledniKrok<TKonf<M>>& krok = *krok_;
        // The address alone does not prove a match, since a planner may write another pose into
        // the same memory; the values must agree too, otherwise the full test below runs. The
        // stored verdict also rejects a step that hit something midway though its end pose is
        // clear, which testing the end alone would miss.
        if (krok.stav == s) {
            krok.stav = nullptr; // a verdict serves the one check after its step
            if (Stejne(k, krok.konec)) {
                return krok.volny;
            }
        }
        return !model_.Kolize(scena_, k);
    }

private:
    const TScene& scena_;
    const M& model_;
    std::shared_ptr<TPosledniKrok<TKonf<M>>> krok_;
};

template <class M> class TPropagaceModelu : public oc::StatePropagator {
public:
    TPropagaceModelu(const oc::SpaceInformationPtr& si, const TScene& scena, const M& model,
                     std::shared_ptr<TPosledniKrok<TKonf<M>>> krok)
        : StatePropagator(si), scena_(scena), model_(model), krok_(std::move(krok)) {}
    void propagate(const ob::State* s, const oc::Control* c, double doba,
                   ob::State* vysledek) const override {
        const int akce = c->as<oc::DiscreteControlSpace::ControlType>()->value;
        TKonf<M> k;
        // The start is copied out before the result is written, so s and vysledek may be the same
        // state.
        Nacti(s, k);
        TPosledniKrok<TKonf<M>>& krok = *krok_;
        // Starts as a collision, so the step counts as blocked unless ProvedAkciDo clears the
        // flag.
        bool kolize = true;
        model_.ProvedAkciDo(*model_.akce[static_cast<std::size_t>(akce)], k, &scena_, kolize,
                            static_cast<int>(std::lround(doba)), krok.konec);
        Zapis(krok.konec, vysledek);
        // Overwrites the record of the step before, so only the latest propagated state has a
        // verdict; an earlier one gets the full test.
        krok.stav = vysledek;
        krok.volny = !kolize;
    }
    bool canPropagateBackward() const override { return false; }

private:
    const TScene& scena_;
    const M& model_;
    std::shared_ptr<TPosledniKrok<TKonf<M>>> krok_;
};

template <class M> class TCilModelu : public ob::GoalState {
public:
    // The goal keeps its own copy of cil but only a reference to the model, which must outlive it.
    TCilModelu(const ob::SpaceInformationPtr& si, const M& model, const TKonf<M>& cil,
               double vzdalenost, double uhel)
        : GoalState(si), model_(model), cil_(cil), vzdalenost_(vzdalenost), uhel_(uhel) {
        ob::ScopedState<> stav(si);
        Zapis(cil_, stav.get());
        setState(stav);
        setThreshold(vzdalenost);
    }
    // The verdict comes from the model's test, not from comparing the distance with the threshold.
    // OMPL passes null for vzdalenost when it wants the verdict alone.
    bool isSatisfied(const ob::State* s, double* vzdalenost) const override {
        TKonf<M> k;
        Nacti(s, k);
        if (vzdalenost != nullptr) {
            *vzdalenost = model_.Vzdalenost(k, cil_);
        }
        return model_.ShodaKonfiguraci(k, cil_, vzdalenost_, uhel_, true);
    }

private:
    const M& model_;
    TKonf<M> cil_;
    double vzdalenost_;
    double uhel_;
};

template <class M>
oc::SpaceInformationPtr Informace(const TScene& scena, const M& model, int doba) {
    auto prostor = std::make_shared<TProstorModelu<M>>(scena, model);
    // The bounds of the discrete space are inclusive, hence the − 1: five actions give controls 0
    // to 4, each a valid index into model.akce.
    auto si = std::make_shared<oc::SpaceInformation>(
        prostor, std::make_shared<oc::DiscreteControlSpace>(
                     prostor, 0, static_cast<int>(model.akce.size()) - 1));
    // One record owned jointly by the checker and the propagator; with separate ones the checker
    // would never see a step's verdict.
    auto krok = std::make_shared<TPosledniKrok<TKonf<M>>>();
    si->setStateValidityChecker(std::make_shared<TPlatnostModelu<M>>(si, scena, model, krok));
    si->setStatePropagator(std::make_shared<TPropagaceModelu<M>>(si, scena, model, krok));
    si->setPropagationStepSize(doba);
    // Exactly one propagation step per control, so a control lasts doba time units: with doba 10,
    // propagate gets 10.0 and integrates 10 units.
    si->setMinMaxControlDuration(1, 1);
    // Comes last, as setup works with the checker, propagator and durations set above.
    si->setup();
    return si;
}

// Calls f with the model as its own class.
template <class F> decltype(auto) PodleModelu(const TModel& model, F f) {
    if (const auto* a = dynamic_cast<const TAuto*>(&model)) {
        return f(*a);
    }
    if (const auto* d = dynamic_cast<const TDiff*>(&model)) {
        return f(*d);
    }
    // The reference cast throws std::bad_cast for a model of any other class, where the pointer
    // casts above give null and fall through.
    return f(dynamic_cast<const TTahac&>(model));
}

} // namespace

oc::SpaceInformationPtr InformaceRizeni(const TScene& scena, const TModel& model, int doba) {
    return PodleModelu(model, [&](const auto& m) { return Informace(scena, m, doba); });
}

void NastavStavRizeni(ob::State* s, const TModel& model, const TKonfigurace& k) {
    PodleModelu(model, [&](const auto& m) {
        using K = TKonf<std::remove_cvref_t<decltype(m)>>;
        // Throws std::bad_cast when k is not the configuration class belonging to the model.
        Zapis(dynamic_cast<const K&>(k), s);
    });
}

ob::GoalPtr CilRizeni(const oc::SpaceInformationPtr& si, const TModel& model,
                      const TKonfigurace& cil, double vzdalenost, double uhel) {
    // The return type is spelled out because make_shared yields a different pointer type for each
    // model, while PodleModelu needs one common type from its three calls.
    return PodleModelu(model, [&](const auto& m) -> ob::GoalPtr {
        using M = std::remove_cvref_t<decltype(m)>;
        return std::make_shared<TCilModelu<M>>(si, m, dynamic_cast<const TKonf<M>&>(cil),
                                               vzdalenost, uhel);
    });
}

// Only the controls and their durations are read, not the path's states. A path without controls
// gives one empty segment.
std::unique_ptr<TCesta> CestaRizeni(const oc::PathControl& cesta, const TModel& model,
                                    const TKonfigurace& start) {
    auto vysledek = std::make_unique<TCesta>();
    vysledek->start = model.KopieKonfigurace(start);
    auto segment = std::make_unique<TSegment>();
    for (std::size_t i = 0; i < cesta.getControlCount(); ++i) {
        const int akce = cesta.getControl(static_cast<unsigned int>(i))
                             ->as<oc::DiscreteControlSpace::ControlType>()
                             ->value;
        const auto jednotek = static_cast<std::size_t>(
            std::lround(cesta.getControlDuration(static_cast<unsigned>(i))));
        // Repeats the same action once per time unit: three controls of 10 units each make 30
        // entries, in the order they are applied.
        segment->akce.insert(segment->akce.end(), jednotek,
                             model.akce[static_cast<std::size_t>(akce)]);
    }
    vysledek->segmenty.push_back(std::move(segment));
    return vysledek;
}
