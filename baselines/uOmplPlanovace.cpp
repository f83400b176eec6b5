/*
 * Offers OMPL's planners as Travik's own. At program start Registruj adds rows for the geometric
 * planners, over the plane or the car's curves, and for the control planners, over the model's
 * actions. A row's function ends in SpustOMPL or SpustRizeni, which seed OMPL, build the space and
 * problem, apply the query's parameters, solve through Vyres and turn an exact solution into
 * v.cesta. The parameters on offer come from a table generated at build time, which Popis converts
 * to Travik's descriptions. One index numbers the planners, geometric first and then control, and
 * picks the description and the slot in the query.
 */
#include "uOmplPlanovace.h"

#include "Clock.h"
#include "RunControl.h"
#include "UserInterface.h"
#include "uGvisib.h"
#include "uOmplRizeni.h"

#include <ompl/base/Goal.h>
#include <ompl/base/PlannerData.h>
#include <ompl/base/ProblemDefinition.h>
#include <ompl/base/ScopedState.h>
#include <ompl/base/goals/GoalState.h>
#include <ompl/base/objectives/PathLengthOptimizationObjective.h>
#include <ompl/base/spaces/RealVectorStateSpace.h>
#include <ompl/base/spaces/SE2StateSpace.h>
#include <ompl/control/PathControl.h>
#include <ompl/util/Console.h>
#include <ompl/util/RandomNumbers.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace ob = ompl::base;
namespace og = ompl::geometric;
namespace oc = ompl::control;

namespace {

#include "ParametryOMPL.inc"

constexpr const auto& planovace = planovaceOMPL;
constexpr std::size_t planovacu = planovace.size() + planovaceRizeniOMPL.size();

// The slot of TDotaz::modul of the point's clearance; planner i keeps its values in slot i, the
// control planners theirs after the clearance's.
constexpr std::size_t slotOdstupu = planovace.size();
// Control planners are shifted by one to leave the clearance its slot. With five geometric
// planners, planner 4 uses slot 4, the clearance slot 5 and planner 5 slot 6.
constexpr std::size_t SlotPlanovace(std::size_t i) {
    return i < slotOdstupu ? i : i + 1;
}
// Stops the build when an added planner would need a slot beyond those the query holds.
static_assert(SlotPlanovace(planovacu - 1) < slotuModulu);

// The generated tables follow the order of the planner lists, since popis_ompl walks the same
// lists; the control table starts again at 0, hence the subtraction.
constexpr std::span<const TDeklaraceOMPL> Deklarace(std::size_t i) {
    return i < planovace.size() ? deklaraceOMPL[i] : deklaraceRizeniOMPL[i - planovace.size()];
}

// The members a description's entries take, in order, by kind.
constexpr std::array<double TParametryModulu::*, 8> realne{
    &TParametryModulu::r0, &TParametryModulu::r1, &TParametryModulu::r2, &TParametryModulu::r3,
    &TParametryModulu::r4, &TParametryModulu::r5, &TParametryModulu::r6, &TParametryModulu::r7};
// A planner with more whole numbers than there are members here gets the rest as real ones, while
// those last, because Popis falls through to its next branch.
constexpr std::array<int TParametryModulu::*, 4> cele{&TParametryModulu::c0, &TParametryModulu::c1,
                                                      &TParametryModulu::c2, &TParametryModulu::c3};
constexpr std::array<bool TParametryModulu::*, 16> prepinace{
    &TParametryModulu::b0,  &TParametryModulu::b1,  &TParametryModulu::b2,  &TParametryModulu::b3,
    &TParametryModulu::b4,  &TParametryModulu::b5,  &TParametryModulu::b6,  &TParametryModulu::b7,
    &TParametryModulu::b8,  &TParametryModulu::b9,  &TParametryModulu::b10, &TParametryModulu::b11,
    &TParametryModulu::b12, &TParametryModulu::b13, &TParametryModulu::b14, &TParametryModulu::b15};

// A number of OMPL's text; NaN when it is none.
double Cislo(const std::string& text) {
    // The whole text must be used up: "0.05" and "1." are numbers, while "1.5x" and an empty text
    // give NaN, which makes Popis skip the parameter.
    double v = std::numeric_limits<double>::quiet_NaN();
    const auto [kde, chyba] = std::from_chars(text.data(), text.data() + text.size(), v);
    return chyba == std::errc() && kde == text.data() + text.size()
               ? v
               : std::numeric_limits<double>::quiet_NaN();
}

// Looks at the characters only: "12" passes, while "0.5", "1." and an empty text don't, so the
// first two are tried as real numbers.
bool Cele(const std::string& text) {
    return !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
}

// The ends of a range "od:krok:do"; none for another form.
std::optional<std::array<std::string, 3>> Konce(const std::string& rozsah) {
    const std::size_t a = rozsah.find(':');
    const std::size_t b = a == std::string::npos ? a : rozsah.find(':', a + 1);
    if (b == std::string::npos) {
        return std::nullopt;
    }
    // "0.:.05:1." splits into "0.", ".05" and "1."; Popis takes the outer two as limits and uses
    // the middle one just to tell whole numbers from real ones.
    return std::array<std::string, 3>{rozsah.substr(0, a), rozsah.substr(a + 1, b - a - 1),
                                      rozsah.substr(b + 1)};
}

// One planner's parameters as a description, with OMPL's names of its entries and its texts.
struct TPopisOMPL {
    // A deque keeps its strings where they are as it grows, so the views handed out by Text stay
    // valid; a vector would move them, short strings with their characters.
    std::deque<std::string> texty; // the entries' names and help, kept in place
    std::vector<TParametr<TParametryModulu>> pole;
    // Grows in step with pole, so that entry k of both means the same parameter;
    // NastavParametryOMPL relies on it.
    std::vector<std::string> nazvy; // OMPL's name of entry k
    TParametryModulu vychozi;
    TPopisParametru<TParametryModulu> popis{};

