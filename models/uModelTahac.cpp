#include "uFce.h"
#include "uModel.h"
#include "uModelAkce.h"
#include "uModelDotaz.h"
#include "uModelNahoda.h"
#include "uModelTelo.h"

#include <algorithm>
#include <cmath>

using namespace model_pomoc;

namespace {

// Unchecked cast: k must come from this model, or the behaviour is undefined.
const TKonfiguraceTahac& Tahac(const TKonfigurace& k) {
    return static_cast<const TKonfiguraceTahac&>(k);
}

// The car's forward group; smer −1 gives the reversed list.
std::vector<TAkce> AkceTahace(double smer, double maxNatoceni) {
    std::vector<TAkce> akce;
    for (int j = 0; j <= 20; ++j) {
        akce.push_back({smer, (j - 10) * (maxNatoceni / 10)});
    }
    return akce;
}

// In radians, roughly 80 degrees.
constexpr double mezZalomeni = 1.4;

// The jack-knife angle between two hitched vehicles: the signed wrapped difference, in size.
double Zalomeni(double a, double b) {
    // Wrapping matters near ±π: headings 3 and −3 are about 0.28 apart, not 6.
    return std::fabs(RozdilUhlu(a, b));
}

// The cosine and sine of a heading, taken once for every point and body that follows it.
struct TSmer {
    explicit TSmer(double uhel) : c(std::cos(uhel)), s(std::sin(uhel)) {}
    double c;
    double s;
};

TBod Posun(TBod p, double delka, TSmer smer) {
    return {p.x + delka * smer.c, p.y + delka * smer.s};
}

// The points and bodies that follow from a configuration.
struct TTahacTvar {
    // P is the tractor's reference point, A1 and A2 those of the trailers, and F1 and F2 the
    // middles of the trailers' front edges.
    TBod P, A1, A2, F1, F2;
    TObdelnik tahac, prives1, prives2;
};

TTahacTvar Tvar(const TTahac& m, const TKonfiguraceTahac& k) {
    const TSmer smer(k.natoceni);
    const TSmer smer1(k.natoceniPrivesu1);
    const TSmer smer2(k.natoceniPrivesu2);
    TTahacTvar t;
    t.P = {k.x, k.y};
    t.A1 = Posun(t.P, -m.delkaOje1, smer1);
    t.A2 = Posun(t.A1, -m.delkaOje2, smer2);
    const double predekPrivesu = m.delkaPrivesu - m.zadniPresahPrivesu;
    t.F1 = Posun(t.A1, predekPrivesu, smer1);
    t.F2 = Posun(t.A2, predekPrivesu, smer2);
    t.tahac = Obdelnik(t.P, smer.c, smer.s, m.zadniPresah, m.delka, m.sirka);
    t.prives1 =
        Obdelnik(t.A1, smer1.c, smer1.s, m.zadniPresahPrivesu, m.delkaPrivesu, m.sirkaPrivesu);
    t.prives2 =
        Obdelnik(t.A2, smer2.c, smer2.s, m.zadniPresahPrivesu, m.delkaPrivesu, m.sirkaPrivesu);
    return t;
}

// A vehicle hitched to the one in front of it turned beyond the limit.
bool Zalomeny(const TKonfiguraceTahac& k) {
    return Zalomeni(k.natoceni, k.natoceniPrivesu1) > mezZalomeni ||
           Zalomeni(k.natoceniPrivesu1, k.natoceniPrivesu2) > mezZalomeni;
}

} // namespace

TTahac::TTahac(const TRozmeryTahace& r)
    : TModel(AkceTahace(1, r.maxNatoceni), AkceTahace(-1, r.maxNatoceni)), rozvor(r.rozvor),
      delkaOje1(r.delkaOje1), delkaOje2(r.delkaOje2), zadniPresah(r.zadniPresah), delka(r.delka),
      sirka(r.sirka), zadniPresahPrivesu(r.zadniPresahPrivesu), delkaPrivesu(r.delkaPrivesu),
      sirkaPrivesu(r.sirkaPrivesu), dosah_(DosahTahace()),
      dosahTahace_(DosahObdelniku(zadniPresah, delka, sirka)),
      dosahPrivesu1_(std::max(DosahObdelniku(zadniPresahPrivesu, delkaPrivesu, sirkaPrivesu),
                              std::fabs(delkaOje1))),
      dosahPrivesu2_(std::max(DosahObdelniku(zadniPresahPrivesu, delkaPrivesu, sirkaPrivesu),
                              std::fabs(delkaOje2))) {}

