#pragma once

#include "Planovace.h"

#include <string>
#include <string_view>

// The message of the first field of s outside its range, naming its option "--predpona…", or
// empty.
template <class S>
std::string ChybaVolby(const TPopisParametru<S>& popis, const S& s, std::string_view predpona) {
    return ChybaRozsahuParametru(popis, s, [&](const TParametr<S>& p) {
        return "--" + std::string(predpona) + std::string(p.volba);
    });
}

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
