/*
 * Draws vehicle bodies on a canvas and places points on a segment for the vehicle models.
 * VykresliTeleso picks the colours and sends the corners through VykresliObdelnik and Pixel, while
 * PoziceNaUsecce computes the positions that KonfiguraceNaUsecce in the header hands to a model's
 * factory.
 */
#include "uModelTelo.h"

#include "UserInterface.h"
#include "uFce.h"

#include <cmath>

namespace model_pomoc {

TObdelnik Obdelnik(TBod ref, double theta, double zadniPresah, double delka, double sirka) {
    return Obdelnik(ref, std::cos(theta), std::sin(theta), zadniPresah, delka, sirka);
}

bool KolizeUsecky(const TScene& scena, TBod a, TBod b) {
    return scena.KolizeUsecky(a, b);
}

TColor BarvaPera(TColor barva) {
    return barva == clWhite || barva == clSilver ? barva : clBlack;
}

TPoint Pixel(TBod b, double meritko) {
    return {NaPixel(b.x, meritko), NaPixel(b.y, meritko)};
}

void VykresliObdelnik(TCanvas& obraz, const TObdelnik& o, double meritko) {
    const std::array<TPoint, 4> pixely{Pixel(o[0], meritko), Pixel(o[1], meritko),
                                       Pixel(o[2], meritko), Pixel(o[3], meritko)};
    obraz.Polygon(pixely);
}

std::optional<TPoziceNaUsecce> PoziceNaUsecce(TBod p1, TBod p2, double d, const char* zprava) {
    const double a = std::hypot(p2.x - p1.x, p2.y - p1.y);
    // The length divides the direction below, so coincident ends must leave here; a null result
    // tells the caller to create no configuration.
    if (a == 0) {
        ShowMessage(zprava);
        return std::nullopt;
    }
    const TBod u{(p2.x - p1.x) / a, (p2.y - p1.y) / a};
    TPoziceNaUsecce vysledek;
    vysledek.smer = SmerVektoru(p2.x - p1.x, p2.y - p1.y);
    // From 3·d on, the two points stay at least d apart. With d = 5, a length of 12 gives the
    // middle at 6 alone, and a length of 20 gives points at 5 and 15.
    if (a < 3 * d) {
        vysledek.prvni = {(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
    } else {
        vysledek.prvni = {p1.x + d * u.x, p1.y + d * u.y};
        vysledek.druha = TBod{p1.x + (a - d) * u.x, p1.y + (a - d) * u.y};
    }
    return vysledek;
}

bool ShodaPolohy(const TKonfigurace& k1, const TKonfigurace& k2, double vzdalenost) {
    return std::hypot(k1.x - k2.x, k1.y - k2.y) < vzdalenost;
}

void VykresliTeleso(TCanvas& obraz, const TObdelnik& o, TColor barva, double meritko) {
    const TZachovejBarvy barvy(obraz);
    obraz.SetPenColor(BarvaPera(barva));
    obraz.SetBrushColor(barva);
    VykresliObdelnik(obraz, o, meritko);
}

} // namespace model_pomoc
