#pragma once

#include "uAnalyza.h"
#include "uAstar.h"
#include "uClasses.h"
#include "uGA.h"
#include "uGvisib.h"
#include "uModel.h"
#include "uRRT.h"
#include "uScene.h"
#include "uTrans.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One planner query without the window: what to plan, on which scene, with which robot and
// settings. The defaults are those of the window's fields.
struct TDotaz {
    std::string scena;                    // scene file
    const TScene* scenaVPameti = nullptr; // planned on instead of the file's scene when set
    std::string planovac = "gv";          // gv, ga, rrt, sampling, trans
    std::string robot = "car";            // car, tractor, diff (not used by gv)
    std::vector<double> start;            // x, y and the robot's headings; empty: the scene's
    std::vector<double> cil;              // the same for the goal
    std::uint64_t seed = 1;
    double casovyLimit = 0; // seconds; 0: the window's limit of the planner

    // "Graf viditelnosti"
    TParametryGV gv;
    // "Genetický algoritmus" of the tab "HolR."
    TParametryGA parametryGA;
    double vzdalenostOdPrekazekGA = 10;
    TParametryRRT rrt;
    TParametryVzorkovani vzorkovani;
    // "Trans."
    double vzdalenostOdPrekazekTrans = 20;
    TParametryTrans trans = PopisParametruTransformace().Vychozi();
};

// What a query found: the path (null when none), the planner's statistics and its time.
struct TVysledekDotazu {
    std::unique_ptr<TModel> model; // the path's actions belong to it; null for gv
    std::unique_ptr<TScene> scena;
    std::unique_ptr<TCesta> cesta;
    double sekund = 0;
    long long uzlu = 0;     // tree nodes (rrt), search nodes (sampling), graph nodes (gv); 0 for ga
    bool zastaveno = false; // the user's stop request ended the planner
    bool mimoScenu = false; // the start or the goal lies outside the scene: nothing ran
    // The found path replayed and measured against the planner's own goal tolerances.
    std::optional<TAnalyzaCesty> analyza;
};

// The goal a path of the query's planner must end in: the RRT's and the sampling search's goal
// fields, the transformation's last local search, a polyline's goal point itself.
TCilCesty CilPlanovace(const TDotaz& dotaz, const TKonfigurace& cil);

// Why the transformation's fields cannot run (a value out of the window's range), naming the
// options "--trans-…", or empty.
std::string ChybaParametruTransformace(const TParametryTrans& p);

// Why the query cannot run (an unknown planner or robot, a value out of the window's range, a
// start or goal with the wrong number of values), or empty.
std::string ChybaDotazu(const TDotaz& dotaz);

// Loads the scene, seeds the generator and runs the planner; the run control's stop request ends
// it as its time limit would. A start or goal outside the scene is refused before any planner
// runs, whichever planner it is. Raises the platform's errors for a scene that cannot be read.
TVysledekDotazu SpustDotaz(const TDotaz& dotaz);