    // The view points into this object's texty, so a copy of the object would still refer to the
    // original's texts.
    std::string_view Text(std::string t) { return texty.emplace_back(std::move(t)); }
};

std::string SPomlckami(std::string nazev) {
    for (char& c : nazev) {
        c = c == '_' ? '-' : c;
    }
    return nazev;
}

// Sorts each declaration by the form of its range and default: a range "0,1" makes a switch, whole
// numbers throughout an integer, another number a real value. Each kind takes the next unused
// member of TParametryModulu, so the order of declarations decides which member holds which
// parameter.
TPopisOMPL Popis(std::span<const TDeklaraceOMPL> deklarace, TParametryModulu (*vychozi)()) {
    TPopisOMPL popis;
    std::size_t r = 0;
    std::size_t c = 0;
    std::size_t b = 0;
    for (const TDeklaraceOMPL& d : deklarace) {
        const std::string nazev(d.nazev);
        const std::string hodnota(d.hodnota);
        const std::string rozsah(d.rozsah);
        const std::string_view klic = popis.Text(nazev);
        const std::string_view napoveda = popis.Text(nazev);
        // The window captions a field by OMPL's name, a switch's check box without the colon.
        const std::string_view popisekPole = popis.Text(nazev + ":");
        const auto konce = Konce(rozsah);
        if (rozsah == "0,1" && b < prepinace.size()) {
            // An option has to change something, so a switch that is on by default is offered in
            // the negative: use_x with default "1" becomes "no-use-x", with vypina set.
            const bool zapnuto = hodnota == "1";
            popis.vychozi.*prepinace[b] = zapnuto;
            TParametr<TParametryModulu> e{popis.Text((zapnuto ? "no-" : "") + SPomlckami(nazev)),
                                          klic,
                                          klic,
                                          napoveda,
                                          "",
                                          prepinace[b++]};
            e.vypina = zapnuto;
            popis.pole.push_back(e);
        } else if (konce && Cele((*konce)[0]) && Cele((*konce)[1]) && Cele((*konce)[2]) &&
                   Cele(hodnota) && c < cele.size()) {
            // Range "1:1:100" with default "10" ends up here, with the limits 1 and 100.
            popis.vychozi.*cele[c] = static_cast<int>(Cislo(hodnota));
            popis.pole.push_back({popis.Text(SPomlckami(nazev)), klic, popisekPole, napoveda, "",
                                  cele[c++], TRozsah{Cislo((*konce)[0]), Cislo((*konce)[2])}});
        } else if ((konce || rozsah.empty()) && !std::isnan(Cislo(hodnota)) && r < realne.size()) {
            const TRozsah meze = konce ? TRozsah{Cislo((*konce)[0]), Cislo((*konce)[2])}
                                       : TRozsah{0, nejvetsiSouradnice};
            popis.vychozi.*realne[r] = Cislo(hodnota);
            popis.pole.push_back({popis.Text(SPomlckami(nazev)), klic, popisekPole, napoveda, "",
                                  realne[r++], meze});
        } else {
            continue; // a choice of words: no entry of Travik's kinds holds it
        }
        popis.nazvy.push_back(nazev);
    }
    popis.popis = {popis.pole, vychozi};
    return popis;
}

// Popisy needs this function's address and its body needs Popisy. Popis only stores the pointer;
// calling it while the table is being made would enter the static's initialisation again.
template <std::size_t I> TParametryModulu VychoziOMPL();

// Each planner's description, made once.
const std::array<TPopisOMPL, planovacu>& Popisy() {
    // Built on first use, so that code running during static initialisation, such as Registruj,
    // can reach it whatever the order of the files.
    static const std::array<TPopisOMPL, planovacu> popisy =
        []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<TPopisOMPL, planovacu>{Popis(Deklarace(I), VychoziOMPL<I>)...};
    }
    (std::make_index_sequence<planovacu>());
    return popisy;
}

