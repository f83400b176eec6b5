#pragma once

#include "Planovace.h"

#include <string>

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
