#include "uFce.h"
#include "uModel.h"
#include "uModelPomoc.h"

#include <cmath>
#include <numbers>

using namespace model_pomoc;

namespace {

const TKonfiguraceAuto& Auto(const TKonfigurace& k) {
    return static_cast<const TKonfiguraceAuto&>(k);
}

// Two groups of 21: forward, then backward; steering from −π/4 to π/4 in steps of π/40, index
// 10 of each group exactly straight.
std::vector<TAkce> AkceAuta(double smer) {
    std::vector<TAkce> akce;
    for (const double rychlost : {1.0, -1.0}) {
        for (int j = 0; j <= 20; ++j) {
            akce.push_back({smer * rychlost, (j - 10) * (std::numbers::pi / 40)});
        }
    }
    return akce;
}

} // namespace

TAuto::TAuto() : TModel(AkceAuta(1), AkceAuta(-1)) {}

bool TAuto::KolizeAuta(const TScene& scena, const TKonfiguraceAuto& k) const {
    return KolizeObdelniku(scena, Obdelnik({k.x, k.y}, k.natoceni, zadniPresah, delka, sirka));
}

void TAuto::Vykresli(TCanvas& obraz, const TKonfigurace& k, TColor barva, double meritko) const {
    const TKonfiguraceAuto& a = Auto(k);
    VykresliTeleso(obraz, Obdelnik({a.x, a.y}, a.natoceni, zadniPresah, delka, sirka), barva,
                   meritko);
}

bool TAuto::Kolize(const TScene& scena, const TKonfigurace& k) const {
    return KolizeAuta(scena, Auto(k));
}

std::unique_ptr<TKonfigurace> TAuto::ZadejKonfiguraci(const std::string& titulek, double x,
                                                      double y) const {
    const auto uhly = ZeptejSeNaUhly(titulek, {vyzvaNatoceni});
    if (!uhly) {
        return nullptr;
    }
    return std::make_unique<TKonfiguraceAuto>(x, y, (*uhly)[0]);
}

std::unique_ptr<TKonfigurace> TAuto::ProvedAkci(const TAkce& a, const TKonfigurace& k,
                                                const TScene* scena, bool& kolize, int doba) const {
    const auto krok = [&](TKonfiguraceAuto& w, double dt) {
        const double theta = w.natoceni;
        w.x += std::cos(theta) * a.u1 * dt;
        w.y += std::sin(theta) * a.u1 * dt;
        w.natoceni = SoucetUhlu(theta, std::tan(a.u2) * a.u1 * dt / rozvor);
    };
    const auto koliduje = [this](const TScene& s, const TKonfiguraceAuto& w) {
        return KolizeAuta(s, w);
    };
    return std::make_unique<TKonfiguraceAuto>(
        Integruj(Auto(k), doba, scena, kolize, krok, koliduje));
}

std::unique_ptr<TKonfigurace> TAuto::NahodnaKonfigurace(const TScene& scena) const {
    const TBod p = NahodnaPozice(scena);
    return std::make_unique<TKonfiguraceAuto>(p.x, p.y, NahodneNatoceni());
}

std::unique_ptr<TKonfigurace>
TAuto::NahodnaKonfiguraceVOkoli(const TScene& scena, const TKonfigurace& stred, double r) const {
    const TBod p = PoziceVOkoli(scena, {stred.x, stred.y}, r);
    return std::make_unique<TKonfiguraceAuto>(p.x, p.y, NahodneNatoceni());
}

double TAuto::Vzdalenost(const TKonfigurace& k1, const TKonfigurace& k2) const {
    const double dx = k1.x - k2.x;
    const double dy = k1.y - k2.y;
    const double dfi = rozvor * RozdilUhlu(Auto(k1).natoceni, Auto(k2).natoceni);
    return std::sqrt(dx * dx + dy * dy + dfi * dfi);
}

// Forward and backward actions are never neighbours.
TSeznamAkci TAuto::SousedniAkce(const TSeznamAkci& seznam, const TAkce* a) const {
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

bool TAuto::ShodaKonfiguraci(const TKonfigurace& k1, const TKonfigurace& k2, double vzdalenost,
                             double uhel, bool) const {
    return ShodaPolohy(k1, k2, vzdalenost) &&
           UhlovaVzdalenost(Auto(k1).natoceni, Auto(k2).natoceni) < uhel;
}

void TAuto::NovaKonfiguraceUsecka(const TKonfigurace& p1, const TKonfigurace& p2, double d,
                                  std::unique_ptr<TKonfigurace>& prvni,
                                  std::unique_ptr<TKonfigurace>& druha) const {
    KonfiguraceNaUsecce(
        p1, p2, d, "chyba v TAuto.NovaKonfiguraceUsecka", prvni, druha,
        [](TBod p, double smer) { return std::make_unique<TKonfiguraceAuto>(p.x, p.y, smer); });
}

std::unique_ptr<TKonfigurace> TAuto::KopieKonfigurace(const TKonfigurace& k) const {
    return std::make_unique<TKonfiguraceAuto>(Auto(k));
}

double TAuto::NatoceniKonfigurace(const TKonfigurace& k) const {
    return Auto(k).natoceni;
}
