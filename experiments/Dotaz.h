#pragma once

#include "Planovace.h"
#include "uDruhRobota.h"

#include <map>
#include <string>
#include <string_view>

// How the checks below name a field they refuse: by the command line's option ("--time-limit")
// or by the Python module's keyword ("time_limit").
enum class TJmenaPoli { volby, klice };

// The name of the field whose option is "--" + volba and whose keyword is klic.
std::string NazevPole(TJmenaPoli jmena, std::string_view volba, std::string_view klic);

// The message of the first field of s outside its range, naming its option "--predpona…" or
// its keyword "predponaKlice…", or empty.
template <class S>
std::string ChybaVolby(const TPopisParametru<S>& popis, const S& s, std::string_view predpona,
                       TJmenaPoli jmena = TJmenaPoli::volby, std::string_view predponaKlice = "") {
    return ChybaRozsahuParametru(popis, s, [&](const TParametr<S>& p) {
        return NazevPole(jmena, std::string(predpona) + std::string(p.volba),
                         std::string(predponaKlice) + std::string(p.klic));
    });
}

// Dimensions given by their keys ("rear_overhang") before the robot's kind is known: the kind of a
// test set read later takes them.
using TZadaneRozmery = std::map<std::string, double>;

// The given dimensions into the kind's part of r; the message naming the option "--robot-…" (the
// keyword "robot_…") of one the kind does not have (a point has none), or empty.
std::string NastavRozmery(const TDruhRobota& druh, const TZadaneRozmery& dane, TRozmeryRobota& r,
                          TJmenaPoli jmena = TJmenaPoli::volby);
// The first of the kind's dimensions in r outside its range, named in the same way, or empty.
std::string ChybaRozmeru(const TDruhRobota& druh, const TRozmeryRobota& r,
                         TJmenaPoli jmena = TJmenaPoli::volby);
// Both: the dimensions a command runs its robot of, or the message that refuses them.
std::string RozmeryDruhu(const TDruhRobota& druh, const TZadaneRozmery& dane, TRozmeryRobota& r,
                         TJmenaPoli jmena = TJmenaPoli::volby);

// Why the transformation's fields cannot run (a value out of the window's range), naming the
// options "--trans-…" (the keywords "trans_…"), or empty.
std::string ChybaParametruTransformace(const TParametryTrans& p,
                                       TJmenaPoli jmena = TJmenaPoli::volby);

// Why the query cannot run (an unknown planner or robot, a value out of the window's range, a
// start or goal with the wrong number of values), or empty.
std::string ChybaDotazu(const TDotaz& dotaz, TJmenaPoli jmena = TJmenaPoli::volby);

// Loads the scene, seeds the generator and runs the planner; the run control's stop request ends
// it as its time limit would. A start or goal outside the scene is refused before any planner
// runs, whichever planner it is, and so is one that collides (PripravKonce). Raises the platform's
// errors for a scene that cannot be read.
TVysledekDotazu SpustDotaz(const TDotaz& dotaz);