// The jack-knife limits first; then a robot in open space needs neither the cosines and sines of
// its headings nor its shape, and each vehicle in open space (a trailer with the drawbar that pulls
// it) neither its outline nor those of the vehicles behind it. Its points and bodies are those of
// Tvar, computed as there.
bool TTahac::KolizeTahace(const TScene& scena, const TKonfiguraceTahac& k) const {
    if (Zalomeny(k)) {
        return true;
    }
    const TBod P{k.x, k.y};
    if (VolnyDosahBunek(scena, P, dosah_)) {
        return false;
    }
    if (!VolnyDosahBunek(scena, P, dosahTahace_)) {
        const TSmer smer(k.natoceni);
        if (KolizeObdelniku(scena, Obdelnik(P, smer.c, smer.s, zadniPresah, delka, sirka))) {
            return true;
        }
    }
    const double predekPrivesu = delkaPrivesu - zadniPresahPrivesu;
    const auto prives = [&](TBod A, TSmer s, TBod oj1, double dosah) {
        if (VolnyDosahBunek(scena, A, dosah)) {
            return false;
        }
        return KolizeObdelniku(
                   scena, Obdelnik(A, s.c, s.s, zadniPresahPrivesu, delkaPrivesu, sirkaPrivesu)) ||
               KolizeUsecky(scena, oj1, Posun(A, predekPrivesu, s));
    };
    const TSmer smer1(k.natoceniPrivesu1);
    const TBod A1 = Posun(P, -delkaOje1, smer1);
    if (prives(A1, smer1, P, dosahPrivesu1_)) {
        return true;
    }
    const TSmer smer2(k.natoceniPrivesu2);
    return prives(Posun(A1, -delkaOje2, smer2), smer2, A1, dosahPrivesu2_);
}

// Every point of the robot lies within the tractor's rectangle's reach from the reference point,
// or within the drawbars and a trailer's rectangle's reach (the drawbars end on the trailers' axes
// and fronts).
double TTahac::DosahTahace() const {
    const double prives = DosahObdelniku(zadniPresahPrivesu, delkaPrivesu, sirkaPrivesu);
    const double oje = std::fabs(delkaOje1);
    return std::max({DosahObdelniku(zadniPresah, delka, sirka), oje + prives,
                     oje + std::fabs(delkaOje2) + prives});
}

// A step moves the reference point by |u1|·dt at most.
bool TTahac::VolnyDosah(const TScene& scena, const TKonfiguraceTahac& k, const TAkce& a,
                        int doba) const {
    const double r = DosahSRezervou({k.x, k.y}, 2 * doba * std::fabs(a.u1) * 0.5 + dosah_);
    return scena.VolnaOblast({k.x - r, k.y - r, k.x + r, k.y + r});
}

void TTahac::Vykresli(TCanvas& obraz, const TKonfigurace& k, TColor barva, double meritko) const {
    const TTahacTvar t = Tvar(*this, Tahac(k));
    const TZachovejBarvy barvy(obraz);
    obraz.SetPenColor(BarvaPera(barva));
    obraz.SetBrushColor(barva);
    // The drawbars go first, so the filled bodies drawn afterwards cover the part that runs under
    // the tractor to P.
    for (const auto& [od, k2] : {std::pair{t.F1, t.P}, std::pair{t.A1, t.F2}}) {
        const TPoint a = Pixel(od, meritko);
        const TPoint b = Pixel(k2, meritko);
        obraz.MoveTo(a.x, a.y);
        obraz.LineTo(b.x, b.y);
    }
    VykresliObdelnik(obraz, t.tahac, meritko);
    VykresliObdelnik(obraz, t.prives1, meritko);
    VykresliObdelnik(obraz, t.prives2, meritko);
}

bool TTahac::Kolize(const TScene& scena, const TKonfigurace& k) const {
    return KolizeTahace(scena, Tahac(k));
}

