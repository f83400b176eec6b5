#pragma once

// A robot model's own actions as OMPL's controls, for OMPL's control planners: the states are the
// model's configurations, a control is the index of one of the model's actions, and propagating it
// is the model's own integration with its collision test at every half step.

#include "uModel.h"
#include "uRRT.h"
#include "uScene.h"

#include <ompl/base/Goal.h>
#include <ompl/control/PathControl.h>
#include <ompl/control/SpaceInformation.h>

#include <memory>

// Time units one control step holds its action: the length of the RRT's edges.
inline constexpr int dobaAkceOMPL = TParametryRRT{}.dobaAkce;

// The control space information of the model in the scene: states x, y and the model's headings
// at their distance by the model, controls the indices of model.akce, each held one step of doba
// time units. A state is valid inside the scene with the body clear by the model's test, and a
// step only when every half step of its integration is clear. The scene and the model must
// outlive it; its checker and propagator serve one planner's thread.
ompl::control::SpaceInformationPtr InformaceRizeni(const TScene& scena, const TModel& model,
                                                   int doba);

// Writes a configuration of the model into a state of that space.
void NastavStavRizeni(ompl::base::State* s, const TModel& model, const TKonfigurace& k);

// The goal as Travik's own test of the model: ShodaKonfiguraci(…, vzdalenost, uhel, true), its
// distance the model's from cil.
ompl::base::GoalPtr CilRizeni(const ompl::control::SpaceInformationPtr& si, const TModel& model,
                              const TKonfigurace& cil, double vzdalenost, double uhel);

// A control path as a Travik path from start: one segment of the applied actions, one entry per
// time unit, as the RRT's.
std::unique_ptr<TCesta> CestaRizeni(const ompl::control::PathControl& cesta, const TModel& model,
                                    const TKonfigurace& start);
