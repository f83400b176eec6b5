#pragma once

// The planners a query runs, one row each: its description (names, captions, variants, the
// window's time limit), the parameter groups it takes and where a query keeps them, the JSON of
// its parameters, the goal its path must reach and its run. The command line's options, checks and
// help, the benchmark, the outputs and the Python module walk this table; none of them asks for a
// planner by its name.

#include "DruhyPlanovacu.h"
#include "Json.h"
#include "Random.h"
#include "uAnalyza.h"
#include "uAstar.h"
#include "uClasses.h"
#include "uGA.h"
#include "uGvisib.h"
#include "uModel.h"
#include "uRRT.h"
#include "uRozmeryRobota.h"
#include "uScene.h"
#include "uTrans.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The values of a planner group that an optional module describes only when it runs (the OMPL
// baselines read their planners' parameters from the library): numbered members its entries
// point into. Each such group keeps its values in its own entry of TDotaz::modul.
struct TParametryModulu {
    double r0 = 0, r1 = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0, r6 = 0, r7 = 0;
    int c0 = 0, c1 = 0, c2 = 0, c3 = 0;
    bool b0 = false, b1 = false, b2 = false, b3 = false, b4 = false, b5 = false, b6 = false,
         b7 = false, b8 = false, b9 = false, b10 = false, b11 = false, b12 = false, b13 = false,
         b14 = false, b15 = false;
};
inline constexpr std::size_t slotuModulu = 12;

// One planner query without the window: what to plan, on which scene, with which robot and
// settings. The defaults are those of the window's fields.
struct TDotaz {
    // Every group's values at its defaults, the registered modules' groups too.
    TDotaz();

    std::string scena;                    // scene file
    const TScene* scenaVPameti = nullptr; // planned on instead of the file's scene when set
    std::string planovac = "gv";          // a name of the table below
    std::string robot = "car";            // car, tractor, diff (not used by gv)
    TRozmeryRobota rozmery;               // the robot's kind takes its part
    std::vector<double> start;            // x, y and the robot's headings; empty: the scene's
    std::vector<double> cil;              // the same for the goal
    std::uint64_t seed = 1;
    double casovyLimit = 0; // seconds; 0: the window's limit of the planner

    // "Graf viditelnosti"
    TParametryGV gv;
    // "Genetický algoritmus" of the tab "HolR."
    TVzdalenostOdPrekazek vzdalenostGA = PopisVzdalenostiGA().Vychozi();
    TParametryGA parametryGA;
    TParametryRRT rrt;
    TParametryVzorkovani vzorkovani;
    // "Trans."
    TVzdalenostOdPrekazek vzdalenostTrans = PopisVzdalenostiTransformace().Vychozi();
    TParametryTrans trans = PopisParametruTransformace().Vychozi();
    // The groups of the planners that optional modules register.
    std::array<TParametryModulu, slotuModulu> modul{};
};

// The goal of a point planner's polyline: its last vertex at the goal point itself.
TCilCesty CilBodu(const TDotaz& dotaz, const TKonfigurace& cil);
// The goal of a transformed path, a case graph's too: the tolerances of the transformation's last
// local search.
TCilCesty CilTransformace(const TKonfigurace& cil);

// The query's time limit in seconds: its own, or the window's limit of its planner; 0 for a
// planner without one.
double SekundLimitu(const TDotaz& d);

// What a query found: the path (null when none), the planner's statistics and its time.
struct TVysledekDotazu {
    std::unique_ptr<TModel> model; // the path's actions belong to it; null for a polyline
    std::unique_ptr<TScene> scena;
    std::unique_ptr<TCesta> cesta;
    // The model's poses along cesta, for a planner that does not drive the model's actions (its
    // path's segments then carry no actions): the analysis measures these instead.
    std::vector<std::unique_ptr<TKonfigurace>> polohy;
    double sekund = 0;
    long long uzlu = 0;     // tree nodes (rrt), search nodes (sampling), graph nodes (gv); 0 for ga
    bool zastaveno = false; // the user's stop request ended the planner
    bool mezUzlu = false;   // the planner's trees reached their node bound (rrt, sampling)
    // Why the run ended, or why nothing ran (StavKoncu).
    TStavVysledku stav = TStavVysledku::vycerpano;
    // The found path replayed and measured against the planner's own goal tolerances.
    std::optional<TAnalyzaCesty> analyza;

    // A path whose analysis finds it valid: a query never reports another as found.
    bool Nalezena() const { return cesta && analyza && analyza->metriky.platna; }
    // What the planner ran between: x, y and the robot's headings (see HodnotyDotazu).
    std::vector<double> start;
    std::vector<double> cil;
};

// A parameter group of a planner: its description, its values in a query, and the prefixes of its
// names: the options "--" + volba + the entry's, the JSON keys and Python keywords klic + the
// entry's, the options' help napoveda + the entry's.
template <class S> struct TSkupinaDotazu {
    const TPopisParametru<S>& (*popis)();
    S& (*hodnoty)(TDotaz&);
    const S& (*cteni)(const TDotaz&);
    std::string_view volba;
    std::string_view klic;
    std::string_view napoveda;

    S& Hodnoty(TDotaz& d) const { return hodnoty(d); }
    const S& Hodnoty(const TDotaz& d) const { return cteni(d); }
};