template <std::size_t I> TParametryModulu VychoziOMPL() {
    return Popisy()[I].vychozi;
}

// The point's clearance, as the visibility graph's by default.
TParametryModulu VychoziOdstup() {
    TParametryModulu p;
    // Only r0 has a meaning in the clearance's slot; Odstup reads it back.
    p.r0 = PopisParametruGV().Vychozi().vzdalenostOdPrekazek;
    return p;
}
constexpr TParametr<TParametryModulu> parametryOdstupu[] = {
    {"clearance", "clearance", "Vzd. od přek.:", "vzdálenost od překážek", "",
     &TParametryModulu::r0, rozsahVzdalenostiOdPrekazek},
};
const TPopisParametru<TParametryModulu>& PopisOdstupu() {
    static const TPopisParametru<TParametryModulu> popis{parametryOdstupu, VychoziOdstup};
    return popis;
}

// Binds the index at compile time, since a group takes a function without arguments.
template <std::size_t I> const TPopisParametru<TParametryModulu>& PopisSlotu() {
    return PopisParametruOMPL(I);
}

template <std::size_t I>
constexpr TSkupinaDotazu<TParametryModulu> Skupina(std::string_view volba,
                                                   std::string_view napoveda) {
    // Both accessors lead to the same slot, so the point's and the car's rows of a planner share
    // one set of values.
    return {PopisSlotu<I>,
            [](TDotaz& d) -> TParametryModulu& { return d.modul[SlotPlanovace(I)]; },
            [](const TDotaz& d) -> const TParametryModulu& { return d.modul[SlotPlanovace(I)]; },
            volba,
            "",
            napoveda};
}

// One clearance serves the point's rows of all geometric planners, as they name the same slot.
constexpr TSkupinaDotazu<TParametryModulu> skupinaOdstupu{
    PopisOdstupu,
    [](TDotaz& d) -> TParametryModulu& { return d.modul[slotOdstupu]; },
    [](const TDotaz& d) -> const TParametryModulu& { return d.modul[slotOdstupu]; },
    "ompl-",
    "",
    "OMPL: "};

// A robot's goal test: the position and the heading within these, as the analysis checks them.
constexpr double vzdalenostCile = 1;
constexpr double uhelCile = 0.1;

class TCilAuta : public ob::GoalState {
public:
    // Keeps references to the model and the goal, which must outlive the problem that holds this
    // goal.
    TCilAuta(const ob::SpaceInformationPtr& si, const TModel& model, const TKonfigurace& cil)
        : GoalState(si), model_(model), cil_(cil) {}
    bool isSatisfied(const ob::State* s, double* vzdalenost) const override {
        const auto* se2 = s->as<ob::SE2StateSpace::StateType>();
        const TKonfiguraceAuto k(se2->getX(), se2->getY(), se2->getYaw());
        // OMPL may pass null when it needs only the verdict. The distance is the space's own and
        // guides the planner, while the verdict comes from the model's test, not from the
        // threshold.
        if (vzdalenost != nullptr) {
            *vzdalenost = distanceGoal(s);
        }
        return model_.ShodaKonfiguraci(k, cil_, vzdalenostCile, uhelCile, true);
    }

private:
    const TModel& model_;
    const TKonfigurace& cil_;
};

