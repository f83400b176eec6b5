#include "uFce.h"
#include "uModel.h"
#include "uModelAkce.h"

#include <cmath>

using namespace model_pomoc;

namespace {

// Two groups of 21: forward, then backward; steering from −max to max in steps of max/10, index
// 10 of each group exactly straight. smer −1 gives the reversed list.
std::vector<TAkce> AkceAuta(double smer, double maxNatoceni) {
    std::vector<TAkce> akce;
    for (const double rychlost : {1.0, -1.0}) {
        for (int j = 0; j <= 20; ++j) {
            akce.push_back({smer * rychlost, (j - 10) * (maxNatoceni / 10)});
        }
    }
    return akce;
}

} // namespace

// Forward action j and backward action 20 − j turn the heading alike.
TAuto::TAuto(const TRozmeryAuta& r)
    : TModelJednohoTelesa(AkceAuta(1, r.maxNatoceni), AkceAuta(-1, r.maxNatoceni),
                          {r.zadniPresah, r.delka, r.sirka, r.rozvor}, "TAuto"),
      rozvor(r.rozvor) {
    SparujPodleZmeny();
}

double TAuto::ZmenaNatoceni(const TAkce& a, double dt) const {
    return std::tan(a.u2) * a.u1 * dt / rozvor;
}

void TAuto::Krok(TKonfiguraceAuto& w, const TAkce& a, double dt, double cosTheta, double sinTheta,
                 double zmena) const {
    w.x += cosTheta * a.u1 * dt;
    w.y += sinTheta * a.u1 * dt;
    w.natoceni = SoucetUhlu(w.natoceni, zmena);
}

double TAuto::PosunKroku(const TAkce& a, double dt) const {
    return std::fabs(a.u1) * dt;
}

// Forward and backward actions are never neighbours.
TSousedniAkce TAuto::SousedniAkceDo(const TSeznamAkci& seznam, const TAkce* a) const {
    return SousedniAkceDle(
        seznam, a, [](int i, int) { return i > 0 && i != 21 ? i - 1 : -1; },
        [](int i, int c) { return i < c - 1 && i != 20 ? i + 1 : -1; });
}

int TAuto::VzdalenostAkci(const TAkce* a, const TAkce* b) const {
    const auto [i, j] = IndexyAkci(akce, a, b, "Chyba v TAuto.VzdalenostAkci");
    if ((i <= 20 && j >= 21) || (j <= 20 && i >= 21)) {
        return 21;
    }
    return std::abs(i - j);
}

double TAuto::DelkaAkce(const TAkce& a) const {
    return std::fabs(a.u1);
}
