#pragma once

// The field's baselines: OMPL's geometric planners for the point in the plane and for the car
// over Reeds-Shepp (forward and reverse) and Dubins (forward only) curves, and its control planners
// over every robot's own actions, registered as rows of the one planner table before main. Their
// parameters are OMPL's own declarations.

#include "Planovace.h"
#include "uOmplKontrola.h"
#include "uOmplSeznam.h"

#include <ompl/geometric/PathGeometric.h>

#include <span>
#include <string_view>

// The parameters of OMPL's planner i of planovaceOMPL, or i − planovaceOMPL.size() of
// planovaceRizeniOMPL, as OMPL declares them (its ParamSet, in the order of their names, read when
// the module is built): a switch for a range "0,1" (its option turns it off when its default is
// on), a whole number for a range of whole numbers, otherwise a number in the range's ends (0 … 1e9
// without a range). Keys and the window's captions are OMPL's names, options the same with dashes.
const TPopisParametru<TParametryModulu>& PopisParametruOMPL(std::size_t i);

// Sets planner's parameters that differ from OMPL's defaults to the values of s.
void NastavParametryOMPL(ompl::base::Planner& planner, std::size_t i, const TParametryModulu& s);

// OMPL's random seed, process-wide: only the first run of a process sets it, before OMPL makes
// its first generator (later calls are ignored). Returns whether this call set it.
bool NastavSeminkoOMPL(std::uint64_t seed);

// How far the last pose of a car's path may lie from the goal, and the heading, in the OMPL
// goal's metric: the distance along the space's curve.
inline constexpr double prahCileOMPL = 1;

// A solution as a Travik path into vysledek: for the point its polyline; for the car (model of
// vysledek) the segments between OMPL's states and, for the analysis, the poses along the curves
// at most the distance of one of the model's time units apart.
void CestaOMPL(const ompl::geometric::PathGeometric& cesta, TProstorOMPL prostor,
               TVysledekDotazu& vysledek);