void Nastav(ob::State* s, TProstorOMPL prostor, const TKonfigurace& k, const TModel* model) {
    if (prostor == TProstorOMPL::rovina) {
        auto* v = s->as<ob::RealVectorStateSpace::StateType>();
        v->values[0] = k.x;
        v->values[1] = k.y;
        return;
    }
    auto* se2 = s->as<ob::SE2StateSpace::StateType>();
    se2->setXY(k.x, k.y);
    se2->setYaw(model->NatoceniKonfigurace(k));
}

std::unique_ptr<TKonfigurace> Konfigurace(const ob::State* s, TProstorOMPL prostor) {
    if (prostor == TProstorOMPL::rovina) {
        const auto* v = s->as<ob::RealVectorStateSpace::StateType>();
        return std::make_unique<TKonfigurace>(v->values[0], v->values[1]);
    }
    const auto* se2 = s->as<ob::SE2StateSpace::StateType>();
    return std::make_unique<TKonfiguraceAuto>(se2->getX(), se2->getY(), se2->getYaw());
}

// The first path ends the run, as Travik's planners end theirs.
void PrvniCestaKonci(ob::ProblemDefinition& problem, const ob::SpaceInformationPtr& si) {
    auto delka = std::make_shared<ob::PathLengthOptimizationObjective>(si);
    // Any finite length is below infinity, so a planner that would go on improving its path is
    // satisfied with the first.
    delka->setCostThreshold(ob::Cost(std::numeric_limits<double>::infinity()));
    problem.setOptimizationObjective(delka);
}

// Runs the planner, set up, for the query's limit with the run's stop, its tree's vertices the
// nodes of v.
ob::PlannerStatus Vyres(ob::Planner& planovac, const TDotaz& d, std::string_view popisek,
                        TVysledekDotazu& v) {
    const TSekundy limit = LimitDotazu(d);
    // The deadline is kept apart from beh, because other threads compare with it without touching
    // beh.
    const TSekundy konec = MonotonicNow() + limit;
    TBeh beh("OMPL " + std::string(popisek), limit, [] { return std::string(); });
    const TUserInterface& rozhrani = UserInterface();
    const std::thread::id vlakno = std::this_thread::get_id();
    // The planner's own threads (PRM*'s) look at the stop and the clock only.
    const ob::PlannerTerminationCondition ukonceni([&] {
        return std::this_thread::get_id() == vlakno
                   ? beh.Skoncit()
                   : rozhrani.StopRequested() || MonotonicNow() >= konec;
    });
    const ob::PlannerStatus stav = planovac.solve(ukonceni);
    // Read whatever the outcome, so a run without a path reports its nodes too.
    ob::PlannerData data(planovac.getSpaceInformation());
    planovac.getPlannerData(data);
    v.uzlu = static_cast<long long>(data.numVertices());
    return stav;
}

void SpustOMPL(std::size_t i, TProstorOMPL prostor, const TDotaz& d, TScene& scena,
               const TKonfigurace& start, const TKonfigurace& cil, TVysledekDotazu& v) {
    // Comes before the space, the states and the planner, as OMPL's generators take their seeds
    // when they are made.
    NastavSeminkoOMPL(d.seed);
    const TModel* model = v.model.get();
    // The cast gives null for a robot that isn't a TAuto; that suits the plane, while the curve
    // spaces need the car.
    const ob::SpaceInformationPtr si =
        InformaceOMPL(prostor, scena, dynamic_cast<const TAuto*>(model));
    auto problem = std::make_shared<ob::ProblemDefinition>(si);
    ob::ScopedState<> s(si);
    Nastav(s.get(), prostor, start, model);
    problem->addStartState(s);
    if (prostor == TProstorOMPL::rovina) {
        ob::ScopedState<> c(si);
        Nastav(c.get(), prostor, cil, model);
        problem->setGoalState(c, vzdalenostCile);
    } else {
        auto c = std::make_shared<TCilAuta>(si, *model, cil);
        ob::ScopedState<> stav(si);
        Nastav(stav.get(), prostor, cil, model);
        c->setState(stav);
        c->setThreshold(vzdalenostCile);
        problem->setGoal(c);
    }
    PrvniCestaKonci(*problem, si);

    const ob::PlannerPtr planovac = planovace[i].vytvor(si);
    // Set before setup, which prepares the planner from its parameters.
    NastavParametryOMPL(*planovac, i, d.modul[SlotPlanovace(i)]);
    planovac->setProblemDefinition(problem);
    planovac->setup();
    // An approximate solution or a timeout leaves v.cesta as it was, with just the node count
    // filled in.
    if (Vyres(*planovac, d, planovace[i].popisek, v) == ob::PlannerStatus::EXACT_SOLUTION) {
        CestaOMPL(*problem->getSolutionPath()->as<og::PathGeometric>(), prostor, v);
    }
}