std::unique_ptr<TKonfigurace> TTahac::ZadejKonfiguraci(const std::string& titulek, double x,
                                                       double y) const {
    const auto uhly = ZeptejSeNaUhly(
        titulek, {vyzvaNatoceni, "Natočení přívěsu 1 [rad]:", "Natočení přívěsu 2 [rad]:"});
    if (!uhly) {
        return nullptr;
    }
    // The answers keep the order of the questions: tractor, first trailer, second trailer.
    return std::make_unique<TKonfiguraceTahac>(x, y, (*uhly)[0], (*uhly)[1], (*uhly)[2]);
}

void TTahac::ProvedAkciDo(const TAkce& a, const TKonfigurace& k, const TScene* scena, bool& kolize,
                          int doba, TKonfigurace& vysledek) const {
    // The tractor's heading change is the same in every step of the action.
    constexpr double krokDt = 0.5;
    const double zmena = std::tan(a.u2) * a.u1 * krokDt / rozvor;
    const auto krok = [&](TKonfiguraceTahac& w, double dt) {
        const double theta = w.natoceni;
        const double theta1 = w.natoceniPrivesu1;
        const double theta2 = w.natoceniPrivesu2;
        const double v = a.u1;
        w.x += std::cos(theta) * v * dt;
        w.y += std::sin(theta) * v * dt;
        w.natoceni = SoucetUhlu(theta, zmena);
        const double ohyb1 = RozdilUhlu(theta, theta1);
        w.natoceniPrivesu1 = SoucetUhlu(theta1, std::sin(ohyb1) * v * dt / delkaOje1);
        w.natoceniPrivesu2 = SoucetUhlu(
            theta2, std::cos(ohyb1) * std::sin(RozdilUhlu(theta1, theta2)) * v * dt / delkaOje2);
    };
    const bool volno = kolize && scena != nullptr && VolnyDosah(*scena, Tahac(k), a, doba);
    const auto koliduje = [this, volno](const TScene& s, const TKonfiguraceTahac& w) {
        return volno ? Zalomeny(w) : KolizeTahace(s, w);
    };
    static_cast<TKonfiguraceTahac&>(vysledek) =
        Integruj(Tahac(k), doba, scena, kolize, krok, koliduje);
}

TKonfiguraceTahac TTahac::NahodnaNatoceni(TBod pozice, TGenerator& g) const {
    TKonfiguraceTahac k(pozice.x, pozice.y, 0, 0, 0);
    do {
        k.natoceni = NahodneNatoceni(g);
        k.natoceniPrivesu1 = NahodneNatoceni(g);
        k.natoceniPrivesu2 = NahodneNatoceni(g);
    } while (!(std::fabs(k.natoceni - k.natoceniPrivesu1) < mezZalomeni &&
               std::fabs(k.natoceniPrivesu1 - k.natoceniPrivesu2) < mezZalomeni));
    return k;
}

std::unique_ptr<TKonfigurace> TTahac::NahodnaKonfigurace(const TScene& scena, TGenerator& g) const {
    return std::make_unique<TKonfiguraceTahac>(NahodnaNatoceni(NahodnaPozice(scena, g), g));
}

std::unique_ptr<TKonfigurace> TTahac::NahodnaKonfiguraceVOkoli(const TScene& scena,
                                                               const TKonfigurace& stred, double r,
                                                               TGenerator& g) const {
    return std::make_unique<TKonfiguraceTahac>(
        NahodnaNatoceni(PoziceVOkoli(scena, {stred.x, stred.y}, r, g), g));
}

// The headings must be drawn whatever the position (how many draws they take depends on their
// values); the distance is taken only for a position within the radius.
void TTahac::NahodnaKonfiguraceBlizko(const TScene& scena, const TKonfigurace& cil, double polomer,
                                      int opakovani, TKonfigurace& vysledek, TGenerator& g) const {
    const TMezOblasti mez(polomer);
    auto& s = static_cast<TKonfiguraceTahac&>(vysledek);
    for (int i = 0;; ++i) {
        s = NahodnaNatoceni(NahodnaPozice(scena, g), g);
        const double dx = s.x - cil.x;
        const double dy = s.y - cil.y;
        if (i == opakovani ||
            (!mez.Mimo(dx * dx + dy * dy) && !(TTahac::Vzdalenost(s, cil) > polomer))) {
            return;
        }
    }
}

