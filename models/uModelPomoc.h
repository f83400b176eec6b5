#pragma once

// Pieces shared by the three models; not part of the models' interface.

#include "uModel.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace model_pomoc {

// A body rectangle: corners in drawing order, rear side first.
using TObdelnik = std::array<TBod, 4>;

// The rectangle of a body with reference point ref and heading theta: from zadniPresah behind
// the reference point to delka − zadniPresah ahead of it, sirka wide.
TObdelnik Obdelnik(TBod ref, double theta, double zadniPresah, double delka, double sirka);

// Tests the four edges in drawing order and stops at the first that crosses the scene.
bool KolizeObdelniku(const TScene& scena, const TObdelnik& o);
bool KolizeUsecky(const TScene& scena, TBod a, TBod b);

// The pen that goes with a brush: white and silver outline themselves, so a white robot erases.
TColor BarvaPera(TColor barva);
TPoint Pixel(TBod b, double meritko);
void VykresliObdelnik(TCanvas& obraz, const TObdelnik& o, double meritko);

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

int IndexAkce(const TSeznamAkci& seznam, const TAkce* a);
// [a, the entry before it, the entry after it], where predchozi and dalsi give those indices
// or −1 when the model has no such neighbour; empty when a is not in seznam.
template <class Predchozi, class Dalsi>
TSeznamAkci SousedniAkceDle(const TSeznamAkci& seznam, const TAkce* a, Predchozi predchozi,
                            Dalsi dalsi) {
    const int i = IndexAkce(seznam, a);
    if (i < 0) {
        return {};
    }
    TSeznamAkci sousede{a};
    const int c = static_cast<int>(seznam.size());
    if (const int p = predchozi(i, c); p >= 0) {
        sousede.push_back(seznam[static_cast<std::size_t>(p)]);
    }
    if (const int n = dalsi(i, c); n >= 0) {
        sousede.push_back(seznam[static_cast<std::size_t>(n)]);
    }
    return sousede;
}

// The indices of a and b in akce (−1 for a missing one, after the message zprava).
std::pair<int, int> IndexyAkci(const TSeznamAkci& akce, const TAkce* a, const TAkce* b,
                               const char* zprava);

// A heading drawn uniformly from (−π, π].
double NahodneNatoceni();
// A position drawn uniformly over the scene rectangle (x first, then y).
TBod NahodnaPozice(const TScene& scena);
// A position in the square of half-side r around stred, strictly inside the scene.
TBod PoziceVOkoli(const TScene& scena, TBod stred, double r);

// The direction of (dx, dy) in (−π, π].
double SmerUsecky(double dx, double dy);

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

// Draws one body rectangle in barva with the pen that goes with it; colours restored.
void VykresliTeleso(TCanvas& obraz, const TObdelnik& o, TColor barva, double meritko);

// Asks the questions in order, each starting with the previous answer ("0" for the first), and
// reads the answers with "." or "," as the decimal separator. Empty when the user cancels.
std::optional<std::vector<double>> ZeptejSeNaUhly(const std::string& titulek,
                                                  const std::vector<std::string>& vyzvy);

inline const std::string vyzvaNatoceni = "Natočení robotu [rad]:";

} // namespace model_pomoc