// The goal of the control planners: Travik's own test of the model with the RRT's default
// tolerances, since they grow their trees by the RRT's steps, not along curves that end on the
// goal.
constexpr double vzdalenostCileRizeni = TParametryRRT{}.maxVzdalenostCile;
constexpr double uhelCileRizeni = TParametryRRT{}.maxUhelCile;

// Control planner j of planovaceRizeniOMPL over the model's actions.
void SpustRizeni(std::size_t j, const TDotaz& d, TScene& scena, const TKonfigurace& start,
                 const TKonfigurace& cil, TVysledekDotazu& v) {
    // Same order as in SpustOMPL: seed, space, problem, parameters, set-up, solve. The model isn't
    // cast to a car, so other robots can use these planners.
    NastavSeminkoOMPL(d.seed);
    const TModel& model = *v.model;
    const oc::SpaceInformationPtr si = InformaceRizeni(scena, model, dobaAkceOMPL);
    auto problem = std::make_shared<ob::ProblemDefinition>(si);
    ob::ScopedState<> s(si);
    NastavStavRizeni(s.get(), model, start);
    problem->addStartState(s);
    problem->setGoal(CilRizeni(si, model, cil, vzdalenostCileRizeni, uhelCileRizeni));
    PrvniCestaKonci(*problem, si);

    // The index common to both lists: with five geometric planners, control planner 1 is planner 6
    // and keeps its values in slot 7.
    const std::size_t i = planovace.size() + j;
    const ob::PlannerPtr planovac = planovaceRizeniOMPL[j].vytvor(si);
    NastavParametryOMPL(*planovac, i, d.modul[SlotPlanovace(i)]);
    planovac->setProblemDefinition(problem);
    planovac->setup();
    if (Vyres(*planovac, d, planovaceRizeniOMPL[j].popisek, v) ==
        ob::PlannerStatus::EXACT_SOLUTION) {
        v.cesta = CestaRizeni(*problem->getSolutionPath()->as<oc::PathControl>(), model, start);
    }
}

template <std::size_t J>
void SpustRizeni(const TDotaz& d, TScene& scena, const TKonfigurace& start, const TKonfigurace& cil,
                 TVysledekDotazu& v, TGenerator&) {
    // Gives the row a plain function with J built in; the TGenerator stays unused because OMPL
    // draws from its own generators.
    SpustRizeni(J, d, scena, start, cil, v);
}

TCilCesty CilRizeniOMPL(const TDotaz&, const TKonfigurace& cil) {
    return {&cil, vzdalenostCileRizeni, uhelCileRizeni, true};
}

template <std::size_t I, TProstorOMPL P>
void Spust(const TDotaz& d, TScene& scena, const TKonfigurace& start, const TKonfigurace& cil,
           TVysledekDotazu& v, TGenerator&) {
    SpustOMPL(I, P, d, scena, start, cil, v);
}

double Odstup(const TDotaz& d) {
    return d.modul[slotOdstupu].r0;
}

TCilCesty CilBoduOMPL(const TDotaz&, const TKonfigurace& cil) {
    // The point has no heading, so the angle is 0 and its flag false.
    return {&cil, vzdalenostCile, 0, false};
}
TCilCesty CilAutaOMPL(const TDotaz&, const TKonfigurace& cil) {
    return {&cil, vzdalenostCile, uhelCile, true};
}

constexpr std::string_view limitOMPL = "00:00:10";

// Declared without a body, so a planner listed in planovaceOMPL but given no rows below stops the
// build in RegistrujRadky.
template <std::size_t I> struct TRadky;

