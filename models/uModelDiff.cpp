#include "uFce.h"
#include "uModel.h"
#include "uModelPomoc.h"

#include <cmath>

using namespace model_pomoc;

namespace {

const TKonfiguraceDiff& Diff(const TKonfigurace& k) {
    return static_cast<const TKonfiguraceDiff&>(k);
}

// Wheel-speed pairs once around the border of the square [−1, 1]²; smer −1 reverses both.
std::vector<TAkce> AkceDiff(double smer) {
    const double kruh[8][2] = {{1, 1},   {1, 0},  {1, -1}, {0, -1},
                               {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}};
    std::vector<TAkce> akce;
    for (const auto& kola : kruh) {
        akce.push_back({smer * kola[0], smer * kola[1]});
    }
    return akce;
}

} // namespace

TDiff::TDiff() : TModel(AkceDiff(1), AkceDiff(-1)) {}

bool TDiff::KolizeDiff(const TScene& scena, const TKonfiguraceDiff& k) const {
    return KolizeObdelniku(scena, Obdelnik({k.x, k.y}, k.natoceni, zadniPresah, delka, sirka));
}

void TDiff::Vykresli(TCanvas& obraz, const TKonfigurace& k, TColor barva, double meritko) const {
    const TKonfiguraceDiff& a = Diff(k);
    VykresliTeleso(obraz, Obdelnik({a.x, a.y}, a.natoceni, zadniPresah, delka, sirka), barva,
                   meritko);
}

bool TDiff::Kolize(const TScene& scena, const TKonfigurace& k) const {
    return KolizeDiff(scena, Diff(k));
}

std::unique_ptr<TKonfigurace> TDiff::ZadejKonfiguraci(const std::string& titulek, double x,
                                                      double y) const {
    const auto uhly = ZeptejSeNaUhly(titulek, {vyzvaNatoceni});
    if (!uhly) {
        return nullptr;
    }
    return std::make_unique<TKonfiguraceDiff>(x, y, (*uhly)[0]);
}

std::unique_ptr<TKonfigurace> TDiff::ProvedAkci(const TAkce& a, const TKonfigurace& k,
                                                const TScene* scena, bool& kolize, int doba) const {
    const double r = polomerKola;
    const auto krok = [&](TKonfiguraceDiff& w, double dt) {
        const double theta = w.natoceni;
        w.x += std::cos(theta) * (a.u1 + a.u2) * dt * r / 2;
        w.y += std::sin(theta) * (a.u1 + a.u2) * dt * r / 2;
        w.natoceni = SoucetUhlu(theta, (a.u1 - a.u2) * dt * r / rozchod);
    };
    const auto koliduje = [this](const TScene& s, const TKonfiguraceDiff& w) {
        return KolizeDiff(s, w);
    };
    return std::make_unique<TKonfiguraceDiff>(
        Integruj(Diff(k), doba, scena, kolize, krok, koliduje));
}

std::unique_ptr<TKonfigurace> TDiff::NahodnaKonfigurace(const TScene& scena) const {
    const TBod p = NahodnaPozice(scena);
    return std::make_unique<TKonfiguraceDiff>(p.x, p.y, NahodneNatoceni());
}

std::unique_ptr<TKonfigurace>
TDiff::NahodnaKonfiguraceVOkoli(const TScene& scena, const TKonfigurace& stred, double r) const {
    const TBod p = PoziceVOkoli(scena, {stred.x, stred.y}, r);
    return std::make_unique<TKonfiguraceDiff>(p.x, p.y, NahodneNatoceni());
}

double TDiff::Vzdalenost(const TKonfigurace& k1, const TKonfigurace& k2) const {
    const double dx = k1.x - k2.x;
    const double dy = k1.y - k2.y;
    const double dfi = rozchod * RozdilUhlu(Diff(k1).natoceni, Diff(k2).natoceni);
    return std::sqrt(dx * dx + dy * dy + dfi * dfi);
}

// The actions form a ring: every one has two neighbours.
TSeznamAkci TDiff::SousedniAkce(const TSeznamAkci& seznam, const TAkce* a) const {
    return SousedniAkceDle(
        seznam, a, [](int i, int c) { return i > 0 ? i - 1 : c - 1; },
        [](int i, int c) { return i < c - 1 ? i + 1 : 0; });
}

int TDiff::VzdalenostAkci(const TAkce* a, const TAkce* b) const {
    const auto [i, j] = IndexyAkci(akce, a, b, "Chyba v TDiff.VzdalenostAkci");
    const int d = std::abs(i - j);
    return d <= 4 ? d : 8 - d;
}

double TDiff::DelkaAkce(const TAkce& a) const {
    return std::fabs((a.u1 + a.u2) / 2);
}

bool TDiff::ShodaKonfiguraci(const TKonfigurace& k1, const TKonfigurace& k2, double vzdalenost,
                             double uhel, bool) const {
    return ShodaPolohy(k1, k2, vzdalenost) &&
           UhlovaVzdalenost(Diff(k1).natoceni, Diff(k2).natoceni) < uhel;
}

void TDiff::NovaKonfiguraceUsecka(const TKonfigurace& p1, const TKonfigurace& p2, double d,
                                  std::unique_ptr<TKonfigurace>& prvni,
                                  std::unique_ptr<TKonfigurace>& druha) const {
    KonfiguraceNaUsecce(
        p1, p2, d, "chyba v TDiff.NovaKonfiguraceUsecka", prvni, druha,
        [](TBod p, double smer) { return std::make_unique<TKonfiguraceDiff>(p.x, p.y, smer); });
}

std::unique_ptr<TKonfigurace> TDiff::KopieKonfigurace(const TKonfigurace& k) const {
    return std::make_unique<TKonfiguraceDiff>(Diff(k));
}

double TDiff::NatoceniKonfigurace(const TKonfigurace& k) const {
    return Diff(k).natoceni;
}
