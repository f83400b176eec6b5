#include "uModelNahoda.h"

#include "Random.h"

#include <algorithm>
#include <cmath>

namespace model_pomoc {

namespace {

// Some value drawn around stred with half-width r can lie strictly between 0 and mez.
bool LzeTrefit(double stred, double r, double mez) {
    return (r > 0 && stred + r > 0 && stred - r < mez) || (0 < stred && stred < mez);
}

// Draws in the whole square before it is cut to the scene: a square that misses the scene this
// many times in a row is hundreds of times wider than it, which no sound run meets.
constexpr int pokusuVOkoli = 100000;

bool MimoVnitrek(const TScene& scena, TBod p) {
    return p.x >= scena.sirka || p.x <= 0 || p.y >= scena.vyska || p.y <= 0;
}

double SouradniceVOkoli(double stred, double r, TGenerator& g) {
    const double R = Random(g);
    const double R2 = Random(g);
    return R < 0.5 ? stred + R2 * r : stred - R2 * r;
}

} // namespace

TBod PoziceVOkoli(const TScene& scena, TBod stred, double r, TGenerator& g) {
    if (!LzeTrefit(stred.x, r, scena.sirka) || !LzeTrefit(stred.y, r, scena.vyska)) {
        // The square misses the scene's inside, and drawing in it would never end.
        return NahodnaPozice(scena, g);
    }
    for (int pokus = 0; pokus < pokusuVOkoli; ++pokus) {
        const TBod p{SouradniceVOkoli(stred.x, r, g), SouradniceVOkoli(stred.y, r, g)};
        if (!MimoVnitrek(scena, p)) {
            return p;
        }
    }
    // A square this much larger than the scene (a huge heading in the distance makes one) would
    // take for ever to hit it; its overlap with the scene gives the same distribution.
    const double a = std::fabs(r);
    const double x0 = std::max(stred.x - a, 0.0);
    const double x1 = std::min(stred.x + a, scena.sirka);
    const double y0 = std::max(stred.y - a, 0.0);
    const double y1 = std::min(stred.y + a, scena.vyska);
    TBod p;
    do {
        p.x = x0 + Random(g) * (x1 - x0);
        p.y = y0 + Random(g) * (y1 - y0);
    } while (MimoVnitrek(scena, p));
    return p;
}

} // namespace model_pomoc
