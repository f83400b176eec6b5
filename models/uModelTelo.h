#pragma once

// The robot's body shared by the three models: rectangles, their collisions and drawing, the
// integration loop, configurations placed on a segment. Not part of the models' interface.

#include "uModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace model_pomoc {

// The rectangle of a body with reference point ref and heading theta: from zadniPresah behind
// the reference point to delka − zadniPresah ahead of it, sirka wide.
TObdelnik Obdelnik(TBod ref, double theta, double zadniPresah, double delka, double sirka);
// The same from the cosine and sine of the heading. Inline: every step's collision test builds one.
inline TObdelnik Obdelnik(TBod ref, double c, double s, double zadniPresah, double delka,
                          double sirka) {
    const TBod zadni{ref.x - zadniPresah * c, ref.y - zadniPresah * s};
    const TBod predni{ref.x + (delka - zadniPresah) * c, ref.y + (delka - zadniPresah) * s};
    const TBod n{sirka / 2 * s, -(sirka / 2) * c};
    return {{{zadni.x + n.x, zadni.y + n.y},
             {zadni.x - n.x, zadni.y - n.y},
             {predni.x - n.x, predni.y - n.y},
             {predni.x + n.x, predni.y + n.y}}};
}

// How far a point of that rectangle lies from its reference point at most, whatever the heading:
// the distance of its farthest corner, which bounds either axis too.
inline double DosahObdelniku(double zadniPresah, double delka, double sirka) {
    return std::hypot(std::max(std::fabs(zadniPresah), std::fabs(delka - zadniPresah)), sirka / 2);
}

// A reach from p with the margin that keeps the rules built on it exact: far above the rounding
// of the corners computed from a cosine and a sine, and of the steps summed over an integration.
inline double DosahSRezervou(TBod p, double dosah) {
    return dosah + 1e-9 * (1 + std::fabs(p.x) + std::fabs(p.y) + dosah);
}

// Whether no outline within dosah of p can collide, as the scene's cells of free reach show it
// without a look at the heading; false when they cannot tell.
inline bool VolnyDosahBunek(const TScene& scena, TBod p, double dosah) {
    return scena.VolnaOblastBunek(p, DosahSRezervou(p, dosah));
}

// Whether one of the four edges crosses the scene (PocetKolizi != 0 for it).
inline bool KolizeObdelniku(const TScene& scena, const TObdelnik& o) {
    return scena.KolizeObrysu(o);
}
bool KolizeUsecky(const TScene& scena, TBod a, TBod b);

// The pen that goes with a brush: white and silver outline themselves, so a white robot erases.
TColor BarvaPera(TColor barva);
TPoint Pixel(TBod b, double meritko);
void VykresliObdelnik(TCanvas& obraz, const TObdelnik& o, double meritko);
// Draws one body rectangle in barva with the pen that goes with it; colours restored.
void VykresliTeleso(TCanvas& obraz, const TObdelnik& o, TColor barva, double meritko);

// The integration loop of ProvedAkci: 2·doba steps of dt = 0.5, each from the values before it.
// With kolize set on entry (and a scene given) every step's configuration is tested; the loop
// never stops early, so the end configuration does not depend on the test.
template <class K, class Krok, class Test>
K Integruj(const K& k, int doba, const TScene* scena, bool& kolize, Krok krok, Test koliduje) {
    const bool testovat = kolize && scena != nullptr;
    bool vysledek = false;
    K w = k;
    for (int i = 0; i < 2 * doba; ++i) {
        krok(w, 0.5);
        // Once a step has collided, testing the later ones cannot change the answer.
        if (testovat && !vysledek && koliduje(*scena, w)) {
            vysledek = true;
        }
    }
    kolize = vysledek;
    return w;
}

// NovaKonfiguraceUsecka for every model: the midpoint alone when the segment is shorter than 3·d,
// otherwise the points at d from each end; vytvor(point, heading) makes a configuration of the
// model. A segment without length shows zprava and yields none.
struct TPoziceNaUsecce {
    TBod prvni;
    std::optional<TBod> druha;
    double smer = 0;
};
std::optional<TPoziceNaUsecce> PoziceNaUsecce(TBod p1, TBod p2, double d, const char* zprava);

template <class Vytvor>
void KonfiguraceNaUsecce(const TKonfigurace& p1, const TKonfigurace& p2, double d,
                         const char* zprava, std::unique_ptr<TKonfigurace>& prvni,
                         std::unique_ptr<TKonfigurace>& druha, Vytvor vytvor) {
    prvni.reset();
    druha.reset();
    const auto pozice = PoziceNaUsecce({p1.x, p1.y}, {p2.x, p2.y}, d, zprava);
    if (!pozice) {
        return;
    }
    prvni = vytvor(pozice->prvni, pozice->smer);
    if (pozice->druha) {
        druha = vytvor(*pozice->druha, pozice->smer);
    }
}

// Positions closer than vzdalenost (strictly).
bool ShodaPolohy(const TKonfigurace& k1, const TKonfigurace& k2, double vzdalenost);

} // namespace model_pomoc
