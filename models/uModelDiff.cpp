/*
 * Models a robot driven by two wheel speeds, u1 and u2: their sum moves it along its heading,
 * their difference turns it. The constructor hands the base the actions and their reversed twins.
 * The base's integration loop then calls back ZmenaNatoceni, PosunKroku and Krok.
 */
#include "uFce.h"
#include "uModel.h"
#include "uModelAkce.h"

#include <cmath>

using namespace model_pomoc;

namespace {

// Wheel-speed pairs once around the border of the square [−1, 1]²; smer −1 reverses both.
std::vector<TAkce> AkceDiff(double smer) {
    // The order matters: an action's index is its place on the ring for SousedniAkceDo and
    // VzdalenostAkci.
    const double kruh[8][2] = {{1, 1},   {1, 0},  {1, -1}, {0, -1},
                               {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}};
    std::vector<TAkce> akce;
    for (const auto& kola : kruh) {
        akce.push_back({smer * kola[0], smer * kola[1]});
    }
    return akce;
}

} // namespace

TDiff::TDiff(const TRozmeryDiff& r)
    : TModelJednohoTelesa(AkceDiff(1), AkceDiff(-1), {r.delka / 2, r.delka, r.sirka, r.rozchod},
                          "TDiff"),
      rozchod(r.rozchod) {
    // Has to wait for rozchod, which ZmenaNatoceni divides by.
    SparujPodleZmeny();
}

double TDiff::ZmenaNatoceni(const TAkce& a, double dt) const {
    return (a.u1 - a.u2) * dt * polomerKola / rozchod;
}

void TDiff::Krok(TKonfiguraceDiff& w, const TAkce& a, double dt, double cosTheta, double sinTheta,
                 double zmena) const {
    const double r = polomerKola;
    w.x += cosTheta * (a.u1 + a.u2) * dt * r / 2;
    w.y += sinTheta * (a.u1 + a.u2) * dt * r / 2;
    w.natoceni = SoucetUhlu(w.natoceni, zmena);
}

double TDiff::PosunKroku(const TAkce& a, double dt) const {
    return std::fabs(a.u1 + a.u2) * dt * polomerKola / 2;
}

// The actions form a ring: every one has two neighbours.
TSousedniAkce TDiff::SousedniAkceDo(const TSeznamAkci& seznam, const TAkce* a) const {
    return SousedniAkceDle(
        seznam, a, [](int i, int c) { return i > 0 ? i - 1 : c - 1; },
        [](int i, int c) { return i < c - 1 ? i + 1 : 0; });
}

int TDiff::VzdalenostAkci(const TAkce* a, const TAkce* b) const {
    const auto [i, j] = IndexyAkci(akce, a, b, "Chyba v TDiff.VzdalenostAkci");
    const int d = std::abs(i - j);
    // The shorter way round the ring of 8: indices 1 and 7 differ by 6, so their distance is 2.
    return d <= 4 ? d : 8 - d;
}

double TDiff::DelkaAkce(const TAkce& a) const {
    return std::fabs((a.u1 + a.u2) / 2);
}
