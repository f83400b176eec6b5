#include "uModelNahoda.h"

#include "Random.h"

#include <numbers>

namespace model_pomoc {

double NahodneNatoceni() {
    return std::numbers::pi - 2 * std::numbers::pi * Random();
}

TBod NahodnaPozice(const TScene& scena) {
    const double x = Random() * scena.sirka;
    const double y = Random() * scena.vyska;
    return {x, y};
}

namespace {

// Some value drawn around stred with half-width r can lie strictly between 0 and mez.
bool LzeTrefit(double stred, double r, double mez) {
    return (r > 0 && stred + r > 0 && stred - r < mez) || (0 < stred && stred < mez);
}

double SouradniceVOkoli(double stred, double r) {
    const double R = Random();
    const double R2 = Random();
    return R < 0.5 ? stred + R2 * r : stred - R2 * r;
}

} // namespace

TBod PoziceVOkoli(const TScene& scena, TBod stred, double r) {
    if (!LzeTrefit(stred.x, r, scena.sirka) || !LzeTrefit(stred.y, r, scena.vyska)) {
        // The square misses the scene's inside, and drawing in it would never end.
        return NahodnaPozice(scena);
    }
    TBod p;
    do {
        p.x = SouradniceVOkoli(stred.x, r);
        p.y = SouradniceVOkoli(stred.y, r);
    } while (p.x >= scena.sirka || p.x <= 0 || p.y >= scena.vyska || p.y <= 0);
    return p;
}

} // namespace model_pomoc
