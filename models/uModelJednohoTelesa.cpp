/*
 * Implements what robots made of one rigid rectangle share, for a configuration type K: simulating
 * actions, collision tests, random sampling, distance and drawing. The derived model supplies the
 * motion through ZmenaNatoceni, PosunKroku and Krok. ProvedAkciDo and ProvedDvojiciDo pack one or
 * two actions and hand them to Integruj, which does the stepping and the tests along the way.
 * Configurations arrive as TKonfigurace and are cast to K unchecked, so a caller must pass the
 * type that belongs to the model.
 */
#include "uFce.h"
#include "uModel.h"
#include "uModelDotaz.h"
#include "uModelNahoda.h"
#include "uModelTelo.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

using namespace model_pomoc;

// dosahTela_ is computed from the members zadniPresah, delka and sirka, and members are
// initialised in declaration order, so those three must stay declared ahead of it.
template <class K>
TModelJednohoTelesa<K>::TModelJednohoTelesa(const std::vector<TAkce>& hodnotyAkci,
                                            const std::vector<TAkce>& hodnotyZpet, TRozmery rozmery,
                                            const char* jmenoTridy)
    : TModel(hodnotyAkci, hodnotyZpet), zadniPresah(rozmery.zadniPresah), delka(rozmery.delka),
      sirka(rozmery.sirka), dosahTela_(DosahObdelniku(zadniPresah, delka, sirka)),
      vahaUhlu_(rozmery.vahaUhlu), jmenoTridy_(jmenoTridy) {}

namespace {

template <class K> const K& Telo(const TKonfigurace& k) {
    return static_cast<const K&>(k);
}

} // namespace

// A body in open space needs neither its heading's cosine and sine nor its rectangle.
template <class K> bool TModelJednohoTelesa<K>::KolizeTela(const TScene& scena, const K& k) const {
    if (VolnyDosahBunek(scena, {k.x, k.y}, dosahTela_)) {
        return false;
    }
    return KolizeObdelniku(scena, Obdelnik({k.x, k.y}, std::cos(k.natoceni), std::sin(k.natoceni),
                                           zadniPresah, delka, sirka));
}

// The caller must pass the cosine and sine of k.natoceni itself. There is no open-space shortcut
// here; Integruj tries one for the whole run before its first step.
template <class K>
bool TModelJednohoTelesa<K>::KolizeTela(const TScene& scena, const K& k, double cosTheta,
                                        double sinTheta) const {
    return KolizeObdelniku(scena,
                           Obdelnik({k.x, k.y}, cosTheta, sinTheta, zadniPresah, delka, sirka));
}

template <class K>
void TModelJednohoTelesa<K>::Vykresli(TCanvas& obraz, const TKonfigurace& k, TColor barva,
                                      double meritko) const {
    const K& t = Telo<K>(k);
    VykresliTeleso(obraz, Obdelnik({t.x, t.y}, t.natoceni, zadniPresah, delka, sirka), barva,
                   meritko);
}

template <class K>
bool TModelJednohoTelesa<K>::Kolize(const TScene& scena, const TKonfigurace& k) const {
    return KolizeTela(scena, Telo<K>(k));
}

template <class K>
std::unique_ptr<TKonfigurace> TModelJednohoTelesa<K>::ZadejKonfiguraci(const std::string& titulek,
                                                                       double x, double y) const {
    const auto uhly = ZeptejSeNaUhly(titulek, {vyzvaNatoceni});
    if (!uhly) {
        return nullptr;
    }
    return std::make_unique<K>(x, y, (*uhly)[0]);
}

// A step moves x and y by PosunKroku at most, the cosine and sine being at most 1 in size.
template <class K>
bool TModelJednohoTelesa<K>::VolnyDosah(const TScene& scena, const K& k,
                                        std::span<const TAkce* const> akce, int doba) const {
    double krok = 0;
    for (const TAkce* a : akce) {
        krok = std::max(krok, PosunKroku(*a, 0.5));
    }
    // Each of the 2·doba steps adds at most krok, the largest shift among the actions, and the
    // body reaches dosahTela_ further. With doba 3, krok 0.5 and dosahTela_ 2 that makes 6 · 0.5 +
    // 2 = 5.
    const double r = DosahSRezervou({k.x, k.y}, 2 * doba * krok + dosahTela_);
    return scena.VolnaOblast({k.x - r, k.y - r, k.x + r, k.y + r});
}