// The three rows of planner I: the point's (its clearance, then its parameters), the car's over
// Reeds-Shepp and over Dubins curves (its parameters, shared).
#define TRAVIK_RADKY_OMPL(I, JMENO, POPISEK)                                                       \
    template <> struct TRadky<I> {                                                                 \
        static constexpr TSkupinaPlanovace bod[] = {                                               \
            skupinaOdstupu, Skupina<I>("ompl-" JMENO "-", "OMPL " POPISEK ": ")};                  \
        static constexpr TSkupinaPlanovace auto_[] = {                                             \
            Skupina<I>("ompl-" JMENO "-", "OMPL " POPISEK ": ")};                                  \
        static constexpr TPlanovacDotazu radky[] = {                                               \
            {{"ompl-" JMENO, "OMPL " POPISEK, "OMPL", true, limitOMPL, ""},                        \
             "ompl-" JMENO,                                                                        \
             bod,                                                                                  \
             Odstup,                                                                               \
             Spust<I, TProstorOMPL::rovina>,                                                       \
             CilBoduOMPL},                                                                         \
            {{"ompl-" JMENO "-rs", "OMPL " POPISEK " (Reeds-Shepp)", "OMPL", false, limitOMPL,     \
              ""},                                                                                 \
             "ompl-" JMENO "-rs",                                                                  \
             auto_,                                                                                \
             nullptr,                                                                              \
             Spust<I, TProstorOMPL::reedsShepp>,                                                   \
             CilAutaOMPL,                                                                          \
             "car"},                                                                               \
            {{"ompl-" JMENO "-dubins", "OMPL " POPISEK " (Dubins)", "OMPL", false, limitOMPL, ""}, \
             "ompl-" JMENO "-dubins",                                                              \
             auto_,                                                                                \
             nullptr,                                                                              \
             Spust<I, TProstorOMPL::dubins>,                                                       \
             CilAutaOMPL,                                                                          \
             "car"},                                                                               \
        };                                                                                         \
    };
// The number picks the planner from planovaceOMPL; the names are labels only. Reordering that list
// without these lines would run a planner under another's name.
TRAVIK_RADKY_OMPL(0, "rrtconnect", "RRT-Connect")
TRAVIK_RADKY_OMPL(1, "rrtstar", "RRT*")
TRAVIK_RADKY_OMPL(2, "bitstar", "BIT*")
TRAVIK_RADKY_OMPL(3, "prmstar", "PRM*")
TRAVIK_RADKY_OMPL(4, "kpiece", "KPIECE1")
#undef TRAVIK_RADKY_OMPL

template <std::size_t J> struct TRadekRizeni;

// The row of control planner J, for every robot over its own actions.
#define TRAVIK_RADEK_RIZENI(J, JMENO, POPISEK)                                                     \
    template <> struct TRadekRizeni<J> {                                                           \
        static constexpr TSkupinaPlanovace skupiny[] = {                                           \
            Skupina<planovace.size() + J>("ompl-" JMENO "-", "OMPL " POPISEK " (akce modelu): ")}; \
        static constexpr TPlanovacDotazu radek{                                                    \
            {"ompl-" JMENO, "OMPL " POPISEK " (akce modelu)", "OMPL", false, limitOMPL, ""},       \
            "ompl-" JMENO,                                                                         \
            skupiny,                                                                               \
            nullptr,                                                                               \
            SpustRizeni<J>,                                                                        \
            CilRizeniOMPL};                                                                        \
    };
TRAVIK_RADEK_RIZENI(0, "rrt-control", "RRT")
TRAVIK_RADEK_RIZENI(1, "kpiece-control", "KPIECE1")
TRAVIK_RADEK_RIZENI(2, "sst", "SST")
#undef TRAVIK_RADEK_RIZENI

template <std::size_t I> bool RegistrujRadky() {
    bool vse = true;
    for (std::size_t k = 0; k < std::size(TRadky<I>::radky); ++k) {
        // Dubins curves go forward only, so the way from a to b isn't the way back reversed, and a
        // tree grown from the goal wouldn't give a drivable path.
        if (planovace[I].obousmerny && TRadky<I>::radky[k].jmeno.ends_with("-dubins")) {
            continue;
        }
        // The call stands left of &&, so a refused row doesn't keep the next ones of this planner
        // from being added.
        vse = PridejPlanovac(TRadky<I>::radky[k]) && vse;
    }
    return vse;
}