double TTahac::Vzdalenost(const TKonfigurace& k1, const TKonfigurace& k2) const {
    const TKonfiguraceTahac& a = Tahac(k1);
    const TKonfiguraceTahac& b = Tahac(k2);
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    const double d0 = RozdilUhlu(a.natoceni, b.natoceni);
    const double d1 = RozdilUhlu(a.natoceniPrivesu1, b.natoceniPrivesu1);
    const double d2 = RozdilUhlu(a.natoceniPrivesu2, b.natoceniPrivesu2);
    // rozvor turns angles into lengths: at the same position, with rozvor 2 and one heading off by
    // 1.5, the distance is 3.
    return std::sqrt(dx * dx + dy * dy + rozvor * rozvor * (d0 * d0 + d1 * d1 + d2 * d2));
}

// Bounded by the ends of the list.
TSousedniAkce TTahac::SousedniAkceDo(const TSeznamAkci& seznam, const TAkce* a) const {
    // The list does not wrap, since its ends are the opposite extremes of steering. Index 0 has no
    // predecessor and index 20 no successor.
    return SousedniAkceDle(
        seznam, a, [](int i, int) { return i > 0 ? i - 1 : -1; },
        [](int i, int c) { return i < c - 1 ? i + 1 : -1; });
}

int TTahac::VzdalenostAkci(const TAkce* a, const TAkce* b) const {
    const auto [i, j] = IndexyAkci(akce, a, b, "Chyba v TAuto.VzdalenostAkci");
    return std::abs(i - j);
}

double TTahac::DelkaAkce(const TAkce& a) const {
    return std::fabs(a.u1);
}

// The trailers get a wider tolerance unless presne asks for the same one as the tractor.
bool TTahac::ShodaKonfiguraci(const TKonfigurace& k1, const TKonfigurace& k2, double vzdalenost,
                              double uhel, bool presne) const {
    const TKonfiguraceTahac& a = Tahac(k1);
    const TKonfiguraceTahac& b = Tahac(k2);
    // For uhel 0.1 the limits are 0.1, 0.2 and 0.3 from front to back, or 0.1 throughout with
    // presne.
    const double uhel1 = presne ? uhel : 2 * uhel;
    const double uhel2 = presne ? uhel : 3 * uhel;
    return ShodaPolohy(a, b, vzdalenost) && UhlovaVzdalenost(a.natoceni, b.natoceni) < uhel &&
           UhlovaVzdalenost(a.natoceniPrivesu1, b.natoceniPrivesu1) < uhel1 &&
           UhlovaVzdalenost(a.natoceniPrivesu2, b.natoceniPrivesu2) < uhel2;
}

void TTahac::NovaKonfiguraceUsecka(const TKonfigurace& p1, const TKonfigurace& p2, double d,
                                   std::unique_ptr<TKonfigurace>& prvni,
                                   std::unique_ptr<TKonfigurace>& druha) const {
    KonfiguraceNaUsecce(p1, p2, d, "chyba v TTahac.NovaKonfiguraceUsecka", prvni, druha,
                        [](TBod p, double smer) {
                            // One heading for all three vehicles puts the trailers straight behind
                            // the tractor, so neither joint is bent.
                            return std::make_unique<TKonfiguraceTahac>(p.x, p.y, smer, smer, smer);
                        });
}

std::unique_ptr<TKonfigurace> TTahac::KopieKonfigurace(const TKonfigurace& k) const {
    return std::make_unique<TKonfiguraceTahac>(Tahac(k));
}

double TTahac::NatoceniKonfigurace(const TKonfigurace& k) const {
    return Tahac(k).natoceni;
}

TObrys TTahac::Obrys(const TKonfigurace& k) const {
    const TTahacTvar t = Tvar(*this, Tahac(k));
    TObrys obrys;
    obrys.telesa = {t.tahac, t.prives1, t.prives2};
    obrys.pocetTeles = 3;
    // The same two segments that KolizeTahace tests and Vykresli draws; a change to one belongs in
    // all three.
    obrys.oje = {{{t.F1, t.P}, {t.A1, t.F2}}};
    obrys.pocetOji = 2;
    return obrys;
}
