#pragma once

// The random draws the three models share, in the order the models make them.

#include "uScene.h"

namespace model_pomoc {

// A heading drawn uniformly from (−π, π].
double NahodneNatoceni();
// A position drawn uniformly over the scene rectangle (x first, then y).
TBod NahodnaPozice(const TScene& scena);
// A position in the square of half-side r around stred, strictly inside the scene.
TBod PoziceVOkoli(const TScene& scena, TBod stred, double r);

} // namespace model_pomoc