// The group of the query's member reached through clenove (&TDotaz::trans,
// &TParametryTrans::parametryGA).
template <auto... clenove, class S>
constexpr TSkupinaDotazu<S> SkupinaDotazu(const TPopisParametru<S>& (*popis)(),
                                          std::string_view volba, std::string_view klic,
                                          std::string_view napoveda) {
    return {popis,
            [](TDotaz& d) -> S& { return (d.*....*clenove); },
            [](const TDotaz& d) -> const S& { return (d.*....*clenove); },
            volba,
            klic,
            napoveda};
}

using TSkupinaPlanovace =
    std::variant<TSkupinaDotazu<TParametryGV>, TSkupinaDotazu<TVzdalenostOdPrekazek>,
                 TSkupinaDotazu<TParametryGA>, TSkupinaDotazu<TParametryRRT>,
                 TSkupinaDotazu<TParametryVzorkovani>, TSkupinaDotazu<TParametryTrans>,
                 TSkupinaDotazu<TParametryModulu>>;

// A planner's row: its description, then what a query needs to run it.
struct TPlanovacDotazu : TDruhPlanovace {
    std::string_view python; // the Python module's function (or name) and group of parameters
    std::span<const TSkupinaPlanovace> skupiny;
    // How far a planner that keeps away from the obstacles enlarges them; null for the others.
    double (*odstup)(const TDotaz& dotaz);
    // Runs the planner over scena (loaded, seeded, enlarged by odstup, start and goal in it and
    // free) between start and cil, filling the path and the nodes; a robot's planner drives the
    // model of vysledek. Its draws come from generator, seeded with the query's seed.
    void (*spust)(const TDotaz& dotaz, TScene& scena, const TKonfigurace& start,
                  const TKonfigurace& cil, TVysledekDotazu& vysledek, TGenerator& generator);
    // The goal a path of the planner must end in: the tolerances of its goal test.
    TCilCesty (*cilCesty)(const TDotaz& dotaz, const TKonfigurace& cil);
    // The robots (names, by commas) a robot's planner plans for; empty: every robot.
    std::string_view roboti = {};

    const TDruhPlanovace& Druh() const { return *this; }
    // Its groups' values by their names, then the time limit of a planner that has one.
    TJson Parametry(const TDotaz& dotaz) const;
};

// The goal the path analysis measures a path of the query's planner against, with its goal test's
// tolerances (TPlanovacDotazu::cilCesty): the one rule of every front end.
TCilCesty CilDotazu(const TDotaz& dotaz, const TKonfigurace& cil);

// The query's time limit, or the window's limit of its planner.
TSekundy LimitDotazu(const TDotaz& dotaz);
// Whether the planner plans for the robot of that name (see TPlanovacDotazu::roboti).
bool PlanujePro(const TPlanovacDotazu& planovac, std::string_view robot);

// The point of a query's values (x and y first), or bod when there are none.
TBod BodDotazu(const std::vector<double>& hodnoty, TBod bod);
// The configuration a query's values give its planner: x and y (of bod when there are none),
// then for a robot's planner its headings, normalised, 0 where none is given.
std::vector<double> HodnotyDotazu(const TDotaz& dotaz, const std::vector<double>& hodnoty,
                                  TBod bod);

// A query's start and goal as its planner takes them: points for a point robot; for a robot its
// configurations (headings brought into [−π, π], 0 where none are given), with the model of
// vysledek made for them.
TKonceBehu KonceDotazu(const TDotaz& dotaz, const TScene& scena, TVysledekDotazu& vysledek);

// gv, ga, rrt, sampling, trans, then the rows of the optional modules: the order of every front
// end's lists.
std::span<const TPlanovacDotazu> PlanovaceDotazu();
// The core's rows alone, without those the modules added.
std::span<const TPlanovacDotazu> PlanovaceJadra();
// The rows the optional modules added, in their order; empty when none is linked.
std::span<const TPlanovacDotazu> PlanovaceModulu();
// Adds an optional module's planner, or a test's, to the table. Called before main, by a static
// object of the module, since the table hands out addresses of its rows; false (nothing added)
// when its name or its Python name is taken. Its groups of TParametryModulu each keep their values
// in the slot their hodnoty picks.
bool PridejPlanovac(const TPlanovacDotazu& planovac);
// The planner of a name; null for an unknown one.
const TPlanovacDotazu* PlanovacDotazu(std::string_view jmeno);
// The planner of the Python module's name; null for an unknown one.
const TPlanovacDotazu* PlanovacPythonu(std::string_view jmeno);
// Sets the planner of a name: "rrt", or one of its variants' "rrt-z" (the letter after the last
// dash goes to the planner's choice that has it). False for an unknown name or letter.
bool NastavPlanovac(TDotaz& dotaz, std::string_view jmeno);
