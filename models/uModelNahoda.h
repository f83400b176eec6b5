#pragma once

// The random draws the three models share, in the order the models make them.

#include "Random.h"
#include "uScene.h"

#include <limits>
#include <numbers>

namespace model_pomoc {

// A heading drawn uniformly from (−π, π].
inline double NahodneNatoceni(TGenerator& g) {
    return std::numbers::pi - 2 * std::numbers::pi * Random(g);
}
// A coordinate drawn uniformly from [0, delka).
inline double NahodnaSouradnice(TGenerator& g, double delka) {
    return Random(g) * delka;
}
// A position drawn uniformly over the scene rectangle (x first, then y).
inline TBod NahodnaPozice(const TScene& scena, TGenerator& g) {
    const double x = NahodnaSouradnice(g, scena.sirka);
    const double y = NahodnaSouradnice(g, scena.vyska);
    return {x, y};
}

// The test of a region sample's squared distance from the goal in the plane against the region's
// radius, before its full distance: true only when that full distance, never below the distance
// of the positions, surely exceeds the radius, whatever the rounding of either.
class TMezOblasti {
public:
    explicit TMezOblasti(double polomer)
        : mez_(polomer > 1e-100 ? polomer * polomer * (1 + 1e-9)
                                : std::numeric_limits<double>::infinity()) {}
    bool Mimo(double ctverecPolohy) const { return ctverecPolohy > mez_; }

private:
    double mez_; // infinite where the square of a tiny radius would round too coarsely
};
// A position in the square of half-side r around stred, strictly inside the scene.
TBod PoziceVOkoli(const TScene& scena, TBod stred, double r, TGenerator& g);

} // namespace model_pomoc