// Advances one or two actions side by side from k. They must share one heading change, because
// only that of akce[0] is computed. On entry kolize[n] asks for action n to be tested; on return
// it tells whether a collision was found, so it is false when no test was asked for or scena is
// null.
template <class K>
void TModelJednohoTelesa<K>::Integruj(std::span<const TAkce* const> akce, const K& k,
                                      const TScene* scena, std::span<bool> kolize, std::span<K> w,
                                      int doba) const {
    // The heading change is the same in every step (and for both actions), and the cosine and
    // sine of a heading serve the collision tests after a step and the next step.
    constexpr double dt = 0.5;
    const double zmena = ZmenaNatoceni(*akce[0], dt);
    std::array<bool, 2> testovat{};
    std::array<bool, 2> srazka{};
    for (std::size_t n = 0; n < akce.size(); ++n) {
        testovat[n] = kolize[n] && scena != nullptr;
        w[n] = k;
    }
    // Open space around the whole run rules out a collision, so the tests are dropped and srazka
    // stays false.
    if ((testovat[0] || testovat[1]) && VolnyDosah(*scena, k, akce, doba)) {
        testovat = {};
    }
    // A straight action keeps its heading bit for bit, and with it the cosine and sine.
    double uhel = k.natoceni;
    double c = std::cos(uhel);
    double s = std::sin(uhel);
    for (int i = 0; i < 2 * doba; ++i) {
        bool dalsi = i + 1 < 2 * doba;
        for (std::size_t n = 0; n < akce.size(); ++n) {
            // Uses the cosine and sine of the heading before the step. The loop runs on after a
            // collision, so the end configuration does not depend on the tests.
            Krok(w[n], *akce[n], dt, c, s, zmena);
            // Once a step has collided, testing the later ones cannot change the answer.
            testovat[n] = testovat[n] && !srazka[n];
            dalsi = dalsi || testovat[n];
        }
        // New values are needed only for another step or a pending test. w[0] speaks for both
        // actions, which start from one heading and add the same zmena.
        if (dalsi &&
            std::bit_cast<std::uint64_t>(w[0].natoceni) != std::bit_cast<std::uint64_t>(uhel)) {
            uhel = w[0].natoceni;
            c = std::cos(uhel);
            s = std::sin(uhel);
        }
        for (std::size_t n = 0; n < akce.size(); ++n) {
            if (testovat[n] && KolizeTela(*scena, w[n], c, s)) {
                srazka[n] = true;
            }
        }
    }
    for (std::size_t n = 0; n < akce.size(); ++n) {
        kolize[n] = srazka[n];
    }
}

template <class K>
void TModelJednohoTelesa<K>::ProvedAkciDo(const TAkce& a, const TKonfigurace& k,
                                          const TScene* scena, bool& kolize, int doba,
                                          TKonfigurace& vysledek) const {
    // The result is built in the local w and written last, so vysledek may be the same object as
    // k.
    const std::array<const TAkce*, 1> akce{&a};
    std::array<bool, 1> kol{kolize};
    std::array<K, 1> w;
    Integruj(akce, Telo<K>(k), scena, kol, w, doba);
    kolize = kol[0];
    static_cast<K&>(vysledek) = w[0];
}

template <class K>
void TModelJednohoTelesa<K>::ProvedDvojiciDo(std::array<int, 2> d, const TKonfigurace& k,
                                             const TScene& scena, int doba, TKonfigurace& va,
                                             bool& ka, TKonfigurace& vb, bool& kb) const {
    // A negative d[1] marks an action without a partner: only va and ka are written, while vb and
    // kb keep their old values.
    if (d[1] < 0) {
        ka = true;
        ProvedAkciDo(*akce[static_cast<std::size_t>(d[0])], k, &scena, ka, doba, va);
        return;
    }
    const std::array<const TAkce*, 2> dvojice{akce[static_cast<std::size_t>(d[0])],
                                              akce[static_cast<std::size_t>(d[1])]};
    std::array<bool, 2> kol{true, true};
    std::array<K, 2> w;
    Integruj(dvojice, Telo<K>(k), &scena, kol, w, doba);
    ka = kol[0];
    kb = kol[1];
    static_cast<K&>(va) = w[0];
    static_cast<K&>(vb) = w[1];
}

// Belongs in the derived constructor's body: ZmenaNatoceni needs the derived model's own
// dimension, not yet set while the base is constructed. The 0.5 matches dt in Integruj, and zmeny
// keeps the order of akce.
template <class K> void TModelJednohoTelesa<K>::SparujPodleZmeny() {
    std::vector<double> zmeny;
    for (const TAkce* a : akce) {
        zmeny.push_back(ZmenaNatoceni(*a, 0.5));
    }
    Sparuj(zmeny);
}

template <class K>
std::unique_ptr<TKonfigurace> TModelJednohoTelesa<K>::NahodnaKonfigurace(const TScene& scena,
                                                                         TGenerator& g) const {
    const TBod p = NahodnaPozice(scena, g);
    return std::make_unique<K>(p.x, p.y, NahodneNatoceni(g));
}