bool Registruj() {
    // OMPL's notes on every run would bury the command line's progress; its warnings stay.
    ompl::msg::setLogLevel(ompl::msg::LOG_WARN);
    // Evaluated ahead of the return, so the geometric rows come first and a failure among them
    // doesn't hold back the control rows.
    const bool geometricke = [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (RegistrujRadky<I>() && ...);
    }
    (std::make_index_sequence<planovace.size()>());
    return [&]<std::size_t... J>(std::index_sequence<J...>) {
        return ((PridejPlanovac(TRadekRizeni<J>::radek) && ...));
    }
    (std::make_index_sequence<planovaceRizeniOMPL.size()>()) && geometricke;
}

// Its initialisation performs the registration at program start; the value itself isn't read.
[[maybe_unused]] const bool registrovano = Registruj();

} // namespace

const TPopisParametru<TParametryModulu>& PopisParametruOMPL(std::size_t i) {
    return Popisy()[i].popis;
}

void NastavParametryOMPL(ob::Planner& planner, std::size_t i, const TParametryModulu& s) {
    const TPopisOMPL& popis = Popisy()[i];
    for (std::size_t k = 0; k < popis.pole.size(); ++k) {
        const TParametr<TParametryModulu>& p = popis.pole[k];
        if (p.Hodnota(s) == p.Hodnota(popis.vychozi)) {
            continue; // OMPL warns of some options it no longer uses, even at their defaults
        }
        std::string text;
        if (p.Realny()) {
            char cislo[32];
            // 17 significant digits carry a double through text without loss; the longest such
            // text, 24 characters, fits the buffer.
            std::snprintf(cislo, sizeof cislo, "%.17g", p.Hodnota(s));
            text = cislo;
        } else {
            text = std::to_string(static_cast<long long>(p.Hodnota(s)));
        }
        planner.params().setParam(popis.nazvy[k], text);
    }
}

bool NastavSeminkoOMPL(std::uint64_t seed) {
    // One seed per process: later calls, whatever their seed, change nothing and return false,
    // because OMPL's generators already descend from the first.
    static std::once_flag nastaveno;
    bool ted = false;
    std::call_once(nastaveno, [&] {
        ompl::RNG::setSeed(static_cast<std::uint_fast32_t>(seed));
        ted = true;
    });
    return ted;
}

void CestaOMPL(const og::PathGeometric& cesta, TProstorOMPL prostor, TVysledekDotazu& v) {
    const std::size_t n = cesta.getStateCount();
    v.cesta = std::make_unique<TCesta>();
    // Four states give three segments. A path of a single state still gives one: the loop runs
    // once and min(1, 0) joins state 0 to itself. At least one state is needed, since n - 1 wraps
    // at 0.
    for (std::size_t i = 0; i + 1 < std::max<std::size_t>(n, 2); ++i) {
        auto a = Konfigurace(cesta.getState(i), prostor);
        auto b = Konfigurace(cesta.getState(std::min(i + 1, n - 1)), prostor);
        auto s = std::make_unique<TSegment>();
        s->x1 = a->x;
        s->y1 = a->y;
        s->x2 = b->x;
        s->y2 = b->y;
        if (prostor != TProstorOMPL::rovina) {
            s->k1 = std::move(a);
            s->k2 = std::move(b);
        }
        v.cesta->segmenty.push_back(std::move(s));
    }
    if (prostor == TProstorOMPL::rovina) {
        return;
    }
    const ob::SpaceInformationPtr& si = cesta.getSpaceInformation();
    const ob::StateSpacePtr& p = si->getStateSpace();
    // Poses are spaced by the length of the model's first action, so the model needs at least one.
    const double krok = v.model->DelkaAkce(*v.model->akce.front());
    ob::State* w = si->allocState();
    // The start goes in once and each stretch adds its own end, so a state shared by two stretches
    // appears once.
    v.polohy.push_back(Konfigurace(cesta.getState(0), prostor));
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const ob::State* a = cesta.getState(i);
        const ob::State* b = cesta.getState(i + 1);
        // A distance of 7 with krok 3 gives ceil(2.33) = 3 steps, at 1/3, 2/3 and 1. At least one
        // step keeps the division defined for coinciding states.
        const int kroku = std::max(1, static_cast<int>(std::ceil(p->distance(a, b) / krok)));
        for (int k = 1; k <= kroku; ++k) {
            // Follows the space's own curve between the states, not the straight line that the
            // segment's end points suggest.
            p->interpolate(a, b, static_cast<double>(k) / kroku, w);
            v.polohy.push_back(Konfigurace(w, prostor));
        }
    }
    si->freeState(w);
}