template <class K>
std::unique_ptr<TKonfigurace>
TModelJednohoTelesa<K>::NahodnaKonfiguraceVOkoli(const TScene& scena, const TKonfigurace& stred,
                                                 double r, TGenerator& g) const {
    // r bounds the position only; the heading is drawn from the full circle, whatever that of
    // stred.
    const TBod p = PoziceVOkoli(scena, {stred.x, stred.y}, r, g);
    return std::make_unique<K>(p.x, p.y, NahodneNatoceni(g));
}

// The heading is drawn only for a position within the radius, and the distance taken only then;
// a position surely outside it skips the rest of its draws.
template <class K>
void TModelJednohoTelesa<K>::NahodnaKonfiguraceBlizko(const TScene& scena, const TKonfigurace& cil,
                                                      double polomer, int opakovani,
                                                      TKonfigurace& vysledek, TGenerator& g) const {
    const TMezOblasti mez(polomer);
    K& s = static_cast<K&>(vysledek);
    for (int i = 0;; ++i) {
        // The last attempt is accepted wherever it lands, so opakovani 4 means at most five
        // attempts. vysledek must not be the same object as cil, since it is overwritten before
        // being measured against it.
        const bool posledni = i == opakovani;
        s.x = NahodnaSouradnice(g, scena.sirka);
        const double dx = s.x - cil.x;
        if (!posledni && mez.Mimo(dx * dx)) {
            // A full attempt draws x, y and the heading. Skipping two here, or one after y, keeps
            // the generator in step with that, so later samples do not depend on the shortcut.
            g.Preskoc(2);
            continue;
        }
        s.y = NahodnaSouradnice(g, scena.vyska);
        const double dy = s.y - cil.y;
        if (!posledni && mez.Mimo(dx * dx + dy * dy)) {
            g.Preskoc(1);
            continue;
        }
        s.natoceni = NahodneNatoceni(g);
        if (posledni || !(TModelJednohoTelesa<K>::Vzdalenost(s, cil) > polomer)) {
            return;
        }
    }
}

template <class K>
double TModelJednohoTelesa<K>::Vzdalenost(const TKonfigurace& k1, const TKonfigurace& k2) const {
    const double dx = k1.x - k2.x;
    const double dy = k1.y - k2.y;
    // The weight turns the heading difference into a length: dx 2, dy 3, weight 3 and a difference
    // of 2 rad give sqrt(4 + 9 + 36) = 7. This term can only add to the distance, which lets
    // NahodnaKonfiguraceBlizko reject on position alone.
    const double dfi = vahaUhlu_ * RozdilUhlu(Telo<K>(k1).natoceni, Telo<K>(k2).natoceni);
    return std::sqrt(dx * dx + dy * dy + dfi * dfi);
}

// Position and heading only; presne matters for the tractor alone.
template <class K>
bool TModelJednohoTelesa<K>::ShodaKonfiguraci(const TKonfigurace& k1, const TKonfigurace& k2,
                                              double vzdalenost, double uhel, bool) const {
    // The heading test is strict: a difference of exactly uhel is no match.
    return ShodaPolohy(k1, k2, vzdalenost) &&
           UhlovaVzdalenost(Telo<K>(k1).natoceni, Telo<K>(k2).natoceni) < uhel;
}

template <class K>
void TModelJednohoTelesa<K>::NovaKonfiguraceUsecka(const TKonfigurace& p1, const TKonfigurace& p2,
                                                   double d, std::unique_ptr<TKonfigurace>& prvni,
                                                   std::unique_ptr<TKonfigurace>& druha) const {
    const std::string zprava = std::string("chyba v ") + jmenoTridy_ + ".NovaKonfiguraceUsecka";
    KonfiguraceNaUsecce(p1, p2, d, zprava.c_str(), prvni, druha,
                        [](TBod p, double smer) { return std::make_unique<K>(p.x, p.y, smer); });
}

template <class K>
std::unique_ptr<TKonfigurace>
TModelJednohoTelesa<K>::KopieKonfigurace(const TKonfigurace& k) const {
    return std::make_unique<K>(Telo<K>(k));
}

template <class K> double TModelJednohoTelesa<K>::NatoceniKonfigurace(const TKonfigurace& k) const {
    return Telo<K>(k).natoceni;
}

template <class K> TObrys TModelJednohoTelesa<K>::Obrys(const TKonfigurace& k) const {
    const K& t = Telo<K>(k);
    TObrys obrys;
    obrys.telesa[0] = Obdelnik({t.x, t.y}, t.natoceni, zadniPresah, delka, sirka);
    obrys.pocetTeles = 1;
    return obrys;
}

// The member templates are defined in this source file, so other files can link only to the
// instantiations listed here; a new configuration type needs its own line.
template class TModelJednohoTelesa<TKonfiguraceAuto>;
template class TModelJednohoTelesa<TKonfiguraceDiff>;
